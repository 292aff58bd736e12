/*
 * Asks twice for a new password. accept passes both entries to ConfirmNewTemplatePassword, and
 * only a returned value is stored and closes the dialog. When no value comes back, it reports
 * through the IUserDialogs given to the constructor, empties both fields and stays open.
 */
#include "app/shell/TDlgNewTemplatePassword.h"

#include "ui_TDlgNewTemplatePassword.h"

#include "app/logic/TemplatePassword.h"
#include "app/session/UserDialogs.h"

namespace laytime {

TDlgNewTemplatePassword::TDlgNewTemplatePassword(IUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TDlgNewTemplatePassword>()), FDialogs(dialogs) {
  FUi->setupUi(this);
  connect(FUi->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TDlgNewTemplatePassword::~TDlgNewTemplatePassword() = default;

void TDlgNewTemplatePassword::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ClearFields();
}

// Focus goes back to the first field so the user can type both entries again.
void TDlgNewTemplatePassword::ClearFields() {
  FUi->Password1->clear();
  FUi->Password2->clear();
  FUi->Password1->setFocus();
}

void TDlgNewTemplatePassword::accept() {
  const std::optional<std::string> password = ConfirmNewTemplatePassword(
      FUi->Password1->text().toStdString(), FUi->Password2->text().toStdString());
  if (!password) {
    FDialogs.ShowMessage(std::string(PasswordsDoNotMatchMessage));
    ClearFields();
    // Returning without QDialog::accept keeps the dialog open.
    return;
  }
  FPassword = *password;
  QDialog::accept();
}

} // namespace laytime
