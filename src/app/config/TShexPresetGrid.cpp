/*
 * Builds the preset table and steers editing through the model. Day columns get the weekday-list
 * delegate and time columns the time-cell delegate. Enter and Tab both go through NextCell, which
 * walks left to right and then down. When it leaves a filled last row, it first appends a new row
 * to the model. currentChanged removes a row the cursor leaves empty, but it ignores cursor moves
 * caused by the model's own inserts and removes, which IsChangingRows reports.
 */
#include "app/config/TShexPresetGrid.h"

#include "app/config/TShexDayDelegate.h"
#include "app/config/TShexPresetModel.h"
#include "app/widgets/TZQTimeCellDelegate.h"
#include "core/ZQTypes.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace laytime {

namespace {

bool IsClearKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Clear;
}

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TShexPresetGrid::TShexPresetGrid(QWidget* parent) : QTableView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // One delegate of each kind serves both of its columns. The grid is their parent, so it deletes
  // them.
  auto* dayDelegate = new TShexDayDelegate(this);
  auto* timeDelegate = new TZQTimeCellDelegate(this);
  setItemDelegateForColumn(TShexPresetModel::colFromDay, dayDelegate);
  setItemDelegateForColumn(TShexPresetModel::colUntilDay, dayDelegate);
  setItemDelegateForColumn(TShexPresetModel::colFromTime, timeDelegate);
  setItemDelegateForColumn(TShexPresetModel::colUntilTime, timeDelegate);
}

void TShexPresetGrid::SetPresetModel(TShexPresetModel* model) {
  FModel = model;
  setModel(model);
  horizontalHeader()->setSectionResizeMode(TShexPresetModel::colDescription, QHeaderView::Stretch);
  for (int column = TShexPresetModel::colFromDay; column < TShexPresetModel::ColumnCount; ++column)
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void TShexPresetGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  // These keys are handled here only outside an editor and with no modifier. Inside an editor they
  // belong to the editor, and Shift+Enter and similar keys keep the table's default handling.
  if (FModel && current.isValid() && state() != EditingState &&
      event->modifiers() == Qt::NoModifier) {
    if (IsClearKey(event->key()) && TShexPresetModel::IsDayColumn(current.column())) {
      FModel->setData(current, int(EmptyTime), Qt::EditRole);
      return;
    }
    if (IsEnterKey(event->key())) {
      const QModelIndex next = NextCell(current);
      if (next.isValid())
        setCurrentIndex(next);
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

QModelIndex TShexPresetGrid::moveCursor(CursorAction cursorAction,
                                        Qt::KeyboardModifiers modifiers) {
  // Tab reaches the view as MoveNext, so it takes the same path as Enter.
  if (FModel && cursorAction == MoveNext && currentIndex().isValid())
    return NextCell(currentIndex());
  return QTableView::moveCursor(cursorAction, modifiers);
}

QModelIndex TShexPresetGrid::NextCell(const QModelIndex& current) {
  const int lastColumn = TShexPresetModel::ColumnCount - 1;
  if (current.column() < lastColumn)
    return FModel->index(current.row(), current.column() + 1);
  const bool lastRow = current.row() == FModel->rowCount() - 1;
  if (lastRow) {
    // Only a filled row gets a new one after it; an empty last row is where to type.
    if (FModel->IsEmptyRow(current.row()))
      return current;
    // Appending at the row count adds the new empty row last, so the index built below points into
    // it.
    FModel->InsertPreset(FModel->rowCount());
  }
  return FModel->index(current.row() + 1, 0);
}

void TShexPresetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A move within one row, or one caused by the model's own row changes, does not count as leaving
  // the row.
  if (!FModel || FModel->IsChangingRows() || !previous.isValid() || previous.row() == current.row())
    return;
  if (FModel->IsEmptyRow(previous.row()))
    FModel->RemovePreset(previous.row());
}

} // namespace laytime
