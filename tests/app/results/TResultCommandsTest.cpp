// The result commands over a real session: validation findings with their focus and texts,
// warnings answered Abort and Ignore, the notices before printing, the share choice, printing,
// and the PDF opened through a scripted desktop handler.
#include "../../calc/ScenarioBuilder.h"
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"
#include "ScriptedResultDialogs.h"
#include "TTestResultHost.h"

#include "app/results/TResultCommands.h"
#include "app/session/TAppSession.h"
#include "core/Locale.h"
#include "core/TimeText.h"

#include "app/results/ReportPrinting.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

namespace laytime::test {

using scenario::DateOf;
using scenario::TScenario;

namespace {

/// Two ports, loading at Rouen and discharging at Antwerp, that validate and calculate in the
/// non-reversible mode.
constexpr const char* TwoPorts = R"(
  port "Rouen" load 10000 at 5000/day dem 10000 des 5000 from 2024-03-04 08:00 to 2024-03-06 06:00
  sof 2024-03-06 06:00 full
  port "Antwerp" disch 10000 at 5000/day dem 10000 des 5000 from 2024-03-11 08:00 to 2024-03-13 06:00
  sof 2024-03-12 06:00 full
  sof 2024-03-13 06:00 full
)";

/// A session over scripted dialogs with the commands on it; result files go to a temporary
/// folder and "open" records the file instead of starting a reader.
struct TFixture {
  TFixture() {
    // On Unix, QDir::tempPath follows TMPDIR, so Result.PDF and Result.RTF are written inside Temp
    // and removed with it.
    qputenv("TMPDIR", Temp.path().toUtf8());
    Session.Settings.DateFormat = 1;
    // This clock gives the print stamp checked later: half a day is 0.5 × 1440 = 720 minutes, the
    // 12 × 60 expected as LastPrintTime.
    Commands.Now = [] { return 45360.5; }; // 9 March 2024 12:00
  }
  /// Loads a scenario into the session's new calculation, in non-reversible mode.
  void Load(const char* text) {
    // The scenario is parsed straight into the session's calculation, and the mode is set
    // afterwards.
    TScenario scenario(Session.Calculation, text);
    Session.Calculation.Voyage.PortMode = TPortMode::NonReversible;
  }
  std::string TempFile(const char* name) const { return Temp.filePath(name).toStdString(); }

  // Construction follows declaration order: Temp, the dialogs and the host must exist before
  // Session and Commands, which refer to them.
  QTemporaryDir Temp;
  TScriptedDialogs Dialogs;
  TAppSession Session{Dialogs, IsoLocale()};
  TTestResultHost Host;
  TScriptedResultDialogs Results;
  std::vector<std::string> Opened;
  bool OpenSucceeds = true;
  // The handler records each path and returns OpenSucceeds, so a test can act out a reader that
  // fails to start.
  TResultCommands Commands{Session, Host, Results, [this](const QUrl& url) {
                             Opened.push_back(url.toLocalFile().toStdString());
                             return OpenSucceeds;
                           }};
};

using TSetup = void (*)(TCalculation&);

// In each case, Setup breaks one thing in the otherwise valid two-port calculation, and the other
// fields are the finding the host must focus; -1 marks a port or line that does not apply, and a
// null Text skips the text check.
struct TFindingCase {
  const char* Name;
  TSetup Setup;
  TFindingPlace Place;
  int Code;
  int Port;
  int Line;
  TFindingField Field;
  const char* Text;
};

// Port and line are zero-based indexes into the ports and into that port's statement-of-facts
// lines.
TSoFLine& SoFLine(TCalculation& c, int port, int line) {
  return c.Ports.GetItem(port).SoFCollection.GetItem(line);
}

const TFindingCase FindingCases[] = {
    {"calculation mode undefined",
     [](TCalculation& c) { c.Voyage.PortMode = TPortMode::Undef_PortMode; }, TFindingPlace::Voyage,
     1, -1, -1, TFindingField::ReversibleButton, "Port calculation mode undefined."},
    {"voyage rate of all ports",
     [](TCalculation& c) {
       // All-reversible mode needs the voyage-wide rate, so emptying it gives code 2 with no port
       // or line.
       c.Voyage.PortMode = TPortMode::AllReversible;
       c.Voyage.DemurrageRateAllPorts = EmptyReal;
     },
     TFindingPlace::Voyage, 2, -1, -1, TFindingField::DemurrageRate,
     "Demurrage rate (for all ports) missing or invalid"},
    {"voyage rate of the loading group, at the first loading port",
     [](TCalculation& c) {
       // The first port no longer loads and the second does, so the finding points at port 1, the
       // first loading port.
       c.Voyage.PortMode = TPortMode::LoadingReversible;
       c.Ports.GetItem(0).PortData.OpLoading = false;
       c.Ports.GetItem(1).PortData.OpLoading = true;
       c.Voyage.DemurrageRateLoading = EmptyReal;
     },
     TFindingPlace::Voyage, 6, 1, -1, TFindingField::DemurrageRate,
     "Demurrage rate for loading ports missing or invalid"},
    {"port field", [](TCalculation& c) { c.Ports.GetItem(1).PortData.CargoQuantity = EmptyReal; },
     TFindingPlace::Port, 10, 1, -1, TFindingField::CargoQuantity, nullptr},
    {"statement of facts until time",
     [](TCalculation& c) { SoFLine(c, 1, 0).SetUntilTime(EmptyTime); },
     TFindingPlace::StatementOfFacts, 5, 1, 0, TFindingField::SoFUntilTime, nullptr},
    {"statement of facts condition",
     [](TCalculation& c) { SoFLine(c, 1, 1).SetCondition(TFactCode::undef_tfact); },
     TFindingPlace::StatementOfFacts, 6, 1, 1, TFindingField::SoFCondition, nullptr},
    {"pro-rata quantity",
     [](TCalculation& c) {
       c.ProRata.Add().ProRataRec = {"Shell", "", 6000.0};
       c.ProRata.Add().ProRataRec = {"BP", "", EmptyReal};
     },
     TFindingPlace::ProRata, 4, -1, 1, TFindingField::ProRataQuantity, "Cargo quantity missing"},
};

} // namespace

class TResultCommandsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void findingGetsFocusStatusAndErrorDialog_data();
  void findingGetsFocusStatusAndErrorDialog();
  void proRataOnTimeNeedsNonReversible();
  void despatchWarning_data();
  void despatchWarning();
  void longPortTimeIgnoredIsNotAskedAgain();
  void validCalculationClearsTheStatus();
  void noticesBeforePreview_data();
  void noticesBeforePreview();
  void exportsShowNoNotices();
  void shareChoice();
  void printStampsAlsoWhenCancelled();
  void printerFailureIsShown();
  void noPrinterStopsPrinting();
  void previewNeedsNoPrinter();
  void pdfIsWrittenAndOpened();
  void pdfThatCannotBeOpenedIsReported();
  void temporaryFileThatCannotBeReplaced();
  void wordExportWritesRtf();
  void previewOfExampleHasThePagesOfTheCliReport_data();
  void previewOfExampleHasThePagesOfTheCliReport();
};

void TResultCommandsTest::findingGetsFocusStatusAndErrorDialog_data() {
  QTest::addColumn<int>("index");
  // Rows are named after their case, so a failure names the broken field.
  for (int i = 0; i < static_cast<int>(std::size(FindingCases)); ++i)
    QTest::newRow(FindingCases[i].Name) << i;
}

void TResultCommandsTest::findingGetsFocusStatusAndErrorDialog() {
  QFETCH(int, index);
  const TFindingCase& c = FindingCases[index];
  TFixture f;
  f.Load(TwoPorts);
  c.Setup(f.Session.Calculation);

  // CreatePdf validates first; once there is a finding it stops before writing or opening
  // anything.
  f.Commands.CreatePdf();

  // The page is left once before the validation runs.
  QCOMPARE(f.Host.PagesExited, 1);
  QCOMPARE(f.Host.Focused.size(), std::size_t{1});
  const TCalcFinding& finding = f.Host.Focused.front();
  QCOMPARE(finding.Place, c.Place);
  QCOMPARE(static_cast<int>(finding.Code), c.Code);
  QCOMPARE(finding.Port, c.Port);
  QCOMPARE(finding.Line, c.Line);
  QCOMPARE(finding.Field, c.Field);
  QCOMPARE(f.Host.Errors.size(), std::size_t{1});
  // The text is compared only when the case gives one; the count above is checked either way.
  if (c.Text != nullptr)
    QCOMPARE(f.Host.Errors.front(), std::string(c.Text));
  // The same text in the command's error dialog, and nothing made.
  QCOMPARE(f.Dialogs.Texts(), f.Host.Errors);
  QCOMPARE(f.Dialogs.Asked.front().Kind, TMessageKind::Error);
  QVERIFY(f.Opened.empty());
  QVERIFY(!QFile::exists(f.Temp.filePath("Result.PDF")));
  QVERIFY(!f.Session.Calculation.Voyage.AllDataValid);
}

