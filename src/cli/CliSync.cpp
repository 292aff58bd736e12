/*
 * Runs the `sync` command headless. SyncCommandArguments finds the word "sync" and returns the
 * other arguments. RunSyncCommand parses them into TSyncOptions and either prints the help or
 * calls Synchronize, turning any EUsageError into exit status 2 with the usage text. Synchronize
 * builds the settings, resolves the portal address and the token, makes sure a QCoreApplication
 * exists, and runs TDataFolderSync with a TCliSyncView. The view prints a line per reported file,
 * counts the outcomes and notes whether upload progress was seen; that note chooses between exit
 * statuses 1 and 3 when the run throws.
 */
#include "cli/CliSync.h"

#include "app/logic/TEncryption.h"
#include "cli/CliSettings.h"
#include "core/TextUtil.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "sync/PortalAddresses.h"
#include "sync/SyncErrors.h"
#include "sync/SyncToken.h"
#include "sync/TDataFolderSync.h"

#include <QCoreApplication>

#include <charconv>
#include <memory>
#include <optional>

namespace laytime::cli {

namespace {

/// A token file holds one token; anything longer is not one.
constexpr std::size_t MaxTokenFileSize = 64 * 1024;
// The --timeout parser accepts only whole seconds in 1..MaxTimeoutSeconds.
constexpr int MaxTimeoutSeconds = 600;

// Options left empty fall back elsewhere in Synchronize: no Portal means the settings' address, no
// TokenFile means the settings' token, and no TimeoutSeconds leaves the sync's own timeout. Each
// --set is appended in command-line order, duplicates included.
struct TSyncOptions {
  std::string DataFolder;
  std::optional<std::string> Portal;
  std::optional<std::string> TokenFile;
  std::optional<int> TimeoutSeconds;
  std::vector<std::pair<std::string, std::string>> Settings;
  bool Defaults = false;
  bool Quiet = false;
  bool Help = false;
};

TSyncOptions ParseSyncArguments(const std::vector<std::string>& arguments) {
  TSyncOptions options;
  std::vector<std::string> positional;
  // Consumes the next argument as the option's value and moves i past it, so the value is never
  // seen as a positional word; "--portal" as the last argument throws.
  auto value = [&](std::size_t& i, const std::string& option) -> std::string {
    if (i + 1 >= arguments.size())
      throw EUsageError("the option " + option + " needs a value");
    return arguments[++i];
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h") {
      options.Help = true;
    } else if (a == "--portal") {
      options.Portal = value(i, a);
    } else if (a == "--token-file") {
      options.TokenFile = value(i, a);
    } else if (a == "--token" || a.rfind("--token=", 0) == 0) {
      throw EUsageError("the token is read from the settings or from --token-file, never from "
                        "the command line");
    } else if (a == "--timeout") {
      const std::string text = value(i, a);
      int seconds = 0;
      // from_chars takes no leading spaces or '+'. The end check refuses trailing text such as
      // "30s", the range check refuses "0" and "601", and an int overflow sets ec.
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      if (ec != std::errc() || end != text.data() + text.size() || seconds < 1 ||
          seconds > MaxTimeoutSeconds)
        throw EUsageError("--timeout expects whole seconds of 1.." +
                          std::to_string(MaxTimeoutSeconds) + ", not \"" + text + "\"");
      options.TimeoutSeconds = seconds;
    } else if (a == "--set") {
      const std::string setting = value(i, a);
      const std::size_t equals = setting.find('=');
      // A missing '=' or an empty name ("=x") is refused; "NAME=" is kept with an empty value.
      if (equals == std::string::npos || equals == 0)
        throw EUsageError("--set expects NAME=VALUE, not \"" + setting + "\"");
      options.Settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else if (a == "--defaults") {
      options.Defaults = true;
    } else if (a == "--quiet") {
      options.Quiet = true;
    } else if (a.size() > 1 && a[0] == '-') {
      throw EUsageError("the option " + a + " does not belong to sync");
    } else {
      positional.push_back(a);
    }
  }
  // Help returns before the folder check, so `sync --help` needs no folder.
  if (options.Help)
    return options;
  // No folder or two folders are both usage errors.
  if (positional.size() != 1)
    throw EUsageError("sync expects exactly one data folder");
  options.DataFolder = positional[0];
  return options;
}

std::string ReadTokenFile(const std::string& path) {
  try {
    THostFile file = THostFile::Open(path, TFileAccess::ReadShared);
    // Asking for one byte more than the limit tells a file of exactly 64 KiB (accepted) from a
    // larger one (refused) without reading all of it.
    const std::vector<std::uint8_t> bytes = file.ReadAll(MaxTokenFileSize + 1);
    if (bytes.size() > MaxTokenFileSize)
      throw EFileError("the token file " + path + " is too large to hold a token");
    // Surrounding whitespace such as a final newline is trimmed; an empty or blank file gives an
    // empty string.
    return std::string(Trim(std::string(bytes.begin(), bytes.end())));
  } catch (const EInOutError& error) {
    // Read failures become EFileError naming the path; Synchronize maps that to exit status 3.
    throw EFileError("the token file " + path + ": " + error.what());
  }
}

// Both portal-side outcomes read "download" because such files are only listed, never fetched. The
// final return is reached only for a value outside the enumerators.
const char* OutcomeWord(TSyncFileOutcome outcome) {
  switch (outcome) {
  case TSyncFileOutcome::Created:
  case TSyncFileOutcome::Updated:
    return "uploaded";
  case TSyncFileOutcome::UpToDate:
    return "up to date";
  case TSyncFileOutcome::PortalNewer:
  case TSyncFileOutcome::PortalOnly:
    return "download";
  case TSyncFileOutcome::Failed:
    return "failed";
  }
  return "";
}

std::string OutcomeDetail(const TSyncFileReport& report) {
  const std::string id = std::to_string(report.RecordId);
  switch (report.Outcome) {
  case TSyncFileOutcome::Created:
    // A created record whose id is still 0 is shown without the id.
    return report.RecordId == 0 ? " (new record)" : " (new record " + id + ")";
  case TSyncFileOutcome::Updated:
    return " (record " + id + ")";
  case TSyncFileOutcome::UpToDate:
    return "";
  case TSyncFileOutcome::PortalNewer:
    return " (the portal's copy is newer; not fetched)";
  case TSyncFileOutcome::PortalOnly:
    return " (only on the portal; not fetched)";
  case TSyncFileOutcome::Failed:
    return ": " + report.Message;
  }
  return "";
}

/// A line per file on the output, the steps on the error stream unless quiet; counts for the
/// summary.
class TCliSyncView final : public ISyncView {
public:
  TCliSyncView(std::ostream& out, std::ostream& err, bool quiet)
      : FOut(out), FErr(err), FQuiet(quiet) {}

