/*
 * Asks for a template password. SetHint fills the text above the field, and each show empties and
 * focuses the field. accept stores the scrambled entry before closing, so Password holds it only
 * after OK.
 */
#include "app/shell/TDlgAskTemplatePassword.h"

#include "ui_TDlgAskTemplatePassword.h"

#include "app/logic/TemplatePassword.h"

namespace laytime {

TDlgAskTemplatePassword::TDlgAskTemplatePassword(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TDlgAskTemplatePassword>()) {
  FUi->setupUi(this);
  connect(FUi->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TDlgAskTemplatePassword::~TDlgAskTemplatePassword() = default;

void TDlgAskTemplatePassword::SetHint(std::string_view hint) {
  FUi->lblPasswordHint->setText(
      QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
}

// Clearing on every show means a reused dialog never presents the previous entry.
void TDlgAskTemplatePassword::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FUi->Password1->clear();
  FUi->Password1->setFocus();
}

void TDlgAskTemplatePassword::accept() {
  // The result is stored before QDialog::accept, so it is ready when exec returns.
  FPassword = ScrambleTemplatePassword(FUi->Password1->text().toStdString());
  QDialog::accept();
}

} // namespace laytime
