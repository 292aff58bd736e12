/*
 * Runs the pro-rata share choice. SetPartners fills the list and checks "Selected", UpdateControls
 * keeps the list and OK enabled to match the radio buttons and the selection, and accept copies
 * the choice into the public fields the caller reads after exec.
 */
#include "app/results/TDlgSelectProRata.h"

#include "ui_TDlgSelectProRata.h"

#include <QPushButton>

namespace laytime {

TDlgSelectProRata::TDlgSelectProRata(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TDlgSelectProRata>()) {
  FUi->setupUi(this);
  connect(FUi->buttons, &QDialogButtonBox::accepted, this, &TDlgSelectProRata::accept);
  connect(FUi->rbSelected, &QRadioButton::toggled, this, &TDlgSelectProRata::UpdateControls);
  connect(FUi->lstPartners, &QListWidget::itemSelectionChanged, this,
          &TDlgSelectProRata::UpdateControls);
  connect(FUi->lstPartners, &QListWidget::itemDoubleClicked, this, &TDlgSelectProRata::accept);
}

TDlgSelectProRata::~TDlgSelectProRata() = default;

void TDlgSelectProRata::SetPartners(const std::vector<std::string>& partners, TShareOffer offer) {
  FUi->lstPartners->clear();
  for (const std::string& name : partners)
    FUi->lstPartners->addItem(QString::fromStdString(name));
  FUi->rbAll->setEnabled(offer == TShareOffer::AllOrSelected);
  // UpdateControls is called below because toggled is not emitted when "Selected" was already
  // checked.
  FUi->rbSelected->setChecked(true);
  if (!partners.empty())
    FUi->lstPartners->setCurrentRow(0);
  FUi->lstPartners->setFocus();
  UpdateControls();
}

void TDlgSelectProRata::UpdateControls() {
  const bool selected = FUi->rbSelected->isChecked();
  FUi->lstPartners->setEnabled(selected);
  const bool partnerChosen = !FUi->lstPartners->selectedItems().isEmpty();
  FUi->buttons->button(QDialogButtonBox::Ok)
      ->setEnabled(FUi->rbAll->isChecked() || (selected && partnerChosen));
}

void TDlgSelectProRata::accept() {
  // A double click reaches accept directly, so the same rule as for OK applies: without "All" or a
  // selected partner the dialog stays open.
  if (!FUi->buttons->button(QDialogButtonBox::Ok)->isEnabled())
    return;
  AllSelected = FUi->rbAll->isChecked();
  // The row is taken even when "All" is checked; the caller decides which field counts.
  SelectedProRata = FUi->lstPartners->currentRow();
  QDialog::accept();
}

void TDlgSelectProRata::reject() {
  // −1 marks that no partner was chosen; AllSelected keeps whatever value it had.
  SelectedProRata = -1;
  QDialog::reject();
}

} // namespace laytime
