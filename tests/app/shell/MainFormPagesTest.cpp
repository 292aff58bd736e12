// How the main window drives its pages: page changes, the record commands with their buttons,
// menus and shortcuts, display scaling, and the status bar.
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"

#include "app/session/TAppSession.h"
#include "app/shell/TMainForm.h"
#include "core/Locale.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace laytime::test {

namespace {

/// A page that records what the window asks of it and offers the record commands it is told.
class TRecordingPage : public QWidget, public IMainPage {
public:
  // The line edit is the page's only child, laid out so focus and key presses can reach it.
  TRecordingPage(std::string name, std::vector<std::string>& log)
      : Field(new QLineEdit(this)), FName(std::move(name)), FLog(log) {
    (new QVBoxLayout(this))->addWidget(Field);
  }

  void ShowFromRecords() override { Log("show"); }
  void StoreToRecords() override { Log("store"); }
  void EnterPage() override { Log("enter"); }
  void LeavePage() override { Log("leave"); }
  // Logs the command's numeric value, so tests can tell which command ran.
  void RunRecordCommand(TRecordCommand command) override {
    Log("command " + std::to_string(int(command)));
  }
  // Returns whatever the test put in Buttons, so the window's enabling follows it.
  TRecordButtons RecordButtons() const override { return Buttons; }
  bool FocusFinding(const TCalcFinding&) override { return false; }
  void ApplyScale(double scale) override { Log("scale " + std::to_string(scale)); }

  TRecordButtons Buttons;
  QLineEdit* Field;

private:
  // All pages write to one shared log, each line led by the page's name, so tests see the order of
  // calls across pages.
  void Log(const std::string& what) { FLog.push_back(FName + ": " + what); }

  std::string FName;
  std::vector<std::string>& FLog;
};

constexpr TRecordButtons AllButtons{true, true, true, true, true, true, true};

} // namespace

class MainFormPagesTest : public QObject {
  Q_OBJECT

  struct TWindow {
    // TMainForm calls this factory to build its four pages; the factory fills Pages and uses Log,
    // which works only because Dialogs, Session, Log and Pages are declared before Window and so
    // are built first.
    TWindow()
        : Window(Session, [this](IPageHost&) {
            std::array<TMainPageEntry, 4> entries;
            const char* names[] = {"cp", "port", "sof", "prorata"};
            for (std::size_t i = 0; i < entries.size(); ++i) {
              Pages[i] = new TRecordingPage(names[i], Log);
              Pages[i]->Buttons = AllButtons;
              // Each page is given twice, once as the widget and once as the page interface.
              entries[i] = {Pages[i], Pages[i]};
            }
            return entries;
          }) {}

    QAction& Action(const char* name) {
      // Finds the action or menu among the window's children by object name.
      return *Window.findChild<QAction*>(QString::fromLatin1(name));
    }
    QMenu& Menu(const char* name) { return *Window.findChild<QMenu*>(QString::fromLatin1(name)); }

    TScriptedDialogs Dialogs;
    TAppSession Session{Dialogs, EnglishUSLocale()};
    std::vector<std::string> Log;
    std::array<TRecordingPage*, 4> Pages{};
    TMainForm Window;
  };

private slots:
  void ChangingThePageStoresTheOneLeft() {
    TWindow w;
    // Building the window already logs page calls, so the log is cleared to see only the change.
    w.Log.clear();
    w.Window.ShowHint("Vessel name");
    // The page being left stores its values, then leaves, then the new page enters; the change
    // also clears the hint from status panel 2.
    w.Window.ShowPage(TMainForm::TPage::Port);
    QCOMPARE(w.Log, (std::vector<std::string>{"cp: store", "cp: leave", "port: enter"}));
    QCOMPARE(w.Window.StatusPanel(2).text(), QString());

    w.Log.clear();
    // The statement action changes the page the same way; "sof" is the page at the Statement
    // index.
    w.Action("actWindowStatement").trigger();
    QCOMPARE(w.Log, (std::vector<std::string>{"port: store", "port: leave", "sof: enter"}));
    QCOMPARE(w.Window.Pages().currentIndex(), int(TMainForm::TPage::Statement));
  }

