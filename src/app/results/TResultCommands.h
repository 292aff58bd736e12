// The validation that guards every result and the commands of the "&Result" menu, the printing
// items of the "&File" menu and the result buttons of the toolbar.
#pragma once

#include "app/results/IResultDialogs.h"
#include "app/results/IResultHost.h"
#include "calc/CanCalculate.h"
#include "calc/TCalcNotices.h"
#include "report/qt/ReportOutput.h"

#include <functional>
#include <optional>
#include <string>

class QUrl;

namespace laytime {

class TAppSession;

/// Opens a file with the desktop's handler for its type (QDesktopServices::openUrl); false when
/// none took it.
using TOpenUrl = std::function<bool(const QUrl& url)>;

class TResultCommands {
public:
  TResultCommands(TAppSession& session, IResultHost& host, IResultDialogs& dialogs,
                  TOpenUrl openUrl);

  /// The full validation, in order: the voyage check, pro rata on time outside the
  /// non-reversible mode, the ports (skipped after a finding of the voyage), each port's
  /// statement of facts and the pro-rata lines, the last two only while nothing was refused.
  /// Each finding moves the focus to its field; an error goes to the status bar and raises
  /// EPrepareResultException with its text, a warning asks Abort or Ignore and Abort leaves
  /// the voyage's AllDataValid false. The caller has stored the active page.
  void CheckAllData();

  /// The quiet validation (no dialogs, no focus or status change); true when nothing was
  /// found, else `errMsgTxt` holds the reason. Long port times are accepted. The caller has
  /// stored the pages it wants validated.
  bool CanCalculate(TProRataCheck proRata, std::string& errMsgTxt);

  /// Stores the active page, validates everything (CheckAllData) and calculates. Returns only
  /// with a valid result; otherwise raises EPrepareResultException: the finding's text,
  /// "Invalid voyage data." after Abort, or "Invalid timesheet calculation.".
  void PrepareResult();
  /// PrepareResult for Save and the mail commands: false after its text was shown in an error
  /// dialog.
  bool TryPrepareResult();

  /// The share of an exported report ("All" not offered): the partner's index, 0 without
  /// asking when there is at most one partner, nothing when the user cancelled.
  std::optional<int> ChooseProRataShare();
  /// The result report of the calculation as it stands (prepared by PrepareResult) for a share;
  /// the preview and the printer draw it. Throws ELaytimeError for a figure without text form.
  TReportDocument BuildReport(const TProRataShare& share);
  /// Writes the report of the share `proRataIndex` as a PDF file; throws ELaytimeError when it
  /// cannot be written.
  void ExportResultPdf(const std::string& path, int proRataIndex);

  // The result commands. Each shows its failures in an error dialog and never throws.

  /// "&View results": result, notices, share, preview; no printer is needed.
  void Preview();
  /// "&Print results" and "&Print": printer check, result, notices, share, print dialog and
  /// printing; the last-print stamp is set also when the print dialog was cancelled.
  void Print();
  /// "Prin&t Setup...": printer check and the print dialog; nothing is printed.
  void PrintSetup();
  /// "Create PDF &Output": the report as PDF in the temporary folder, opened.
  void CreatePdf();
  /// "Edit results with MS-&Word": the report as RTF in the temporary folder, opened.
  void EditWithWord();
  /// Whether the window shows "Edit results with MS-&Word".
  bool WordExportVisible() const;

  /// The report object every run builds; its logo is the template's picture (set when a file
  /// naming one is read, or by the configuration).
  TResultReport& Report() { return FReport.Report; }

  /// The current local moment of the last-print stamp (days since 30 December 1899).
  std::function<double()> Now;

private:
  template <class Command> void Run(const Command& command);
  bool PrinterReady();
  void FocusAndReport(const TCalcFinding& finding);
  void ShowNotices();
  std::optional<TProRataShare> ChooseShare(TShareOffer offer);
  std::string ResultFile(const char* extension) const;

  TAppSession& FSession;
  IResultHost& FHost;
  IResultDialogs& FDialogs;
  TOpenUrl FOpenUrl;
  TQtResultReport FReport;
  TCalcNotices FNotices;
};

} // namespace laytime