void TResultCommandsTest::proRataOnTimeNeedsNonReversible() {
  TFixture f;
  f.Load(TwoPorts);
  // Pro rata on time with a reversible mode is refused even though the voyage-wide rates are set.
  f.Session.Settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
  f.Session.Calculation.Voyage.PortMode = TPortMode::AllReversible;
  f.Session.Calculation.Voyage.DemurrageRateAllPorts = 10000.0;
  f.Session.Calculation.Voyage.DespatchRateAllPorts = 5000.0;
  const std::string text =
      "Port calculation mode should be set to Non reversible when using Pro rata on time";

  // TryPrepareResult focuses the reversible button and shows the text once, both as a host error
  // and as a dialog.
  QVERIFY(!f.Commands.TryPrepareResult());
  QCOMPARE(f.Host.Focused.size(), std::size_t{1});
  QCOMPARE(f.Host.Focused.front().Field, TFindingField::ReversibleButton);
  QCOMPARE(f.Host.Errors, std::vector<std::string>{text});
  QCOMPARE(f.Dialogs.Texts(), std::vector<std::string>{text});
  std::string reason;
  // CanCalculate reports the same text through reason, even when it is told to skip the pro-rata
  // check.
  QVERIFY(!f.Commands.CanCalculate(TProRataCheck::Skip, reason));
  QCOMPARE(reason, text);
}

// Ignore carries on to a PDF that is opened, while Abort ends with "Invalid voyage data." and no
// file.
void TResultCommandsTest::despatchWarning_data() {
  QTest::addColumn<TDialogButton>("answer");
  QTest::addColumn<std::vector<std::string>>("texts");
  QTest::addColumn<bool>("opened");
  const std::string warning = "A despatch rate is specified but will be ignored because despatch "
                              "calculation is disabled. Check configuration.";
  QTest::newRow("ignored") << TDialogButton::Ignore << std::vector<std::string>{warning} << true;
  QTest::newRow("aborted") << TDialogButton::Abort
                           << std::vector<std::string>{warning, "Invalid voyage data."} << false;
}

void TResultCommandsTest::despatchWarning() {
  QFETCH(TDialogButton, answer);
  QFETCH(std::vector<std::string>, texts);
  QFETCH(bool, opened);
  TFixture f;
  f.Load(TwoPorts);
  TVoyageRec& voyage = f.Session.Calculation.Voyage;
  voyage.PortMode = TPortMode::AllReversible;
  voyage.DemurrageRateAllPorts = 10000.0;
  voyage.DespatchRateAllPorts = 5000.0;
  // A despatch rate with despatch disabled raises the warning that the scripted answer below
  // replies to.
  voyage.DespatchDisabled = true;
  f.Dialogs.Answer(answer);

  f.Commands.CreatePdf();

  QCOMPARE(f.Dialogs.Texts(), texts);
  // The warning offers exactly the Abort and Ignore buttons.
  QCOMPARE(f.Dialogs.Asked.front().Buttons, TDialogButtons::AbortIgnore);
  QCOMPARE(f.Host.Focused.size(), std::size_t{1});
  // The port details page gets focus whichever answer is given, and no host error is raised.
  QCOMPARE(f.Host.Focused.front().Field, TFindingField::PortDetailsPage);
  QVERIFY(f.Host.Errors.empty());
  QCOMPARE(f.Opened.size(), std::size_t{opened ? 1u : 0u});
  // Every scripted answer has been used, so the run asked no more and no fewer questions than
  // expected.
  QVERIFY(f.Dialogs.ScriptDone());
}

