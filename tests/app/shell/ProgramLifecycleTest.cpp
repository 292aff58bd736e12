// The start-up and end of the program over a settings file and folders of the test's own: the
// first start typed into the real dialog, the sample and default templates, the command line,
// and what the end leaves behind.
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"

#include "app/session/ProgramFolders.h"
#include "app/session/SettingsStore.h"
#include "app/session/TAppSession.h"
#include "app/shell/ProgramLifecycle.h"
#include "app/shell/TInitSettingsDlg.h"
#include "core/Locale.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace laytime::test {

namespace fs = std::filesystem;

namespace {

/// Wednesday 20 March 2024.
constexpr TDayNumber March20 = 45371;

// Reads the file as raw bytes, so comparing two reads catches any change to its contents.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates any missing parent folders first, so a test can place a file anywhere under the
// temporary folder; binary mode writes the text byte for byte.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Finds a widget by its object name; qFatal stops the whole run at once, so a renamed widget in a
// dialog is reported here rather than as a null dereference later.
template <class T> T& Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr)
    qFatal("no child %s", name);
  return *child;
}

// Clicks the Ok button of the dialog's button box with a real mouse event, so the dialog's own
// accept handling, including its validation, runs as it does for a user.
void ClickOk(QDialog& dialog) {
  QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
}

/// Clicks a radio button on its mark: the middle of a button stretched by its layout lies
/// beyond its text, where a click does nothing.
void ClickRadio(QRadioButton& button) {
  // The point is 6 pixels from the left edge, halfway down: a button 20 pixels high is clicked at
  // (6, 10).
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

// Selecting all and deleting first removes the text the dialog proposed; without that step the
// typed text would be added to it.
void Type(QLineEdit& edit, const std::string& text) {
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, QString::fromStdString(text));
}

} // namespace

// Every slot works in a new temporary folder made by init(), which holds the settings file,
// WIN.INI and the data folders, so no test sees another test's files.
class ProgramLifecycleTest : public QObject {
  Q_OBJECT

  /// One start of the program: its session over scripted dialogs, its store and its dialog.
  struct TStart {
    explicit TStart(const QString& storeFile) : Store(storeFile) {}
    // Declared first because Session and InitialSettings hold it and members are built in
    // declaration order; every message from the session and from the dialog lands in this one
    // Asked list.
    TScriptedDialogs Dialogs;
    TAppSession Session{Dialogs, EnglishUSLocale()};
    TSettingsStore Store;
    TInitSettingsDlg InitialSettings{Dialogs, EnglishUSLocale()};
  };

  // Kept behind a pointer so init() can replace it before each slot; the old QTemporaryDir removes
  // its folder when it is destroyed.
  std::unique_ptr<QTemporaryDir> FDir;

  fs::path Root() const { return fs::path(FDir->path().toStdString()); }
  QString StoreFile() const { return FDir->filePath(QStringLiteral("settings.ini")); }

  // Points every path of the start into the test's folder and fixes today's date, so the results
  // never depend on the clock or the machine; the program folder is where the sample templates are
  // taken from, and an empty folder supplies none.
  TStartupEnvironment Environment(const fs::path& programFolder,
                                  std::vector<std::string> arguments = {}) const {
    TStartupEnvironment environment;
    environment.ProgramFolder = programFolder.string();
    environment.WinIniPath = (Root() / "WIN.INI").string();
    // This is the folder the first-start dialog proposes; after a refused entry the field is
    // expected to show it again.
    environment.ProposedDataFolder = (Root() / "Public" / "ZQ Laytime Calculation").string();
    environment.Today = March20;
    environment.Arguments = std::move(arguments);
    return environment;
  }

  /// The settings of an earlier start: the folders under the test's folder.
  TProgramSettings EarlierSettings() const {
    TProgramSettings settings;
    // Derives the data, template, export and import paths from one data folder, as a first start
    // would, and creates them all, so the next start counts as a repeat start and does not show
    // the first-start dialog.
    SetFirstRunFolders(settings, (Root() / "data").string(), TCargoKind::DryCargo);
    for (const std::string* folder :
         {&settings.DataPath, &settings.TemplatePath, &settings.ExportPath, &settings.ImportPath})
      CreateFolder(*folder);
    return settings;
  }

