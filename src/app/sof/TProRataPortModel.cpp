/*
 * Shows, for one port chosen by SetPort, a six-column table of the session's pro-rata partners:
 * each partner's quantity at that port, its share, and its shared and allocated hours. Every
 * figure is read from the partner's port details on each request, and only the quantity column can
 * be edited. Without a valid port the model reports no rows and no flags, so the per-port grid
 * stays empty until a port is set. Changing the port resets the model so views fetch the new rows.
 */
#include "app/sof/TProRataPortModel.h"

#include "app/session/TAppSession.h"
#include "app/sof/ProRataCells.h"
#include "core/NumberText.h"
#include "core/Rounding.h"

namespace laytime {

namespace {

// Detail minutes are divided by this to show hours: 90 minutes show as 1.5.
constexpr double MinutesPerHour = 60.0;

} // namespace

TProRataPortModel::TProRataPortModel(TAppSession& session, QObject* parent)
    : QAbstractTableModel(parent), FSession(session) {}

TProRataCollection& TProRataPortModel::Partners() const {
  return FSession.Calculation.ProRata;
}

// FPort is checked against the current port count on every call, so a port removed from the
// calculation hides the rows even without a call to SetPort.
bool TProRataPortModel::HasPort() const {
  return FPort >= 0 && FPort < FSession.Calculation.Ports.Count();
}

void TProRataPortModel::SetPort(int port) {
  // The port changes inside the reset, so no view reads the new port's rows while holding the old
  // row count.
  beginResetModel();
  FPort = port;
  endResetModel();
}

void TProRataPortModel::SetMarkedRow(int row) {
  const int previous = FMarkedRow;
  FMarkedRow = row;
  for (const int changed : {previous, row})
    if (changed >= 0 && changed < rowCount())
      emit dataChanged(index(changed, prCellMarker), index(changed, prCellMarker));
}

void TProRataPortModel::FiguresChanged() {
  // The range runs from quantity through allocated hours on every row, because one partner's
  // quantity changes every share and hour figure at the port; name and marker are left out.
  if (rowCount() > 0)
    emit dataChanged(index(0, prProRataPerPortQuantity), index(rowCount() - 1, ColumnCount - 1));
}

void TProRataPortModel::Reload() {
  beginResetModel();
  endResetModel();
}

int TProRataPortModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !HasPort() ? 0 : Partners().Count();
}

int TProRataPortModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TProRataPortModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !HasPort() || index.row() >= Partners().Count())
    return {};
  if (role == Qt::TextAlignmentRole && index.column() >= prProRataPerPortQuantity)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  TProRataItem& partner = Partners().GetItem(index.row());
  const TProRataPortCalculation& detail = partner.GetPortDetails(FPort);
  const TFormatContext context = FSession.Format();
  const int decimals = FSession.Settings.NumDecimals;
  switch (static_cast<TColumn>(index.column())) {
  case prCellMarker:
    return index.row() == FMarkedRow ? ActiveRowMarker : QString();
  case prCellName:
    return QString::fromStdString(partner.ProRataRec.Charterer);
  case prProRataPerPortQuantity:
    if (role == Qt::EditRole)
      return detail.Quantity();
    return QString::fromStdString(RealToStr(detail.Quantity(), decimals, true, context));
  case prCellShare:
    return QString::fromStdString(
        RealToStr(detail.Percentage(), FSession.Settings.PctDecimals, false, context));
  case prCellSharedHours:
    // Zero shared minutes show as a blank cell rather than a zero figure.
    if (detail.SharedMinutes() == 0)
      return QString();
    return QString::fromStdString(
        RealToStr(detail.SharedMinutes() / MinutesPerHour, decimals, true, context));
  case prCellAllocatedHours:
    // A partner with nothing to load or discharge here has no hours of its own.
    if (RoundToDecimals(detail.Quantity(), 2) == 0.0)
      return QString();
    return QString::fromStdString(
        RealToStr(detail.AllocatedMinutes() / MinutesPerHour, decimals, true, context));
  case ColumnCount:
    break;
  }
  return {};
}

QVariant TProRataPortModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  static const QStringList headings = {"#",       "Partner",    "Quantity",
                                       "Share %", "Shared Hrs", "Allocat.Hrs"};
  return headings.value(section);
}

Qt::ItemFlags TProRataPortModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !HasPort() || index.row() >= Partners().Count())
    return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Only the quantity column is editable; the name and the computed figures are display only.
  return index.column() == prProRataPerPortQuantity ? shown | Qt::ItemIsEditable : shown;
}

bool TProRataPortModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !HasPort() ||
      index.column() != prProRataPerPortQuantity || index.row() >= Partners().Count())
    return false;
  // Text that cannot be read as a quantity is refused without any change, and the reason goes out
  // through inputRefused.
  const std::optional<double> quantity = ReadQuantityText(value.toString(), FSession.Format());
  if (!quantity) {
    emit inputRefused(QuantityRefusal(value.toString()));
    return false;
  }
  // The quantity is stored in the partner's details for the shown port. quantityStored is emitted
  // before the figure columns are repainted.
  Partners().GetItem(index.row()).GetPortDetails(FPort).SetQuantity(*quantity);
  emit quantityStored(index.row());
  FiguresChanged();
  return true;
}

} // namespace laytime
