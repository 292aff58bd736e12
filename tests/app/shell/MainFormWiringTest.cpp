// The main window with its real pages and commands: validation landing on the page of a
// finding, the PDF, configuration, mail and test-mode commands, and typed input reaching the file.
#include "MainFormTestSupport.h"
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"
#include "ScriptedResultDialogs.h"

#include "app/config/TFormConfig.h"
#include "app/config/TemplateSettingsCompare.h"
#include "app/results/TRegressionCommands.h"
#include "app/session/ProgramFolders.h"
#include "app/session/TAppSession.h"
#include "app/shell/TMainForm.h"
#include "calc/CanCalculate.h"
#include "core/Locale.h"
#include "mail/MailCommands.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace laytime::test {

namespace fs = std::filesystem;

namespace {

// Each TWindow copies this example into its own data folder before opening it.
const fs::path Example(LAYTIME_EXAMPLE_FILE);

// Reads at most count bytes. Resizing to gcount drops the unread tail, so a 3-byte file read with
// count 5 gives 3 characters, not 3 plus two NULs.
std::string FileStart(const fs::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string text(count, '\0');
  in.read(text.data(), static_cast<std::streamsize>(count));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

} // namespace

// Each test gets a fresh temporary folder from init and builds its own TWindow, so tests share no
// window or session.
class MainFormWiringTest : public QObject {
  Q_OBJECT

  /// The window over the example, with scripted dialogs and a scripted opener that records
  /// what it was given.
  struct TWindow {
    // Set up in a fixed order: the folders exist before the copy goes into them, the hooks are set
    // before anything can use them, and the file is opened before the pages are refreshed to show
    // it.
    explicit TWindow(const fs::path& root) {
      MakeTestFolders(Session.Settings, root);
      Session.Settings.ShowErrMsgAsDlg = false;
      Window.SetResultDialogs(Results);
      // Records the local path of each URL and returns OpenerWorks, so a test can make opening
      // fail.
      Window.SetOpenUrl([this](const QUrl& url) {
        Opened.push_back(url.toLocalFile().toStdString());
        return OpenerWorks;
      });
      Window.SetMailFolder((root / "mail").string() + "/");
      CreateFolder((root / "mail").string());
      const fs::path copy = root / "data" / "voyage.ZQL";
      fs::copy_file(Example, copy);
      Session.Files.OpenFile(copy.string(), TFileKind::Calculation);
      Window.resize(1024, 700);
      // Shown at a fixed size, so that the visibility and focus checks work on real, laid-out
      // widgets.
      Window.show();
      Window.RefreshAllPages();
    }
    TScriptedDialogs Dialogs;
    TScriptedResultDialogs Results;
    TAppSession Session{Dialogs, EnglishUSLocale()};
    TMainForm Window{Session};
    // The paths handed to the opener, in call order.
    std::vector<std::string> Opened;
    // The value the opener returns; it is true unless a test sets it to false.
    bool OpenerWorks = true;
  };

  std::unique_ptr<QTemporaryDir> FDir;

  fs::path Root() const { return fs::path(FDir->path().toStdString()); }

private slots:
  void init() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
  }

  void ViewResultsWithAPortFindingLandsOnThePortField() {
    TWindow w(Root());
    // An empty cargo quantity on port 0 is a finding for CanCalculate, and its message is what the
    // window should show.
    w.Session.Calculation.Ports.GetItem(0).PortData.CargoQuantity = EmptyReal;
    const std::string finding = CanCalculate(w.Session.Calculation, TProRataCheck::Check).Message;
    QVERIFY(!finding.empty());
    w.Window.RefreshAllPages();
    // The window must be active for the focus check at the end to find a focus widget.
    QApplication::setActiveWindow(&w.Window);
    QVERIFY(QTest::qWaitForWindowActive(&w.Window));

    // The preview button validates first. It lands on the Port page at port 0, shows the finding,
    // shows no result and puts focus inside the current page.
    Trigger(w.Window, "tbtnResultPreview");
    QCOMPARE(w.Window.ActivePage(), TMainForm::TPage::Port);
    QCOMPARE(w.Window.CurrentPort(), 0);
    QCOMPARE(w.Window.StatusPanel(2).text().toStdString(), finding);
    QCOMPARE(w.Dialogs.Texts(), std::vector<std::string>{finding});
    QVERIFY(w.Results.Shown.empty());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QVERIFY(w.Window.Pages().currentWidget()->isAncestorOf(focused));
  }

  void ViewResultsPreviewsWithoutAPrinter() {
    TWindow w(Root());
    // With no printer, the result still goes to a preview and nothing is asked.
    w.Results.Printers = 0;
    Trigger(w.Window, "actViewResults");
    QVERIFY(w.Dialogs.Asked.empty());
    QCOMPARE(w.Results.Shown.size(), std::size_t(1));
    QVERIFY(w.Results.Shown.front().starts_with("preview "));
  }

