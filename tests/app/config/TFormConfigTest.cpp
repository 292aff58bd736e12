// The configuration dialog: loading the controls, the OK checks in their order, the despatch
// and SHEX questions with their effect on the open calculation, the token, the logo, the SHEX
// preset grid, and what OK takes over.
#include "ConfigTestSupport.h"
#include "QtTestPrinters.h"

#include "app/config/TFormConfig.h"
#include "app/config/TShexPresetGrid.h"
#include "app/config/TShexPresetModel.h"
#include "app/logic/TEncryption.h"
#include "app/session/TAppSession.h"
#include "app/widgets/TZQComboBox.h"
#include "app/widgets/TZQLongIntEdit.h"
#include "app/widgets/TZQMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace laytime::test {

namespace {

// Expected text for every folder check: the data, template, import and export rows all report this
// same message.
constexpr const char* FolderMessage = "Selected folder does not exist or is invalid, please check";

} // namespace

// Drives the configuration dialog through a scripted fixture. Each test function gets a new
// fixture from init, sets the settings it needs, then opens the dialog. Scripted dialog answers
// are queued before the action that asks for them, and cleanup fails any test that leaves a queued
// answer unused.
class TFormConfigTest : public QObject {
  Q_OBJECT

private:
  // Recreated before each test function (and each data row) by init, and dropped in cleanup only
  // after the dialog.
  std::unique_ptr<TConfigFixture> F;
  // Built by Open from the fixture's session, fields and clock, so cleanup releases it before the
  // fixture.
  std::unique_ptr<TFormConfig> Dialog;

  // Settings must be put into the fixture before this is called, because LoadFromSettings reads
  // them only here. Showing the dialog lets the tests check visibility and focus after OK.
  TFormConfig& Open() {
    Dialog = std::make_unique<TFormConfig>(F->Session(), F->Host.Fields, F->Clock);
    Dialog->LoadFromSettings();
    Dialog->show();
    return *Dialog;
  }

  // Shorthand that passes the open dialog and an object name to Control<T>; it is only usable
  // after Open.
  template <class T> T& C(const char* name) { return Control<T>(*Dialog, name); }

private slots:
  // A fresh fixture for each test function, so settings and scripted answers never carry over
  // between rows.
  void init() { F = std::make_unique<TConfigFixture>(); }
  // Order matters: the dialog goes first, then the script check, then the fixture the dialog was
  // built from.
  void cleanup() {
    Dialog.reset();
    // Fails when a row queued more answers than the dialog asked questions, for example an answer
    // to a second confirmation that never came.
    QVERIFY2(F->Dialogs().ScriptDone(), "not every scripted answer was used");
    F.reset();
  }

  // Every setting is set before Open, so each assertion shows how one stored value is turned into
  // the state of a control.
  void LoadsEveryKindOfControl() {
    TProgramSettings& program = F->Session().Settings;
    program.Identification.CompanyName = "Quillmark Shipping";
    program.DateFormat = 2;
    // The token is stored encoded with this security string, yet the edit field must show the
    // decoded "token-42".
    program.SecurityString = TEncryption(7).GenerateSecurityString();
    program.SyncToken = TEncryption(8).Encode("token-42", program.SecurityString, 0, 5);
    TTemplateSettings& settings = F->Session().Calculation.TemplateSettings;
    // One port mode becomes two controls: DischargingReversible checks rbReversible and only the
    // discharging box.
    settings.DefaultPortMode = TPortMode::DischargingReversible;
    // Position 2 is shown as the left title radio button.
    settings.ReportTitlePosition = 2;
    // Remark list 2 is the one the memo shows when row 1 of the conditions list is selected, as
    // checked further down.
    settings.RemarkLists[2] = {"Rain", "Heavy rain"};
    Open();

    QCOMPARE(C<QLineEdit>("edtCompany").text(), QString("Quillmark Shipping"));
    QCOMPARE(C<QLineEdit>("edtSyncToken").text(), QString("token-42"));
    QVERIFY(C<QRadioButton>("rbReversible").isChecked());
    QVERIFY(C<QCheckBox>("chkRevDischarging").isChecked());
    QVERIFY(!C<QCheckBox>("chkRevLoading").isChecked());
    QVERIFY(C<QRadioButton>("rbTitleLeft").isChecked());
    // The sample shows the fixture clock's date in date format 2.
    QCOMPARE(C<QLabel>("lblDateDisplaySample").text(), QString("01.01.2025"));
    QCOMPARE(C<QComboBox>("cbxBeginTexts").currentText(), QString("NOR tendered"));
    C<QListWidget>("lstConditions").setCurrentRow(1);
    QCOMPARE(C<TZQMemo>("memRemarks").toPlainText(), QString("Rain\nHeavy rain"));

    // Changing the combo box refreshes the sample right away, before OK, so format 3 gives
    // slashes.
    C<QComboBox>("cbxDateFormat").setCurrentIndex(3);
    QCOMPARE(C<QLabel>("lblDateDisplaySample").text(), QString("01/01/2025"));
  }

