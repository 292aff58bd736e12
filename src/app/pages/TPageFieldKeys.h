// The keys every field of the C/P and port pages shares: Enter moves to the next field, any
// key typed marks the calculation modified, and entering a field shows its hint.
#pragma once

#include <QObject>

class QWidget;

namespace laytime {

class IPageHost;

class TPageFieldKeys : public QObject {
  Q_OBJECT

public:
  TPageFieldKeys(IPageHost& host, QObject* parent);

  /// Watches every field below `root`. Enter is consumed (Shift+Enter stays in the field),
  /// except in memos, where it starts a new line.
  void Install(QWidget& root);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IPageHost& FHost;
};

} // namespace laytime