  void CreatePdfWritesTheResultAndOpensIt() {
    TWindow w(Root());
    Trigger(w.Window, "actCreatePdf");
    QVERIFY(w.Dialogs.Asked.empty());
    QCOMPARE(w.Opened.size(), std::size_t(1));
    // %PDF- is the header a PDF file starts with, so the opened file is a written PDF.
    QCOMPARE(FileStart(w.Opened.front(), 5), std::string("%PDF-"));
    fs::remove(w.Opened.front());
  }

  void ConfigurationCancelChangesNothing() {
    TWindow w(Root());
    const TTemplateSettings before = w.Session.Calculation.TemplateSettings;
    int shown = 0;
    // The runner is used instead of running the dialog. It types into the first text field and
    // returns Rejected, as Cancel would.
    w.Window.SetConfigurationRunner([&shown](TFormConfig& dialog) {
      ++shown;
      // Typed into the first text field, then cancelled.
      if (auto* edit = dialog.findChild<QLineEdit*>())
        QTest::keyClicks(edit, "changed");
      return int(QDialog::Rejected);
    });
    // Both the menu item and the toolbar button go through the runner, so the count is two.
    Trigger(w.Window, "actPreferences");
    Trigger(w.Window, "tbtnConfig");
    QCOMPARE(shown, 2);
    // Cancel must leave the template settings, the modified flag and the dialogs untouched.
    QVERIFY(SameTemplateSettings(before, w.Session.Calculation.TemplateSettings));
    QVERIFY(!w.Window.FileModified());
    QVERIFY(w.Dialogs.Asked.empty());
  }