  // Each row breaks one field, or two fields to show which check comes first. Every row expects
  // exactly one message, the page the dialog switches to, and the control that gets focus. The row
  // with a bad template folder and a bad percentage value shows that folder checks run before
  // number checks.
  void OkChecksInOrder_data() {
    QTest::addColumn<QStringList>("typing"); // pairs of control name and text
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    // The page enum is stored as an int so the column can hold it.
    const int folders = int(TConfigPage::Folders);
    const int appearance = int(TConfigPage::Appearance);
    const int advanced = int(TConfigPage::Advanced);
    const int portRemarks = int(TConfigPage::PortRemarks);
    QTest::newRow("data folder") << QStringList{"edtDataPath", "/no/such/folder"} << FolderMessage
                                 << folders << "edtDataPath";
    QTest::newRow("template folder before a bad number")
        << QStringList{"edtTemplatePath", "/no/such/folder", "edtPctDecimals", "1"} << FolderMessage
        << folders << "edtTemplatePath";
    QTest::newRow("default template")
        << QStringList{"edtDefaultTemplate", "Missing"}
        << "Selected file does not exist, please check" << advanced << "edtDefaultTemplate";
    // An empty import path counts as an invalid folder, the same as a path that does not exist.
    QTest::newRow("import folder")
        << QStringList{"edtImportPath", ""} << FolderMessage << folders << "edtImportPath";
    QTest::newRow("export folder")
        << QStringList{"edtExportPath", "/no/such"} << FolderMessage << folders << "edtExportPath";
    // 8 is one above the highest allowed number of decimals, 7.
    QTest::newRow("number decimals")
        << QStringList{"edtNumDecimals", "8"} << "Value not in valid range of 0..7" << appearance
        << "edtNumDecimals";
    // Percentages allow 2..7 decimals, not 0..7 as plain numbers do, so 1 is rejected here.
    QTest::newRow("percentage decimals of 1")
        << QStringList{"edtPctDecimals", "1"} << "Value not in valid range of 2..7" << appearance
        << "edtPctDecimals";
    // An empty field is reported with the same range message as a value outside the range.
    QTest::newRow("empty decimal days")
        << QStringList{"edtDayDecimals", ""} << "Value not in valid range of 2..7" << appearance
        << "edtDayDecimals";
    // 91 is one above the upper limit of 90.
    QTest::newRow("port time limit")
        << QStringList{"edtPortTimeLimit", "91"} << "Value not in valid range of 2..90" << advanced
        << "edtPortTimeLimit";
    QTest::newRow("begin text")
        << QStringList{"cbxBeginTexts", ""}
        << "Descriptive text for \"begin of actual time counting\" should not be left blank."
        << portRemarks << "cbxBeginTexts";
    // A single blank is rejected as blank, so the text is trimmed before it is checked.
    QTest::newRow("end text")
        << QStringList{"cbxEndTexts", " "}
        << "Descriptive text for \"end of actual time counting\" should not be left blank."
        << portRemarks << "cbxEndTexts";
  }

