/*
 * Dialog editing a port's demurrage tiers on a working copy. The constructor seeds defaults from
 * the port's demurrage rate when the port has no tiers or only one empty tier, copies the tiers
 * into FRates, and shows them through TTieredRatesModel with time and quantity cell delegates.
 * Down on the last row, or Tab from its rate cell, appends a tier; moving to an earlier row drops
 * an empty last tier. Only accept writes back to the port, and only after it has checked that the
 * tiers begin in strictly ascending order.
 */
#include "app/pages/TfrmTieredDemurrageEntry.h"

#include "app/pages/TTieredRatesModel.h"
#include "app/session/UserDialogs.h"
#include "app/widgets/TZQQuantityCellDelegate.h"
#include "app/widgets/TZQTimeCellDelegate.h"
#include "model/TPortItem.h"
#include "ui_TfrmTieredDemurrageEntry.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <cstdint>

namespace laytime {

namespace {

// A tier's start as one minute count, day × 1440 + minutes; day 2 at 06:00 gives 2 × 1440 + 360 =
// 3240. The 64-bit type keeps large day counts from overflowing.
std::int64_t Beginning(const TTieredRate& tier) {
  return static_cast<std::int64_t>(tier.FromDay) * 1440 + tier.FromTimeInMinutes;
}

// Row height and column widths at scale 1, one width per model column, multiplied in ApplyScale.
constexpr int BaseRowHeight = 19;
constexpr int BaseWidths[] = {30, 70, 70, 110};

} // namespace

// Gives the index of the first tier that does not begin later than the tier before it, or −1.
// Equal beginnings count as out of order, so starts of 0, 1440 and 1440 give 2.
int FirstTierOutOfOrder(const TTieredRates& rates) {
  for (int i = 1; i < rates.GetCount(); ++i)
    if (Beginning(rates.GetItem(i)) <= Beginning(rates.GetItem(i - 1)))
      return i;
  return -1;
}

TfrmTieredDemurrageEntry::TfrmTieredDemurrageEntry(TPortItem& port, const std::string& portName,
                                                   TDemurrateRateUnit unit,
                                                   const TFormatContext& context,
                                                   IUserDialogs& dialogs,
                                                   IFieldDialogs* fieldDialogs, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TfrmTieredDemurrageEntry>()), FPort(port),
      FDialogs(dialogs) {
  FUi->setupUi(this);
  TTieredRates& tiers = port.TieredDemurrageRates;
  // The defaults are written into the port's own tiers, because tiers refers to them, and this
  // happens before the copy is taken.
  if (tiers.GetCount() == 0 || (tiers.GetCount() == 1 && tiers.GetItem(0).IsEmpty()))
    tiers.DefaultsFrom(port.PortData.PortDemurrageRate);
  // All further edits go to this copy, which the model edits through its reference.
  FRates = tiers;

  setWindowTitle(portName.empty()
                     ? QStringLiteral("Tiered Demurrage")
                     : QStringLiteral("Tiered Demurrage for ") + QString::fromStdString(portName));
  FUi->lbHelp->setText(FUi->lbHelp->text() + (unit == TDemurrateRateUnit::druPerHour
                                                  ? QStringLiteral(" Rates are per hour.")
                                                  : QStringLiteral(" Rates are per day.")));
  FUi->cbUseTieredDemurrage->setChecked(port.PortData.UseTieredDemurrage);

  FModel = new TTieredRatesModel(FRates, unit, context, this);
  FUi->tblTiers->setModel(FModel);
  auto* timeDelegate = new TZQTimeCellDelegate(this);
  timeDelegate->SetFormatContext(context);
  auto* rateDelegate = new TZQQuantityCellDelegate(this);
  rateDelegate->SetFormatContext(context);
  rateDelegate->SetDecimals(2);
  rateDelegate->SetFieldDialogs(fieldDialogs);
  FUi->tblTiers->setItemDelegateForColumn(TTieredRatesModel::colFromTime, timeDelegate);
  FUi->tblTiers->setItemDelegateForColumn(TTieredRatesModel::colRate, rateDelegate);
  FUi->tblTiers->installEventFilter(this);
  connect(FUi->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FUi->tblTiers->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { CurrentRowChanged(current.row()); });
  // Editing starts on the first tier's rate, the only editable value cell of row 0.
  FUi->tblTiers->setCurrentIndex(FModel->index(0, TTieredRatesModel::colRate));
  // Captured after setupUi so that the designer's font and widths are the base; ApplyScale(1.0)
  // then sets the grid's row height and column widths from the constants.
  FGeometry.Capture(*this);
  ApplyScale(1.0);
}

TfrmTieredDemurrageEntry::~TfrmTieredDemurrageEntry() = default;

void TfrmTieredDemurrageEntry::ApplyScale(double scale) {
  FGeometry.Apply(scale);
  QTableView& grid = *FUi->tblTiers;
  // The grid's row height and column widths are not among the captured widths, so they are scaled
  // here from the constants.
  grid.verticalHeader()->setDefaultSectionSize(static_cast<int>(BaseRowHeight * scale));
  for (int column = 0; column < TTieredRatesModel::ColumnCount; ++column)
    grid.setColumnWidth(column, static_cast<int>(BaseWidths[column] * scale));
}

void TfrmTieredDemurrageEntry::CurrentRowChanged(int row) {
  // Moving from the last row to an earlier one removes the last tier if it is empty, which undoes
  // an appended tier nobody filled.
  if (row >= 0 && row < FRates.GetCount() - 1)
    FModel->DropEmptyLast();
}

bool TfrmTieredDemurrageEntry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FUi->tblTiers && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex current = FUi->tblTiers->currentIndex();
    const bool onLast = current.row() == FRates.GetCount() - 1;
    const bool forward =
        key->key() == Qt::Key_Down ||
        (key->key() == Qt::Key_Tab && current.column() == TTieredRatesModel::colRate);
    // The new tier's day cell becomes current and the key is consumed; when nothing is appended,
    // the key reaches the grid as usual.
    if (onLast && forward && FModel->AppendAfterLast()) {
      FUi->tblTiers->setCurrentIndex(
          FModel->index(FRates.GetCount() - 1, TTieredRatesModel::colFromDay));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmTieredDemurrageEntry::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QWidget* focus = QApplication::focusWidget();
  // Return or Enter pressed anywhere in the grid, cell editors included, is swallowed, so it does
  // not fall through to QDialog and close the dialog.
  if (enter && focus && FUi->tblTiers->isAncestorOf(focus)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmTieredDemurrageEntry::accept() {
  const int outOfOrder = FirstTierOutOfOrder(FRates);
  // An out-of-order tier is reported with 1-based numbers, so index 2 reads "Tier 3 must begin
  // after tier 2". Focus moves to that tier's day cell and the dialog stays open.
  if (outOfOrder >= 0) {
    FDialogs.ShowError("Tier " + std::to_string(outOfOrder + 1) + " must begin after tier " +
                       std::to_string(outOfOrder) +
                       ": enter the tiers in ascending order of their beginning.");
    FUi->tblTiers->setCurrentIndex(FModel->index(outOfOrder, TTieredRatesModel::colFromDay));
    FUi->tblTiers->setFocus();
    return;
  }
  // The working copy is packed, then replaces the port's tiers together with the state of the
  // use-tiers box.
  FRates.Pack();
  FPort.TieredDemurrageRates = FRates;
  FPort.PortData.UseTieredDemurrage = FUi->cbUseTieredDemurrage->isChecked();
  QDialog::accept();
}

} // namespace laytime
