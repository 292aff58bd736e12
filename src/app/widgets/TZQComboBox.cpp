/*
 * Editable combo box that completes typed text from its items and, when the field is left, commits
 * the text into the list according to the insert mode. FInField tracks entering and leaving, and
 * IsPassingFocus filters out focus that only moves within the field. Entering sorts the items (in
 * sorted mode) and holds the text; leaving runs Commit. TextEdited does the completion and records
 * its result with HoldText, so the next edit can tell deleting from typing.
 */
#include "app/widgets/TZQComboBox.h"

#include "app/widgets/FieldFocus.h"
#include "app/widgets/KeySyntax.h"
#include "app/widgets/TQtFieldDialogs.h"
#include "app/widgets/TZQListEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace laytime {

namespace {

// Given to the line edit when MaxLength is 0, so that 0 means no limit instead of being passed on
// as a length of 0.
constexpr int UnlimitedLength = 32767;

bool EqualIgnoringCase(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// In order, ignoring case.
QStringList SortedItems(QStringList items) {
  // stable_sort keeps items that differ only in case in their given order, so "abc" given before
  // "ABC" stays before it.
  std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return items;
}

bool ClipboardHoldsText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

} // namespace

TZQComboBox::TZQComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Completion and insertion are this class's own.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TZQComboBox::TextEdited);
  // Picking an item counts as a change and becomes the held text, so the next edit is not mistaken
  // for deleting back along a completion.
  connect(this, &QComboBox::activated, this, [this] {
    FModified = true;
    HoldText();
  });
  CreatePopupMenu();
}

void TZQComboBox::SetMaxLength(int length) {
  FMaxLength = std::max(length, 0);
  lineEdit()->setMaxLength(FMaxLength > 0 ? FMaxLength : UnlimitedLength);
}

QStringList TZQComboBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i)
    items.append(itemText(i));
  return items;
}

void TZQComboBox::SetItems(const QStringList& items) {
  ReplaceItems(FAutoInsertNew == TZQcbxInsertMode::zqimSorted ? SortedItems(items) : items);
}

void TZQComboBox::Commit() {
  if (FAutoInsertNew != TZQcbxInsertMode::zqimNever) {
    const QString text = currentText().trimmed();
    int current = ItemEqualTo(text);
    // An empty text is never inserted. Current is then the item equal to the empty text if one
    // exists, else -1, which clears the selection and the edit text.
    if (!text.isEmpty()) {
      if (current < 0)
        current = InsertNew(text);
      else
        setItemText(current, text);
    }
    setCurrentIndex(current);
    setEditText(current >= 0 ? itemText(current) : QString());
  }
  FModified = false;
}

void TZQComboBox::EditList() {
  Commit();
  QStringList lines = Items();
  // An empty list gives the editor the current text as its single line.
  if (lines.isEmpty())
    lines.append(currentText());
  TQtFieldDialogs qtDialogs;
  std::optional<QStringList> edited =
      DialogsOr(FDialogs, qtDialogs).EditList(this, lines, FCharCase);
  if (!edited)
    return;
  if (FMaxLength > 0) {
    for (QString& item : *edited)
      item.truncate(FMaxLength);
  }
  // SetItems sorts again under zqimSorted and reselects the item equal to the current text.
  SetItems(*edited);
  HoldText();
}

void TZQComboBox::keyPressEvent(QKeyEvent* event) {
  const bool editListKey = event->key() == Qt::Key_E && event->modifiers() == Qt::ControlModifier;
  if (editListKey && FAllowEditList) {
    EditList();
    return;
  }
  const QString key = TypedCharacter(*event);
  const QString converted = ApplyCharCase(key, FCharCase);
  // When the char case changes the typed character, the converted character is inserted here and
  // QComboBox never sees the key.
  if (converted != key) {
    lineEdit()->insert(converted);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TZQComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // A focus-in while already in the field, such as focus returning from inside the combo, is not a
  // new entry.
  if (FInField && IsPassingFocus(*event))
    return;
  FInField = true;
  emit fieldEntered();
  EnterField();
}

void TZQComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!FInField || IsPassingFocus(*event))
    return;
  FInField = false;
  Commit();
  emit fieldLeft();
}

void TZQComboBox::CreatePopupMenu() {
  FMenu = new QMenu(this);
  FMenu->setSeparatorsCollapsible(false);
  QLineEdit* edit = lineEdit();
  const auto addItem = [this](const QString& caption, const QKeySequence& shortcut, auto slot) {
    QAction* action = FMenu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  FmItmUndo = addItem(tr("&Undo"), QKeySequence(tr("Ctrl+Z")), [edit] { edit->undo(); });
  FMenu->addSeparator();
  FmItmCut = addItem(tr("Cu&t"), QKeySequence(tr("Ctrl+X")), [edit] { edit->cut(); });
  FmItmCopy = addItem(tr("&Copy"), QKeySequence(tr("Ctrl+C")), [edit] { edit->copy(); });
  FmItmPaste = addItem(tr("&Paste"), QKeySequence(tr("Ctrl+V")), [edit] { edit->paste(); });
  FmItmDelete = addItem(tr("&Delete"), QKeySequence(tr("Del")), [edit] { edit->del(); });
  FMenu->addSeparator();
  FmItmSelectAll =
      addItem(tr("Select &A"), QKeySequence(tr("Ctrl+A")), [edit] { edit->selectAll(); });
  FMenu->addSeparator();
  FmItmEditList = addItem(tr("&Edit list"), QKeySequence(tr("Ctrl+E")), [this] { EditList(); });
  connect(FMenu, &QMenu::aboutToShow, this, &TZQComboBox::UpdatePopupMenu);
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this,
          [this, edit](const QPoint& at) { FMenu->popup(edit->mapToGlobal(at)); });
}