void TResultCommandsTest::longPortTimeIgnoredIsNotAskedAgain() {
  TFixture f;
  f.Load(TwoPorts);
  // A limit of one day is smaller than the loading port's time, so the long-port-time question is
  // asked.
  f.Session.Calculation.TemplateSettings.PortTimeLimitDays = 1;
  f.Dialogs.Answer(TDialogButton::Abort);
  // Abort leaves AcceptLong unset and ends with the invalid-data message, with focus on port 0.
  QVERIFY(!f.Commands.TryPrepareResult());
  QVERIFY(!f.Host.AcceptLong);
  QCOMPARE(f.Dialogs.Texts().back(), std::string("Invalid voyage data."));
  QCOMPARE(f.Host.Focused.back().Place, TFindingPlace::Port);
  QCOMPARE(f.Host.Focused.back().Port, 0);

  // Ignore sets AcceptLong, and the result becomes valid.
  f.Dialogs.Answer(TDialogButton::Ignore);
  QVERIFY(f.Commands.TryPrepareResult());
  QVERIFY(f.Host.AcceptLong);
  QVERIFY(f.Session.Calculation.Voyage.ResultValid);

  // Accepted for the rest of the run: no question the script would have to answer.
  const std::size_t asked = f.Dialogs.Asked.size();
  QVERIFY(f.Commands.TryPrepareResult());
  QCOMPARE(f.Dialogs.Asked.size(), asked);
}

void TResultCommandsTest::validCalculationClearsTheStatus() {
  TFixture f;
  f.Load(TwoPorts);
  // A valid calculation clears the status once, without any focus or question.
  QVERIFY(f.Commands.TryPrepareResult());
  QCOMPARE(f.Host.StatusCleared, 1);
  QVERIFY(f.Host.Focused.empty());
  QVERIFY(f.Dialogs.Asked.empty());

  // reason starts non-empty to show that a successful CanCalculate clears it.
  std::string reason = "unchanged";
  QVERIFY(f.Commands.CanCalculate(TProRataCheck::Check, reason));
  QCOMPARE(reason, std::string());
  // Emptying the until time of the second port's first line makes CanCalculate fail with the SoF
  // message, yet it moves no focus.
  f.Session.Calculation.Ports.GetItem(1).SoFCollection.GetItem(0).SetUntilTime(EmptyTime);
  QVERIFY(!f.Commands.CanCalculate(TProRataCheck::Check, reason));
  QCOMPARE(reason, std::string("Invalid SoF entry: ") +
                       std::string(SoFErrorMessage(TSoFError::sofrUntilTimeMissing)));
  QCOMPARE(f.Host.Focused.size(), std::size_t{0});
}

namespace {

/// A weekend entry at the loading port (Sunday 10 March 10:00, inside the SHEX window) and a
/// shifting on demurrage at the discharging port (Tuesday 19 March 06:00).
constexpr const char* WithNotices = R"(
  port "W" load 10000 at 1000/day dem 10000 des 5000 from 2024-03-09 08:00 to 2024-03-11 12:00 shex sat 12:00 mon 08:00
  sof 2024-03-10 10:00 full
  sof 2024-03-11 12:00 full
  port "S" disch 5000 at 5000/day dem 14400 des 7200 from 2024-03-18 00:00 to 2024-03-20 00:00
  sof 2024-03-19 00:00 full
  sof 2024-03-19 06:00 rain
  sof 2024-03-19 12:00 shifting
  sof 2024-03-20 00:00 full
)";

} // namespace

// Each notice answer is {OK, ticked}; the matching suppress setting is stored only when the notice
// is both ticked and confirmed.
void TResultCommandsTest::noticesBeforePreview_data() {
  QTest::addColumn<bool>("shexOk");
  QTest::addColumn<bool>("shexTicked");
  QTest::addColumn<bool>("shiftingTicked");
  QTest::addColumn<std::vector<std::string>>("shown");
  QTest::addColumn<bool>("suppressShex");
  QTest::addColumn<bool>("suppressShifting");
  // These strings are the log entries of the scripted result dialogs, and they are compared with
  // Results.Shown in order.
  const std::string shex = "shex 2024-03-10 00:00 | Full/Normal";
  const std::string shifting = "shifting 2024-03-19 06:00";
  QTest::newRow("both ticked") << true << true << true
                               << std::vector<std::string>{shex, shifting, "preview 2"} << true
                               << true;
  QTest::newRow("OK without ticks")
      << true << false << false << std::vector<std::string>{shex, shifting, "preview 2"} << false
      << false;
  // Cancel on the first notice skips the second, and the preview still opens.
  QTest::newRow("shex cancelled") << false << true << false
                                  << std::vector<std::string>{shex, "preview 2"} << false << false;
}

