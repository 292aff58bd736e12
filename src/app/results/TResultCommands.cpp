/*
 * Carries out the result commands: preview, print, print setup, PDF and RTF. Each runs inside Run,
 * which turns any ELaytimeError into an error dialog. PrepareResult stores the page, validates
 * through CheckAllData and FocusAndReport, then calculates, keeping the result's notices in
 * FNotices for ShowNotices. ChooseShare picks the pro-rata share, BuildReport lays out the report
 * through FReport, and the report goes to the dialogs or to a PDF or RTF file that is then opened.
 */
#include "app/results/TResultCommands.h"

#include "app/results/EPrepareResultException.h"
#include "app/session/TAppSession.h"
#include "calc/CalculateVoyage.h"
#include "core/DateText.h"
#include "core/DayTime.h"
#include "core/EnumNames.h"
#include "core/Environment.h"
#include "core/TimeText.h"
#include "files/HostFiles.h"
#include "files/TemporaryResultFile.h"
#include "model/TPortError.h"
#include "model/TProRataError.h"
#include "model/TSoFError.h"

#include <QApplication>
#include <QString>
#include <QUrl>

#include <utility>

namespace laytime {

namespace {

// Texts of the commands' error dialogs; the PDF text ends with a space so that the path can follow
// it.
constexpr const char* InvalidVoyageData = "Invalid voyage data.";
constexpr const char* InvalidCalculation = "Invalid timesheet calculation.";
constexpr const char* RtfNotCreated = "Report module cannot create mail attachment file.";
constexpr const char* PdfNotOpened =
    "Report module cannot open. Please check that you have a PDF reader installed. ";

/// The text the full validation shows: the finding's own text, without the place that the
/// quiet validation puts before statement-of-facts and pro-rata findings.
std::string FindingText(const TCalcFinding& finding) {
  // Statement-of-facts and pro-rata findings carry a code, from which the message is made again;
  // findings of other places keep their Message.
  switch (finding.Place) {
  case TFindingPlace::StatementOfFacts:
    return std::string(SoFErrorMessage(static_cast<TSoFError>(finding.Code)));
  case TFindingPlace::ProRata:
    return std::string(ProRataErrorMessage(static_cast<TProRataError>(finding.Code)));
  case TFindingPlace::None:
  case TFindingPlace::Voyage:
  case TFindingPlace::Port:
    break;
  }
  return finding.Message;
}

bool IsLongPortTime(const TCalcFinding& finding) {
  // The long-port-time warning is the one finding whose answer is kept in the host's flag.
  return finding.Place == TFindingPlace::Port &&
         finding.Code == static_cast<std::uint8_t>(TPortError::prPortTimeTooLong);
}

/// The partner lines a share can be chosen from: all but an empty last line.
std::vector<std::string> PartnerNames(const TProRataCollection& partners) {
  // Example: three lines with an empty last line give two names; one empty line gives none.
  int count = partners.Count();
  if (count > 0 && partners.IsEmptyRec(count - 1))
    --count;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    names.push_back(partners.GetItem(i).PartnerName());
  return names;
}

/// Pro rata on time shares each port's own time, which the reversible and averaged modes do not
/// keep apart: the quiet validation refuses such a calculation, and so does the full one, so
/// that no result is printed that the live figures would not show.
bool IsProRataOnTimeOutsideNonReversible(const TCalculation& calculation) {
  return calculation.ProgramSettings().ProRataCalculation ==
             TProRataCalcMethod::prcOnTimeForTankers &&
         calculation.Voyage.PortMode != TPortMode::NonReversible;
}

TCalcFinding ProRataOnTimeFinding() {
  // The finding points at the reversible button, so that focusing it leads the user to the port
  // mode.
  TCalcFinding finding;
  finding.Place = TFindingPlace::Voyage;
  finding.Code = static_cast<std::uint8_t>(TVoyageError::veProRataOnTimeNeedsNonReversible);
  finding.Message = VoyageErrorMessage(TVoyageError::veProRataOnTimeNeedsNonReversible);
  finding.Field = TFindingField::ReversibleButton;
  return finding;
}

} // namespace

// Now starts as HostNow; the print stamp reads the time through it.
TResultCommands::TResultCommands(TAppSession& session, IResultHost& host, IResultDialogs& dialogs,
                                 TOpenUrl openUrl)
    : Now(HostNow), FSession(session), FHost(host), FDialogs(dialogs),
      FOpenUrl(std::move(openUrl)) {}

void TResultCommands::FocusAndReport(const TCalcFinding& finding) {
  TVoyageRec& voyage = FSession.Calculation.Voyage;
  const std::string text = FindingText(finding);
  FHost.FocusFinding(finding);
  // An error shows in the status bar, marks the data invalid and throws, which ends CheckAllData
  // and the command.
  if (!finding.Warning) {
    FHost.DispErrMsg(text);
    voyage.AllDataValid = false;
    throw EPrepareResultException(text);
  }
  const bool ignored = FSession.Dialogs().AskAbortIgnore(text) == TAbortIgnore::Ignore;
  // Ignore gives true and Abort false; each warning asked sets the flag anew.
  voyage.AllDataValid = ignored;
  // Ignoring the long-port-time warning sets the host flag, so later checks accept long port
  // times; Abort clears it again.
  if (IsLongPortTime(finding))
    FHost.SetAcceptLongPortTime(ignored);
}

void TResultCommands::CheckAllData() {
  TCalculation& calculation = FSession.Calculation;
  // Starts valid; only FocusAndReport lowers it.
  calculation.Voyage.AllDataValid = true;

  // Only the first finding of each step is handled: after an ignored warning the step does
  // not look further.
  const TCalcFinding voyage = VoyageFinding(calculation);
  if (!voyage.Valid()) {
    FocusAndReport(voyage);
  } else if (IsProRataOnTimeOutsideNonReversible(calculation)) {
    FocusAndReport(ProRataOnTimeFinding());
  } else {
    const TLongPortTime longPortTime =
        FHost.AcceptLongPortTime() ? TLongPortTime::Accept : TLongPortTime::Warn;
    const TCalcFinding port = PortFinding(calculation, longPortTime);
    if (!port.Valid())
      FocusAndReport(port);
  }
  // After Abort nothing more is asked: the result is refused in any case.
  if (!calculation.Voyage.AllDataValid)
    return;
  if (const TCalcFinding sof = SoFFinding(calculation); !sof.Valid())
    FocusAndReport(sof);
  if (const TCalcFinding proRata = ProRataFinding(calculation); !proRata.Valid())
    FocusAndReport(proRata);
  // The status panel is cleared only when the data is still valid; after an Abort it keeps its
  // text.
  if (calculation.Voyage.AllDataValid)
    FHost.ClearStatus();
}

bool TResultCommands::CanCalculate(TProRataCheck proRata, std::string& errMsgTxt) {
  const TCalcFinding finding = laytime::CanCalculate(FSession.Calculation, proRata);
  // errMsgTxt is overwritten in every case; nothing is shown or focused here.
  errMsgTxt = finding.Message;
  return finding.Valid();
}

void TResultCommands::PrepareResult() {
  // The page is stored first, committing a cell being edited, so validation and calculation see
  // the latest input.
  FHost.ExitActivePage();
  CheckAllData();
  TCalculation& calculation = FSession.Calculation;
  if (!calculation.Voyage.AllDataValid)
    throw EPrepareResultException(InvalidVoyageData);
  // Cleared so that a failed calculation leaves no notices of an earlier one behind.
  FNotices = {};
  try {
    TVoyageCalcResult result = CalculateVoyage(calculation);
    // A calculation that returns without a result ends in the same exception as one that throws.
    if (result.ResultProduced) {
      FNotices = result.Notices;
      return;
    }
  } catch (const ELaytimeError&) {
    // An input the validation let pass but the calculation cannot use: the result is refused
    // like any other failed calculation.
    calculation.Voyage.ResultValid = false;
  }
  throw EPrepareResultException(InvalidCalculation);
}

bool TResultCommands::TryPrepareResult() {
  try {
    // For callers outside Run: only EPrepareResultException is caught here, shown as an error
    // dialog and turned into false.
    PrepareResult();
    return true;
  } catch (const EPrepareResultException& error) {
    FSession.Dialogs().ShowError(error.what());
    return false;
  }
}

template <class Command> void TResultCommands::Run(const Command& command) {
  try {
    command();
  } catch (const ELaytimeError& error) {
    // EPrepareResultException, and the report's own failures (a figure without text form, a
    // file or printer that failed): never a silent end of the command.
    FSession.Dialogs().ShowError(error.what());
  }
}

bool TResultCommands::PrinterReady() {
  // The callback shows the check's message as an error dialog; false stops the command.
  return CheckPrinter(FDialogs, [this](std::string_view message) {
    FSession.Dialogs().ShowError(std::string(message));
  });
}

void TResultCommands::ShowNotices() {
  TProgramSettings& settings = FSession.Settings;
  const TFormatContext format = FSession.Format();
  // Both notices show their moment as date text, a space and time text.
  const auto moment = [&format](TDayNumber day, TMinuteOfDay minute) {
    return ZQDateToStr(day, false, format) + " " + ZQTimeToStr(minute);
  };

  bool shexCancelled = false;
  const TWeekendEntryNotice& weekend = FNotices.WeekendEntry;
  if (weekend.IsSet() && !settings.SuppressShexMsg) {
    const TNoticeAnswer answer = FDialogs.ShexWarning(moment(weekend.Day, weekend.Time),
                                                      std::string(FactCodeName(weekend.Condition)));
    shexCancelled = !answer.Ok;
    // The tick box is stored only after OK.
    if (answer.Ok)
      settings.SuppressShexMsg = answer.DoNotShowAgain;
  }
  const TShiftingNotice& shifting = FNotices.Shifting;
  // A cancelled weekend notice skips the shifting notice; cancelling either notice does not stop
  // the command.
  if (shexCancelled || !shifting.IsSet() || settings.SuppressShiftingMsg)
    return;
  const TNoticeAnswer answer = FDialogs.ShiftingWarning(moment(shifting.Day, shifting.Time));
  if (answer.Ok)
    settings.SuppressShiftingMsg = answer.DoNotShowAgain;
}

std::optional<TProRataShare> TResultCommands::ChooseShare(TShareOffer offer) {
  const std::vector<std::string> names = PartnerNames(FSession.Calculation.ProRata);
  // With at most one partner no dialog is shown and the default share is used: AllSelected false,
  // index 0.
  if (names.size() <= 1)
    return TProRataShare{};
  std::optional<TProRataShare> share = FDialogs.SelectProRata(names, offer);
  if (!share)
    return std::nullopt;
  // The answer is checked against the list, since the dialog can end with an index outside it or
  // "All" where it was not offered.
  const bool partnerChosen =
      share->SelectedProRata >= 0 && share->SelectedProRata < static_cast<int>(names.size());
  const bool allChosen = share->AllSelected && offer == TShareOffer::AllOrSelected;
  // Example: "All" with index −1 in a preview becomes AllSelected true with index 0; the same
  // answer for an export ends the command.
  if (!partnerChosen && !allChosen)
    return std::nullopt;
  if (!partnerChosen)
    share->SelectedProRata = 0;
  share->AllSelected = allChosen;
  return share;
}

std::optional<int> TResultCommands::ChooseProRataShare() {
  // Only one partner can be chosen; with at most one partner the index is 0 without asking, and
  // cancelling gives nothing.
  const std::optional<TProRataShare> share = ChooseShare(TShareOffer::SelectedOnly);
  if (!share)
    return std::nullopt;
  return share->SelectedProRata;
}

TReportDocument TResultCommands::BuildReport(const TProRataShare& share) {
  const TCalculation& calculation = FSession.Calculation;
  // The template's picture was loaded with its file; without a name the built-in logo.
  const TTemplateSettings& settings = calculation.TemplateSettings;
  FReport.Report.LoadHeaderFromTemplate(
      settings, settings.LogoFileName.empty() ? nullptr : FReport.Report.Logo);
  // FReport is kept between builds; the header and share set here replace those of the report
  // before.
  FReport.Report.PrintAllProRata = share.AllSelected;
  FReport.Report.ProRataIndex = share.SelectedProRata;
  return FReport.Build(calculation, FSession.Format(), FSession.Files.CalcDisplayName());
}

void TResultCommands::ExportResultPdf(const std::string& path, int proRataIndex) {
  // Builds the share of the given index and skips validation, notices and the share dialog.
  const TReportDocument doc = BuildReport({false, proRataIndex});
  WriteReportPdf(doc, QString::fromStdString(path));
}

std::string TResultCommands::ResultFile(const char* extension) const {
  try {
    return TemporaryResultFile(TempFolder(), FSession.Files.CalcDisplayName(), "Result", extension);
  } catch (const ETemporaryFileInUse& error) {
    // A result file still in use becomes the command's error with the original text.
    throw EPrepareResultException(error.what());
  }
}

void TResultCommands::Preview() {
  // No printer check: desktops without an installed printer are common here, and the preview
  // renders without one.
  Run([this] {
    // Validation and calculation come first, since the notices come from this calculation's
    // result.
    PrepareResult();
    ShowNotices();
    const std::optional<TProRataShare> share = ChooseShare(TShareOffer::AllOrSelected);
    if (!share)
      return;
    FDialogs.Preview(BuildReport(*share));
  });
}

void TResultCommands::Print() {
  Run([this] {
    // The printer is checked before the result is prepared, so no validation dialogs appear when
    // nothing can be printed.
    if (!PrinterReady())
      return;
    PrepareResult();
    ShowNotices();
    const std::optional<TProRataShare> share = ChooseShare(TShareOffer::AllOrSelected);
    if (!share)
      return;
    // When the printer cannot be started Print throws, so no stamp is written.
    FDialogs.Print(BuildReport(*share));
    // The stamp records the visit of the print dialog, also when it was cancelled.
    const TDayTime moment = DateTimeToDayTime(Now());
    FSession.Calculation.Status.LastPrintDate = moment.Day;
    FSession.Calculation.Status.LastPrintTime = moment.Minute;
  });
}

void TResultCommands::PrintSetup() {
  Run([this] {
    if (PrinterReady())
      FDialogs.PrintSetup();
  });
}

void TResultCommands::CreatePdf() {
  Run([this] {
    PrepareResult();
    const std::optional<TProRataShare> share = ChooseShare(TShareOffer::SelectedOnly);
    if (!share)
      return;
    // Any error of the writer becomes the command's error with the writer's own text; a file still
    // missing afterwards is reported with its path.
    const std::string path = ResultFile("PDF");
    try {
      WriteReportPdf(BuildReport(*share), QString::fromStdString(path));
    } catch (const EReportOutputError& error) {
      throw EPrepareResultException(error.what());
    }
    if (!FileExists(path))
      throw EPrepareResultException("Report module cannot create " + path);
    // A file that cannot be opened is reported, but the file stays and the command does not throw.
    if (!FOpenUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
      FSession.Dialogs().ShowError(PdfNotOpened + path);
  });
}

void TResultCommands::EditWithWord() {
  Run([this] {
    PrepareResult();
    const std::optional<TProRataShare> share = ChooseShare(TShareOffer::SelectedOnly);
    if (!share)
      return;
    const std::string path = ResultFile("RTF");
    try {
      WriteReportRtf(BuildReport(*share), QString::fromStdString(path));
    } catch (const EReportOutputError&) {
      // Unlike the PDF, every RTF failure shows the same fixed text.
      throw EPrepareResultException(RtfNotCreated);
    }
    if (!FileExists(path))
      throw EPrepareResultException(RtfNotCreated);
    // When no program opens the RTF file, a beep is the only sign.
    if (!FOpenUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
      QApplication::beep();
  });
}

bool TResultCommands::WordExportVisible() const {
  // The word-processor command is offered only when the session allows it.
  return FSession.OfferWordProcessorEdit;
}

} // namespace laytime
