// The notice before printing that a shifting period counted because the vessel was already on
// demurrage.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TShiftingWarningDlg;
}

namespace laytime {

/// Caption "Attention", OK (default) and Cancel, and the tick box "Do not show this message
/// again" that the caller stores when the dialog ends with OK.
class TShiftingWarningDlg : public QDialog {
  Q_OBJECT

public:
  explicit TShiftingWarningDlg(QWidget* parent = nullptr);
  ~TShiftingWarningDlg() override;

  /// The beginning of the shifting period (date and time).
  void SetNotice(const QString& periodBegin);
  bool DoNotShowAgain() const;

private:
  std::unique_ptr<Ui::TShiftingWarningDlg> FUi;
};

} // namespace laytime
