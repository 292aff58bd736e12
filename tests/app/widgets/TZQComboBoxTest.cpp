// Typed input into the combo box with the editable pick list, and its list editor.
#include "FieldTestSupport.h"

#include "app/widgets/TZQComboBox.h"
#include "app/widgets/TZQListEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace laytime::test {

// Qt Test runs each private slot as one test function, in the order declared; InsertModes_data is
// not a test itself but supplies the rows for InsertModes.
class TZQComboBoxTest : public QObject {
  Q_OBJECT

private slots:
  void NewComboHasNoAutomation();
  void AutoMatchCompletesAndKeepsTyping();
  void AutoMatchPrefersEqualItem();
  void AutoMatchWithTrailingBlankDoesNotComplete();
  void WithoutAutoMatchNothingCompletes();
  void InsertModes_data();
  void InsertModes();
  void LeavingAdoptsTheTypedSpelling();
  void EnteringAnEmptyListAddsTheText();
  void SortedModeSortsOnEntering();
  void PopupMenuItems();
  void PopupMenuFollowsStateWhenOpened();
  void EditListByKey();
  void EditListOfEmptyListOffersText();
  void EditListCutsToMaxLength();
  void EditListCancelledChangesNothing();
  void EditListKeyNeedsAllowEditList();
  void CharCaseConvertsTypedLetters();
  void ListEditorDialog();
};

namespace {

// Builds the shared combo with two items that differ in length and case, "mts" and "MT", no item
// chosen and auto match on; the completion and edit-list tests depend on these exact items.
TZQComboBox& UnitsCombo(TFieldWindow& window) {
  auto& combo = window.Add<TZQComboBox>();
  combo.addItems({QStringLiteral("mts"), QStringLiteral("MT")});
  combo.setCurrentIndex(-1);
  combo.SetAutoMatch(true);
  return combo;
}

// Separators become "-" so one expected list shows where each separator sits; captions keep their
// & mnemonic markers.
QStringList Captions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* action : menu.actions())
    captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  return captions;
}

// Looks a caption up by exact text, ampersand included, and returns nullptr when none matches; the
// callers dereference the result directly.
QAction* MenuItem(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption)
      return action;
  }
  return nullptr;
}

} // namespace

// A combo built without a window has every option off, is editable and has no QCompleter, so any
// completion seen in the other tests comes from the combo's own auto match.
void TZQComboBoxTest::NewComboHasNoAutomation() {
  TZQComboBox combo;
  QVERIFY(!combo.AutoMatch());
  QVERIFY(!combo.AllowEditList());
  QVERIFY(combo.AutoInsertNew() == TZQcbxInsertMode::zqimNever);
  QVERIFY(combo.isEditable());
  QCOMPARE(combo.lineEdit()->completer(), nullptr);
}

// Typing "m" completes to "mts" with the added "ts" selected and the cursor left after the typed
// "m" at 1, so the next key replaces the completion.
void TZQComboBoxTest::AutoMatchCompletesAndKeepsTyping() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  QVERIFY(window.Show(combo));
  QTest::keyClicks(&combo, "m");
  QCOMPARE(combo.currentText(), QStringLiteral("mts"));
  QCOMPARE(combo.currentIndex(), 0);
  QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("ts"));
  QCOMPARE(combo.lineEdit()->cursorPosition(), 1);
  // Typing over the completion gives a shorter beginning of it, which is not completed again.
  QTest::keyClicks(&combo, "t");
  QCOMPARE(combo.currentText(), QStringLiteral("mt"));
  QVERIFY(!combo.lineEdit()->hasSelectedText());
  // The edit counts as modified even though the text matched an item.
  QVERIFY(combo.IsModified());
}

// The pasted "mt" is a beginning of "mts" but equals "MT" when case is ignored; the equal item
// wins, and the text takes that item's spelling and index 1.
void TZQComboBoxTest::AutoMatchPrefersEqualItem() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  QVERIFY(window.Show(combo));
  QApplication::clipboard()->setText(QStringLiteral("mt"));
  QTest::keyClick(&combo, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(combo.currentText(), QStringLiteral("MT"));
  QCOMPARE(combo.currentIndex(), 1);
}

// "mt " begins no item, so the pasted text stays as it is, no item is chosen and the cursor sits
// after all 3 characters.
void TZQComboBoxTest::AutoMatchWithTrailingBlankDoesNotComplete() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  QVERIFY(window.Show(combo));
  QApplication::clipboard()->setText(QStringLiteral("mt "));
  QTest::keyClick(&combo, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(combo.currentText(), QStringLiteral("mt "));
  QCOMPARE(combo.currentIndex(), -1);
  QCOMPARE(combo.lineEdit()->cursorPosition(), 3);
}

