/*
 * Delegate for the condition cell. Its editor is a QComboBox filled from FItems, and the cell's
 * EditRole int is the combo's current index in both directions. The event filter takes over key
 * presses on that combo: Shift+F1 or Ctrl+F1 calls the selection callback, and a letter jumps to
 * the next item that starts with it.
 */
#include "app/widgets/TZQConditionCellDelegate.h"

#include "app/widgets/KeySyntax.h"

#include <QComboBox>
#include <QKeyEvent>

namespace laytime {

namespace {

bool IsSelectionKey(const QKeyEvent& event) {
  // The keypad flag is masked off, so F1 matches with exactly Shift or exactly Ctrl, whether or
  // not the keypad flag is set.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return event.key() == Qt::Key_F1 &&
         (modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier);
}

} // namespace

int NextItemStartingWith(const QStringList& items, int current, const QString& letter) {
  const int count = static_cast<int>(items.size());
  for (int step = 1; step <= count; ++step) {
    // The search starts one past current and wraps round. With 3 items and current 2, step 1 gives
    // 0; a current of -1 starts at 0. With no items the loop never runs, so there is no modulo by
    // zero.
    const int at = ((current < 0 ? -1 : current) + step) % count;
    if (items[at].startsWith(letter, Qt::CaseInsensitive))
      return at;
  }
  return -1;
}

TZQConditionCellDelegate::TZQConditionCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TZQConditionCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex&) const {
  auto* editor = new QComboBox(parent);
  editor->addItems(FItems);
  return editor;
}

void TZQConditionCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo == nullptr)
    return;
  bool isNumber = false;
  const int item = index.data(Qt::EditRole).toInt(&isNumber);
  // A value that is not an int, or is outside the item range, shows no selection (-1).
  combo->setCurrentIndex(isNumber && item >= 0 && item < combo->count() ? item : -1);
}

void TZQConditionCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const {
  if (const auto* combo = qobject_cast<QComboBox*>(editor))
    model->setData(index, combo->currentIndex(), Qt::EditRole);
}

bool TZQConditionCellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* combo = qobject_cast<QComboBox*>(watched);
  if (combo == nullptr || event->type() != QEvent::KeyPress)
    return QStyledItemDelegate::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (IsSelectionKey(*keyEvent)) {
    SelectCondition(*combo);
    return true;
  }
  const QString key = TypedCharacter(*keyEvent);
  // A non-letter key goes on to the combo. A letter is consumed even when no item starts with it.
  if (key.isEmpty() || !key.front().isLetter())
    return QStyledItemDelegate::eventFilter(watched, event);
  const int next = NextItemStartingWith(FItems, combo->currentIndex(), key);
  if (next >= 0)
    combo->setCurrentIndex(next);
  return true;
}

void TZQConditionCellDelegate::SelectCondition(QComboBox& editor) {
  if (!FSelect)
    return;
  // A chosen index outside the items clears the selection. A cancelled dialog leaves the selection
  // unchanged.
  if (const std::optional<int> chosen = FSelect(&editor, editor.currentIndex()))
    editor.setCurrentIndex(*chosen >= 0 && *chosen < editor.count() ? *chosen : -1);
}

} // namespace laytime