  void ShowStatus(const QString& text) override {
    if (!FQuiet)
      FErr << text.toStdString() << "\n";
  }
  // Any position above 0 sets UploadStarted, and nothing resets it; Synchronize reads it to
  // classify a failure.
  void ShowProgress(int position, int) override {
    if (position > 0)
      UploadStarted = true;
  }
  void ShowRunning(bool) override {}
  void ShowFile(const TSyncFileReport& report) override {
    std::string word = OutcomeWord(report.Outcome);
    // Pads the word to a 12-column field: "uploaded" (8 characters) gets 4 spaces, so file names
    // line up.
    word.resize(12, ' ');
    FOut << word << report.FileName.toStdString() << OutcomeDetail(report) << "\n";
    switch (report.Outcome) {
    case TSyncFileOutcome::Created:
    case TSyncFileOutcome::Updated:
      ++Uploaded;
      break;
    case TSyncFileOutcome::UpToDate:
      ++UpToDate;
      break;
    case TSyncFileOutcome::PortalNewer:
    case TSyncFileOutcome::PortalOnly:
      ++ToDownload;
      break;
    case TSyncFileOutcome::Failed:
      ++Failed;
      break;
    }
  }

  // Also printed after a failed run, so the counts show how far the run got.
  void PrintSummary() const {
    FOut << Uploaded << " uploaded, " << UpToDate << " up to date, " << ToDownload
         << " listed for download, " << Failed << " failed\n";
  }