void TResultCommandsTest::noticesBeforePreview() {
  QFETCH(bool, shexOk);
  QFETCH(bool, shexTicked);
  QFETCH(bool, shiftingTicked);
  QFETCH(std::vector<std::string>, shown);
  QFETCH(bool, suppressShex);
  QFETCH(bool, suppressShifting);
  TFixture f;
  f.Load(WithNotices);
  f.Results.AnswerNotice({shexOk, shexTicked});
  // The second answer is scripted only when the first notice is confirmed, because a cancel skips
  // the shifting notice.
  if (shexOk)
    f.Results.AnswerNotice({true, shiftingTicked});

  f.Commands.Preview();

  // Notices go through the result dialogs, so no message dialog is used at all.
  QCOMPARE(f.Dialogs.Texts(), std::vector<std::string>());
  QCOMPARE(f.Results.Shown, shown);
  QCOMPARE(f.Session.Settings.SuppressShexMsg, suppressShex);
  QCOMPARE(f.Session.Settings.SuppressShiftingMsg, suppressShifting);
  QVERIFY(f.Results.ScriptDone());

  // A ticked notice stays hidden for the next command.
  f.Results.Shown.clear();
  // Only the notices that will appear again are scripted: in "both ticked" none, in "OK without
  // ticks" two, and in "shex cancelled" the shex notice (first branch) and then the shifting
  // notice (last branch), which now shows because shex is confirmed.
  if (!suppressShex)
    f.Results.AnswerNotice({true, false});
  if (shexOk && !suppressShifting)
    f.Results.AnswerNotice({true, false});
  if (!shexOk)
    f.Results.AnswerNotice({true, false});
  f.Commands.Preview();
  QCOMPARE(f.Results.Shown.back(), std::string("preview 2"));
  QVERIFY(f.Results.ScriptDone());
}

// The PDF and RTF exports show no notices, and each opens its file, which makes two.
void TResultCommandsTest::exportsShowNoNotices() {
  TFixture f;
  f.Load(WithNotices);
  f.Commands.CreatePdf();
  f.Commands.EditWithWord();
  QVERIFY(f.Results.Shown.empty());
  QCOMPARE(f.Opened.size(), std::size_t{2});
}

void TResultCommandsTest::shareChoice() {
  TFixture f;
  f.Load(TwoPorts);
  // One partner: no choice.
  f.Session.Calculation.ProRata.Add().ProRataRec = {"Shell", "", 20000.0};
  // With one partner the share is 0 without any dialog, so the preview logs only itself.
  QCOMPARE(f.Commands.ChooseProRataShare(), std::optional<int>(0));
  f.Commands.Preview();
  QCOMPARE(f.Results.Shown, std::vector<std::string>{"preview 2"});

  f.Session.Calculation.ProRata.GetItem(0).ProRataRec.Quantity = 15000.0;
  f.Session.Calculation.ProRata.Add().ProRataRec = {"BP", "", 5000.0};
  f.Session.Calculation.ProRata.Add(); // the empty last line offers nothing
  f.Results.Shown.clear();
  // A cancelled share dialog stops this preview, which then logs only the share entry.
  f.Results.AnswerShare(std::nullopt);
  f.Commands.Preview();
  // Choosing "all" lets this preview run.
  f.Results.AnswerShare(TProRataShare{true, -1});
  f.Commands.Preview();
  // The PDF offers only a selected share, and choosing partner 1 produces one opened file.
  f.Results.AnswerShare(TProRataShare{false, 1});
  f.Commands.CreatePdf();
  // "All" from a dialog that does not offer it chooses nothing.
  f.Results.AnswerShare(TProRataShare{true, -1});
  QCOMPARE(f.Commands.ChooseProRataShare(), std::optional<int>());
  f.Results.AnswerShare(TProRataShare{false, 1});
  QCOMPARE(f.Commands.ChooseProRataShare(), std::optional<int>(1));

  // The previews offer "all", while the PDF and the direct choices offer "selected"; the empty
  // last line does not appear among the partners.
  QCOMPARE(f.Results.Shown,
           (std::vector<std::string>{"share Shell,BP all", "share Shell,BP all", "preview 4",
                                     "share Shell,BP selected", "share Shell,BP selected",
                                     "share Shell,BP selected"}));
  QCOMPARE(f.Opened.size(), std::size_t{1});
  QVERIFY(f.Results.ScriptDone());
}

