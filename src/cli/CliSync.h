// `laytime-cli sync`: the full synchronisation of a data folder with the analytics portal,
// headless, with the library code of the app's synchronisation dialog.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace laytime::cli {

/// The exit status of a synchronisation.
enum class TSyncExitCode : int {
  /// Every upload the comparison asked for succeeded.
  Done = 0,
  /// A file failed: it could not be read, or the portal refused its upload (the run stops there).
  FileFailed = 1,
  /// A command line the tool cannot follow.
  Usage = 2,
  /// The portal refused the token or the list, could not be reached or did not answer in time,
  /// no token was at hand, or the data folder or token file could not be read.
  PortalFailed = 3,
};

/// The arguments of `sync` when the command is "sync" (its first word that is neither an option
/// nor an option's value), without that word; nothing for any other command.
std::optional<std::vector<std::string>>
SyncCommandArguments(const std::vector<std::string>& arguments);

/// Runs `sync` with the arguments after the word "sync". A line per file and a summary go to
/// `out`; the steps, messages and usage texts to `err`. The token is taken from the settings
/// ("SyncToken" decoded with "SecurityString") or from --token-file, never from the command
/// line, and is never written anywhere.
int RunSyncCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

/// The lines of the usage text that describe `sync`.
std::string SyncUsageText();

} // namespace laytime::cli
