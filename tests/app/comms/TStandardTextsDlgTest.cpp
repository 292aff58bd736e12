// The standard texts dialog as the user works it: tabs over one editor, typing, the placeholder
// menu and the attach check box, loaded from and stored into the settings.
#include "app/comms/TStandardTextsDlg.h"

#include "core/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace laytime {
namespace {

// Template settings holding only the three mail texts.
TTemplateSettings Texts(const std::string& result, const std::string& calculation,
                        const std::string& sof) {
  TTemplateSettings texts;
  texts.MailTextResults = result;
  texts.MailTextCalculation = calculation;
  texts.MailTextSoF = sof;
  return texts;
}

// Depth-first search through submenus, returning the first action whose caption matches exactly,
// '&' mnemonics included, or nullptr when none does.
QAction* ActionCaptioned(QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption)
      return action;
    if (action->menu())
      if (QAction* inner = ActionCaptioned(*action->menu(), caption))
        return inner;
  }
  return nullptr;
}

} // namespace

class TStandardTextsDlgTest : public QObject {
  Q_OBJECT

private:
  // Clicks the centre of the tab's rectangle as a user would; this needs the dialog shown so the
  // tab geometry is valid.
  void ClickTab(TStandardTextsDlg& dialog, int index) {
    QTabBar* tabs = dialog.Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

  // Waits for exposure so mouse and key events reach the widgets.
  void Show(TStandardTextsDlg& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  }

private slots:
  // The attach box follows the settings, and switching tabs alone does not count as a
  // modification.
  void ShowsTheFirstTextAndTheAttachSetting() {
    TStandardTextsDlg dialog;
    TProgramSettings settings;
    settings.EmailAttachCalculationFile = false;
    dialog.LoadFrom(Texts("Result text", "Calculation text", "SoF text"), settings);
    Show(dialog);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Standard eMail Messages"));
    QCOMPARE(dialog.Tabs()->count(), 3);
    QCOMPARE(dialog.Tabs()->tabText(1), QStringLiteral("Email with calculation export "));
    QCOMPARE(dialog.Tabs()->currentIndex(), 0);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("Result text"));
    QVERIFY(!dialog.AttachCalculation()->isChecked());
    QVERIFY(!dialog.TemplateDataModified());

    ClickTab(dialog, 2);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("SoF text"));
    QVERIFY(!dialog.TemplateDataModified());
  }

  // One editor serves all tabs: switching keeps each tab's typed text. A single Space toggles the
  // attach box, so the stored false shows default settings loaded it checked.
  void TypedTextsAreKeptPerTabAndStored() {
    TStandardTextsDlg dialog;
    TProgramSettings settings;
    dialog.LoadFrom(Texts("R", "C", "S"), settings);
    Show(dialog);

    QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(dialog.Editor(), " one");
    QVERIFY(dialog.TemplateDataModified());
    ClickTab(dialog, 1);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("C"));
    QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(dialog.Editor(), " two");
    ClickTab(dialog, 0);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("R one"));
    ClickTab(dialog, 2);
    QTest::keyClick(dialog.AttachCalculation(), Qt::Key_Space);

    // Starting from "old" proves StoreInto overwrites every text, including the untouched SoF one.
    TTemplateSettings stored = Texts("old", "old", "old");
    dialog.StoreInto(stored, settings);
    QCOMPARE(stored.MailTextResults, std::string("R one"));
    QCOMPARE(stored.MailTextCalculation, std::string("C two"));
    QCOMPARE(stored.MailTextSoF, std::string("S"));
    QVERIFY(!settings.EmailAttachCalculationFile);
  }

  // Ctrl+PgDown and Ctrl+Tab move from the first tab to the next ("C"); Ctrl+PgUp on the first tab
  // wraps to the last ("S").
  void KeysChangeTheTabFromTheEditor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "C";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "C";
    QTest::newRow("Ctrl+PgUp wraps") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << "S";
  }

  void KeysChangeTheTabFromTheEditor() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    TStandardTextsDlg dialog;
    dialog.LoadFrom(Texts("R", "C", "S"), TProgramSettings{});
    Show(dialog);
    QTest::keyClick(dialog.Editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dialog.Editor()->toPlainText(), shown);
  }

  // The editor shows bare line feeds, while StoreInto writes CR LF again, for loaded breaks and
  // for a newly typed Return alike. Untouched texts keep their CR LF.
  void LineBreaksStayCrLf() {
    TStandardTextsDlg dialog;
    TProgramSettings settings;
    dialog.LoadFrom(Texts("Dear Sir,\r\n\r\nregards", "", "one\r\ntwo"), settings);
    Show(dialog);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("Dear Sir,\n\nregards"));
    QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(dialog.Editor(), Qt::Key_Return);
    QTest::keyClicks(dialog.Editor(), "Ann");

    TTemplateSettings stored;
    dialog.StoreInto(stored, settings);
    QCOMPARE(stored.MailTextResults, std::string("Dear Sir,\r\n\r\nregards\r\nAnn"));
    QCOMPARE(stored.MailTextSoF, std::string("one\r\ntwo"));
  }

  // Loading again drops the typed "x", returns to the first tab and clears the modified flag.
  void LoadingAgainStartsOnTheFirstTabUnmodified() {
    TStandardTextsDlg dialog;
    const TProgramSettings settings;
    dialog.LoadFrom(Texts("R", "C", "S"), settings);
    Show(dialog);
    ClickTab(dialog, 1);
    QTest::keyClicks(dialog.Editor(), "x");

    dialog.LoadFrom(Texts("R2", "C2", "S2"), settings);
    QCOMPARE(dialog.Tabs()->currentIndex(), 0);
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("R2"));
    QVERIFY(!dialog.TemplateDataModified());
  }

  // Each menu caption inserts its placeholder, written in lower case.
  void PlaceholderReplacesTheSelection_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("vessel") << "Vessel's name"
                            << "%vessel%";
    QTest::newRow("C/P no.") << "C/P no."
                             << "%cpno%";
    QTest::newRow("C/P date") << "C/P date"
                              << "%cpdate%";
    QTest::newRow("port") << "Port name"
                          << "%port%";
    QTest::newRow("company") << "Company name"
                             << "%company%";
    QTest::newRow("user") << "User name"
                          << "%user%";
    QTest::newRow("date") << "Actual date"
                          << "%date%";
    QTest::newRow("time") << "Actual time"
                          << "%time%";
  }

  // Seven Shift+Left presses select "regards" backwards from the end. Triggering the action
  // replaces that selection with the placeholder and marks the data modified.
  void PlaceholderReplacesTheSelection() {
    QFETCH(QString, caption);
    QFETCH(QString, placeholder);
    TStandardTextsDlg dialog;
    dialog.LoadFrom(Texts("Dear ", "", ""), TProgramSettings{});
    Show(dialog);
    QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(dialog.Editor(), "someone, regards");
    // Selects "regards" backwards from the end.
    for (int i = 0; i < 7; ++i)
      QTest::keyClick(dialog.Editor(), Qt::Key_Left, Qt::ShiftModifier);

    // The menu is built fresh on each call and owned by the caller, so its enabled states reflect
    // the editor and clipboard at that moment.
    const std::unique_ptr<QMenu> menu = dialog.CreateEditorMenu();
    QAction* action = ActionCaptioned(*menu, caption);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(dialog.Editor()->toPlainText(), "Dear someone, " + placeholder);
    QVERIFY(dialog.TemplateDataModified());
  }

  // With no selection the placeholder goes in at the cursor, here after the first character.
  void InsertedPlaceholderLandsAtTheCursor() {
    TStandardTextsDlg dialog;
    dialog.LoadFrom(Texts("Hello", "", ""), TProgramSettings{});
    Show(dialog);
    QTest::keyClick(dialog.Editor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(dialog.Editor(), Qt::Key_Right);
    const std::unique_ptr<QMenu> menu = dialog.CreateEditorMenu();
    ActionCaptioned(*menu, QStringLiteral("User name"))->trigger();
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("H%user%ello"));
  }

  // With an empty clipboard and no selection, Cut, Copy and Paste are disabled. Selecting "o"
  // enables Cut, Copy puts "o" on the clipboard, and a newly built menu then enables Paste.
  void CutCopyAndPasteFollowSelectionAndClipboard() {
    TStandardTextsDlg dialog;
    dialog.LoadFrom(Texts("Hello", "", ""), TProgramSettings{});
    Show(dialog);
    // Clearing the clipboard makes Paste start disabled whatever an earlier test left there.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
    {
      const std::unique_ptr<QMenu> menu = dialog.CreateEditorMenu();
      QVERIFY(!ActionCaptioned(*menu, QStringLiteral("Cu&t"))->isEnabled());
      QVERIFY(!ActionCaptioned(*menu, QStringLiteral("&Copy"))->isEnabled());
      QVERIFY(!ActionCaptioned(*menu, QStringLiteral("&Paste"))->isEnabled());
    }
    QTest::keyClick(dialog.Editor(), Qt::Key_Left, Qt::ShiftModifier);
    const std::unique_ptr<QMenu> menu = dialog.CreateEditorMenu();
    QVERIFY(ActionCaptioned(*menu, QStringLiteral("Cu&t"))->isEnabled());
    ActionCaptioned(*menu, QStringLiteral("&Copy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("o"));
    const std::unique_ptr<QMenu> after = dialog.CreateEditorMenu();
    QVERIFY(ActionCaptioned(*after, QStringLiteral("&Paste"))->isEnabled());
  }
};

} // namespace laytime

QTEST_MAIN(laytime::TStandardTextsDlgTest)
#include "TStandardTextsDlgTest.moc"
