#include "app/results/TShiftingWarningDlg.h"

#include "ui_TShiftingWarningDlg.h"

#include <QPushButton>
#include <QStyle>

namespace laytime {

TShiftingWarningDlg::TShiftingWarningDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TShiftingWarningDlg>()) {
  FUi->setupUi(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  FUi->lblIcon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
  FUi->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TShiftingWarningDlg::~TShiftingWarningDlg() = default;

void TShiftingWarningDlg::SetNotice(const QString& periodBegin) {
  FUi->lblBegin->setText(periodBegin);
}

bool TShiftingWarningDlg::DoNotShowAgain() const {
  return FUi->chkDoNotShow->isChecked();
}

} // namespace laytime