void TResultCommandsTest::printStampsAlsoWhenCancelled() {
  TFixture f;
  f.Load(TwoPorts);
  TStatusRec& status = f.Session.Calculation.Status;
  // A cancelled print dialog still stamps the date and time from the fixture's clock.
  f.Results.AnswerPrint(TPrintOutcome::Cancelled);
  f.Commands.Print();
  QCOMPARE(status.LastPrintDate, DateOf("2024-03-09"));
  QCOMPARE(static_cast<int>(status.LastPrintTime), 12 * 60);

  // A cancelled share choice is no visit of the print dialog.
  status.LastPrintDate = EmptyDay;
  f.Session.Calculation.ProRata.Add().ProRataRec = {"Shell", "", 15000.0};
  f.Session.Calculation.ProRata.Add().ProRataRec = {"BP", "", 5000.0};
  f.Results.AnswerShare(std::nullopt);
  f.Commands.Print();
  QCOMPARE(status.LastPrintDate, EmptyDay);
  // The first Print logs "print 2", and the second logs only the share dialog before it stops.
  QCOMPARE(f.Results.Shown, (std::vector<std::string>{"print 2", "share Shell,BP all"}));
  QVERIFY(f.Dialogs.Asked.empty());
}

void TResultCommandsTest::printerFailureIsShown() {
  TFixture f;
  f.Load(TwoPorts);
  // The scripted print failure text is shown unchanged as an error, and no print stamp is set.
  f.Results.PrintFailure = "The report could not be printed on Office.";
  f.Commands.Print();
  QCOMPARE(f.Dialogs.Texts(), std::vector<std::string>{f.Results.PrintFailure});
  QCOMPARE(f.Dialogs.Asked.front().Kind, TMessageKind::Error);
  QCOMPARE(f.Session.Calculation.Status.LastPrintDate, EmptyDay);
}

void TResultCommandsTest::noPrinterStopsPrinting() {
  TFixture f;
  f.Load(TwoPorts);
  // With no printer, Print and PrintSetup each show NoPrinterMessage before leaving the page or
  // opening any dialog.
  f.Results.Printers = 0;
  f.Commands.Print();
  f.Commands.PrintSetup();
  const std::string message(NoPrinterMessage);
  QCOMPARE(f.Dialogs.Texts(), (std::vector<std::string>{message, message}));
  QVERIFY(f.Results.Shown.empty());
  QCOMPARE(f.Host.PagesExited, 0);

  f.Results.Printers = 1;
  // With one printer, PrintSetup opens its dialog.
  f.Commands.PrintSetup();
  QCOMPARE(f.Results.Shown, std::vector<std::string>{"print setup"});
}

void TResultCommandsTest::previewNeedsNoPrinter() {
  TFixture f;
  f.Load(TwoPorts);
  // The preview is shown even without a printer, and it leaves the page once.
  f.Results.Printers = 0;
  f.Commands.Preview();
  QVERIFY(f.Dialogs.Asked.empty());
  QCOMPARE(f.Results.Shown.size(), std::size_t(1));
  QVERIFY(f.Results.Shown.front().starts_with("preview "));
  QCOMPARE(f.Host.PagesExited, 1);
}

void TResultCommandsTest::pdfIsWrittenAndOpened() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    QSKIP("pdftotext is not installed");
  TFixture f;
  f.Load(TwoPorts);
  f.Session.Calculation.Voyage.VesselName = "Nordic Star";
  // An older file at the same path must be replaced by the new report.
  const std::string path = f.TempFile("Result.PDF");
  QFile old(QString::fromStdString(path));
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write("an older result");
  old.close();

  f.Commands.CreatePdf();

  QCOMPARE(f.Opened, std::vector<std::string>{path});
  QVERIFY(f.Dialogs.Asked.empty());
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  QVERIFY(pdftotext.waitForFinished());
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // pdftotext reads back the PDF that was written, showing that it holds the vessel and both port
  // names.
  QVERIFY2(text.contains("Nordic Star"), qPrintable(text));
  QVERIFY2(text.contains("Rouen") && text.contains("Antwerp"), qPrintable(text));
}

void TResultCommandsTest::pdfThatCannotBeOpenedIsReported() {
  TFixture f;
  f.Load(TwoPorts);
  f.OpenSucceeds = false;
  // The PDF is still written when opening it fails, and the message names its path.
  f.Commands.CreatePdf();
  const std::string path = f.TempFile("Result.PDF");
  QVERIFY(QFile::exists(QString::fromStdString(path)));
  QCOMPARE(
      f.Dialogs.Texts(),
      std::vector<std::string>{
          "Report module cannot open. Please check that you have a PDF reader installed. " + path});
}

