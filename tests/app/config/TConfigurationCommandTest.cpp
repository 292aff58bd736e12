// The Configuration command: the SHEX presets restored on Cancel, the report's title at once,
// the window's refreshes, the offer to keep the changes in the template with its password
// loop, and a round trip of the template settings of every page through the template file.
#include "ConfigTestSupport.h"
#include "QtTestPrinters.h"

#include "app/config/IConfigurationHost.h"
#include "app/config/TConfigurationCommand.h"
#include "app/config/TShexPresetGrid.h"
#include "app/config/TemplateSettingsCompare.h"
#include "app/logic/TemplatePassword.h"
#include "app/session/TAppSession.h"
#include "app/widgets/TZQMemo.h"
#include "report/ResultReport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <deque>
#include <memory>

namespace laytime::test {

namespace {

// The question expected whenever template settings change while Default.ZQT, which the fixture
// saves and names, is the associated template.
constexpr const char* SaveQuestion = "Save changes to template Default.ZQT?";

// Records each host callback in Calls in the order the command makes them, so tests can compare
// the refresh sequence exactly.
class TRecordingHost final : public IConfigurationHost {
public:
  void ExitActivePage() override { Calls.push_back("ExitActivePage"); }
  TResultReport& Report() override { return FReport; }
  void SetFileModified() override { Calls.push_back("SetFileModified"); }
  void RefillShexPresetCombo() override { Calls.push_back("RefillShexPresetCombo"); }
  void RefreshLabelCaptions() override { Calls.push_back("RefreshLabelCaptions"); }
  void ForgetDialogFolders() override { Calls.push_back("ForgetDialogFolders"); }
  // Each call records its hint and pops one scripted answer. An empty script fails the test and
  // answers as Cancel; typed answers are returned scrambled.
  std::optional<std::string> AskTemplatePassword(std::string_view hint) override {
    Hints.emplace_back(hint);
    if (Passwords.empty()) {
      QTest::qFail("unexpected password dialog", __FILE__, __LINE__);
      return std::nullopt;
    }
    // Copied before pop_front, which would invalidate a reference to the front.
    const std::optional<std::string> typed = Passwords.front();
    Passwords.pop_front();
    if (!typed)
      return std::nullopt;
    return ScrambleTemplatePassword(*typed);
  }
  void SaveAsTemplate() override { Calls.push_back("SaveAsTemplate"); }
  void RefreshAfterConfiguration() override { Calls.push_back("RefreshAfterConfiguration"); }

  std::vector<std::string> Calls;
  /// What the user types into each password dialog; nothing for Cancel.
  std::deque<std::optional<std::string>> Passwords;
  std::vector<std::string> Hints;

private:
  // Owned here and handed out by Report, so tests can read what the command wrote into the report.
  TResultReport FReport;
};

// A missing or unreadable file yields empty bytes, so before-and-after comparisons still run.
QByteArray FileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The callbacks expected when only program settings change: no SetFileModified,
// RefreshLabelCaptions or ForgetDialogFolders.
const std::vector<std::string> RefreshesOnly = {"ExitActivePage", "RefillShexPresetCombo",
                                                "RefreshAfterConfiguration"};

} // namespace

class TConfigurationCommandTest : public QObject {
  Q_OBJECT

private:
  // Both are recreated in init before each slot, so every test starts with a fresh folder tree,
  // template file, script and recorder.
  std::unique_ptr<TConfigFixture> F;
  std::unique_ptr<TRecordingHost> Host;

  /// Runs the command; `edit` works on the shown dialog, then OK is pressed (or Cancel).
  void Run(const std::function<void(TFormConfig&)>& edit, bool ok = true) {
    TConfigurationCommand command(F->Session(), *Host, F->Host.Fields, F->Clock, nullptr);
    // Takes the place of the dialog's modal run. It shows the dialog, lets the test edit it, then
    // presses OK or rejects, and returns the result code those steps set.
    command.SetDialogRunner([&](TFormConfig& dialog) {
      dialog.show();
      edit(dialog);
      if (ok)
        PressOk(dialog);
      else
        dialog.reject();
      return dialog.result();
    });
    command.Execute();
  }

private slots:
  void init() {
    F = std::make_unique<TConfigFixture>();
    Host = std::make_unique<TRecordingHost>();
  }
  // Leftover answers or passwords mean the command asked fewer questions than the test scripted.
  void cleanup() {
    QVERIFY2(F->Dialogs().ScriptDone(), "not every scripted answer was used");
    QVERIFY2(Host->Passwords.empty(), "not every password was asked for");
  }

