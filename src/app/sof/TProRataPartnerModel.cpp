/*
 * Presents the session's pro-rata collection as a five-column table for the partner grid: a marker
 * column, then name, remark and quantity, which can be edited, then each partner's share, which
 * the item computes. Every read goes straight to the collection in the session, so the model
 * caches nothing. The line methods wrap each collection change in Qt's begin/end calls and raise
 * FChangingRows for that span, so a page can tell that an edit request comes from the row change
 * itself. A stored quantity changes every partner's share, so setData, RemoveLine and ClearLine
 * repaint the whole share column afterwards.
 */
#include "app/sof/TProRataPartnerModel.h"

#include "app/session/TAppSession.h"
#include "app/sof/ProRataCells.h"
#include "core/NumberText.h"

#include <QScopedValueRollback>

namespace laytime {

TProRataPartnerModel::TProRataPartnerModel(TAppSession& session, QObject* parent)
    : QAbstractTableModel(parent), FSession(session) {}

TProRataCollection& TProRataPartnerModel::Partners() const {
  return FSession.Calculation.ProRata;
}

// Only the marker cells of the old and new marked rows are repainted. A row of -1, or one past the
// end after the collection shrank, is skipped, so no out-of-range index is emitted.
void TProRataPartnerModel::SetMarkedRow(int row) {
  const int previous = FMarkedRow;
  FMarkedRow = row;
  for (const int changed : {previous, row})
    if (changed >= 0 && changed < rowCount())
      emit dataChanged(index(changed, prCellMarker), index(changed, prCellMarker));
}

void TProRataPartnerModel::InsertLine(int row) {
  // QScopedValueRollback restores the old value when the function returns. The flag therefore
  // holds through beginInsertRows, the insert and endInsertRows, during which views may open
  // editors or move the current cell.
  const QScopedValueRollback changing(FChangingRows, true);
  beginInsertRows(QModelIndex(), row, row);
  Partners().Insert(row);
  endInsertRows();
}

void TProRataPartnerModel::AppendLine() {
  const QScopedValueRollback changing(FChangingRows, true);
  // The new row equals the count before Add: with three partners, the appended line is row 3.
  const int row = Partners().Count();
  beginInsertRows(QModelIndex(), row, row);
  Partners().Add();
  endInsertRows();
}

void TProRataPartnerModel::RemoveLine(int row) {
  const QScopedValueRollback changing(FChangingRows, true);
  beginRemoveRows(QModelIndex(), row, row);
  Partners().Delete(row);
  endRemoveRows();
  // Removing a partner changes the total quantity, so all remaining shares are repainted after
  // endRemoveRows, when the row count is already reduced.
  SharesChanged();
}

void TProRataPartnerModel::ClearLine(int row) {
  // The row stays and only its data is cleared, so the whole row and, through the total, every
  // share change.
  Partners().GetItem(row).ClearData();
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
  SharesChanged();
}

// A reset with nothing in between makes the views re-read the row count and every cell from the
// collection.
void TProRataPartnerModel::Reload() {
  beginResetModel();
  endResetModel();
}

void TProRataPartnerModel::SharesChanged() {
  // With no rows there is no valid index for the range, so nothing is emitted.
  if (rowCount() > 0)
    emit dataChanged(index(0, prCellShare), index(rowCount() - 1, prCellShare));
}

int TProRataPartnerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Partners().Count();
}

int TProRataPartnerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TProRataPartnerModel::data(const QModelIndex& index, int role) const {
  // A view catching up with a removal may ask for rows past the end; they get an empty value.
  if (!index.isValid() || index.row() >= Partners().Count())
    return {};
  const TProRataItem& partner = Partners().GetItem(index.row());
  const TProRataRec& rec = partner.ProRataRec;
  const TFormatContext context = FSession.Format();
  // Alignment is answered before the display/edit check. Columns are compared by enum order, so
  // quantity and share, and any column after them, are right-aligned.
  if (role == Qt::TextAlignmentRole && index.column() >= prCellQuantity)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  const bool editing = role == Qt::EditRole;
  switch (static_cast<TColumn>(index.column())) {
  case prCellMarker:
    return index.row() == FMarkedRow ? ActiveRowMarker : QString();
  case prCellName:
    return QString::fromStdString(rec.Charterer);
  case prCellRemark:
    return QString::fromStdString(rec.Remark);
  case prCellQuantity:
    // The editor gets the raw double, while the display gets text formatted with the session's
    // number of decimals and format context.
    if (editing)
      return rec.Quantity;
    return QString::fromStdString(
        RealToStr(rec.Quantity, FSession.Settings.NumDecimals, true, context));
  case prCellShare:
    return QString::fromStdString(
        RealToStr(partner.Percentage(), FSession.Settings.PctDecimals, false, context));
  // ColumnCount appears only so the switch covers every enumerator; it yields an empty value.
  case ColumnCount:
    break;
  }
  return {};
}

QVariant TProRataPartnerModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  // The first heading is empty for the marker column, and value() gives an empty string for any
  // section past the five headings.
  static const QStringList headings = {QString(), "Partner", "Description/Remarks", "Quantity",
                                       "Share %"};
  return headings.value(section);
}

Qt::ItemFlags TProRataPartnerModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= Partners().Count())
    return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Only columns 1 to 3 (name, remark, quantity) are editable; the marker and the share are
  // display only.
  if (index.column() >= prCellName && index.column() <= prCellQuantity)
    return shown | Qt::ItemIsEditable;
  return shown;
}

bool TProRataPartnerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= Partners().Count())
    return false;
  TProRataRec& rec = Partners().GetItem(index.row()).ProRataRec;
  switch (index.column()) {
  case prCellName:
    rec.Charterer = value.toString().toStdString();
    break;
  case prCellRemark:
    rec.Remark = value.toString().toStdString();
    break;
  case prCellQuantity: {
    // ReadQuantityText gives no value when the text cannot be read under the session format. The
    // partner then keeps its old quantity, and the reason goes out through inputRefused.
    const std::optional<double> quantity = ReadQuantityText(value.toString(), FSession.Format());
    if (!quantity) {
      emit inputRefused(QuantityRefusal(value.toString()));
      return false;
    }
    rec.Quantity = *quantity;
    // The quantity case returns on its own because it also repaints all shares before cellStored.
    // Listeners that recompute totals therefore already see the new shares.
    emit dataChanged(index, index);
    SharesChanged();
    emit cellStored(index.row(), index.column());
    return true;
  }
  default:
    return false;
  }
  // Name and remark reach this point after their break and repaint only their own cell.
  emit dataChanged(index, index);
  emit cellStored(index.row(), index.column());
  return true;
}

} // namespace laytime