  void ConfigurationOkReachesThePortPage() {
    TWindow w(Root());
    w.Window.ShowPage(TMainForm::TPage::Port);
    auto* shex = w.Window.findChild<QWidget*>(QStringLiteral("frmShex"));
    // The Shex frame shows on the Port page while Shex is enabled.
    QVERIFY(shex != nullptr && shex->isVisible());
    w.Window.SetConfigurationRunner([](TFormConfig& dialog) {
      dialog.show();
      dialog.ShowPage(TConfigPage::Calculation);
      auto* off = dialog.findChild<QRadioButton*>(QStringLiteral("rbShexDisabled"));
      // Clicks the Shex-disabled button, then OK, so that dialog.result() reports acceptance.
      QTest::mouseClick(off, Qt::LeftButton, {}, QPoint(6, off->height() / 2));
      auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("btnBox"));
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
      return dialog.result();
    });
    // Apply the switch to the calculation, agree to clearing, keep the template as it is.
    w.Dialogs.Answer(TDialogButton::Yes);
    w.Dialogs.Answer(TDialogButton::Ok);
    w.Dialogs.Answer(TDialogButton::No);
    Trigger(w.Window, "tbtnConfig");
    QVERIFY(w.Dialogs.ScriptDone());
    // The switch reaches the calculation and hides the Shex frame on the page that is already
    // showing.
    QVERIFY(w.Session.Calculation.Voyage.ShexDisabled);
    QVERIFY(!shex->isVisible());
    QVERIFY(w.Window.FileModified());
  }

  void TheSyncSettingsOpenOnTheFoldersPage() {
    TWindow w(Root());
    // Starts on another page, so the check fails if the runner is never called.
    TConfigPage shown = TConfigPage::Identification;
    w.Window.SetConfigurationRunner([&shown](TFormConfig& dialog) {
      shown = dialog.CurrentPage();
      return int(QDialog::Rejected);
    });
    // Configure(true) is expected to open on the Folders page.
    w.Window.Configure(true);
    QCOMPARE(int(shown), int(TConfigPage::Folders));
  }

  void MailThatNoProgramTakesFailsInTheStatusBar() {
    TWindow w(Root());
    // The opener now fails, as it does when no program takes the mail.
    w.OpenerWorks = false;
    Trigger(w.Window, "actSendResult");
    QCOMPARE(w.Window.StatusPanel(2).text().toStdString(), std::string(MailSystemFailedMessage));
    QVERIFY(w.Window.ErrorShown());
    // The opener was still tried. The failure shows in the status bar, flags an error and leaves
    // UseMAPIFunctions off.
    QVERIFY(!w.Opened.empty());
    QVERIFY(!w.Session.Settings.UseMAPIFunctions);
  }

  void TheTestModeKeysShowTheTestMenu() {
    TWindow w(Root());
    QMenu* test = w.Window.findChild<QMenu*>(QStringLiteral("mnuTest"));
    QVERIFY(test != nullptr);
    // The test menu stays hidden until the key combination is pressed.
    QVERIFY(!test->menuAction()->isVisible());
    QApplication::setActiveWindow(&w.Window);
    QVERIFY(QTest::qWaitForWindowActive(&w.Window));

    // Ctrl+Alt+Shift+T switches test mode on, which shows the menu and the test-mode caption.
    QTest::keyClick(&w.Window, Qt::Key_T,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(test->menuAction()->isVisible());
    QCOMPARE(w.Window.windowTitle(), QString::fromLatin1(TestModeCaption));
    // Test mode lasts: a page refresh keeps the caption.
    w.Window.RefreshAllPages();
    QCOMPARE(w.Window.windowTitle(), QString::fromLatin1(TestModeCaption));

    // The list goes into the data folder; the last file calculated stays, unnamed.
    Trigger(w.Window, "actCreateResultList");
    // Any file in the data folder whose name starts with ResultList Lay counts as the list.
    bool listed = false;
    for (const auto& entry : fs::directory_iterator(w.Session.Settings.DataPath))
      listed = listed || entry.path().filename().string().starts_with("ResultList Lay");
    QVERIFY(listed);
    QVERIFY(w.Session.Files.CalcFileName().empty());
    QVERIFY(!w.Window.FileModified());
    QCOMPARE(w.Window.windowTitle(), QString::fromLatin1(TestModeCaption));
  }

  void PortFieldsFollowTheScaleBackDown() {
    TWindow w(Root());
    w.Window.ShowPage(TMainForm::TPage::Port);
    // Scaled up, refreshed at that scale, then scaled back. The time-allowance frame must not keep
    // the larger font.
    w.Window.ApplyDisplayScale(1.5);
    w.Window.RefreshAllPages();
    w.Window.ApplyDisplayScale(1.0);
    auto* allowance = w.Window.findChild<QWidget*>(QStringLiteral("frmTimeAllowance"));
    QVERIFY(allowance != nullptr);
    const QWidget* page = w.Window.Pages().currentWidget();
    QCOMPARE(allowance->font().pointSizeF(), page->font().pointSizeF());
  }

  void ATemplateLogoReachesTheReport_data() {
    QTest::addColumn<bool>("readable");
    // One row writes a real PNG; the other writes a text file under the same name.
    QTest::newRow("picture") << true;
    QTest::newRow("not a picture") << false;
  }

  void ATemplateLogoReachesTheReport() {
    QFETCH(bool, readable);
    TWindow w(Root());
    const fs::path logo = Root() / "logo.png";
    if (readable) {
      // A 40x20 picture, so the report logo's width tells whether this file was loaded.
      QImage picture(40, 20, QImage::Format_ARGB32);
      picture.fill(Qt::blue);
      QVERIFY(picture.save(QString::fromStdString(logo.string()), "PNG"));
    } else {
      std::ofstream(logo) << "no picture";
    }
    // The calculation takes its settings, and so the logo, from its template.
    w.Session.Calculation.TemplateSettings.LogoFileName = logo.string();
    // Only the settings go into the template. The calculation is then reopened so that it takes
    // them from the template.
    w.Session.Files.SaveFile((fs::path(w.Session.Settings.TemplatePath) / "DryCargo.ZQT").string(),
                             TFileKind::Template, TFileScope::SettingsOnly);
    const std::string calculation = w.Session.Files.CalcFileName();
    w.Session.Files.CloseCalculationFile();
    QVERIFY(w.Window.OpenCalculationFile(calculation, TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    TResultCommands& results = w.Window.ResultCommands();
    results.PrepareResult();
    results.BuildReport({});
    const auto& shown = results.Report().Logo;
    QVERIFY(shown != nullptr);
    // Both rows get a logo. Only the readable file gives a width of 40, and an unreadable one
    // clears the logo name and reports the reset.
    QCOMPARE(shown->Width == 40, readable);
    QCOMPARE(w.Session.Calculation.TemplateSettings.LogoFileName.empty(), !readable);
    if (!readable)
      QVERIFY(
          w.Dialogs.Texts().back().starts_with("Error loading logo image, resetting to default."));
  }

  void ATypedVesselNameIsSavedAs() {
    TWindow w(Root());
    auto* vessel = w.Window.findChild<QLineEdit*>(QStringLiteral("edVesselName"));
    QVERIFY(vessel != nullptr);
    // Selecting all first makes the typed name replace the old one.
    vessel->selectAll();
    QTest::keyClicks(vessel, "Nordic Star");

    const fs::path saved = Root() / "data" / "saved.ZQL";
    w.Dialogs.AnswerPath(saved.string());
    Trigger(w.Window, "actSaveAs");
    QVERIFY(w.Dialogs.ScriptDone());

    // The window keeps its file open (and locked) until it closes it.
    w.Session.Files.CloseCalculationFile();
    // A separate session with its own dialogs reads the saved file, so the check sees only what
    // was written.
    TScriptedDialogs dialogs;
    TAppSession reread(dialogs, EnglishUSLocale());
    reread.Files.OpenFile(saved.string(), TFileKind::Calculation);
    QCOMPARE(reread.Calculation.Voyage.VesselName, std::string("Nordic Star"));
  }
};

} // namespace laytime::test

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(laytime::test::MainFormWiringTest)
#include "MainFormWiringTest.moc"