  // The one preset is deleted and two blank rows are inserted, then the dialog is cancelled. The
  // session must hold the original preset again, only ExitActivePage runs, and nothing is asked.
  void CancelRestoresTheShexPresets() {
    auto& presets = F->Session().Calculation.TemplateSettings.ShexPresets;
    presets = {TShexRec{5, 17 * 60, 8, 8 * 60, "Weekend"}};
    Run(
        [](TFormConfig& dialog) {
          auto& grid = Control<TShexPresetGrid>(dialog, "grdShex");
          grid.setCurrentIndex(grid.model()->index(0, 0));
          QTest::mouseClick(&Control<QPushButton>(dialog, "btnShexDelete"), Qt::LeftButton);
          QTest::mouseClick(&Control<QPushButton>(dialog, "btnShexInsert"), Qt::LeftButton);
          QTest::mouseClick(&Control<QPushButton>(dialog, "btnShexInsert"), Qt::LeftButton);
        },
        false);
    QCOMPARE(presets.size(), std::size_t(1));
    QCOMPARE(presets[0].Remark, std::string("Weekend"));
    QCOMPARE(Host->Calls, std::vector<std::string>{"ExitActivePage"});
    QVERIFY(F->Dialogs().Texts().empty());
  }

  // The company name is a program setting, so there is no save question and only the three
  // refreshes run.
  void ProgramSettingsAloneAskNothing() {
    Run([](TFormConfig& dialog) { Retype(Control<QLineEdit>(dialog, "edtCompany"), "Q Ltd"); });
    QCOMPARE(Host->Calls, RefreshesOnly);
    QVERIFY(F->Dialogs().Texts().empty());
    QCOMPARE(F->Session().Settings.Identification.CompanyName, std::string("Q Ltd"));
  }

  // The title reaches the report at once even though the answer No leaves the template file byte
  // for byte unchanged. Unlike the program-settings case, the calls also include
  // RefreshLabelCaptions and ForgetDialogFolders.
  void ReportTakesTheTitleAtOnce() {
    const QByteArray before = FileBytes(F->TemplateFile());
    F->Dialogs().Answer(TDialogButton::No);
    Run([](TFormConfig& dialog) {
      ShowPageOf(dialog, TConfigPage::PrintTitle);
      Retype(Control<QLineEdit>(dialog, "edtTitle"), "Statement of Laytime");
      Click(Control<QRadioButton>(dialog, "rbTitleLeft"));
    });
    QCOMPARE(Host->Report().Title.Text, std::string("Statement of Laytime"));
    QCOMPARE(Host->Report().TitlePosition(), 2);
    QCOMPARE(F->Dialogs().Texts(), std::vector<std::string>{SaveQuestion});
    QCOMPARE(Host->Calls, (std::vector<std::string>{"ExitActivePage", "RefillShexPresetCombo",
                                                    "RefreshLabelCaptions", "ForgetDialogFolders",
                                                    "RefreshAfterConfiguration"}));
    QCOMPARE(FileBytes(F->TemplateFile()), before);
  }

  // Cleanup requires all three scripted answers to be used. With them, the despatch switch reaches
  // the open calculation's voyage, and SetFileModified is the second call, right after
  // ExitActivePage.
  void DespatchAppliedToTheCalculationMarksItModified() {
    F->Dialogs().Answer(TDialogButton::Yes);
    F->Dialogs().Answer(TDialogButton::Ok);
    F->Dialogs().Answer(TDialogButton::No);
    Run([](TFormConfig& dialog) { Click(Control<QRadioButton>(dialog, "rbDespatchDisabled")); });
    QVERIFY(F->Session().Calculation.Voyage.DespatchDisabled);
    QCOMPARE(Host->Calls[1], std::string("SetFileModified"));
  }

