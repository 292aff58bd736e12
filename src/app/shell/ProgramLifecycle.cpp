/*
 * Carries out start-up after the windows exist, and the end. InitProgram reads the settings, adds
 * the version-6 folders, and at the first start runs FirstRun. It then copies the sample
 * templates, loads the default template through the session's files, empties the last-save moment
 * and opens a command-line file. A cancelled or failed first start returns an outcome instead of
 * throwing, so the caller can end before any settings are written. EndProgram writes the settings
 * back and removes the temporary files.
 */
#include "app/shell/ProgramLifecycle.h"

#include "app/session/ProgramFolders.h"
#include "app/session/SettingsStore.h"
#include "app/session/TAppSession.h"
#include "app/shell/TInitSettingsDlg.h"
#include "core/TextUtil.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"

#include <filesystem>

namespace laytime {

namespace {

// Joined with a separator: "/data/tpl" and "Std.ZQT" give "/data/tpl/Std.ZQT".
std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

/// Asks for the first settings and creates the folders; false when the program must end.
TStartupOutcome FirstRun(TAppSession& session, TInitSettingsDlg& dialog,
                         const TStartupEnvironment& environment) {
  TProgramSettings& settings = session.Settings;
  dialog.Prepare(environment.Today, settings.DateFormat, environment.ProposedDataFolder);
  const int answer = dialog.exec();
  // The date format is kept even when the dialog is cancelled, because it is taken before the
  // answer is checked.
  settings.DateFormat = dialog.DateFormat();
  if (answer != QDialog::Accepted) {
    session.Dialogs().ShowMessage("Cancel setup and Exit");
    return TStartupOutcome::Cancelled;
  }
  SetFirstRunFolders(settings, dialog.DataFolder(), dialog.Cargo());
  for (const std::string* folder :
       {&settings.DataPath, &settings.TemplatePath, &settings.ExportPath, &settings.ImportPath}) {
    // Stops at the first folder that cannot be created; folders made before it stay.
    if (const int failure = CreateFolder(*folder); failure != 0) {
      session.Dialogs().ShowError(FolderCreationFailedMessage(*folder, failure));
      return TStartupOutcome::FolderFailed;
    }
  }
  return TStartupOutcome::Run;
}

void LoadDefaultTemplate(TAppSession& session) {
  const TProgramSettings& settings = session.Settings;
  // The name with its extension is recorded as the template name only once the file has opened.
  const std::string name = settings.DefaultTemplateName + ".ZQT";
  const std::string path = Join(settings.TemplatePath, name);
  if (!FileExists(path)) {
    session.Dialogs().ShowInformation(
        DefaultTemplateMissingMessage(settings.DefaultTemplateName, settings.TemplatePath));
    return;
  }
  try {
    session.Files.OpenFile(path, TFileKind::Template);
  } catch (const ELaytimeError& error) {
    // The program goes on with the built-in settings and one empty port.
    session.Dialogs().ShowError(error.what());
    return;
  }
  session.Calculation.Status.TemplateName = name;
}

} // namespace

std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments) {
  if (arguments.empty())
    return std::nullopt;
  // A single argument is returned as it is, whether or not it exists. Arguments after the second
  // are ignored. For example, " Calcs " and "voy.ZQL", where "Calcs" is no file, give
  // "Calcs/voy.ZQL".
  const std::string first(Trim(arguments[0]));
  if (FileExists(first) || arguments.size() < 2)
    return first;
  return Join(first, std::string(Trim(arguments[1])));
}

std::string DefaultTemplateMissingMessage(const std::string& templateName,
                                          const std::string& templateFolder) {
  return "Default template file " + templateName + ".ZQT" + " not found at: " + templateFolder +
         "\n\n" + "Certain functionality will not be available! " + "\n" +
         "Check edit/preferences/Advance setings for valid default template." + "\n" +
         "Check edit/preferences/Folders for a valid template path. " + "\n\n" +
         "Select \"File/New\" to select a new template for this calculation.";
}

TStartupOutcome InitProgram(TAppSession& session, TSettingsStore& store,
                            TInitSettingsDlg& initialSettings,
                            const TStartupEnvironment& environment) {
  TProgramSettings& settings = session.Settings;
  // The recent files are emptied before the read.
  settings.MRU = {};
  // The store is read before the version-6 lookup, so that an empty stored folder cannot undo
  // a folder the lookup found.
  store.Read(settings);
  ReadLegacyProgramFolders(settings, environment.WinIniPath);

  if (IsFirstRun(settings)) {
    const TStartupOutcome outcome = FirstRun(session, initialSettings, environment);
    if (outcome != TStartupOutcome::Run)
      return outcome;
  }
  // Copying is skipped when no template folder is set.
  if (!settings.TemplatePath.empty())
    CopySampleTemplates(environment.ProgramFolder, settings.TemplatePath);
  LoadDefaultTemplate(session);
  session.Calculation.Status.LastSaveDate = EmptyDay;
  session.Calculation.Status.LastSaveTime = EmptyTime;

  // A named file that does not exist is skipped without a message.
  if (const std::optional<std::string> file = CommandLineFile(environment.Arguments);
      file && FileExists(*file))
    session.OpenCommandLineFile(*file);
  return TStartupOutcome::Run;
}

void EndProgram(TAppSession& session, TSettingsStore& store) {
  try {
    store.Write(session.Settings);
  } catch (const ESettingsStoreError& error) {
    session.Dialogs().ShowError(error.what());
  }
  // Runs even when writing the settings fails, because that error is caught above.
  session.TemporaryFiles.RemoveAll();
}

} // namespace laytime