  // The company is typed in every row so the last assertion can show that a failed OK took over
  // nothing, not even fields that passed their checks.
  void OkChecksInOrder() {
    QFETCH(QStringList, typing);
    QFETCH(QString, message);
    QFETCH(int, page);
    QFETCH(QString, focused);
    Open();
    Retype(C<QLineEdit>("edtCompany"), "Typed company");
    // The column holds name/text pairs; i + 1 < size stops before a trailing name that has no
    // text.
    for (int i = 0; i + 1 < typing.size(); i += 2)
      Retype(C<QWidget>(typing[i].toLatin1().constData()), typing[i + 1]);
    PressOk(*Dialog);

    // Exactly one message: the checks stop at the first failure.
    QCOMPARE(F->Dialogs().Texts(), std::vector<std::string>{message.toStdString()});
    // A failed check keeps the dialog open.
    QVERIFY(Dialog->isVisible());
    // The dialog moves to the page of the failing control and gives that control the focus.
    QCOMPARE(int(Dialog->CurrentPage()), page);
    QVERIFY(Dialog->focusWidget() != nullptr);
    QCOMPARE(Dialog->focusWidget()->objectName(), focused);
    // Nothing is taken over until every check passes.
    QCOMPARE(F->Session().Settings.Identification.CompanyName, std::string());
  }

