// The notice before printing that a period during the weekend ends inside the excepted time
// although its condition would let it count there.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TShexWarningDlg;
}

namespace laytime {

/// Caption "Attention", OK (default) and Cancel, and the tick box "Do not show this message
/// again" that the caller stores when the dialog ends with OK.
class TShexWarningDlg : public QDialog {
  Q_OBJECT

public:
  explicit TShexWarningDlg(QWidget* parent = nullptr);
  ~TShexWarningDlg() override;

  /// The beginning of the period (date and time) and the name of its condition.
  void SetNotice(const QString& periodBegin, const QString& conditionName);
  bool DoNotShowAgain() const;

private:
  std::unique_ptr<Ui::TShexWarningDlg> FUi;
};

} // namespace laytime