  // "<cancel>" stands for a Cancel press. Each entry is one password dialog and each wrong entry
  // one "Invalid password" message; "wrong twice, then cancel" gives three dialogs and two
  // messages.
  void ProtectedTemplateAsksForItsPassword_data() {
    QTest::addColumn<QStringList>("typed"); // "<cancel>" for Cancel
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("wrong");
    // " secret " is expected to match "SECRET" despite its case and blanks.
    QTest::newRow("right at once, small letters and blanks")
        << QStringList{" secret "} << true << 0;
    QTest::newRow("wrong, then right") << QStringList{"guess", "SECRET"} << true << 1;
    QTest::newRow("wrong twice, then cancel") << QStringList{"guess", "", "<cancel>"} << false << 2;
  }

  void ProtectedTemplateAsksForItsPassword() {
    QFETCH(QStringList, typed);
    QFETCH(bool, saved);
    QFETCH(int, wrong);
    F->Session().Calculation.TemplateSettings.Password = ScrambleTemplatePassword("SECRET");
    for (const QString& text : typed) {
      if (text == "<cancel>")
        Host->Passwords.push_back(std::nullopt);
      else
        Host->Passwords.push_back(text.toStdString());
    }
    // Snapshot of the file, compared afterwards to tell whether the template was rewritten.
    const QByteArray before = FileBytes(F->TemplateFile());
    F->Dialogs().Answer(TDialogButton::Yes);
    Run([](TFormConfig& dialog) {
      // The SHEX text is a template setting, so changing it leads to the save question.
      Retype(Control<QLineEdit>(dialog, "edtShexText"), "Weekend excepted");
    });

    std::vector<std::string> texts{SaveQuestion};
    // The question followed by one invalid-password message per wrong entry.
    texts.insert(texts.end(), std::size_t(wrong), "Invalid password. Please try again");
    QCOMPARE(F->Dialogs().Texts(), texts);
    // One hint per scripted entry, including the cancelled one, and every hint is the update hint.
    QCOMPARE(Host->Hints, std::vector<std::string>(std::size_t(typed.size()),
                                                   std::string(UpdateTemplatePasswordHint)));
    QCOMPARE(FileBytes(F->TemplateFile()) != before, saved);
  }

  // With the template name cleared there is no file to update. The question then offers a new
  // template, and Yes makes SaveAsTemplate the fifth recorded call.
  void WithoutATemplateFileOffersANewTemplate() {
    F->Session().Calculation.Status.TemplateName.clear();
    F->Dialogs().Answer(TDialogButton::Yes);
    Run([](TFormConfig& dialog) {
      Retype(Control<QLineEdit>(dialog, "edtCPFormLabel"), "Charter form");
    });
    QCOMPARE(F->Dialogs().Texts(),
             std::vector<std::string>{"Save configuration and data frame to a new template?"});
    QCOMPARE(Host->Calls[4], std::string("SaveAsTemplate"));
  }

