/*
 * Fills the dialog once from a TSoFImportConfirmation. The constructor copies its texts into the
 * generated form's labels and builds one radio button per choice inside the choices group, keeping
 * each button with its choice. Choice later reads back which button is checked.
 */
#include "app/shell/TConfirmImportSoFDlg.h"

#include "ui_TConfirmImportSoFDlg.h"

#include <QRadioButton>

namespace laytime {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

} // namespace

TConfirmImportSoFDlg::TConfirmImportSoFDlg(const TSoFImportConfirmation& confirmation,
                                           QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TConfirmImportSoFDlg>()) {
  FUi->setupUi(this);
  setWindowTitle(Text(confirmation.Caption));
  FUi->lblFileName->setText(Text(confirmation.FileName));
  FUi->lblVessel->setText(Text(confirmation.VesselName));
  FUi->lblPort->setText(Text(confirmation.PortName));
  FUi->lblCompany->setText(Text(confirmation.Company));
  FUi->lblUserName->setText(Text(confirmation.UserName));
  FUi->lblDepartment->setText(Text(confirmation.Department));
  FUi->lblLocation->setText(Text(confirmation.Location));
  FUi->lblCreated->setText(Text(confirmation.Created));
  FUi->grpChoices->setTitle(Text(confirmation.Question));
  for (const auto& [choice, text] : confirmation.Choices) {
    // Buttons are parented to the group, so Qt deletes them with it. FChoices only points at them.
    auto* button = new QRadioButton(Text(text), FUi->grpChoices);
    // When Preselected matches no choice, no button starts checked.
    button->setChecked(choice == confirmation.Preselected);
    FUi->layChoices->addWidget(button);
    FChoices.emplace_back(button, choice);
  }
}

TConfirmImportSoFDlg::~TConfirmImportSoFDlg() = default;

// Returns the first checked button's choice in FChoices order, or DoNotImport when none is
// checked.
TSoFImportChoice TConfirmImportSoFDlg::Choice() const {
  for (const auto& [button, choice] : FChoices)
    if (button->isChecked())
      return choice;
  return TSoFImportChoice::DoNotImport;
}

} // namespace laytime