  // Public so that Synchronize can read them after the run.
  bool UploadStarted = false;
  int Uploaded = 0;
  int UpToDate = 0;
  int ToDownload = 0;
  int Failed = 0;

private:
  std::ostream& FOut;
  std::ostream& FErr;
  bool FQuiet;
};

int Synchronize(const TSyncOptions& options, std::ostream& out, std::ostream& err) {
  // --defaults starts from the default settings instead of the stored ones; the --set pairs are
  // applied either way.
  TProgramSettings settings = RunSettings(
      options.Defaults ? TSettingsBase::Defaults : TSettingsBase::Stored, options.Settings);

  QUrl portal;
  if (options.Portal) {
    // A bad --portal is a usage error (status 2) raised before any Qt or network work. A bad
    // address from the settings instead throws inside the try below and ends as status 3.
    try {
      portal = PortalBaseAddress(*options.Portal);
    } catch (const ESyncServiceError& error) {
      throw EUsageError(std::string("--portal: ") + error.what());
    }
  }

  // The requests wait in Qt event loops, which need an application object.
  int argc = 1;
  // QCoreApplication takes argc by reference and a non-const argv, and both must stay valid while
  // it lives; these locals outlive `application`.
  char name[] = "laytime-cli";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> application;
  // An existing instance is reused, because a second one must not be made; the unique_ptr destroys
  // only one made here.
  if (QCoreApplication::instance() == nullptr)
    application = std::make_unique<QCoreApplication>(argc, argv);

  TCliSyncView view(out, err, options.Quiet);
  // Declared after `application`, so it is destroyed before it.
  TDataFolderSync sync(view);
  if (options.TimeoutSeconds)
    sync.SetRequestTimeout(std::chrono::seconds(*options.TimeoutSeconds));
  try {
    if (!options.Portal)
      portal = PortalBaseAddress(settings);
    const TEncryption encryption;
    // A --token-file takes precedence over the token stored in the settings.
    const std::string token = options.TokenFile ? ReadTokenFile(*options.TokenFile)
                                                : DecodeSyncToken(settings, encryption);
    sync.Sync(settings, TSyncTarget{portal, token, QString::fromStdString(options.DataFolder)});
  } catch (const ESyncServiceError& error) {
    err << *SyncFailureMessage(error) << "\n";
    view.PrintSummary();
    // Authentication and connection errors always give status 3. Any other sync error gives 3 only
    // if no progress above 0 was reported, and 1 once uploads had begun; a refused upload after
    // two files gives 1.
    const bool portalFailed = dynamic_cast<const ESyncServiceAuthenticationError*>(&error) ||
                              dynamic_cast<const ESyncConnectionError*>(&error) ||
                              !view.UploadStarted;
    return static_cast<int>(portalFailed ? TSyncExitCode::PortalFailed : TSyncExitCode::FileFailed);
  } catch (const EAPIAuthenticationFailed& error) {
    // This error is reported as a missing token, status 3, without a summary.
    err << error.what() << ": no token (set SyncToken in the settings or give --token-file)\n";
    return static_cast<int>(TSyncExitCode::PortalFailed);
  } catch (const EFileError& error) {
    err << error.what() << "\n";
    return static_cast<int>(TSyncExitCode::PortalFailed);
  }
  view.PrintSummary();
  // A run that ends normally still gives status 1 when any file was reported as failed.
  return static_cast<int>(view.Failed > 0 ? TSyncExitCode::FileFailed : TSyncExitCode::Done);
}

} // namespace

std::optional<std::vector<std::string>>
SyncCommandArguments(const std::vector<std::string>& arguments) {
  // Only the four options listed below are known to take a value, and their values are skipped;
  // any other option is stepped over alone. The first remaining word decides:
  // ["--set","A=1","sync","DIR"] gives ["--set","A=1","DIR"], and ["calc","F"] gives nothing.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--set" || a == "--portal" || a == "--token-file" || a == "--timeout") {
      ++i;
      continue;
    }
    if (a.size() > 1 && a[0] == '-')
      continue;
    if (a != "sync")
      return std::nullopt;
    // Options before "sync" are kept so ParseSyncArguments still sees them.
    std::vector<std::string> rest(arguments.begin(), arguments.begin() + static_cast<long>(i));
    rest.insert(rest.end(), arguments.begin() + static_cast<long>(i) + 1, arguments.end());
    return rest;
  }
  return std::nullopt;
}

std::string SyncUsageText() {
  return "  sync FOLDER [--portal URL] [--token-file FILE] [--timeout SECONDS]\n"
         "                              synchronise the .ZQL files of the data folder with the\n"
         "                              analytics portal (the token from the settings or the\n"
         "                              file; files newer on the portal are listed, not fetched)\n";
}

int RunSyncCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  // Only usage errors are caught here; Synchronize handles its own sync and file errors, and any
  // other exception leaves this function.
  try {
    const TSyncOptions options = ParseSyncArguments(arguments);
    if (options.Help) {
      // Help goes to `out` and ends with status 0.
      out << "Usage: laytime-cli sync FOLDER [OPTIONS]\n\n"
          << SyncUsageText()
          << "\nOptions: --set NAME=VALUE, --defaults, --quiet, --help as for every command;\n"
             "--portal overrides SyncPortalURL; --timeout is how long the portal may stay\n"
             "silent (30 seconds unless given).\n"
             "\nExit status: 0 every upload asked for succeeded, 1 a file failed (unreadable,\n"
             "or its upload refused), 2 a usage error, 3 the portal refused the token or the\n"
             "list or could not be reached, or no token, folder or token file was at hand.\n";
      return static_cast<int>(TSyncExitCode::Done);
    }
    return Synchronize(options, out, err);
  } catch (const EUsageError& error) {
    // Usage errors go to `err` with the usage text and end with status 2.
    err << "laytime-cli: " << error.what() << "\n\nUsage: laytime-cli sync FOLDER [OPTIONS]\n"
        << SyncUsageText();
    return static_cast<int>(TSyncExitCode::Usage);
  }
}

} // namespace laytime::cli