void TResultCommandsTest::temporaryFileThatCannotBeReplaced() {
  TFixture f;
  f.Load(TwoPorts);
  // A folder of that name cannot be removed like a file, whatever the user's rights.
  QVERIFY(QDir(f.Temp.path()).mkpath("Result.PDF/inside"));
  // Removing the old file fails, so an error names the path and nothing is opened.
  f.Commands.CreatePdf();
  QCOMPARE(f.Dialogs.Texts(),
           std::vector<std::string>{"Unable to overwrite existing temporary file: " +
                                    f.TempFile("Result.PDF")});
  QVERIFY(f.Opened.empty());
}

void TResultCommandsTest::wordExportWritesRtf() {
  TFixture f;
  f.Load(TwoPorts);
  f.OpenSucceeds = false; // only a beep
  f.Commands.EditWithWord();
  const std::string path = f.TempFile("Result.RTF");
  QCOMPARE(f.Opened, std::vector<std::string>{path});
  QVERIFY(f.Dialogs.Asked.empty());
  QFile rtf(QString::fromStdString(path));
  QVERIFY(rtf.open(QIODevice::ReadOnly));
  // An RTF file begins with the {\rtf1 signature.
  QVERIFY(rtf.readAll().startsWith("{\\rtf1"));
}

void TResultCommandsTest::previewOfExampleHasThePagesOfTheCliReport_data() {
  QTest::addColumn<QString>("example");
  // These are the same three examples that the regression tests use.
  for (const char* name :
       {"drybulk-nonreversible", "reversible-all-time-saved", "tanker-prorata-tiered"})
    QTest::newRow(name) << QString(name);
}

// The preview's page count must equal that of the PDF the command-line tool makes from the same
// file.
void TResultCommandsTest::previewOfExampleHasThePagesOfTheCliReport() {
  QFETCH(QString, example);
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
    QSKIP("pdfinfo is not installed");
  TFixture f;
  // A copy of its own: the file layer locks what it opens, and other tests open the examples.
  const QString file = f.Temp.filePath(example + ".ZQL");
  QVERIFY(QFile::copy(QStringLiteral(LAYTIME_EXAMPLES_DIR "/") + example + ".ZQL", file));
  QVERIFY(f.Session.OpenCommandLineFile(file.toStdString()));
  int previewPages = -1;
  // The hook builds the same preview dialog the application uses, with a fresh printer;
  // previewPages stays -1 if the window is never exposed, and the final comparison then fails.
  f.Results.PreviewHook = [&previewPages](const TReportDocument& doc) {
    QPrinter printer(QPrinter::HighResolution);
    const auto dialog = ReportPreviewDialog(doc, printer, nullptr);
    dialog->show();
    if (QTest::qWaitForWindowExposed(dialog.get()))
      previewPages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
  };
  // Both notices are suppressed so that the preview asks nothing the script does not answer.
  f.Session.Settings.SuppressShexMsg = true;
  f.Session.Settings.SuppressShiftingMsg = true;
  // The first partner's share, as the command-line tool reports by default.
  if (f.Session.Calculation.ProRata.Count() > 1)
    f.Results.AnswerShare(TProRataShare{false, 0});
  // ScriptDone confirms that the share answer was used only when one was scripted.
  f.Commands.Preview();
  QVERIFY(f.Results.ScriptDone());

  const QString pdf = f.Temp.filePath("cli.pdf");
  QProcess cli;
  // LAYTIME_CLI is the command-line tool, run on the same copy and writing its PDF into Temp.
  cli.start(LAYTIME_CLI, {"report", file, "--pdf", pdf, "--defaults", "--quiet"});
  QVERIFY(cli.waitForFinished());
  QCOMPARE(cli.exitCode(), 0);
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {pdf});
  QVERIFY(pdfinfo.waitForFinished());
  // The page count is taken from pdfinfo's "Pages:" line.
  const QRegularExpressionMatch pages =
      QRegularExpression("Pages:\\s+(\\d+)").match(pdfinfo.readAllStandardOutput());
  QVERIFY(pages.hasMatch());
  QCOMPARE(previewPages, pages.captured(1).toInt());
}

} // namespace laytime::test

// QTEST_MAIN creates the application object and runs the slots, and the moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(laytime::test::TResultCommandsTest)
#include "TResultCommandsTest.moc"
