// The program's start-up after its windows exist, and its end: folders, first start, sample
// and default templates, the command line, the settings written back and the temporary files
// removed.
#pragma once

#include "core/ZQTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace laytime {

class TAppSession;
class TInitSettingsDlg;
class TSettingsStore;

/// What the start-up takes from the host.
struct TStartupEnvironment {
  /// The folder of the program; its subfolder "Template" holds the sample templates.
  std::string ProgramFolder;
  /// The profile naming the version-6 installation (HostWinIniPath); empty when there is none.
  std::string WinIniPath;
  /// The folder the first-start dialog proposes (ProposedDataFolder).
  std::string ProposedDataFolder;
  TDayNumber Today = 0;
  /// The command line after the program's name.
  std::vector<std::string> Arguments;
};

enum class TStartupOutcome {
  Run,
  /// The user cancelled the first-start dialog: the program ends.
  Cancelled,
  /// A folder could not be created: the program ends after saying so.
  FolderFailed,
};

/// The file the command line names: the first argument, trimmed; when no such file exists and
/// a second argument is given, the second argument (trimmed) in the folder the first names.
/// Nothing without arguments.
std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments);

/// The start-up, in order: the recent files are cleared; the settings are read again from
/// `store`, and the version-6 folders looked up when none is set; at the first start the
/// dialog asks for the date format, the data folder and the kind of cargo, and the data,
/// template, export and import folders are created; the sample templates are copied into the
/// template folder without replacing any; the default template is loaded (or the user told
/// that it is missing); the last-save moment is emptied; and a file named on the command line
/// is opened.
TStartupOutcome InitProgram(TAppSession& session, TSettingsStore& store,
                            TInitSettingsDlg& initialSettings,
                            const TStartupEnvironment& environment);

/// The program's end: the settings are written to `store` (a failure is shown) and every file
/// on the list of temporary files is removed.
void EndProgram(TAppSession& session, TSettingsStore& store);

/// The message shown when the default template is missing from the template folder.
std::string DefaultTemplateMissingMessage(const std::string& templateName,
                                          const std::string& templateFolder);

} // namespace laytime