  // Changes at least one template setting on each page and accepts. It then clears the settings,
  // reads the template file back and compares everything, with spot checks of the individual
  // fields.
  void TemplateSettingsOfEveryPageSurviveTheTemplate() {
    F->Dialogs().Answer(TDialogButton::No);  // the SHEX switch: the template only
    F->Dialogs().Answer(TDialogButton::Yes); // save changes to the template
    Run([](TFormConfig& dialog) {
      // Print title
      ShowPageOf(dialog, TConfigPage::PrintTitle);
      Retype(Control<QLineEdit>(dialog, "edtTitle"), "Laytime Statement");
      Retype(Control<QSpinBox>(dialog, "spnTitleSize"), "16");
      Click(Control<QCheckBox>(dialog, "chkTitleUnderline"));
      Click(Control<QRadioButton>(dialog, "rbTitleLeft"));
      Retype(Control<QSpinBox>(dialog, "spnLogoScale"), "2");
      // Port page remarks
      ShowPageOf(dialog, TConfigPage::PortRemarks);
      QTest::keyClicks(&Control<TZQMemo>(dialog, "memDescriptions"), "Pilot on board");
      // The read-back list expects the typed text ahead of the fixture's two texts.
      Retype(Control<QWidget>(dialog, "cbxBeginTexts"), "Berthed");
      // SoF remarks
      ShowPageOf(dialog, TConfigPage::SoFRemarks);
      // With row 0 selected, the memo edits that condition's remarks; the read-back finds them in
      // the list at TFactCode::full_tfact.
      Control<QListWidget>(dialog, "lstConditions").setCurrentRow(0);
      QTest::keyClicks(&Control<TZQMemo>(dialog, "memRemarks"), "Normal working");
      Retype(Control<QLineEdit>(dialog, "edtShexText"), "SHEX");
      Click(Control<QCheckBox>(dialog, "chkReplaceRemarks"));
      Retype(Control<QLineEdit>(dialog, "edtVesOnDemurrageText"), "On demurrage");
      // SHEX options
      ShowPageOf(dialog, TConfigPage::ShexOptions);
      // Insert adds a row. Typing "W" into the grid opens a line editor in its viewport, which
      // takes the rest of the word, and Return commits "Weekend".
      QTest::mouseClick(&Control<QPushButton>(dialog, "btnShexInsert"), Qt::LeftButton);
      auto& grid = Control<TShexPresetGrid>(dialog, "grdShex");
      QTest::keyClicks(&grid, "W");
      auto* editor = grid.viewport()->findChild<QLineEdit*>();
      QVERIFY(editor != nullptr);
      QTest::keyClicks(editor, "eekend");
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();
      // Calculation
      ShowPageOf(dialog, TConfigPage::Calculation);
      Click(Control<QRadioButton>(dialog, "rbAveraged"));
      Click(Control<QRadioButton>(dialog, "rbNotAlwaysOnDemurrage"));
      Click(Control<QRadioButton>(dialog, "rbAllTimeSaved"));
      Click(Control<QRadioButton>(dialog, "rbShexDisabled"));
      // Appearance
      ShowPageOf(dialog, TConfigPage::Appearance);
      Retype(Control<QLineEdit>(dialog, "edtCPFormLabel"), "Charter form");
      // Advanced settings
      ShowPageOf(dialog, TConfigPage::Advanced);
      Retype(Control<QWidget>(dialog, "edtPortTimeLimit"), "60");
    });
    QCOMPARE(F->Dialogs().Texts().back(), std::string(SaveQuestion));

    TCalculation& calculation = F->Session().Calculation;
    // Taken before the reset, so the file is the only source of what is read back afterwards.
    const TTemplateSettings expected = calculation.TemplateSettings;
    calculation.TemplateSettings = TTemplateSettings{};
    // Reopening the template fills calculation.TemplateSettings from the file; read below is a
    // reference to that same member.
    F->Session().Files.OpenFile(F->TemplateFile(), TFileKind::Template);
    const TTemplateSettings& read = calculation.TemplateSettings;
    QVERIFY(SameTemplateSettings(read, expected));
    QCOMPARE(read.ReportTitle, std::string("Laytime Statement"));
    QCOMPARE(int(read.ReportTitleFontSize), 16);
    QCOMPARE(int(read.ReportTitleFontStyle), 1 | 2 | 4);
    QCOMPARE(int(read.ReportTitlePosition), 2);
    QCOMPARE(read.LogoScale, 2);
    QCOMPARE(read.InfoEntryTexts, std::vector<std::string>{"Pilot on board"});
    QCOMPARE(read.LaytimeCommencesTexts,
             (std::vector<std::string>{"Berthed", "NOR tendered", "All fast"}));
    QCOMPARE(read.RemarkLists[std::size_t(TFactCode::full_tfact)],
             std::vector<std::string>{"Normal working"});
    QCOMPARE(read.ShexText, std::string("SHEX"));
    QVERIFY(read.ReplaceRemarks);
    QCOMPARE(read.VesOnDemurrageText, std::string("On demurrage"));
    QCOMPARE(read.ShexPresets.size(), std::size_t(1));
    QCOMPARE(read.ShexPresets[0].Remark, std::string("Weekend"));
    QCOMPARE(read.DefaultPortMode, TPortMode::AllAverage);
    QVERIFY(!read.DefaultAlwaysOnDemurrage);
    QCOMPARE(read.DefaultDespatchMode, TCalcDespatch::calcSavedtime);
    QVERIFY(read.DefaultShexDisabled);
    QCOMPARE(read.CPFormCaption, std::string("Charter form"));
    QCOMPARE(read.PortTimeLimitDays, 60);
  }
};

} // namespace laytime::test

QTEST_MAIN(laytime::test::TConfigurationCommandTest)
#include "TConfigurationCommandTest.moc"