void TZQComboBoxTest::WithoutAutoMatchNothingCompletes() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  // Auto match is switched off before the field is entered, so "m" stays just "m".
  combo.SetAutoMatch(false);
  QVERIFY(window.Show(combo));
  QTest::keyClicks(&combo, "m");
  QCOMPARE(combo.currentText(), QStringLiteral("m"));
  QVERIFY(combo.IsModified());
}

// Each row types "cbm " into the items "lts" and "mts" with nothing chosen, then leaves by Tab.
// With zqimNever the list is kept and the text keeps its trailing blank; every other mode trims it
// to "cbm" and inserts it: at 0 for the top of the list, at 2 for the end, and at 0 when sorted,
// because "cbm" sorts before "lts".
void TZQComboBoxTest::InsertModes_data() {
  QTest::addColumn<TZQcbxInsertMode>("mode");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<int>("current");
  QTest::addColumn<QString>("text");

  QTest::newRow("never") << TZQcbxInsertMode::zqimNever << QStringList{"lts", "mts"} << -1
                         << "cbm ";
  QTest::newRow("top of list") << TZQcbxInsertMode::zqimTopOfList
                               << QStringList{"cbm", "lts", "mts"} << 0 << "cbm";
  QTest::newRow("end of list") << TZQcbxInsertMode::zqimEndOfList
                               << QStringList{"lts", "mts", "cbm"} << 2 << "cbm";
  QTest::newRow("sorted") << TZQcbxInsertMode::zqimSorted << QStringList{"cbm", "lts", "mts"} << 0
                          << "cbm";
}

void TZQComboBoxTest::InsertModes() {
  QFETCH(TZQcbxInsertMode, mode);
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  combo.addItems({QStringLiteral("lts"), QStringLiteral("mts")});
  combo.setCurrentIndex(-1);
  combo.SetAutoInsertNew(mode);
  QVERIFY(window.Show(combo));
  QTest::keyClicks(&combo, "cbm ");
  QVERIFY(window.Leave(combo));
  QTEST(combo.Items(), "items");
  QTEST(combo.currentIndex(), "current");
  QTEST(combo.currentText(), "text");
  // In every row, leaving ends the modified state, whether or not an item was added.
  QVERIFY(!combo.IsModified());
}

// "MTS" equals the item "mts" when case is ignored. Leaving therefore respells that item in place
// at index 1 and keeps two items, even though the mode would put a new item at the top.
void TZQComboBoxTest::LeavingAdoptsTheTypedSpelling() {
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  combo.addItems({QStringLiteral("cbm"), QStringLiteral("mts")});
  combo.setCurrentIndex(0);
  combo.SetAutoInsertNew(TZQcbxInsertMode::zqimTopOfList);
  QVERIFY(window.Show(combo));
  combo.lineEdit()->selectAll();
  QTest::keyClicks(&combo, "MTS");
  QVERIFY(window.Leave(combo));
  QCOMPARE(combo.Items(), (QStringList{"cbm", "MTS"}));
  QCOMPARE(combo.currentIndex(), 1);
  QCOMPARE(combo.currentText(), QStringLiteral("MTS"));
  // A blank text chooses no item.
  QVERIFY(window.Enter(combo));
  combo.lineEdit()->selectAll();
  // Delete on the fully selected text empties it; leaving with empty text chooses index -1 and
  // adds no empty item.
  QTest::keyClick(&combo, Qt::Key_Delete);
  QVERIFY(window.Leave(combo));
  QCOMPARE(combo.currentIndex(), -1);
  QCOMPARE(combo.currentText(), QString());
  QCOMPARE(combo.count(), 2);
}

// With an empty list, text set before showing is added when Show enters the field: " Open " is
// trimmed to "Open" and becomes item 0.
void TZQComboBoxTest::EnteringAnEmptyListAddsTheText() {
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  combo.SetAutoInsertNew(TZQcbxInsertMode::zqimEndOfList);
  combo.setEditText(QStringLiteral(" Open "));
  QVERIFY(window.Show(combo));
  QCOMPARE(combo.Items(), QStringList{"Open"});
  QCOMPARE(combo.currentIndex(), 0);
}

