// The main window over a session of the test's own: saving with and without validation, the
// recent files, dropped files, the command line, closing, display scaling and the imports.
#include "MainFormTestSupport.h"
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"

#include "app/logic/TemplatePassword.h"
#include "app/session/ProgramFolders.h"
#include "app/session/SettingsStore.h"
#include "app/session/TAppSession.h"
#include "app/shell/DisplayScale.h"
#include "app/shell/ProgramLifecycle.h"
#include "app/shell/TInitSettingsDlg.h"
#include "app/shell/TMainForm.h"
#include "calc/CanCalculate.h"
#include "core/Locale.h"
#include "files/TTransferFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to carry a TSoFImportChoice in the rows of AStatementOfFactsGoesWhereTheUserSays.
Q_DECLARE_METATYPE(laytime::TSoFImportChoice)

namespace laytime::test {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. Binary mode leaves line endings untranslated, so two reads of
// an unchanged file compare equal byte for byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The build supplies this path. Tests work on copies made by CopyOfExample rather than on this
// file.
const fs::path Example(LAYTIME_EXAMPLE_FILE);

/// Drops `files` on `window` as the desktop does.
void Drop(TMainForm& window, const QStringList& files) {
  // The mime data lives on the stack and must outlast both events; sendEvent delivers each one
  // synchronously before returning.
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& file : files)
    urls.push_back(QUrl::fromLocalFile(file));
  data.setUrls(urls);
  // The drag entering makes the window the drop target.
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  // The drop goes to the same point with the same action and data as the drag that entered.
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
}

} // namespace

// Qt Test runs each private slot as one test and calls init before every one. Each test also
// builds its own TWindow, so tests share no window, session or temporary folder.
class MainFormTest : public QObject {
  Q_OBJECT

  /// The window over a session whose folders lie in the test's folder, with the dry-cargo
  /// template as default template.
  struct TWindow {
    // The members are built in declaration order before this body runs: the dialogs first, then
    // the session that is given them, then the window over the session. The folders are set up
    // only after all three exist.
    explicit TWindow(const fs::path& root) { MakeTestFolders(Session.Settings, root); }
    TScriptedDialogs Dialogs;
    TAppSession Session{Dialogs, EnglishUSLocale()};
    TMainForm Window{Session};
  };

  // Replaced in init, which destroys the previous test's temporary folder together with its files.
  std::unique_ptr<QTemporaryDir> FDir;

  fs::path Root() const { return fs::path(FDir->path().toStdString()); }

