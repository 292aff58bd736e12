/*
 * Builds the weekend-period notice from its designer form with the shared notice look, fills its
 * two labels and reports whether the tick box is ticked.
 */
#include "app/results/TShexWarningDlg.h"

#include "ui_TShexWarningDlg.h"

#include "app/results/NoticeDialogLook.h"

namespace laytime {

TShexWarningDlg::TShexWarningDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TShexWarningDlg>()) {
  FUi->setupUi(this);
  ApplyNoticeLook(*this, *FUi->lblIcon, *FUi->buttons);
}

// Defaulted here, where the form class is complete, so the unique_ptr can delete it.
TShexWarningDlg::~TShexWarningDlg() = default;

void TShexWarningDlg::SetNotice(const QString& periodBegin, const QString& conditionName) {
  FUi->lblBegin->setText(periodBegin);
  FUi->lblCondition->setText(conditionName);
}

bool TShexWarningDlg::DoNotShowAgain() const {
  return FUi->chkDoNotShow->isChecked();
}

} // namespace laytime
