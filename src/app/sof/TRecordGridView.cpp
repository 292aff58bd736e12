/*
 * A QTableView that walks the cursor through a fixed range of editable columns and across lines.
 * Through three callbacks it asks the owning page whether to append a line at the end, which row
 * to land on after leaving one, and whether an edit may start. Tab goes through moveCursor. Enter
 * is caught in keyPressEvent when no editor is open, and by an event filter on the open editor
 * otherwise; both lead into the same NextCell/PreviousCell walk. Because editors open as soon as a
 * cell becomes current, moving the cursor also starts editing. FontFitting shrinks a font in
 * half-point steps until sample texts fit their columns.
 */
#include "app/sof/TRecordGridView.h"

#include <QKeyEvent>

#include <algorithm>

namespace laytime {

namespace {

bool IsEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// What a cell adds around its text, and how far a fitted font may shrink.
constexpr int CellMargins = 8;
constexpr double SmallestPoints = 6.0;
constexpr double Step = 0.5;

} // namespace

TRecordGridView::TRecordGridView(QWidget* parent) : QTableView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(true);
  // CurrentChanged makes each new current cell open its editor, which lets Tab and Enter go
  // straight from editor to editor.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void TRecordGridView::SetEditableColumns(int first, int last) {
  FFirstColumn = first;
  FLastColumn = last;
}

void TRecordGridView::CommitEditing() {
  // Without an open editor there is nothing to commit.
  if (!IsEditing())
    return;
  // The view knows the editor of a cell it opened as that cell's index widget.
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TRecordGridView::GoToCell(const QModelIndex& index) {
  if (!index.isValid())
    return;
  CommitEditing();
  // A new current cell opens its editor by itself; the current one is opened again here.
  if (currentIndex() != index)
    setCurrentIndex(index);
  else if (index.flags() & Qt::ItemIsEditable)
    edit(index, QAbstractItemView::EditKeyPressed, nullptr);
  scrollTo(index);
  // Focus goes to the editor if one opened; otherwise it goes to the grid, so keys keep reaching
  // keyPressEvent.
  if (QWidget* editor = indexWidget(index))
    editor->setFocus();
  else
    setFocus();
}

QFont FontFitting(QFont font, const std::vector<TTextWidth>& samples) {
  auto fits = [&samples](const QFont& candidate) {
    const QFontMetrics metrics(candidate);
    return std::all_of(samples.begin(), samples.end(), [&metrics](const auto& sample) {
      return metrics.horizontalAdvance(sample.first) + CellMargins <= sample.second;
    });
  };
  // The font steps down by 0.5 points while any sample is too wide, and stops before the size
  // would drop below 6. A font at 6.4 points, or one sized in pixels (pointSizeF -1), is returned
  // unchanged even if it does not fit.
  while (!fits(font) && font.pointSizeF() - Step >= SmallestPoints)
    font.setPointSizeF(font.pointSizeF() - Step);
  return font;
}

QModelIndex TRecordGridView::moveCursor(CursorAction cursorAction,
                                        Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  // Only MoveNext and MovePrevious, the moves for Tab and Shift+Tab, are redirected; arrows and
  // page keys keep QTableView's behaviour.
  if (current.isValid() && cursorAction == MoveNext)
    return NextCell(current);
  if (current.isValid() && cursorAction == MovePrevious)
    return PreviousCell(current);
  return QTableView::moveCursor(cursorAction, modifiers);
}

QModelIndex TRecordGridView::NextCell(const QModelIndex& current) {
  // From a column before the editable range, such as the marker, the cursor jumps into the first
  // editable column of the same line.
  if (current.column() < FFirstColumn)
    return model()->index(current.row(), FFirstColumn);
  if (current.column() < FLastColumn)
    return model()->index(current.row(), current.column() + 1);
  const int row = current.row();
  // Past the last editable column of the last line, the page may append a line. If it has no
  // callback or refuses, the cursor wraps to the first editable column of the same line.
  if (row + 1 >= model()->rowCount()) {
    if (!AppendAfter || !AppendAfter(row))
      return model()->index(row, FFirstColumn);
  }
  // Otherwise the cursor leaves for the next line's first editable column, and the page gets the
  // chance to remove the line being left.
  return Leave(row, row + 1, FFirstColumn);
}

QModelIndex TRecordGridView::PreviousCell(const QModelIndex& current) {
  if (current.column() > FFirstColumn)
    return model()->index(current.row(), current.column() - 1);
  if (current.row() == 0)
    return current;
  return Leave(current.row(), current.row() - 1, FLastColumn);
}

QModelIndex TRecordGridView::Leave(int row, int target, int column) {
  if (LeaveRow)
    target = LeaveRow(row, target);
  return model()->index(std::clamp(target, 0, model()->rowCount() - 1), column);
}

bool TRecordGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // The page is asked only about editable cells and real edit triggers; a refusal returns before
  // any editor is created.
  if (index.isValid() && trigger != QAbstractItemView::NoEditTriggers && BeforeEdit &&
      (index.flags() & Qt::ItemIsEditable) && !BeforeEdit(index))
    return false;
  if (!QTableView::edit(index, trigger, event))
    return false;
  // Installed after the delegate's filter, this one sees Enter first.
  if (QWidget* editor = indexWidget(index)) {
    editor->installEventFilter(this);
    // Child widgets of a composite editor get the filter too, because key presses reach the
    // focused child first.
    for (QWidget* part : editor->findChildren<QWidget*>())
      part->installEventFilter(this);
  }
  return true;
}

bool TRecordGridView::eventFilter(QObject* watched, QEvent* event) {
  // Only Enter and Return presses while an editor is open are handled here; every other event
  // passes on unchanged.
  if (event->type() != QEvent::KeyPress || !IsEnterKey(*static_cast<QKeyEvent*>(event)))
    return QTableView::eventFilter(watched, event);
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr)
    return QTableView::eventFilter(watched, event);
  // Enter in a cell moves on like Tab; Shift+Enter goes back like Shift+Tab.
  const bool back = static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier;
  // The view commits first, then closes with EditNextItem or EditPreviousItem. QAbstractItemView
  // then moves the cursor through moveCursor, so Enter takes the same path as Tab, including
  // appending lines and removing empty ones.
  commitData(editor);
  closeEditor(editor,
              back ? QAbstractItemDelegate::EditPreviousItem : QAbstractItemDelegate::EditNextItem);
  return true;
}

void TRecordGridView::keyPressEvent(QKeyEvent* event) {
  // With no editor open, Enter moves like Tab itself and GoToCell opens the next editor; while
  // editing, the event filter handles Enter instead.
  if (IsEnterKey(*event) && state() != EditingState) {
    const bool back = event->modifiers() & Qt::ShiftModifier;
    const QModelIndex next = moveCursor(back ? MovePrevious : MoveNext, event->modifiers());
    GoToCell(next);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

} // namespace laytime