// Sorted mode sorts the existing items when the field is entered, ignoring case, so "eur" comes
// before "GBP". The current item "USD" stays current and moves from index 0 to 2.
void TZQComboBoxTest::SortedModeSortsOnEntering() {
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  combo.addItems({QStringLiteral("USD"), QStringLiteral("eur"), QStringLiteral("GBP")});
  combo.setCurrentIndex(0);
  combo.SetAutoInsertNew(TZQcbxInsertMode::zqimSorted);
  QVERIFY(window.Show(combo));
  QCOMPARE(combo.Items(), (QStringList{"eur", "GBP", "USD"}));
  QCOMPARE(combo.currentText(), QStringLiteral("USD"));
  QCOMPARE(combo.currentIndex(), 2);
}

// The menu exists without a window. Each action that is not a separator has a shortcut, given in
// portable text, and separators are not collapsed.
void TZQComboBoxTest::PopupMenuItems() {
  TZQComboBox combo;
  QMenu& menu = *combo.PopupMenu();
  QCOMPARE(Captions(menu), (QStringList{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-",
                                        "Select &A", "-", "&Edit list"}));
  QStringList shortcuts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator())
      shortcuts.append(action->shortcut().toString(QKeySequence::PortableText));
  }
  QCOMPARE(shortcuts,
           (QStringList{"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Del", "Ctrl+A", "Ctrl+E"}));
  QVERIFY(!menu.separatorsCollapsible());
}

// The enabled states are checked right after popup, so the combo must set them when the menu
// opens: first with empty text, an empty clipboard, no undo and no edit list, then after typing.
void TZQComboBoxTest::PopupMenuFollowsStateWhenOpened() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  QVERIFY(window.Show(combo));
  QMenu& menu = *combo.PopupMenu();
  // Emptying the clipboard is what leaves Paste disabled on the first opening.
  QApplication::clipboard()->clear();

  menu.popup(combo.mapToGlobal(QPoint(0, 0)));
  QVERIFY(!MenuItem(menu, "&Undo")->isEnabled());
  QVERIFY(!MenuItem(menu, "Cu&t")->isEnabled());
  QVERIFY(!MenuItem(menu, "&Copy")->isEnabled());
  QVERIFY(!MenuItem(menu, "&Delete")->isEnabled());
  QVERIFY(!MenuItem(menu, "&Paste")->isEnabled());
  QVERIFY(!MenuItem(menu, "&Edit list")->isVisible());
  menu.hide();

  // With auto match off, "mx" stays as typed. Selecting its last character with
  // cursorBackward(true) gives Cut, Copy and Delete something to act on. The typing enables Undo,
  // the clipboard text enables Paste, and SetAllowEditList makes Edit list visible.
  combo.SetAutoMatch(false);
  QTest::keyClicks(&combo, "mx");
  combo.lineEdit()->cursorBackward(true);
  QApplication::clipboard()->setText(QStringLiteral("x"));
  combo.SetAllowEditList(true);
  menu.popup(combo.mapToGlobal(QPoint(0, 0)));
  QVERIFY(MenuItem(menu, "&Undo")->isEnabled());
  QVERIFY(MenuItem(menu, "Cu&t")->isEnabled());
  QVERIFY(MenuItem(menu, "&Copy")->isEnabled());
  QVERIFY(MenuItem(menu, "&Delete")->isEnabled());
  QVERIFY(MenuItem(menu, "&Paste")->isEnabled());
  QVERIFY(MenuItem(menu, "&Edit list")->isVisible());
  // The commands act on the text: Delete removes the selection.
  MenuItem(menu, "&Delete")->trigger();
  menu.hide();
  // Deleting the selected "x" leaves "m".
  QCOMPARE(combo.currentText(), QStringLiteral("m"));
}

// "cbm" is typed in top-of-list mode, and Ctrl+E commits it first, so the dialog gets "cbm" above
// "mts" and "MT". The dialog also gets the combo's char case. The scripted answer becomes the
// list, and the text "cbm" is found again at index 1 of it.
void TZQComboBoxTest::EditListByKey() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  TScriptedFieldDialogs dialogs;
  combo.SetFieldDialogs(&dialogs);
  combo.SetAllowEditList(true);
  combo.SetAutoInsertNew(TZQcbxInsertMode::zqimTopOfList);
  combo.SetCharCase(TZQCharCase::LowerCase);
  QVERIFY(window.Show(combo));
  // The answer is queued before the key. With an empty queue, TScriptedFieldDialogs reports the
  // dialog as cancelled.
  dialogs.ListAnswers = {QStringList{"mts", "cbm", "lts"}};
  QTest::keyClicks(&combo, "cbm");
  QTest::keyClick(&combo, Qt::Key_E, Qt::ControlModifier);
  // The typed text was committed before the list opened.
  QCOMPARE(dialogs.ListCalls.size(), std::size_t{1});
  QCOMPARE(dialogs.ListCalls[0], (QStringList{"cbm", "mts", "MT"}));
  QVERIFY(dialogs.ListCharCases[0] == TZQCharCase::LowerCase);
  QCOMPARE(combo.Items(), (QStringList{"mts", "cbm", "lts"}));
  QCOMPARE(combo.currentText(), QStringLiteral("cbm"));
  QCOMPARE(combo.currentIndex(), 1);
}

