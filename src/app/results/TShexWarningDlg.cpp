#include "app/results/TShexWarningDlg.h"

#include "ui_TShexWarningDlg.h"

#include <QPushButton>
#include <QStyle>

namespace laytime {

TShexWarningDlg::TShexWarningDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TShexWarningDlg>()) {
  FUi->setupUi(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  FUi->lblIcon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
  FUi->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TShexWarningDlg::~TShexWarningDlg() = default;

void TShexWarningDlg::SetNotice(const QString& periodBegin, const QString& conditionName) {
  FUi->lblBegin->setText(periodBegin);
  FUi->lblCondition->setText(conditionName);
}

bool TShexWarningDlg::DoNotShowAgain() const {
  return FUi->chkDoNotShow->isChecked();
}

} // namespace laytime
