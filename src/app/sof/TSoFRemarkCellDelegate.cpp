/*
 * Backs the remark cell's editor. The delegate creates a TSoFRemarkEdit for each edit and fills it
 * from the cell's choices and text. On commit it lets the combo learn the final text, then writes
 * the choices and the text back to the model. Inside the combo, Start seeds FHeldText, and each
 * user edit is compared with it to tell deleting from typing.
 */
#include "app/sof/TSoFRemarkCellDelegate.h"

#include "app/sof/TSoFTableModel.h"

#include <QLineEdit>

namespace laytime {

TSoFRemarkEdit::TSoFRemarkEdit(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setFrame(false);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TSoFRemarkEdit::TextEdited);
}

void TSoFRemarkEdit::Start(const QStringList& choices, const QString& text) {
  clear();
  addItems(choices);
  // Clearing the index first leaves no choice selected when none equals the text, so Learn later
  // adds that text as a new choice.
  setCurrentIndex(-1);
  for (int item = 0; item < count(); ++item)
    if (itemText(item).compare(text, Qt::CaseInsensitive) == 0) {
      setCurrentIndex(item);
      break;
    }
  // The text is set after the selection, so the cell keeps its own spelling even when a choice
  // matched in a different case.
  setEditText(text);
  lineEdit()->selectAll();
  FHeldText = text;
}

void TSoFRemarkEdit::TextEdited(const QString& text) {
  // Shrinking to a prefix of the text shown last, as Backspace over a selected completion does, is
  // left alone so the completion is not put back.
  const bool deleting = text.size() < FHeldText.size() && FHeldText.startsWith(text);
  if (!deleting) {
    const QString trimmed = text.trimmed();
    int match = -1;
    for (int item = 0; item < count() && !trimmed.isEmpty(); ++item) {
      // Only the first choice starting with the trimmed text is looked at; it counts only if it
      // also starts with the untrimmed text, so a trailing space it lacks gives no match.
      if (itemText(item).startsWith(trimmed, Qt::CaseInsensitive)) {
        if (itemText(item).startsWith(text, Qt::CaseInsensitive))
          match = item;
        break;
      }
    }
    // The caret is saved because changing the current index rewrites the edit text.
    const int caret = lineEdit()->cursorPosition();
    setCurrentIndex(match);
    if (match >= 0) {
      setEditText(itemText(match));
      // Selects backwards from the end to the caret: "wa" against "Waiting" gives start 7, length
      // 2 - 7 = -5, so further typing replaces the completed tail.
      lineEdit()->setSelection(itemText(match).size(), caret - itemText(match).size());
    } else {
      setEditText(text);
      lineEdit()->setCursorPosition(caret);
    }
  }
  FHeldText = currentText();
}

void TSoFRemarkEdit::Learn() {
  const QString text = currentText();
  if (text.trimmed().isEmpty())
    return;
  // With no selected choice the text goes to the front; otherwise the selected choice, which may
  // still be the last completion after deleting, is overwritten with the text.
  if (currentIndex() < 0) {
    insertItem(0, text);
    setCurrentIndex(0);
  } else {
    setItemText(currentIndex(), text);
  }
  setEditText(itemText(currentIndex()));
}

QStringList TSoFRemarkEdit::Choices() const {
  QStringList choices;
  for (int item = 0; item < count(); ++item)
    choices.append(itemText(item));
  return choices;
}

TSoFRemarkCellDelegate::TSoFRemarkCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TSoFRemarkCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex&) const {
  return new TSoFRemarkEdit(parent);
}

void TSoFRemarkCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* remark = qobject_cast<TSoFRemarkEdit*>(editor))
    remark->Start(index.data(TSoFTableModel::RemarkChoicesRole).toStringList(),
                  index.data(Qt::EditRole).toString());
}

void TSoFRemarkCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
  auto* remark = qobject_cast<TSoFRemarkEdit*>(editor);
  if (remark == nullptr)
    return;
  remark->Learn();
  // The choices go first, so they are in the condition's list before storing the text emits
  // cellStored.
  model->setData(index, remark->Choices(), TSoFTableModel::RemarkChoicesRole);
  model->setData(index, remark->currentText(), Qt::EditRole);
}

} // namespace laytime
