/*
 * Builds the shifting notice from its designer form with the shared notice look, sets its one
 * label and reports whether the tick box is ticked.
 */
#include "app/results/TShiftingWarningDlg.h"

#include "ui_TShiftingWarningDlg.h"

#include "app/results/NoticeDialogLook.h"

namespace laytime {

TShiftingWarningDlg::TShiftingWarningDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TShiftingWarningDlg>()) {
  FUi->setupUi(this);
  ApplyNoticeLook(*this, *FUi->lblIcon, *FUi->buttons);
}

// Defaulted here, where the form class is complete, so the unique_ptr can delete it.
TShiftingWarningDlg::~TShiftingWarningDlg() = default;

void TShiftingWarningDlg::SetNotice(const QString& periodBegin) {
  FUi->lblBegin->setText(periodBegin);
}

bool TShiftingWarningDlg::DoNotShowAgain() const {
  return FUi->chkDoNotShow->isChecked();
}

} // namespace laytime