  /// A copy of the example in the data folder under `name`.
  fs::path CopyOfExample(const std::string& name) const {
    // The copy lands in Root()/data, the folder that MakeTestFolders hands to SetFirstRunFolders.
    // overwrite_existing lets the same name be copied again without an exception.
    const fs::path copy = Root() / "data" / name;
    fs::copy_file(Example, copy, fs::copy_options::overwrite_existing);
    return copy;
  }

private slots:
  // A new folder for each test keeps files written by one test from being found by the next. A
  // failed creation stops the test at once.
  void init() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
  }

  void SaveWithAFindingWritesNothingAndSaveAsWritesWithoutValidation() {
    TWindow w(Root());
    w.Session.Settings.ShowErrMsgAsDlg = false;
    const fs::path file = CopyOfExample("voyage.ZQL");
    QVERIFY(w.Window.OpenCalculationFile(file.string(), TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    // Taken before the change, so that after the refused save the test can prove the file on disk
    // kept every byte.
    const std::string before = ReadFile(file);
    // An undefined port mode is the case the check reports as vePortModeUndefined, which is the
    // finding expected after Save.
    w.Session.Calculation.Voyage.PortMode = TPortMode::Undef_PortMode;
    // The pages show the records, so that leaving one stores the undefined mode back.
    w.Window.RefreshAllPages();
    // Marks the file as changed, so that the flag can be checked again after the refused save.
    w.Window.SetFileModified();
    // Starting on the Port page shows that the finding moves the window to another page.
    w.Window.ShowPage(TMainForm::TPage::Port);
    // Clearing leaves only the dialogs raised by Save in the comparison below.
    w.Dialogs.Asked.clear();

    // Save validates first. With a finding, it shows the finding as an error dialog and in status
    // panel 2, writes nothing and keeps the modified flag.
    Trigger(w.Window, "actSave");
    const std::string finding(VoyageErrorMessage(TVoyageError::vePortModeUndefined));
    QCOMPARE(w.Dialogs.Texts(), std::vector<std::string>{finding});
    QCOMPARE(int(w.Dialogs.Asked.at(0).Kind), int(TMessageKind::Error));
    QCOMPARE(w.Window.StatusPanel(2).text().toStdString(), finding);
    QVERIFY(w.Window.ErrorShown());
    // The finding of the voyage is shown on the C/P Details page.
    QCOMPARE(w.Window.ActivePage(), TMainForm::TPage::CPDetails);
    QVERIFY(w.Window.FileModified());
    QVERIFY(ReadFile(file) == before);

    // Save As is expected to write even though the finding is still there. It then clears the
    // modified flag, renames the window and puts the new file first in the recent list.
    const fs::path other = Root() / "data" / "other.ZQL";
    w.Dialogs.AnswerPath(other.string());
    Trigger(w.Window, "actSaveAs");
    QVERIFY(fs::exists(other));
    QVERIFY(!w.Window.FileModified());
    QCOMPARE(w.Dialogs.Asked.back().Request.Title, std::string("Save Calculation"));
    QCOMPARE(w.Dialogs.Asked.back().Request.Filter, std::string("Laytime Calculation Files|*.ZQL"));
    QCOMPARE(w.Window.windowTitle(), QStringLiteral("other - Quillmark: Laytime Calculation"));
    QCOMPARE(w.Session.Settings.MRU[0].DisplayName, std::string("other"));
    QVERIFY(w.Dialogs.ScriptDone());
  }

  // Only the row with both settings on expects an upload. Each other row turns one of the two
  // settings off.
  void ASavedFileIsUploadedWhenBothSyncSettingsAreOn_data() {
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("onSave");
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("both on") << true << true << true;
    QTest::newRow("sync off") << false << true << false;
    QTest::newRow("not on save") << true << false << false;
  }

  void ASavedFileIsUploadedWhenBothSyncSettingsAreOn() {
    QFETCH(bool, sync);
    QFETCH(bool, onSave);
    QFETCH(bool, uploaded);
    TWindow w(Root());
    w.Session.Settings.SyncToAnalytics = sync;
    w.Session.Settings.SyncOnSave = onSave;
    std::vector<std::string> uploads;
    // Records each file the window hands to the upload step after a save.
    w.Window.SetUploadAfterSave([&](const std::string& file) { uploads.push_back(file); });
    const fs::path file = CopyOfExample("voyage.ZQL");
    QVERIFY(w.Window.OpenCalculationFile(file.string(), TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    // Save runs on a file that was only opened, not changed. The rows still expect an upload when
    // both settings are on.
    Trigger(w.Window, "actSave");
    QCOMPARE(uploads,
             uploaded ? std::vector<std::string>{file.string()} : std::vector<std::string>{});
    // Save As to another file must not upload, so the count stays at what Save produced: one or
    // zero.
    w.Dialogs.AnswerPath((Root() / "data" / "other.ZQL").string());
    Trigger(w.Window, "actSaveAs");
    QCOMPARE(uploads.size(), std::size_t(uploaded ? 1 : 0));
  }

  void RecentFilesKeepTenNamesNewestFirst() {
    TWindow w(Root());
    const auto open = [&](const fs::path& file) {
      w.Dialogs.AnswerPath(file.string());
      Trigger(w.Window, "actOpen");
    };
    const fs::path first = CopyOfExample("f01.ZQL");
    // Opening the same file twice must leave a single entry, so MRU[1] stays empty and the second
    // recent item stays hidden.
    open(first);
    open(first);
    QCOMPARE(w.Session.Settings.MRU[0].DisplayName, std::string("f01"));
    QCOMPARE(w.Session.Settings.MRU[0].PathName, first.string());
    QCOMPARE(w.Session.Settings.MRU[1].DisplayName, std::string());
    QVERIFY(!w.Window.findChild<QAction*>(QStringLiteral("actRecent2"))->isVisible());

    // k runs from 2 to 11, giving f02 to f09 and then f10 and f11. That is ten new files on top of
    // f01, eleven in all, so with ten slots f01 falls off and f02 ends at MRU[9].
    for (int k = 2; k <= 11; ++k)
      open(CopyOfExample((k < 10 ? "f0" : "f") + std::to_string(k) + ".ZQL"));
    QCOMPARE(w.Session.Settings.MRU[0].DisplayName, std::string("f11"));
    QCOMPARE(w.Session.Settings.MRU[9].DisplayName, std::string("f02"));
    // The ampersand marks the mnemonic. Item 1 shows "&1", while item 10 puts the mnemonic on the
    // 0 as "1&0", since a mnemonic takes one character.
    QCOMPARE(w.Window.findChild<QAction*>(QStringLiteral("actRecent1"))->text(),
             QStringLiteral("&1 f11"));
    QCOMPARE(w.Window.findChild<QAction*>(QStringLiteral("actRecent10"))->text(),
             QStringLiteral("1&0 f02"));
    // The recent-file item opens its file without moving it in the list.
    Trigger(w.Window, "actRecent10");
    QCOMPARE(w.Session.Files.CalcDisplayName(), std::string("f02"));
    QCOMPARE(w.Session.Settings.MRU[0].DisplayName, std::string("f11"));
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void AFileMadeUnderOtherSettingsWarnsAfterOpening() {
    TWindow w(Root());
    // Setting the unit to per hour makes the session's settings differ from those the example file
    // was made under.
    w.Session.Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
    w.Dialogs.AnswerPath(CopyOfExample("source.ZQL").string());
    Trigger(w.Window, "actOpen");
    // Two dialogs are expected: the file request answered above, then the warning, which comes
    // after the file is open.
    QCOMPARE(w.Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(int(w.Dialogs.Asked.back().Kind), int(TMessageKind::Warning));
    QVERIFY(!w.Dialogs.Asked.back().Text.empty());
    QCOMPARE(w.Session.Files.CalcDisplayName(), std::string("source"));
  }

  void OnlyTheFirstDroppedFileIsHandled() {
    TWindow w(Root());
    const fs::path calculation = CopyOfExample("dropped.ZQL");
    // This file is never created; it is only named in the drop.
    const QString second = QString::fromStdString((Root() / "data" / "other.ZQA").string());
    // No declines loading. Only one question is expected, about the first file, so the second file
    // is not looked at even when the first is refused.
    w.Dialogs.Answer(TDialogButton::No);
    Drop(w.Window, {QString::fromStdString(calculation.string()), second});
    QCOMPARE(w.Dialogs.Texts(), std::vector<std::string>{"Do you want to load calculation file \"" +
                                                         calculation.string() + "\"?"});
    QCOMPARE(w.Session.Files.CalcDisplayName(), std::string());

    // Yes, given to a drop of the first file alone, loads it.
    w.Dialogs.Answer(TDialogButton::Yes);
    Drop(w.Window, {QString::fromStdString(calculation.string())});
    QCOMPARE(w.Session.Files.CalcDisplayName(), std::string("dropped"));
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void ADroppedFileOfAnotherTypeIsRefused() {
    TWindow w(Root());
    // No file is written at this path, so the refusal rests on the name, not on the contents.
    const std::string text = (Root() / "notes.txt").string();
    Drop(w.Window, {QString::fromStdString(text)});
    QCOMPARE(w.Dialogs.Texts(),
             std::vector<std::string>{"Unknown file type. Cannot handle file \"" + text + "\""});
    QCOMPARE(int(w.Dialogs.Asked.at(0).Kind), int(TMessageKind::Error));
  }

  void TheCommandLineNamesAFolderAndAFile() {
    // The settings go through a settings file, so InitProgram reads back the same folders that the
    // window's session uses.
    const QString storeFile = FDir->filePath(QStringLiteral("settings.ini"));
    TWindow w(Root());
    TSettingsStore(storeFile).Write(w.Session.Settings);
    TSettingsStore store(storeFile);
    TInitSettingsDlg initialSettings(w.Dialogs, EnglishUSLocale());
    TStartupEnvironment environment;
    environment.ProgramFolder = LAYTIME_PROGRAM_DIR;
    // A copy of its own: another test may hold the shared example open.
    const fs::path copy = CopyOfExample("drybulk-nonreversible.ZQL");
    // The first argument is the folder and the second is the file name, which carries a leading
    // space. The expected title shows the copy was opened from the two.
    environment.Arguments = {copy.parent_path().string(), " drybulk-nonreversible.ZQL"};
    QCOMPARE(int(InitProgram(w.Session, store, initialSettings, environment)),
             int(TStartupOutcome::Run));
    w.Window.show();
    QCOMPARE(w.Window.windowTitle(),
             QStringLiteral("drybulk-nonreversible - Quillmark: Laytime Calculation"));
  }

  void ClosingAsksToSaveChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // Each row gives the answer to the save question and whether the close should succeed.
    QTest::newRow("Cancel keeps the window") << int(TDialogButton::Cancel) << false;
    QTest::newRow("No closes without saving") << int(TDialogButton::No) << true;
  }

  void ClosingAsksToSaveChanges() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    TWindow w(Root());
    // Shown first, so that a successful close hides the window and isVisible tells the two rows
    // apart.
    w.Window.show();
    w.Window.SetFileModified();
    w.Dialogs.Answer(static_cast<TDialogButton>(answer));
    // QWidget::close returns false when the close event is ignored, as Cancel is expected to do.
    // No lets the window close and drops the modified flag.
    QCOMPARE(w.Window.close(), closed);
    QCOMPARE(w.Window.isVisible(), !closed);
    QCOMPARE(w.Window.FileModified(), !closed);
    QCOMPARE(w.Dialogs.Texts(),
             std::vector<std::string>{"File has been modified. Do you want to save your changes?"});
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void ScalingTruncatesTheBaseSizes() {
    // Each base size is multiplied by the factor and the fraction is cut off, not rounded, so a
    // product such as 37.5 gives 37.
    QCOMPARE(ScaledLengths(SoFBaseWidths, 1.25),
             (std::vector<int>{37, 95, 50, 37, 95, 50, 125, 61, 330}));
    QCOMPARE(ScaledLength(GridBaseRowHeight, 1.25), 23);
    QCOMPARE(ScaledLength(GridBaseRowHeight, 1.75), 33);

    TWindow w(Root());
    // The font size before any scaling, used to check both the scaled size and the return to it.
    const qreal points = w.Window.font().pointSizeF();
    // The 150% action sets the factor on the window, stores it in the settings and scales the
    // font.
    Trigger(w.Window, "actScale150");
    QCOMPARE(w.Window.DisplayScale(), 1.5);
    QCOMPARE(w.Session.Settings.UIScale, 1.5);
    QCOMPARE(w.Window.font().pointSizeF(), points * 1.5);
    // Going back to 100% restores the exact starting size, so the factor applies to the base font,
    // not to the font already scaled.
    Trigger(w.Window, "actScale100");
    QCOMPARE(w.Window.font().pointSizeF(), points);
  }

  void NewTakesTheDefaultTemplate() {
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    // Marked as changed, so New has to ask about saving first.
    w.Window.SetFileModified();
    w.Dialogs.Asked.clear();
    // No discards the changes and lets New go on.
    w.Dialogs.Answer(TDialogButton::No);
    Trigger(w.Window, "actNew");
    QCOMPARE(w.Dialogs.Texts(),
             std::vector<std::string>{"File has been modified. Do you want to save your changes?"});
    QCOMPARE(w.Session.Files.CalcFileName(), std::string());
    // A calculation from the default template starts with one port, an empty C/P date and no file
    // name.
    QCOMPARE(w.Session.Calculation.Ports.Count(), 1);
    QCOMPARE(w.Session.Calculation.Status.TemplateName, std::string("DryCargo.ZQT"));
    QCOMPARE(w.Session.Calculation.Voyage.CPDate, EmptyDay);
    QCOMPARE(w.Window.windowTitle(), QStringLiteral("Quillmark: Laytime Calculation"));
    QVERIFY(!w.Window.FileModified());
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void NewWithTemplateAsksAndCancelKeepsTheCalculation() {
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const int ports = w.Session.Calculation.Ports.Count();
    // A path of nullopt answers the template dialog as cancelled.
    w.Dialogs.AnswerPath(std::nullopt);
    Trigger(w.Window, "actNewWithTemplate");
    // Read from the last dialog asked, the template selection, to check that it starts in the
    // template folder.
    const TFileDialogRequest& request = w.Dialogs.Asked.back().Request;
    QCOMPARE(request.Title, std::string("Select Template"));
    QCOMPARE(request.Filter, std::string("Laytime Calculation Template|*.ZQT"));
    QCOMPARE(request.StartFolder, w.Session.Settings.TemplatePath);
    // Cancel leaves the open calculation as it was, with the same name and the same port count.
    QCOMPARE(w.Session.Files.CalcDisplayName(), std::string("source"));
    QCOMPARE(w.Session.Calculation.Ports.Count(), ports);
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void SaveAsTemplateLeavesTheCalculationAsItWas() {
    TWindow w(Root());
    const fs::path source = CopyOfExample("source.ZQL");
    QVERIFY(w.Window.OpenCalculationFile(source.string(), TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    // Saved into the template folder that MakeTestFolders created.
    const fs::path saved = fs::path(w.Session.Settings.TemplatePath) / "Office.ZQT";
    w.Dialogs.AnswerPath(saved.string());
    Trigger(w.Window, "actSaveAsTemplate");
    QCOMPARE(w.Dialogs.Asked.back().Request.Title, std::string("Save as template"));
    QVERIFY(fs::exists(saved));
    // Saving a template does not move the window to the new file: the calculation keeps its file
    // name and title.
    QCOMPARE(w.Session.Files.CalcFileName(), source.string());
    QCOMPARE(w.Window.windowTitle(), QStringLiteral("source - Quillmark: Laytime Calculation"));
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void SaveAsTemplateAsksTheBasePasswordAndSetsANewOne() {
    TWindow w(Root());
    const fs::path source = CopyOfExample("source.ZQL");
    QVERIFY(w.Window.OpenCalculationFile(source.string(), TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    // A reference, so the later check sees the password the calculation holds after the save.
    std::string& password = w.Session.Calculation.TemplateSettings.Password;
    // The calculation keeps its password scrambled, and the checks below use the same scrambling.
    password = ScrambleTemplatePassword("harbour");
    // With protection on, saving a template first asks for the current base password and then for
    // a new one.
    w.Session.Settings.EnableTemplateProtection = true;
    const fs::path saved = fs::path(w.Session.Settings.TemplatePath) / "Office.ZQT";
    w.Dialogs.Asked.clear();
    w.Dialogs.AnswerPath(saved.string());

    // The password dialogs are answered as they come up: a wrong base password, the right one,
    // then the new password typed twice.
    const std::vector<std::vector<QString>> typed = {
        {QStringLiteral("anchor")},
        {QStringLiteral(" Harbour")},
        {QStringLiteral("quay"), QStringLiteral("QUAY")}};
    // Counts the dialogs answered so far and picks which row of typed to use next.
    std::size_t next = 0;
    // The password dialogs are modal and run their own event loop inside Trigger, so a timer
    // firing every 10 ms reaches them while they are up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Each tick looks at the modal dialog on top. It does nothing when no dialog is up, when all
      // rows are used, or when this dialog was already filled, since a dialog can still be visible
      // on the next tick.
      if (dialog == nullptr || !dialog->isVisible() || next >= typed.size() ||
          dialog->property("answered").toBool())
        return;
      // The marker is set before typing, so a tick that arrives while the dialog is still open
      // does not type into it again.
      dialog->setProperty("answered", true);
      const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
      // The strings go into the line edits in findChildren order, one string per field.
      for (std::size_t i = 0; i < typed[next].size(); ++i)
        QTest::keyClicks(fields.at(qsizetype(i)), typed[next][i]);
      ++next;
      // Return in the first field submits the dialog.
      QTest::keyClick(fields.at(0), Qt::Key_Return);
    });
    answer.start(10);
    Trigger(w.Window, "actSaveAsTemplate");
    answer.stop();

    // All three rows used means the wrong password, the right one and the new pair each met a
    // dialog.
    QCOMPARE(next, typed.size());
    // The wrong base password raises one error, then the file dialog titled Save as template
    // follows. " Harbour" and the pair quay/QUAY are expected to pass, so a leading space and
    // letter case make no difference here.
    QCOMPARE(w.Dialogs.Texts(),
             (std::vector<std::string>{"Invalid password. Please try again", "Save as template"}));
    // The open calculation keeps its old password. The new one goes only into the saved template,
    // which is read back by opening it.
    QCOMPARE(password, ScrambleTemplatePassword("harbour"));
    QCOMPARE(w.Session.Files.CalcFileName(), source.string());
    w.Session.Files.OpenFile(saved.string(), TFileKind::Template);
    QCOMPARE(w.Session.Calculation.TemplateSettings.Password, ScrambleTemplatePassword("quay"));
  }

  void ExportingAStatementOfFactsAsksForThePort() {
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const TCalculation& calculation = w.Session.Calculation;
    // The port at index 0 is the one preselected in the port selection.
    const std::string port = calculation.Ports.GetItem(0).PortData.PortName;
    const fs::path exported = Root() / "data" / "Export" / "port.ZQS";
    w.Dialogs.AnswerPath(exported.string());
    // The port selection is answered with OK on its preselected first port.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->accept();
    });
    Trigger(w.Window, "actExportSoF");
    const TFileDialogRequest& request = w.Dialogs.Asked.back().Request;
    QCOMPARE(request.Title, "Export SoF file for " + port);
    QCOMPARE(request.Filter, std::string("Statement of facts|*.ZQS"));
    // The proposed name is built from the vessel and port names, and the dialog starts in the
    // export folder.
    QCOMPARE(request.FileName, ProposedSoFFileName(calculation.Voyage.VesselName, port));
    QCOMPARE(request.StartFolder, w.Session.Settings.ExportPath);
    QVERIFY(fs::exists(exported));
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void AChangedTemplateAssociationIsSavedAndReloaded() {
    TWindow w(Root());
    const fs::path source = CopyOfExample("source.ZQL");
    QVERIFY(w.Window.OpenCalculationFile(source.string(), TFileKind::Calculation,
                                         TSaveQuestion::YesNoCancel));
    // Office.ZQT is a copy of the dry-cargo template under a new name, so the change points at a
    // valid template that differs from the current one by name.
    const fs::path office = fs::path(w.Session.Settings.TemplatePath) / "Office.ZQT";
    fs::copy_file(office.parent_path() / "DryCargo.ZQT", office);
    w.Dialogs.Asked.clear();
    // Scripted in order: the path of the new template, then Ok to the save question that follows.
    w.Dialogs.AnswerPath(office.string());
    w.Dialogs.Answer(TDialogButton::Ok);
    Trigger(w.Window, "actChangeTemplate");
    // Asked[0] is the template file request and Asked[1] is the save question, offered with Ok and
    // Cancel only.
    QCOMPARE(w.Dialogs.Asked.at(1).Text,
             std::string("File has been modified. Do you want to save your changes?"));
    QCOMPARE(int(w.Dialogs.Asked.at(1).Buttons), int(TDialogButtons::OkCancel));
    // Ok saves the calculation under its own name with the new template, so the modified flag
    // clears.
    QCOMPARE(w.Session.Calculation.Status.TemplateName, std::string("Office.ZQT"));
    QCOMPARE(w.Session.Files.CalcFileName(), source.string());
    QVERIFY(!w.Window.FileModified());
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void AnUnnamedCalculationTakesItsNewTemplateAndStaysUnnamed() {
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const fs::path transfer = Root() / "data" / "Export" / "voyage.ZQA";
    // The transfer file holds the open calculation. Importing it leaves the session with an
    // unnamed calculation.
    w.Session.Transfer.ExportCalculationTransfer(transfer.string());
    QVERIFY(w.Window.Importtransferfile(transfer.string()));
    const fs::path office = fs::path(w.Session.Settings.TemplatePath) / "Office.ZQT";
    fs::copy_file(office.parent_path() / "DryCargo.ZQT", office);
    w.Dialogs.Asked.clear();
    w.Dialogs.AnswerPath(office.string());
    w.Dialogs.Answer(TDialogButton::Ok);
    Trigger(w.Window, "actChangeTemplate");
    // The save question still comes last. With no file name, the calculation takes the new
    // template, stays unnamed, and its modified flag clears.
    QCOMPARE(w.Dialogs.Texts().back(),
             std::string("File has been modified. Do you want to save your changes?"));
    QCOMPARE(w.Session.Calculation.Status.TemplateName, std::string("Office.ZQT"));
    QCOMPARE(w.Session.Files.CalcFileName(), std::string());
    QCOMPARE(w.Window.windowTitle(), QStringLiteral("Quillmark: Laytime Calculation"));
    QVERIFY(!w.Window.FileModified());
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void AStatementOfFactsOnTheCommandLineGoesToANewCalculation() {
    const QString storeFile = FDir->filePath(QStringLiteral("settings.ini"));
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const fs::path sof = Root() / "data" / "Import" / "port.ZQS";
    // Exports port 0 of the open calculation as a statement of facts into the import folder.
    w.Session.Transfer.ExportSoFTransfer(sof.string(), 0);
    // The default template name is stored with the settings that startup reads back below.
    w.Session.Settings.DefaultTemplateName = "DryCargo";
    TSettingsStore(storeFile).Write(w.Session.Settings);
    TSettingsStore store(storeFile);
    TInitSettingsDlg initialSettings(w.Dialogs, EnglishUSLocale());
    TStartupEnvironment environment;
    environment.ProgramFolder = LAYTIME_PROGRAM_DIR;
    environment.Arguments = {sof.string()};
    w.Dialogs.Asked.clear();
    // The only argument is the SoF file. Startup is expected to ask where it goes, and
    // NewCalculation is the scripted answer.
    w.Dialogs.AnswerSoFImport(TSoFImportChoice::NewCalculation);
    QCOMPARE(int(InitProgram(w.Session, store, initialSettings, environment)),
             int(TStartupOutcome::Run));
    QCOMPARE(int(w.Dialogs.Asked.at(0).What), int(TAskedDialog::TWhat::SoFImport));
    // The new calculation holds just the imported port and has no file name yet.
    QCOMPARE(w.Session.Calculation.Ports.Count(), 1);
    QCOMPARE(w.Session.Files.CalcFileName(), std::string());
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void ATransferFileReplacesTheCalculationUnnamed() {
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const int ports = w.Session.Calculation.Ports.Count();
    const fs::path transfer = Root() / "data" / "Export" / "voyage.ZQA";
    // Exported from the open calculation, so the import brings back the same number of ports.
    w.Session.Transfer.ExportCalculationTransfer(transfer.string());
    w.Dialogs.Asked.clear();

    w.Dialogs.Answer(TDialogButton::Yes);
    // The drop asks first. Yes imports the transfer in place of the calculation, which ends
    // unnamed and modified.
    Drop(w.Window, {QString::fromStdString(transfer.string())});
    QCOMPARE(w.Dialogs.Asked.at(0).Text,
             "Do you want to import calculation transfer file \"" + transfer.string() + "\"?");
    QCOMPARE(w.Session.Calculation.Ports.Count(), ports);
    QCOMPARE(w.Session.Files.CalcFileName(), std::string());
    QCOMPARE(w.Window.windowTitle(), QStringLiteral("Quillmark: Laytime Calculation"));
    QVERIFY(w.Window.FileModified());
    QVERIFY(w.Dialogs.ScriptDone());
  }

  void AStatementOfFactsGoesWhereTheUserSays_data() {
    QTest::addColumn<TSoFImportChoice>("choice");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<int>("addedPorts");
    QTest::newRow("current calculation")
        << TSoFImportChoice::CurrentCalculation << QStringLiteral("source") << 1;
    QTest::newRow("another calculation")
        << TSoFImportChoice::OtherCalculation << QStringLiteral("other") << 1;
    // -1 marks the new-calculation row, where the count is 1 rather than the old count plus
    // something.
    QTest::newRow("new calculation") << TSoFImportChoice::NewCalculation << QString() << -1;
    QTest::newRow("not now") << TSoFImportChoice::DoNotImport << QStringLiteral("source") << 0;
  }

  void AStatementOfFactsGoesWhereTheUserSays() {
    QFETCH(TSoFImportChoice, choice);
    QFETCH(QString, displayName);
    QFETCH(int, addedPorts);
    TWindow w(Root());
    QVERIFY(w.Window.OpenCalculationFile(CopyOfExample("source.ZQL").string(),
                                         TFileKind::Calculation, TSaveQuestion::YesNoCancel));
    const int ports = w.Session.Calculation.Ports.Count();
    const fs::path sof = Root() / "data" / "Export" / "port.ZQS";
    w.Session.Transfer.ExportSoFTransfer(sof.string(), 0);
    // other.ZQL is another copy of the example, so it starts with the same port count as source
    // and the expected count holds for it too.
    const fs::path other = CopyOfExample("other.ZQL");
    w.Dialogs.Asked.clear();

    // Scripted in order: Yes to the import question, then the destination choice, then, for the
    // other-calculation row only, the file to open.
    w.Dialogs.Answer(TDialogButton::Yes);
    w.Dialogs.AnswerSoFImport(choice);
    if (choice == TSoFImportChoice::OtherCalculation)
      w.Dialogs.AnswerPath(other.string());
    Drop(w.Window, {QString::fromStdString(sof.string())});

    QCOMPARE(w.Dialogs.Asked.at(0).Text,
             "Do you want to import statement of facts \"" + sof.string() + "\"?");
    QCOMPARE(QString::fromStdString(w.Session.Files.CalcDisplayName()), displayName);
    // A new calculation's one empty port makes way for the imported one.
    QCOMPARE(w.Session.Calculation.Ports.Count(), addedPorts < 0 ? 1 : ports + addedPorts);
    // Every choice except DoNotImport changes a calculation and so marks the file as modified.
    QCOMPARE(w.Window.FileModified(), choice != TSoFImportChoice::DoNotImport);
    QVERIFY(w.Dialogs.ScriptDone());
  }
};

} // namespace laytime::test

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(laytime::test::MainFormTest)
#include "MainFormTest.moc"