  /// Closes the first-start dialog should it appear where it must not.
  static void RefuseInitialSettings(TInitSettingsDlg& dialog, bool& shown) {
    // A zero-delay timer runs on the next event loop pass, and the modal dialog supplies that loop
    // while it is open; if the timer runs while the dialog is hidden, shown becomes false, and if
    // it never runs, shown keeps the caller's false.
    QTimer::singleShot(0, &dialog, [&dialog, &shown] {
      shown = dialog.isVisible();
      if (shown)
        dialog.reject();
    });
  }

private slots:
  // QTest calls init before each test function, so each one starts with an empty folder.
  void init() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
  }

  // Enters a relative path first, which must be refused with an error while the dialog stays open;
  // then it enters a full path with tanker cargo and European dates, which must be accepted.
  void FirstStartRefusesABadFolderThenTakesAGoodOne() {
    TStart start(StoreFile());
    const fs::path good = Root() / "Laytime data";
    QString textAfterRefusal;
    bool openAfterRefusal = false;
    // Queued before InitProgram because InitProgram blocks in the dialog; the script then runs
    // inside the dialog's modal loop.
    QTimer::singleShot(0, &start.InitialSettings, [&] {
      TInitSettingsDlg& dialog = start.InitialSettings;
      auto& folder = Child<QLineEdit>(dialog, "edtDataPath");
      Type(folder, "relative/data");
      ClickOk(dialog);
      // Read directly after the refused Ok, before the field is retyped.
      openAfterRefusal = dialog.isVisible();
      textAfterRefusal = folder.text();
      Type(folder, good.string());
      ClickRadio(Child<QRadioButton>(dialog, "rbTanker"));
      ClickRadio(Child<QRadioButton>(dialog, "rbEuropean"));
      ClickOk(dialog);
      // Rejects the dialog if the second Ok did not close it, so a failed acceptance ends the
      // modal loop instead of hanging the test.
      if (dialog.isVisible())
        dialog.reject();
    });
    const TStartupOutcome outcome = InitProgram(start.Session, start.Store, start.InitialSettings,
                                                Environment(LAYTIME_PROGRAM_DIR));
    QCOMPARE(int(outcome), int(TStartupOutcome::Run));
    QVERIFY(openAfterRefusal);
    // After the refusal the field shows the proposed folder again, not the rejected relative text.
    QCOMPARE(textAfterRefusal,
             QString::fromStdString((Root() / "Public" / "ZQ Laytime Calculation").string()));
    QCOMPARE(start.Dialogs.Texts(),
             (std::vector<std::string>{"Cannot create data folder \nrelative/data\nPlease enter a "
                                       "full path name starting with \"/\" "}));
    QCOMPARE(int(start.Dialogs.Asked.at(0).Kind), int(TMessageKind::Error));

    const TProgramSettings& settings = start.Session.Settings;
    QCOMPARE(settings.DataPath, good.string());
    QCOMPARE(settings.TemplatePath, (good / "Template").string());
    QCOMPARE(settings.DefaultTemplateName, std::string("Tanker"));
    // Choosing rbEuropean stores format 2.
    QCOMPARE(settings.DateFormat, 2);
    for (const char* folder : {"Template", "Export", "Import"})
      QVERIFY(fs::is_directory(good / folder));
    // Both sample templates are copied into the new template folder, although only tanker cargo
    // was chosen.
    QVERIFY(fs::is_regular_file(good / "Template" / "DryCargo.ZQT"));
    QVERIFY(fs::is_regular_file(good / "Template" / "Tanker.ZQT"));
    // The tanker template became the calculation's.
    QCOMPARE(start.Session.Calculation.Status.TemplateName, std::string("Tanker.ZQT"));
    // The port mode comes from the loaded template's contents.
    QCOMPARE(int(start.Session.Calculation.Voyage.PortMode), int(TPortMode::AllReversible));
    QCOMPARE(start.Session.Calculation.Status.LastSaveDate, EmptyDay);
    QCOMPARE(start.Session.WindowCaption(), std::string("Quillmark: Laytime Calculation"));

    // Reads the INI back with QSettings, so the check does not rely on TSettingsStore's own
    // reader.
    EndProgram(start.Session, start.Store);
    const QSettings written(StoreFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("DataPath")).toString().toStdString(), good.string());
    QCOMPARE(written.value(QStringLiteral("DefaultTemplateName")).toString(),
             QStringLiteral("Tanker"));
    QCOMPARE(written.value(QStringLiteral("DateFormat")).toInt(), 2);
  }

  // Chooses ANSI dates and then cancels: the only message is the exit notice, the outcome is
  // Cancelled, and none of the choices is kept, so DateFormat stays 1 and no data path is set.
  void CancellingTheFirstStartEndsTheProgram() {
    TStart start(StoreFile());
    QTimer::singleShot(0, &start.InitialSettings, [&] {
      ClickRadio(Child<QRadioButton>(start.InitialSettings, "rbAnsi"));
      start.InitialSettings.findChild<QDialogButtonBox*>()
          ->button(QDialogButtonBox::Cancel)
          ->click();
    });
    const TStartupOutcome outcome = InitProgram(start.Session, start.Store, start.InitialSettings,
                                                Environment(LAYTIME_PROGRAM_DIR));
    QCOMPARE(int(outcome), int(TStartupOutcome::Cancelled));
    QCOMPARE(start.Dialogs.Texts(), (std::vector<std::string>{"Cancel setup and Exit"}));
    QCOMPARE(start.Session.Settings.DateFormat, 1);
    QVERIFY(start.Session.Settings.DataPath.empty());
  }

  // A plain file named Template stands where the template folder must be created, so creating it
  // fails; the start ends with FolderFailed and a single fatal message naming that path.
  void AFolderThatCannotBeCreatedEndsTheProgram() {
    TStart start(StoreFile());
    const fs::path data = Root() / "data";
    WriteFile(data / "Template", "a file where the folder belongs");
    QTimer::singleShot(0, &start.InitialSettings, [&] {
      Type(Child<QLineEdit>(start.InitialSettings, "edtDataPath"), data.string());
      ClickOk(start.InitialSettings);
      // Closes the dialog if Ok left it open, so the test cannot hang in the modal loop.
      if (start.InitialSettings.isVisible())
        start.InitialSettings.reject();
    });
    const TStartupOutcome outcome = InitProgram(start.Session, start.Store, start.InitialSettings,
                                                Environment(LAYTIME_PROGRAM_DIR));
    QCOMPARE(int(outcome), int(TStartupOutcome::FolderFailed));
    QCOMPARE(start.Dialogs.Texts(),
             (std::vector<std::string>{"FATAL ERROR Folder " + (data / "Template").string() +
                                       " could not created. Error: I/O Error 80: The file "
                                       "exists."}));
  }

  // The user's DryCargo.ZQT holds the tanker sample, so its bytes differ from the dry-cargo
  // sample; the start leaves that file byte for byte as it was but still adds the missing
  // Tanker.ZQT.
  void SampleTemplatesNeverReplaceTheUsersTemplates() {
    TProgramSettings earlier = EarlierSettings();
    // Writing the settings of an earlier start makes this a repeat start, with no first-start
    // dialog.
    TSettingsStore(StoreFile()).Write(earlier);
    // The user's DryCargo template is the tanker sample under another name.
    const fs::path own = fs::path(earlier.TemplatePath) / "DryCargo.ZQT";
    fs::copy_file(fs::path(LAYTIME_PROGRAM_DIR) / "Template" / "Tanker.ZQT", own);
    const std::string before = ReadFile(own);

    TStart start(StoreFile());
    bool dialogShown = false;
    RefuseInitialSettings(start.InitialSettings, dialogShown);
    QCOMPARE(int(InitProgram(start.Session, start.Store, start.InitialSettings,
                             Environment(LAYTIME_PROGRAM_DIR))),
             int(TStartupOutcome::Run));
    QVERIFY(!dialogShown);
    QVERIFY(start.Dialogs.Asked.empty());
    QCOMPARE(ReadFile(own), before);
    QVERIFY(fs::is_regular_file(fs::path(earlier.TemplatePath) / "Tanker.ZQT"));
    // The default template taken from the earlier settings is DryCargo.ZQT, and because that file
    // holds the tanker sample, the port mode is AllReversible.
    QCOMPARE(start.Session.Calculation.Status.TemplateName, std::string("DryCargo.ZQT"));
    QCOMPARE(int(start.Session.Calculation.Voyage.PortMode), int(TPortMode::AllReversible));
  }

  // An empty program folder gives no samples to copy, so the default DryCargo.ZQT is missing from
  // the template folder; this is reported in one Information message.
  void AMissingDefaultTemplateIsReported() {
    const TProgramSettings earlier = EarlierSettings();
    TSettingsStore(StoreFile()).Write(earlier);
    TStart start(StoreFile());
    bool dialogShown = false;
    RefuseInitialSettings(start.InitialSettings, dialogShown);
    InitProgram(start.Session, start.Store, start.InitialSettings, Environment(Root() / "empty"));
    QVERIFY(!dialogShown);
    QCOMPARE(start.Dialogs.Texts(),
             (std::vector<std::string>{
                 "Default template file DryCargo.ZQT not found at: " + earlier.TemplatePath +
                 "\n\nCertain functionality will not be available! \nCheck "
                 "edit/preferences/Advance setings for valid default template.\nCheck "
                 "edit/preferences/Folders for a valid template path. \n\nSelect \"File/New\" to "
                 "select a new template for this calculation."}));
    QCOMPARE(int(start.Dialogs.Asked.at(0).Kind), int(TMessageKind::Information));
  }

  void TheCommandLineOpensItsFile_data() {
    // {folder} and {file} stand for a copy of the example made by the test: the file layer
    // locks what it opens, and other tests open the shared example.
    QTest::addColumn<QStringList>("arguments");
    // The rows cover a full file path, a folder followed by a name with blanks around it that must
    // be trimmed, and a full path followed by a second argument that is ignored.
    QTest::newRow("file") << QStringList{QStringLiteral("{file}")};
    QTest::newRow("folder and name")
        << QStringList{QStringLiteral("{folder}"), QStringLiteral("  drybulk-nonreversible.ZQL ")};
    QTest::newRow("file and ignored name")
        << QStringList{QStringLiteral("{file}"), QStringLiteral("other.ZQL")};
  }

  void TheCommandLineOpensItsFile() {
    QFETCH(QStringList, arguments);
    // Each row gets its own copy in a new temporary folder, so copy_file never meets an existing
    // target; by default it fails when the target already exists.
    const fs::path folder = Root() / "examples";
    fs::create_directories(folder);
    const fs::path example = folder / "drybulk-nonreversible.ZQL";
    fs::copy_file(LAYTIME_EXAMPLE_FILE, example);
    TSettingsStore(StoreFile()).Write(EarlierSettings());
    TStart start(StoreFile());
    bool dialogShown = false;
    RefuseInitialSettings(start.InitialSettings, dialogShown);
    std::vector<std::string> line;
    // Each argument is taken by value, so replace changes a copy and not the fetched list.
    for (QString argument : arguments) {
      argument.replace(QStringLiteral("{folder}"), QString::fromStdString(folder.string()));
      argument.replace(QStringLiteral("{file}"), QString::fromStdString(example.string()));
      line.push_back(argument.toStdString());
    }
    InitProgram(start.Session, start.Store, start.InitialSettings,
                Environment(LAYTIME_PROGRAM_DIR, line));
    QVERIFY(start.Dialogs.Asked.empty());
    // The display name is the file name without its extension.
    QCOMPARE(start.Session.Files.CalcDisplayName(), std::string("drybulk-nonreversible"));
    QCOMPARE(start.Session.WindowCaption(),
             std::string("drybulk-nonreversible - Quillmark: Laytime Calculation"));
    // Files opened from the command line are not entered in the recent files.
    QCOMPARE(start.Session.Settings.MRU[0].DisplayName, std::string());
  }

  // No arguments give no file; a single argument is trimmed of blanks; a folder and a name are
  // joined with a slash after the name is trimmed, so "/none" and " b.ZQL" give "/none/b.ZQL".
  void CommandLineFileNames() {
    QCOMPARE(CommandLineFile({}), std::optional<std::string>());
    QCOMPARE(CommandLineFile({" /none/a.ZQL "}), std::optional<std::string>("/none/a.ZQL"));
    QCOMPARE(CommandLineFile({"/none", " b.ZQL"}), std::optional<std::string>("/none/b.ZQL"));
  }

  // The stored settings have an empty NVR6ProgramPath, while WIN.INI names /opt/nvr6/; the session
  // must keep the folder found in WIN.INI, so reading the store must not reset it.
  void VersionSixFoldersFoundAreNotUndoneByTheStore() {
    TProgramSettings earlier = EarlierSettings();
    earlier.NVR6ProgramPath = "";
    TSettingsStore(StoreFile()).Write(earlier);
    WriteFile(Root() / "WIN.INI", "[Quillmark Programs]\nLaytime Calculation=/opt/nvr6/\n");
    TStart start(StoreFile());
    bool dialogShown = false;
    RefuseInitialSettings(start.InitialSettings, dialogShown);
    InitProgram(start.Session, start.Store, start.InitialSettings,
                Environment(LAYTIME_PROGRAM_DIR));
    QCOMPARE(start.Session.Settings.NVR6ProgramPath, std::string("/opt/nvr6/"));
  }

  // Registers one file twice and one file that does not exist: the end deletes both files that
  // exist, empties the list and shows no message for the duplicate or for the missing file.
  void TheEndRemovesTheTemporaryFilesAndWritesTheSettings() {
    TStart start(StoreFile());
    const fs::path first = Root() / "export.$$A";
    const fs::path second = Root() / "mail.PDF";
    WriteFile(first, "intermediate");
    WriteFile(second, "attachment");
    start.Session.TemporaryFiles.Add(first.string());
    start.Session.TemporaryFiles.Add(first.string());
    start.Session.TemporaryFiles.Add((Root() / "gone.$$S").string());
    start.Session.TemporaryFiles.Add(second.string());
    // A value set during the run must reach the INI file when the program ends.
    start.Session.Settings.Identification.CompanyName = "Seine Shipping";
    EndProgram(start.Session, start.Store);
    QVERIFY(!fs::exists(first));
    QVERIFY(!fs::exists(second));
    QVERIFY(start.Session.TemporaryFiles.Paths().empty());
    QVERIFY(start.Dialogs.Asked.empty());
    QCOMPARE(QSettings(StoreFile(), QSettings::IniFormat)
                 .value(QStringLiteral("CompanyName"))
                 .toString(),
             QStringLiteral("Seine Shipping"));
  }

  void ASettingsStoreThatCannotBeWrittenIsReportedAtTheEnd() {
    // /dev/null is not a folder, so no file can be created beneath it and writing the settings
    // fails; EndProgram reports this in one message that names the path.
    TStart start(QStringLiteral("/dev/null/settings.ini"));
    EndProgram(start.Session, start.Store);
    QCOMPARE(start.Dialogs.Texts(),
             (std::vector<std::string>{
                 "The program settings could not be saved to /dev/null/settings.ini."}));
  }

  // Prepare takes today's date, the current date format and the proposed folder; each label shows
  // the same day in its own format, format 3 checks the Anglo-American button, and the cargo
  // starts as dry cargo.
  void TheInitialSettingsDialogShowsTodayInEveryFormat() {
    TScriptedDialogs dialogs;
    TInitSettingsDlg dialog(dialogs, EnglishUSLocale());
    dialog.Prepare(March20, 3, "/srv/laytime");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Laytime Calculation Initial Settings"));
    QCOMPARE(Child<QLabel>(dialog, "lblSampleWindows").text(), QStringLiteral("3/20/2024"));
    QCOMPARE(Child<QLabel>(dialog, "lblSampleEuropean").text(), QStringLiteral("20.03.2024"));
    QCOMPARE(Child<QLabel>(dialog, "lblSampleAngloAmerican").text(), QStringLiteral("03/20/2024"));
    QCOMPARE(Child<QLabel>(dialog, "lblSampleAnsi").text(), QStringLiteral("2024-03-20"));
    QVERIFY(Child<QRadioButton>(dialog, "rbAngloAmerican").isChecked());
    QVERIFY(Child<QRadioButton>(dialog, "rbDryCargo").isChecked());
    // The accessors return the preset values before any click.
    QCOMPARE(dialog.DateFormat(), 3);
    QCOMPARE(int(dialog.Cargo()), int(TCargoKind::DryCargo));

    // Browse asks for a folder from the one typed; cancelling it keeps the text.
    dialogs.AnswerPath("/media/share/Laytime");
    // Answers are used in the order they were queued: the first Browse gets the path, and the
    // second gets nullopt, which acts as a cancelled folder dialog.
    dialogs.AnswerPath(std::nullopt);
    auto& browse = Child<QPushButton>(dialog, "btnBrowse");
    QTest::mouseClick(&browse, Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(dialog, "edtDataPath").text(),
             QStringLiteral("/media/share/Laytime"));
    QTest::mouseClick(&browse, Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(dialog, "edtDataPath").text(),
             QStringLiteral("/media/share/Laytime"));
    QCOMPARE(dialogs.Asked.at(0).Text, std::string("Select Data Path"));
    // The first Browse starts from the folder given to Prepare, because the field had not changed
    // yet.
    QCOMPARE(dialogs.Asked.at(0).StartFolder, std::string("/srv/laytime"));
    // ScriptDone confirms that both queued answers were used.
    QVERIFY(dialogs.ScriptDone());
  }
};

} // namespace laytime::test

QTEST_MAIN(laytime::test::ProgramLifecycleTest)
#include "ProgramLifecycleTest.moc"
