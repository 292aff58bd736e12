/*
 * Lets the user pick one statement-of-facts condition from radio buttons and gives it back as a
 * fact code. The constructor pairs each radio button with its code in FButtons, and SetCondition
 * and Condition both walk that table. One button group allows a single choice, and every toggle
 * re-runs UpdateOk, so OK is enabled only while some button is checked.
 */
#include "app/shell/TSoFConditionSelDlg.h"

#include "ui_TSoFConditionSelDlg.h"

#include <QButtonGroup>
#include <QPushButton>

namespace laytime {

TSoFConditionSelDlg::TSoFConditionSelDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TSoFConditionSelDlg>()) {
  FUi->setupUi(this);
  // This table is the only link between buttons and codes: a code left out here can neither be set
  // nor returned. Each code appears once, so Condition's first match is the only match.
  FButtons = {
      {FUi->rbFull, TFactCode::full_tfact},      {FUi->rbRain, TFactCode::rain_tfact},
      {FUi->rbNotToCount, TFactCode::ntc_tfact}, {FUi->rbShifting, TFactCode::sntc_tfact},
      {FUi->rbHalf, TFactCode::htc_tfact},       {FUi->rbPartial, TFactCode::part_tfact},
      {FUi->rbShexFull, TFactCode::shinc_tfact}, {FUi->rbShexPartial, TFactCode::shpart_tfact},
      {FUi->rbExcluded, TFactCode::excl_tfact},  {FUi->rbAlwaysPartial, TFactCode::alwpart_tfact},
      {FUi->rbWaiting, TFactCode::wait_tfact},
  };
  // One group over the four frames keeps the eleven buttons mutually exclusive.
  FGroup = new QButtonGroup(this);
  for (const auto& [button, code] : FButtons)
    FGroup->addButton(button);
  connect(FGroup, &QButtonGroup::buttonToggled, this, &TSoFConditionSelDlg::UpdateOk);
  connect(FUi->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Sets OK's state for whatever the form checked at load, since no toggle has fired yet.
  UpdateOk();
}

TSoFConditionSelDlg::~TSoFConditionSelDlg() = default;

void TSoFConditionSelDlg::SetCondition(TFactCode condition) {
  // An exclusive group would keep a checked button checked when none is to be.
  FGroup->setExclusive(false);
  // A condition with no button unchecks every button, which leaves Condition at undef_tfact and OK
  // disabled.
  for (const auto& [button, code] : FButtons)
    button->setChecked(code == condition);
  FGroup->setExclusive(true);
  // Also covers a call that toggles nothing, such as setting the condition already shown.
  UpdateOk();
}

TFactCode TSoFConditionSelDlg::Condition() const {
  for (const auto& [button, code] : FButtons) {
    if (button->isChecked())
      return code;
  }
  // Reached when no button is checked, for example after SetCondition with a code the dialog does
  // not offer.
  return TFactCode::undef_tfact;
}

void TSoFConditionSelDlg::UpdateOk() {
  FUi->btnsDialog->button(QDialogButtonBox::Ok)->setEnabled(Condition() != TFactCode::undef_tfact);
}

} // namespace laytime