  // The answers are queued in the order the dialog asks. The first question is whether to apply
  // the template change to the open voyage. Only Yes leads to the second, clearing confirmation.
  // No changes only the template, and Cancel at either step keeps the dialog open with nothing
  // taken over.
  void DespatchSwitch_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("templateDisabled");
    QTest::addColumn<bool>("ratesCleared");
    // Yes and then OK closes the dialog, sets the template default and clears the voyage's rates.
    QTest::newRow("yes, then OK") << QList<int>{int(TDialogButton::Yes), int(TDialogButton::Ok)}
                                  << true << true << true;
    // Cancelling the confirmation undoes the whole OK: the template flag is not set either.
    QTest::newRow("yes, then cancel")
        << QList<int>{int(TDialogButton::Yes), int(TDialogButton::Cancel)} << false << false
        << false;
    // No still closes the dialog and changes the template, but leaves the calculation alone.
    QTest::newRow("no: the template only")
        << QList<int>{int(TDialogButton::No)} << true << true << false;
    QTest::newRow("cancel") << QList<int>{int(TDialogButton::Cancel)} << false << false << false;
  }

  // Despatch is enabled when the dialog opens, so clicking rbDespatchDisabled is a change that
  // triggers the questions.
  void DespatchSwitch() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    QFETCH(bool, templateDisabled);
    QFETCH(bool, ratesCleared);
    TCalculation& calculation = F->Session().Calculation;
    // Nonzero rates at voyage and port level, so the test can see whether clearing touched them.
    calculation.Voyage.DespatchRateAllPorts = 5000.0;
    calculation.Voyage.DespatchRateLoading = 4000.0;
    calculation.Ports.GetItem(0).PortData.PortDespatchRate = 2500.0;
    // All answers are queued before Open; a wrong count fails in cleanup.
    for (int answer : answers)
      F->Dialogs().Answer(TDialogButton(answer));
    Open();
    Click(C<QRadioButton>("rbDespatchDisabled"));
    PressOk(*Dialog);

    std::vector<std::string> texts{
        "Despatch calculation disabled in template. Apply this setting to current voyage?"};
    // The clearing confirmation only follows a Yes, and only the rows that answer Yes have two
    // answers.
    if (answers.size() > 1)
      texts.push_back("This will clear all despatch rates in the current calculation and may "
                      "cause different calculation results.\nAre you sure that you want to "
                      "modify the current calculation?");
    QCOMPARE(F->Dialogs().Texts(), texts);
    QCOMPARE(Dialog->isVisible(), !closed);
    QCOMPARE(calculation.TemplateSettings.DefaultDespatchDisabled, templateDisabled);
    QCOMPARE(calculation.Voyage.DespatchDisabled, ratesCleared);
    // CalculationChanged reports true only when the open voyage itself was altered.
    QCOMPARE(Dialog->CalculationChanged(), ratesCleared);
    // Cleared voyage rates become EmptyReal, while the cleared port rate further down becomes 0.0.
    QCOMPARE(calculation.Voyage.DespatchRateAllPorts, ratesCleared ? EmptyReal : 5000.0);
    QCOMPARE(calculation.Voyage.DespatchRateLoading, ratesCleared ? EmptyReal : 4000.0);
    QCOMPARE(calculation.Ports.GetItem(0).PortData.PortDespatchRate, ratesCleared ? 0.0 : 2500.0);
  }

  // calculationDisabled sets both the template default and the open voyage, and the radio button
  // picks the opposite state, so each row really switches SHEX. Disabling asks twice and clears
  // the port's SHEX period; enabling asks once and clears nothing.
  void ShexSwitch_data() {
    QTest::addColumn<bool>("calculationDisabled");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    // Starting enabled, disabling is answered Yes and then OK.
    QTest::newRow("disabling clears the periods")
        << false << "rbShexDisabled"
        << QStringList{"Usage of SHEX clause disabled in template. Apply this setting to current "
                       "voyage?",
                       "This will clear all SHEX settings in the current calculation and may "
                       "cause different calculation results.\nAre you sure that you want to "
                       "modify the current calculation?"};
    // Starting disabled, enabling needs only the one Yes.
    QTest::newRow("enabling asks once")
        << true << "rbShexEnabled"
        << QStringList{"SHEX clause enabled in template. Apply this setting to current voyage?"};
  }

  void ShexSwitch() {
    QFETCH(bool, calculationDisabled);
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    TCalculation& calculation = F->Session().Calculation;
    // Template and voyage agree at the start, so the radio click is always a change for both.
    calculation.TemplateSettings.DefaultShexDisabled = calculationDisabled;
    calculation.Voyage.ShexDisabled = calculationDisabled;
    TPortRec& port = calculation.Ports.GetItem(0).PortData;
    // A period with days 5 and 1 and times in minutes: 17 * 60 = 1020 is 17:00 and 8 * 60 = 480 is
    // 08:00.
    port.ShexStartDay = 5;
    port.ShexStartTime = 17 * 60;
    port.ShexEndDay = 1;
    port.ShexEndTime = 8 * 60;
    // Yes answers the first question in both rows; OK is queued only when a second question is
    // expected.
    F->Dialogs().Answer(TDialogButton::Yes);
    if (texts.size() > 1)
      F->Dialogs().Answer(TDialogButton::Ok);
    Open();
    Click(C<QRadioButton>(radio.toLatin1().constData()));
    PressOk(*Dialog);

    std::vector<std::string> expected;
    for (const QString& text : texts)
      expected.push_back(text.toStdString());
    QCOMPARE(F->Dialogs().Texts(), expected);
    // Both rows end with the dialog closed.
    QVERIFY(!Dialog->isVisible());
    // The voyage flag takes over the new template state.
    QCOMPARE(calculation.Voyage.ShexDisabled, !calculationDisabled);
    // Only disabling clears the period: days become -1 and times become EmptyTime, while enabling
    // keeps 5/17:00 and 1/08:00.
    const bool cleared = !calculationDisabled;
    QCOMPARE(port.ShexStartDay, cleared ? -1 : 5);
    QCOMPARE(port.ShexEndDay, cleared ? -1 : 1);
    QCOMPARE(port.ShexStartTime, cleared ? EmptyTime : std::int16_t(17 * 60));
    QCOMPARE(port.ShexEndTime, cleared ? EmptyTime : std::int16_t(8 * 60));
  }

  // Covers the four ways OK can treat the sync token. edit tells whether the field is retyped at
  // all, and typed is the text put in.
  void TokenIsEncodedOnlyWhenEdited_data() {
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("edit");
    // With no stored token there is no security string yet; OK has to make one (16 characters, as
    // checked below) before it can encode.
    QTest::newRow("first token: a security string is made") << false << "abc-123_XYZ" << true;
    QTest::newRow("edited token") << true << "new-token" << true;
    // The field is never touched, so the stored encoded string must stay exactly as it was and not
    // be encoded again from the shown text.
    QTest::newRow("untouched token") << true << "" << false;
    // Clearing the field stores an empty token, not an encoded empty string.
    QTest::newRow("cleared token") << true << "" << true;
  }

  void TokenIsEncodedOnlyWhenEdited() {
    QFETCH(bool, withToken);
    QFETCH(QString, typed);
    QFETCH(bool, edit);
    TProgramSettings& program = F->Session().Settings;
    if (withToken) {
      program.SecurityString = TEncryption(3).GenerateSecurityString();
      program.SyncToken = TEncryption(4).Encode("old-token", program.SecurityString, 0, 5);
    }
    // Kept before Open to compare the encoded form byte for byte in the untouched row.
    const std::string storedBefore = program.SyncToken;
    Open();
    if (edit)
      Retype(C<QLineEdit>("edtSyncToken"), typed);
    PressOk(*Dialog);

    QVERIFY(!Dialog->isVisible());
    if (!edit) {
      QCOMPARE(program.SyncToken, storedBefore);
      return;
    }
    if (typed.isEmpty()) {
      QCOMPARE(program.SyncToken, std::string());
      return;
    }
    // The stored value is not the plain text, and decoding it with the stored security string
    // through a default TEncryption gives back what was typed.
    QCOMPARE(program.SecurityString.size(), std::size_t(16));
    QVERIFY(program.SyncToken != typed.toStdString());
    QCOMPARE(TEncryption().Decode(program.SyncToken, program.SecurityString), typed.toStdString());
  }

  // The button checks only the text in the field, so no OK is needed. The expected texts must
  // match the shown messages exactly.
  void ConnectionTest_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("message");
    QTest::newRow("a token") << "abc123"
                             << "Connection successfull";
    QTest::newRow("no token") << ""
                              << "Connection failed";
    // A blank inside the token is enough for failure, even though it is not empty.
    QTest::newRow("a token with a blank inside") << "abc 123"
                                                 << "Connection failed";
  }

  void ConnectionTest() {
    QFETCH(QString, token);
    QFETCH(QString, message);
    Open();
    Retype(C<QLineEdit>("edtSyncToken"), token);
    // Exactly one message follows the click.
    QTest::mouseClick(&C<QPushButton>("btnTestConnection"), Qt::LeftButton);
    QCOMPARE(F->Dialogs().Texts(), std::vector<std::string>{message.toStdString()});
  }

  // Rows pair the clicked radio button and boxes with the stored port mode. The test name and the
  // first row show that reversible with no group box is stored as all ports.
  void ReversibleWithoutGroupCountsAllPorts_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("mode");
    // Reversible with no box becomes AllReversible.
    QTest::newRow("no box") << "rbReversible" << QStringList{} << int(TPortMode::AllReversible);
    QTest::newRow("loading") << "rbReversible" << QStringList{"chkRevLoading"}
                             << int(TPortMode::LoadingReversible);
    // Both boxes become one combined mode.
    QTest::newRow("both groups") << "rbReversible"
                                 << QStringList{"chkRevLoading", "chkRevDischarging"}
                                 << int(TPortMode::LoadDischReversible);
    // Averaged ignores the boxes entirely.
    QTest::newRow("averaged") << "rbAveraged" << QStringList{} << int(TPortMode::AllAverage);
  }

  void ReversibleWithoutGroupCountsAllPorts() {
    QFETCH(QString, radio);
    QFETCH(QStringList, boxes);
    QFETCH(int, mode);
    Open();
    Click(C<QRadioButton>(radio.toLatin1().constData()));
    for (const QString& box : boxes)
      Click(C<QCheckBox>(box.toLatin1().constData()));
    PressOk(*Dialog);
    QCOMPARE(int(F->Session().Calculation.TemplateSettings.DefaultPortMode), mode);
    // After OK the all-ports box is checked only for AllReversible, so a reversible choice with no
    // box is shown as all ports.
    QCOMPARE(C<QCheckBox>("chkRevAll").isChecked(), mode == int(TPortMode::AllReversible));
    // The port mode is template data, so every row marks the template as changed.
    QVERIFY(Dialog->TemplateDataChanged());
  }

  void TakesOverProgramSettings() {
    Open();
    Retype(C<QLineEdit>("edtCompany"), "Quillmark");
    Retype(C<QLineEdit>("edtEmail"), "ops@example.org");
    // Retyped through the plain widget type.
    Retype(C<QWidget>("edtNumDecimals"), "2");
    // Surrounding blanks are trimmed on OK, so "Default" is stored.
    Retype(C<QLineEdit>("edtDefaultTemplate"), " Default ");
    C<QComboBox>("cbxDateFormat").setCurrentIndex(3);
    // These two radio buttons are stored as prcOnTimeForTankers and druPerHour.
    Click(C<QRadioButton>("rbProRataTime"));
    Click(C<QRadioButton>("rbRatePerHour"));
    // Enter in a field is OK.
    QTest::keyClick(&C<QLineEdit>("edtEmail"), Qt::Key_Return);
    // Return was pressed in an edit field, not on the OK button, yet the dialog closed.
    QVERIFY(!Dialog->isVisible());

    const TProgramSettings& program = F->Session().Settings;
    QCOMPARE(program.Identification.CompanyName, std::string("Quillmark"));
    QCOMPARE(program.Identification.Email, std::string("ops@example.org"));
    QCOMPARE(program.NumDecimals, 2);
    QCOMPARE(program.DefaultTemplateName, std::string("Default"));
    QCOMPARE(program.DateFormat, 3);
    QCOMPARE(program.ProRataCalculation, TProRataCalcMethod::prcOnTimeForTankers);
    QCOMPARE(program.DemurrageRateUnit, TDemurrateRateUnit::druPerHour);
    // Program settings are no template data.
    QVERIFY(!Dialog->TemplateDataChanged());
  }

  // Each browse button asks the scripted dialogs for a path. The answer is queued right before the
  // click that uses it. A chosen path fills the field, and a cancelled request leaves the field as
  // it was loaded.
  void BrowseButtonsFillTheirFields() {
    Open();
    // The import browse is answered with the export folder, so the field can only hold it if it
    // was taken from the answer.
    const std::string exportFolder = F->Folder("Export");
    F->Dialogs().AnswerPath(exportFolder);
    QTest::mouseClick(&C<QPushButton>("btnBrowseImportPath"), Qt::LeftButton);
    // nullopt stands for a cancelled request; the data path must keep the fixture's Data folder.
    F->Dialogs().AnswerPath(std::nullopt);
    QTest::mouseClick(&C<QPushButton>("btnBrowseDataPath"), Qt::LeftButton);
    // A file answer: the field later shows "Tanker", without the folder and the .ZQT extension.
    F->Dialogs().AnswerPath(F->Folder("Template") + "/Tanker.ZQT");
    QTest::mouseClick(&C<QPushButton>("btnBrowseDefaultTemplate"), Qt::LeftButton);

    // Every request is recorded. The import request starts in the current import folder, and the
    // template request filters for *.ZQT and starts in the template folder.
    const auto& asked = F->Dialogs().Asked;
    QCOMPARE(asked.size(), std::size_t(3));
    QCOMPARE(asked[0].Text, std::string("Select Import Path"));
    QCOMPARE(asked[0].StartFolder, F->Folder("Import"));
    QCOMPARE(asked[2].Request.Filter, std::string("Template files|*.ZQT"));
    QCOMPARE(asked[2].Request.StartFolder, F->Folder("Template"));
    QCOMPARE(C<QLineEdit>("edtImportPath").text().toStdString(), exportFolder);
    QCOMPARE(C<QLineEdit>("edtDataPath").text().toStdString(), F->Folder("Data"));
    QCOMPARE(C<QLineEdit>("edtDefaultTemplate").text(), QString("Tanker"));
  }

  // The list editor is answered with untrimmed and empty entries; OK must store the texts trimmed,
  // without empty ones, and in the given order.
  void EditListKeepsTrimmedTextsInOrder() {
    Open();
    F->Host.Fields.AnswerListEditor(QStringList{" Arrived ", "", "NOR tendered"});
    QTest::mouseClick(&C<QPushButton>("btnEditBeginTexts"), Qt::LeftButton);
    // The editor is opened once, starting from the current begin texts.
    QCOMPARE(F->Host.Fields.ListEditorStarts.size(), std::size_t(1));
    QCOMPARE(F->Host.Fields.ListEditorStarts[0], (QStringList{"NOR tendered", "All fast"}));
    PressOk(*Dialog);
    // " Arrived " is trimmed and the empty line is gone, so "Arrived" and then "NOR tendered".
    QCOMPARE(F->Session().Calculation.TemplateSettings.LaytimeCommencesTexts,
             (std::vector<std::string>{"Arrived", "NOR tendered"}));
    QVERIFY(Dialog->TemplateDataChanged());
  }

  // Typing Rain, two Returns, Snow and a Return gives "Rain\n\nSnow\n". Only the two texts are
  // stored: blank lines after the first line are dropped.
  void ConditionRemarksDropLaterBlankLines() {
    Open();
    // Row 1 is the rain list.
    C<QListWidget>("lstConditions").setCurrentRow(1);
    auto& memo = C<TZQMemo>("memRemarks");
    QTest::keyClicks(&memo, "Rain");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "Snow");
    QTest::keyClick(&memo, Qt::Key_Return);
    // The text typed for row 1 must still be there after another row is selected and before OK.
    C<QListWidget>("lstConditions").setCurrentRow(0);
    PressOk(*Dialog);
    const auto& lists = F->Session().Calculation.TemplateSettings.RemarkLists;
    // The rain list is found by its fact code.
    QCOMPARE(lists[std::size_t(TFactCode::rain_tfact)], (std::vector<std::string>{"Rain", "Snow"}));
    QVERIFY(Dialog->TemplateDataChanged());
  }

  // The logo is read when it is chosen. An unreadable file gives a message and leaves no logo. A
  // readable one is held by the dialog, and OK stores its path in the template.
  void LogoPictureIsReadWhenChosen() {
    const std::string folder = F->Folder("Data");
    const std::string picture = folder + "/logo.png";
    // A real 30x20 PNG in the data folder.
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(QString::fromStdString(picture)));
    // A file with a .png name whose content is plain text, so it cannot be read as a picture.
    const std::string broken = folder + "/broken.png";
    QFile file(QString::fromStdString(broken));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    Open();
    F->Dialogs().AnswerPath(broken);
    QTest::mouseClick(&C<QPushButton>("btnLogoSelect"), Qt::LeftButton);
    // Two texts: the file request's own title, and then the read error that names the file.
    QCOMPARE(F->Dialogs().Texts().size(), std::size_t(2));
    QCOMPARE(F->Dialogs().Texts()[0], std::string("Select logo picture"));
    QVERIFY(F->Dialogs().Texts()[1].starts_with("The picture " + broken + " cannot be read"));
    // A failed read leaves the logo empty.
    QVERIFY(Dialog->Logo().isNull());

    F->Dialogs().AnswerPath(picture);
    QTest::mouseClick(&C<QPushButton>("btnLogoSelect"), Qt::LeftButton);
    // The picture is loaded at selection, before OK.
    QCOMPARE(Dialog->Logo().size(), QSize(30, 20));
    PressOk(*Dialog);
    QCOMPARE(F->Session().Calculation.TemplateSettings.LogoFileName, picture);
    QVERIFY(Dialog->TemplateDataChanged());
  }

  // Exercises the keys and buttons of the SHEX preset grid. Each action edits the template's
  // preset vector directly, so the asserts read the vector and not the grid.
  void ShexGridKeys() {
    auto& presets = F->Session().Calculation.TemplateSettings.ShexPresets;
    // The fields are positional: from day, from time, until day, until time and remark, with times
    // in minutes.
    presets = {TShexRec{5, 17 * 60, 8, 8 * 60, "Weekend"}, TShexRec{6, 0, 7, 1440, "Sunday"}};
    Open();
    // The grid's page must be shown for it to take focus and key events.
    ShowPageOf(*Dialog, TConfigPage::ShexOptions);
    auto& grid = C<TShexPresetGrid>("grdShex");
    grid.setFocus();

    // Del in a day cell clears the day.
    grid.setCurrentIndex(grid.model()->index(0, TShexPresetModel::colUntilDay));
    // Delete clears only the day cell; the empty day is marked with EmptyTime.
    QTest::keyClick(&grid, Qt::Key_Delete);
    QCOMPARE(presets[0].UntilDay, EmptyTime);

    // A time typed into a time cell is read with the time syntax.
    grid.setCurrentIndex(grid.model()->index(0, TShexPresetModel::colFromTime));
    // The first key opens the cell editor with "1"; the rest goes into that editor, so the cell
    // gets "1830".
    QTest::keyClicks(&grid, "1");
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, "830");
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the committed editor value reach the model before the check.
    QCoreApplication::processEvents();
    // "1830" is read as 18:30, that is 18 * 60 + 30 = 1110 minutes, and shown back as "18:30".
    QCOMPARE(presets[0].FromTime, std::int16_t(18 * 60 + 30));
    QCOMPARE(grid.model()->index(0, TShexPresetModel::colFromTime).data().toString(),
             QString("18:30"));

    // Tab in the last column of a filled last row appends an empty preset; leaving it again
    // removes it.
    grid.setCurrentIndex(grid.model()->index(1, TShexPresetModel::colUntilTime));
    // Tab in the last cell of the filled last row appends an empty preset and moves to it.
    QTest::keyClick(&grid, Qt::Key_Tab);
    QCOMPARE(presets.size(), std::size_t(3));
    QCOMPARE(grid.currentIndex().row(), 2);
    // Leaving that still-empty row removes it again.
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(presets.size(), std::size_t(2));

    // The current row is now 1 ("Sunday"); Up swaps it with row 0.
    QTest::mouseClick(&C<QPushButton>("btnShexUp"), Qt::LeftButton);
    QCOMPARE(presets[0].Remark, std::string("Sunday"));
    // Insert puts an empty preset at the current row, 0, and pushes the others down.
    QTest::mouseClick(&C<QPushButton>("btnShexInsert"), Qt::LeftButton);
    QCOMPARE(presets.size(), std::size_t(3));
    QVERIFY(IsEmptyPreset(presets[0]));
    // Delete removes that empty row, and "Sunday" is first again.
    QTest::mouseClick(&C<QPushButton>("btnShexDelete"), Qt::LeftButton);
    QCOMPARE(presets.size(), std::size_t(2));
    QCOMPARE(presets[0].Remark, std::string("Sunday"));
  }

  // Day numbers as the row names use them: 0 Sunday, 1 Monday, 5 Friday. An until day earlier in
  // the week than the from day is moved into the next week by adding 7: Friday 5 until Monday 1 is
  // stored as 8. Equal days stay in the same week, and with no from day the until day is stored as
  // entered.
  void UntilDayStaysInTheWeekOfTheFromDay_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("until");
    QTest::addColumn<int>("stored");
    QTest::newRow("Friday until Monday") << 5 << 1 << 8;
    QTest::newRow("Monday until Friday") << 1 << 5 << 5;
    QTest::newRow("Sunday until Sunday") << 0 << 0 << 0;
    QTest::newRow("no from day") << int(EmptyTime) << 1 << 1;
  }

  void UntilDayStaysInTheWeekOfTheFromDay() {
    QFETCH(int, from);
    QFETCH(int, until);
    QFETCH(int, stored);
    // One default preset, edited through the model alone without the dialog.
    std::vector<TShexRec> presets(1);
    TShexPresetModel model(presets, F->Session().Format());
    model.setData(model.index(0, TShexPresetModel::colFromDay), from, Qt::EditRole);
    model.setData(model.index(0, TShexPresetModel::colUntilDay), until, Qt::EditRole);
    QCOMPARE(int(presets[0].UntilDay), stored);
    // A later from day moves the until day back into its week.
    model.setData(model.index(0, TShexPresetModel::colFromDay), 0, Qt::EditRole);
    QCOMPARE(int(presets[0].UntilDay), stored % 7);
  }

  // Presets that are empty at the start are dropped on OK wherever they are, first or last, and
  // the filled one keeps its place.
  void EmptyPresetsAreRemovedOnOk() {
    auto& presets = F->Session().Calculation.TemplateSettings.ShexPresets;
    presets = {TShexRec{}, TShexRec{5, 17 * 60, 8, 8 * 60, "Weekend"}, TShexRec{}};
    Open();
    PressOk(*Dialog);
    QCOMPARE(presets.size(), std::size_t(1));
    QCOMPARE(presets[0].Remark, std::string("Weekend"));
  }
};

} // namespace laytime::test

// Builds the application and runs this one class; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(laytime::test::TFormConfigTest)
#include "TFormConfigTest.moc"
