// The dialog in which the user edits a combo box's pick list, one item per line.
#pragma once

#include "app/widgets/IFieldDialogs.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TZQListEditor;
}

namespace laytime {

/// "List Editor": a memo with OK and Cancel. Letters typed into the memo follow the case rule
/// of the combo box the list belongs to.
class TZQListEditor : public QDialog {
  Q_OBJECT

public:
  explicit TZQListEditor(QWidget* parent = nullptr);
  ~TZQListEditor() override;

  void SetLines(const QStringList& lines);
  /// The memo's lines, trimmed, without the blank ones: an empty entry would only be a
  /// blank choice in the list.
  QStringList Lines() const;
  void SetCharCase(TZQCharCase charCase) { FCharCase = charCase; }
  QPlainTextEdit* Memo() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::unique_ptr<Ui::TZQListEditor> FUi;
  TZQCharCase FCharCase = TZQCharCase::Normal;
};

/// A typed letter a..z or A..Z in the case the rule asks for; any other text unchanged.
QString ApplyCharCase(const QString& typed, TZQCharCase charCase);

} // namespace laytime
