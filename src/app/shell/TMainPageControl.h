// The page control of the main window: its tabs share the width evenly, each taking the
// control's width divided by one more than the number of pages.
#pragma once

#include <QTabWidget>

namespace laytime {

class TMainPageControl : public QTabWidget {
  Q_OBJECT

public:
  explicit TMainPageControl(QWidget* parent = nullptr);

  /// The width of every tab at the control's current width.
  int TabWidth() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
};

} // namespace laytime
