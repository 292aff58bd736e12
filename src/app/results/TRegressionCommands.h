// The commands of the "TEST" menu: recalculate many calculation files and compare their net
// results with a list made by an earlier version of the program.
#pragma once

#include "app/results/IResultHost.h"
#include "app/results/TResultCommands.h"
#include "app/session/ResultList.h"

#include <string>

namespace laytime {

class TAppSession;

/// The caption of the main window in test mode, which also shows the "TEST" menu.
inline constexpr const char* TestModeCaption = "*** TEST MODE ENABLED ***";
/// The key combination that switches test mode on (QKeySequence's portable text).
inline constexpr const char* TestModeShortcut = "Ctrl+Alt+Shift+T";

/// Each command first stores the active page and asks the save question, and stops when the
/// calculation is still modified afterwards. The files are loaded into the open calculation one
/// after the other, which is left unnamed with port 0 current; the recent-file list is not
/// touched. Messages go through the session's dialogs, which also show the progress.
class TRegressionCommands {
public:
  TRegressionCommands(TAppSession& session, IResultHost& host, TOpenUrl openUrl);

  /// The net result of one file (despatch less demurrage net of commission), or the reason
  /// why there is none: "File not found: {file}", the loader's text, "{finding}: {file}" or
  /// "Unable to calculate: {file}".
  TNetResult LoadCalcLay(const std::string& path);

  /// "Create Result List": "ResultList Lay {version}.TXT" in the data folder for its .ZQL files.
  void CreateResultList();
  /// "Compare Result List": a list chosen in the data folder, compared into "LAY7OK.TXT" and
  /// "LAY7ERROR.TXT" there, which are opened afterwards.
  void CompareResultList();
  /// "Process V6.x file list": "TESTLIST.TXT" of the version-6 data folder, compared into the
  /// OK and error files of that folder, which are opened afterwards.
  void ProcessV6FileList();

private:
  bool MayReplaceCalculation();
  void Compare(const std::string& listPath, const std::string& folder, TResultListStyle style);

  TAppSession& FSession;
  IResultHost& FHost;
  TOpenUrl FOpenUrl;
};

} // namespace laytime