void TZQComboBox::UpdatePopupMenu() {
  const QLineEdit* edit = lineEdit();
  const bool selected = edit->hasSelectedText();
  FmItmUndo->setEnabled(edit->isUndoAvailable());
  FmItmCut->setEnabled(selected);
  FmItmCopy->setEnabled(selected);
  FmItmDelete->setEnabled(selected);
  FmItmPaste->setEnabled(ClipboardHoldsText());
  FmItmEditList->setVisible(FAllowEditList);
}

void TZQComboBox::EnterField() {
  if (FAutoInsertNew == TZQcbxInsertMode::zqimSorted)
    SortItems();
  const QString text = currentText().trimmed();
  // An empty list takes the entered text as its first item, unless the mode is zqimNever.
  if (count() == 0 && !text.isEmpty() && FAutoInsertNew != TZQcbxInsertMode::zqimNever) {
    addItem(text);
    setCurrentIndex(0);
  }
  HoldText();
}

void TZQComboBox::TextEdited(const QString& text) {
  FModified = true;
  if (!FAutoMatch)
    return;
  // Deleting back along the text completed last.
  if (text.size() < FHoldTextLen && FHoldTextStr.startsWith(text))
    return;
  QLineEdit* edit = lineEdit();
  const TEditState typed = EditStateOf(*edit);
  const int caret = edit->cursorPosition();
  const int hit = MatchingItem(text);
  if (hit != currentIndex())
    setCurrentIndex(hit);
  if (hit >= 0) {
    const QString item = itemText(hit);
    const int length = static_cast<int>(item.size());
    edit->setText(item);
    const int at = std::min(caret, length);
    // Worked example: with item "Antwerp" and typed text "an" with the caret at 2, the text
    // becomes "Antwerp" and setSelection(7, -5) selects "twerp" backwards, leaving the cursor at 2
    // so that typing goes on over it.
    edit->setSelection(length, at - length);
  } else if (edit->text() != text) {
    edit->setText(text);
    if (typed.SelLength > 0)
      edit->setSelection(typed.SelStart, typed.SelLength);
    else
      edit->setCursorPosition(caret);
  }
  // The text is held after every edit, so that a later, shorter text that is a prefix of it counts
  // as deleting.
  HoldText();
}

int TZQComboBox::MatchingItem(const QString& text) const {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return -1;
  // An item equal to the text wins over an earlier item that only starts with it.
  for (int i = 0; i < count(); ++i) {
    if (!EqualIgnoringCase(itemText(i), trimmed))
      continue;
    if (EqualIgnoringCase(itemText(i), text))
      return i;
    // Leading or trailing spaces defeat the match. For "Paris " the item "Paris" equals the
    // trimmed text but not the text, and in the next loop it starts with "Paris" but not "Paris ",
    // so the result is -1.
    break;
  }
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(trimmed, Qt::CaseInsensitive))
      return itemText(i).startsWith(text, Qt::CaseInsensitive) ? i : -1;
  }
  return -1;
}

int TZQComboBox::ItemEqualTo(const QString& text) const {
  for (int i = 0; i < count(); ++i) {
    if (EqualIgnoringCase(itemText(i), text))
      return i;
  }
  return -1;
}

int TZQComboBox::InsertNew(const QString& text) {
  switch (FAutoInsertNew) {
  case TZQcbxInsertMode::zqimNever:
    return -1;
  case TZQcbxInsertMode::zqimTopOfList:
    insertItem(0, text);
    return 0;
  case TZQcbxInsertMode::zqimEndOfList:
    addItem(text);
    return count() - 1;
  case TZQcbxInsertMode::zqimSorted: {
    const int at = SortedPosition(text);
    insertItem(at, text);
    return at;
  }
  }
  return -1;
}

int TZQComboBox::SortedPosition(const QString& text) const {
  int at = 0;
  // Items equal to the text ignoring case come before the insertion point. With items "a" and "c",
  // the text "b" goes in at 1.
  while (at < count() && itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
    ++at;
  return at;
}

void TZQComboBox::SortItems() {
  const QStringList sorted = SortedItems(Items());
  if (sorted != Items())
    ReplaceItems(sorted);
}

void TZQComboBox::ReplaceItems(const QStringList& items) {
  const QString text = currentText();
  clear();
  addItems(items);
  // The text is saved before clear() and written back afterwards, with the item equal to its
  // trimmed form made current.
  setCurrentIndex(ItemEqualTo(text.trimmed()));
  setEditText(text);
}

void TZQComboBox::HoldText() {
  FHoldTextStr = currentText();
  FHoldTextLen = static_cast<int>(FHoldTextStr.size());
}

} // namespace laytime
