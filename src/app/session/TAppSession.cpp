/*
 * Builds the app session and opens a file named on the command line. The constructor wires the
 * dialogs into message and question adapters, then builds the legacy importer, the calculation
 * over the settings, the file layer and the transfer layer, each taking parts made before it. This
 * works because members are built in declaration order, which puts Settings and TemporaryFiles
 * ahead of them. The destructor clears the temporary files.
 */
#include "app/session/TAppSession.h"

#include "core/Errors.h"

#include <cctype>
#include <filesystem>

namespace laytime {

namespace {

TLegacyImportEnvironment LegacyEnvironment(IFileMessages& messages, IProgressDisplay& progress,
                                           TFormatContext format) {
  TLegacyImportEnvironment environment(messages, format);
  // The question adapter also serves as the importer's progress display.
  environment.Progress = &progress;
  return environment;
}

TFileEnvironment FileEnvironment(IFileMessages& messages, const ILocale& locale,
                                 ILegacyImporter& importer,
                                 std::function<void(const std::string&)> loadLogo) {
  TFileEnvironment environment(messages, locale);
  environment.LegacyImporter = &importer;
  environment.LoadLogo = std::move(loadLogo);
  return environment;
}

TTransferEnvironment TransferEnvironment(IFileMessages& messages, ITransferDialogs& dialogs,
                                         TTemporaryFiles& temporaryFiles, TFormatContext format,
                                         const int& dateFormatSetting) {
  TTransferEnvironment environment(messages, dialogs, temporaryFiles, format);
  // The settings are read after the session is made, and the configuration may change them.
  environment.DateFormatSetting = &dateFormatSetting;
  return environment;
}

// Keeps the dot and upper-cases it, so "a.zql" gives ".ZQL". A path without an extension gives an
// empty text that matches no case below.
std::string UpperExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

} // namespace

// The logo loader goes through a lambda that reads LoadLogo at each call, so a loader set after
// construction is used. While LoadLogo is unset, the call does nothing.
TAppSession::TAppSession(IUserDialogs& dialogs, const ILocale& locale)
    : FDialogs(dialogs), FLocale(locale), FMessages(dialogs), FQuestions(dialogs),
      FLegacyImporter(LegacyEnvironment(FMessages, FQuestions, Format())), Calculation(Settings),
      Files(Calculation, FileEnvironment(FMessages, locale, FLegacyImporter,
                                         [this](const std::string& fileName) {
                                           // The window sets the loader after the session.
                                           if (LoadLogo)
                                             LoadLogo(fileName);
                                         })),
      Transfer(Calculation, Files,
               TransferEnvironment(FMessages, FQuestions, TemporaryFiles, Format(),
                                   Settings.DateFormat)) {}

TAppSession::~TAppSession() {
  TemporaryFiles.RemoveAll();
}

std::string TAppSession::WindowCaption() const {
  const std::string& name = Files.CalcDisplayName();
  return name.empty() ? std::string(MainWindowTitle) : name + " - " + MainWindowTitle;
}

bool TAppSession::OpenCommandLineFile(const std::string& path) {
  const std::string extension = UpperExtension(path);
  try {
    // .DAT and .ZQL load alike, but only .ZQL is checked for settings hints.
    if (extension == ".DAT") {
      Files.OpenFile(path, TFileKind::Calculation);
      return true;
    }
    if (extension == ".ZQL") {
      Files.OpenFile(path, TFileKind::Calculation);
      // A file made under another pro-rata method, rounding or rate unit is calculated under
      // the current settings, which the user should know.
      std::string warnings;
      if (Files.CheckSettingsHints(warnings))
        FDialogs.ShowWarning(warnings);
      return true;
    }
    if (extension == ".ZQA") {
      // The calculation stays cleared even when the import then fails.
      Calculation.Clear();
      return Transfer.ImportCalculationTransfer(path);
    }
    // A negative result from the import counts as nothing imported.
    if (extension == ".ZQS")
      return Transfer.ImportSoFTransfer(path, TCurrentFileImport::NotAllowed) >= 0;
  } catch (const ELaytimeError& error) {
    FDialogs.ShowError(error.what());
  }
  return false;
}

} // namespace laytime