  void TheRecordCommandsFollowTheActivePage() {
    TWindow w;
    // On C/P Details every record command is off, whatever the page says.
    for (const char* name : {"tbtnFirst", "tbtnNext", "tbtnDelete", "tbtnAppend"})
      QVERIFY2(!w.Action(name).isEnabled(), name);
    // The port and line menus are off on C/P Details as well.
    QVERIFY(!w.Menu("mnuPort").menuAction()->isEnabled());
    QVERIFY(!w.Menu("mnuLine").menuAction()->isEnabled());

    // This button set leaves first, previous and insert off, next and last on, as the checks below
    // show.
    w.Pages[1]->Buttons = {false, false, true, true, true, false, true};
    w.Window.ShowPage(TMainForm::TPage::Port);
    QVERIFY(!w.Action("tbtnFirst").isEnabled());
    QVERIFY(!w.Action("actPreviousPort").isEnabled());
    QVERIFY(w.Action("tbtnNext").isEnabled());
    QVERIFY(w.Action("actLastPort").isEnabled());
    QVERIFY(!w.Action("tbtnInsert").isEnabled());
    // The port menu is on for the Port page, while the line menu stays off.
    QVERIFY(w.Menu("mnuPort").menuAction()->isEnabled());
    QVERIFY(!w.Menu("mnuLine").menuAction()->isEnabled());
    QCOMPARE(w.Action("actDeletePort").shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Del")));
    QCOMPARE(w.Action("actInsertPort").shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Ins")));
    QCOMPARE(w.Action("actAppendPort").shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Ins")));

    // On the Statement page the line menu is on, the port menu off, and the port delete shortcut
    // is cleared.
    w.Window.ShowPage(TMainForm::TPage::Statement);
    QVERIFY(w.Menu("mnuLine").menuAction()->isEnabled());
    QVERIFY(!w.Menu("mnuPort").menuAction()->isEnabled());
    QCOMPARE(w.Action("actDeletePort").shortcut(), QKeySequence());
    QVERIFY(w.Action("tbtnFirst").isEnabled());
  }

  void RecordCommandsRunOnTheActivePage() {
    TWindow w;
    w.Window.ShowPage(TMainForm::TPage::ProRata);
    w.Log.clear();
    // Next runs command 2 on the active page without marking the file modified; appending a line,
    // command 6, marks it.
    w.Action("tbtnNext").trigger();
    QCOMPARE(w.Log, std::vector<std::string>{"prorata: command 2"});
    QVERIFY(!w.Window.FileModified());
    w.Action("actAppendLine").trigger();
    QCOMPARE(w.Log.back(), std::string("prorata: command 6"));
    QVERIFY(w.Window.FileModified());
  }

  void ThePortShortcutsReachThePortPage() {
    TWindow w;
    // The window must be shown and exposed, and focus must be in a page's field, for a real key
    // press to reach a shortcut.
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));
    w.Window.ShowPage(TMainForm::TPage::Port);
    w.Window.activateWindow();
    w.Pages[1]->Field->setFocus();
    w.Log.clear();
    // Ctrl+Alt+Ins is the append shortcut, so the Port page runs command 6.
    QTest::keyClick(w.Pages[1]->Field, Qt::Key_Insert, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(w.Log, std::vector<std::string>{"port: command 6"});
  }

  void ScalingReachesEveryPage() {
    TWindow w;
    w.Log.clear();
    // The scale goes to each page in page order; std::to_string prints 1.25 with six decimals.
    w.Action("actScale125").trigger();
    QCOMPARE(w.Log, (std::vector<std::string>{"cp: scale 1.250000", "port: scale 1.250000",
                                              "sof: scale 1.250000", "prorata: scale 1.250000"}));
  }

  void AnErrorInTheStatusBarLastsUntilAKeyIsTyped() {
    TWindow w;
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));
    QLabel& panel = w.Window.StatusPanel(2);
    // While ShowErrMsgAsDlg keeps its default, on, the error does not appear in the status panel.
    w.Window.DispErrMsg("Port name missing.");
    QCOMPARE(panel.text(), QString());

    w.Session.Settings.ShowErrMsgAsDlg = false;
    // With the switch off, the error goes to status panel 2 in red and bold.
    w.Window.DispErrMsg("Port name missing.");
    QCOMPARE(panel.text(), QStringLiteral("Port name missing."));
    QVERIFY(panel.styleSheet().contains(QStringLiteral("red")));
    QVERIFY(panel.styleSheet().contains(QStringLiteral("bold")));
    // F1 shows a hint, never an error.
    QTest::keyClick(w.Pages[0]->Field, Qt::Key_F1);
    // No dialog was asked for.
    QVERIFY(w.Dialogs.Asked.empty());
    // Typing any key clears the error from the panel.
    QTest::keyClick(w.Pages[0]->Field, Qt::Key_A);
    QCOMPARE(panel.text(), QString());
    QVERIFY(!w.Window.ErrorShown());

    w.Window.ShowHint("The vessel's name as in the C/P");
    // With a hint set, F1 shows that hint as a dialog text.
    QTest::keyClick(w.Pages[0]->Field, Qt::Key_F1);
    QCOMPARE(w.Dialogs.Texts(), std::vector<std::string>{"The vessel's name as in the C/P"});
  }

  // Two rows: with no version 6 data folder the import action and its separator stay hidden; with
  // one they show.
  void TheVersion6ImportShowsOnlyWithItsDataFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("visible");
    QTest::newRow("unknown") << QString() << false;
    QTest::newRow("known") << QStringLiteral("/srv/nvr6/data") << true;
  }

  void TheVersion6ImportShowsOnlyWithItsDataFolder() {
    QFETCH(QString, folder);
    QFETCH(bool, visible);
    TWindow w;
    // The folder is set after the window is built and before it shows, so visibility must be
    // settled when the window shows.
    w.Session.Settings.NVR6DataPath = folder.toStdString();
    w.Window.show();
    QCOMPARE(w.Action("actImportV6").isVisible(), visible);
    QCOMPARE(w.Action("actV6Separator").isVisible(), visible);
  }
};

} // namespace laytime::test

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include
// supplies the code Q_OBJECT needs in a .cpp file.
QTEST_MAIN(laytime::test::MainFormPagesTest)
#include "MainFormPagesTest.moc"