// With no items and the default zqimNever mode, the dialog still gets the typed text as its only
// line. The menu is opened before the trigger so that its items are in the state the user would
// see.
void TZQComboBoxTest::EditListOfEmptyListOffersText() {
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  TScriptedFieldDialogs dialogs;
  combo.SetFieldDialogs(&dialogs);
  combo.SetAllowEditList(true);
  QVERIFY(window.Show(combo));
  QTest::keyClicks(&combo, "Open");
  combo.PopupMenu()->popup(combo.mapToGlobal(QPoint(0, 0)));
  MenuItem(*combo.PopupMenu(), "&Edit list")->trigger();
  combo.PopupMenu()->hide();
  QCOMPARE(dialogs.ListCalls.size(), std::size_t{1});
  QCOMPARE(dialogs.ListCalls[0], QStringList{"Open"});
}

// Lines answered from the dialog are cut to SetMaxLength(3): "barrels" becomes "bar", while "pcs"
// fits unchanged.
void TZQComboBoxTest::EditListCutsToMaxLength() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  TScriptedFieldDialogs dialogs;
  combo.SetFieldDialogs(&dialogs);
  combo.SetAllowEditList(true);
  combo.SetMaxLength(3);
  QVERIFY(window.Show(combo));
  dialogs.ListAnswers = {QStringList{"barrels", "pcs"}};
  QTest::keyClick(&combo, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(combo.Items(), (QStringList{"bar", "pcs"}));
}

// No answer is queued, so the dialog opens once and returns nothing, and the items stay as they
// were.
void TZQComboBoxTest::EditListCancelledChangesNothing() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  TScriptedFieldDialogs dialogs;
  combo.SetFieldDialogs(&dialogs);
  combo.SetAllowEditList(true);
  QVERIFY(window.Show(combo));
  QTest::keyClick(&combo, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(dialogs.ListCalls.size(), std::size_t{1});
  QCOMPARE(combo.Items(), (QStringList{"mts", "MT"}));
}

// Without SetAllowEditList, Ctrl+E never reaches the dialogs.
void TZQComboBoxTest::EditListKeyNeedsAllowEditList() {
  TFieldWindow window;
  auto& combo = UnitsCombo(window);
  TScriptedFieldDialogs dialogs;
  combo.SetFieldDialogs(&dialogs);
  QVERIFY(window.Show(combo));
  QTest::keyClick(&combo, Qt::Key_E, Qt::ControlModifier);
  QVERIFY(dialogs.ListCalls.empty());
}

// UpperCase converts letters as they are typed; the digit and "-" pass through unchanged.
void TZQComboBoxTest::CharCaseConvertsTypedLetters() {
  TFieldWindow window;
  auto& combo = window.Add<TZQComboBox>();
  combo.SetCharCase(TZQCharCase::UpperCase);
  QVERIFY(window.Show(combo));
  QTest::keyClicks(&combo, "usd-1");
  QCOMPARE(combo.currentText(), QStringLiteral("USD-1"));
  QVERIFY(combo.IsModified());
}

// The editor is run as a standalone dialog. Its char case turns the typed "gbp" into "GBP". The
// two Returns at the end leave empty lines in the memo, which Lines omits, so three lines remain.
// Clicking Ok accepts the dialog.
void TZQComboBoxTest::ListEditorDialog() {
  TZQListEditor dialog;
  QCOMPARE(dialog.windowTitle(), QStringLiteral("List Editor"));
  dialog.SetCharCase(TZQCharCase::UpperCase);
  dialog.SetLines({QStringLiteral("USD"), QStringLiteral("EUR")});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QPlainTextEdit& memo = *dialog.Memo();
  memo.setFocus();
  memo.moveCursor(QTextCursor::End);
  QTest::keyClick(&memo, Qt::Key_Return);
  QTest::keyClicks(&memo, "gbp");
  QTest::keyClick(&memo, Qt::Key_Return);
  QTest::keyClick(&memo, Qt::Key_Return);
  QCOMPARE(dialog.Lines(), (QStringList{"USD", "EUR", "GBP"}));
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QVERIFY(buttons != nullptr);
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

} // namespace laytime::test

QTEST_MAIN(laytime::test::TZQComboBoxTest)
#include "TZQComboBoxTest.moc"
