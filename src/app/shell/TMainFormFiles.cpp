// The main window's file commands: new, open, save, templates, transfer files, dropped files.
#include "app/shell/TMainForm.h"

#include "app/logic/TemplatePassword.h"
#include "app/session/TAppSession.h"
#include "app/shell/FileDialogRequests.h"
#include "app/shell/TDlgAskTemplatePassword.h"
#include "app/shell/TDlgNewTemplatePassword.h"
#include "app/shell/TDlgSelectPort.h"
#include "core/Environment.h"
#include "core/Errors.h"
#include "core/TextUtil.h"
#include "core/VoyageRules.h"
#include "files/HostFiles.h"

#include <QFileInfo>

#include <cctype>
#include <filesystem>

namespace laytime {

namespace {

// Joins with the std::filesystem path operator, so Join("Templates", "Std.ZQT") gives
// "Templates/Std.ZQT" with the platform's separator; an absolute name replaces the folder
// entirely.
std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// Returns an empty string for a bare file name with no folder part, and StartFolder then falls
// back to the configured folder.
std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// The extension keeps its dot and only the last one counts: "voyage.zqs" gives ".ZQS" and
// "a.b.dat" gives ".DAT"; a name without a dot gives an empty string, which matches no known type.
std::string UpperExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

/// The folder a dialog remembers, else the configured one.
const std::string& StartFolder(const std::string& remembered, const std::string& configured) {
  // Returns a reference to one of its arguments, so both must outlive the use of the result.
  return remembered.empty() ? configured : remembered;
}

constexpr const char* SaveQuestionText =
    "File has been modified. Do you want to save your changes?";

} // namespace

// Only ELaytimeError is caught and shown to the user; any other exception passes on to the caller.
// The result tells whether the operation ran to its end.
template <class TOperation> bool TMainForm::Attempt(TOperation&& operation) {
  try {
    operation();
    return true;
  } catch (const ELaytimeError& error) {
    FSession.Dialogs().ShowError(error.what());
    return false;
  }
}

// Yes or Ok saves, and a failed or cancelled save leaves the flag set. No discards the changes by
// clearing the flag. Cancel or Escape leaves the flag set. The result is true only when no unsaved
// change remains.
bool TMainForm::QuerySaveModifiedFile(TSaveQuestion buttons) {
  if (!FFileModified)
    return true;
  const TDialogButton answer =
      FSession.Dialogs().Show(TMessageKind::Confirmation, SaveQuestionText,
                              buttons == TSaveQuestion::YesNoCancel ? TDialogButtons::YesNoCancel
                                                                    : TDialogButtons::OkCancel);
  if (answer == TDialogButton::Yes || answer == TDialogButton::Ok)
    Save();
  else if (answer == TDialogButton::No)
    FFileModified = false;
  return !FFileModified;
}

// Run before every command that replaces the open calculation; a false result means the user kept
// the current calculation and the command must stop.
bool TMainForm::PrepareReplace(TSaveQuestion buttons) {
  ExitActivePage();
  return QuerySaveModifiedFile(buttons);
}

// With all four cleared, StartFolder hands the configured folders to the next open and import
// dialogs.
void TMainForm::ForgetDialogFolders() {
  FLastOpenFolder.clear();
  FLastTransferFolder.clear();
  FLastSoFFolder.clear();
  FLastV6Folder.clear();
}

std::string TMainForm::TemplateFolder() const {
  return FSession.Settings.TemplatePath;
}

// A failed load has already been reported by Attempt. A template's file name is recorded in the
// status only after a successful load.
bool TMainForm::LoadFile(const std::string& fileName, TFileKind kind) {
  const bool loaded = Attempt([&] { FSession.Files.OpenFile(fileName, kind); });
  if (loaded && kind == TFileKind::Template)
    FSession.Calculation.Status.TemplateName = FileNameOf(fileName);
  return loaded;
}

void TMainForm::ShowLoadWarnings() {
  // A file made under another pro-rata method, rounding or rate unit is calculated under the
  // current settings, which the user should know.
  std::string warnings;
  if (FSession.Files.CheckSettingsHints(warnings))
    FSession.Dialogs().ShowWarning(warnings);
}

// The default template is "<TemplatePath>/<DefaultTemplateName>.ZQT", for example "Std" gives
// ".../Std.ZQT". The user is asked instead when AskUser is given, when no default name is set, or
// when that file does not exist. Cancelling that dialog returns false before anything is cleared.
bool TMainForm::NewFromTemplate(TTemplateChoice choice) {
  if (!PrepareReplace(TSaveQuestion::YesNoCancel))
    return false;
  ShowPage(TPage::CPDetails);
  const TProgramSettings& settings = FSession.Settings;
  std::string templateFile = Join(TemplateFolder(), settings.DefaultTemplateName + ".ZQT");
  if (choice == TTemplateChoice::AskUser || settings.DefaultTemplateName.empty() ||
      !FileExists(templateFile)) {
    const std::optional<std::string> chosen =
        FSession.Dialogs().OpenFileName(OpenTemplateRequest(TemplateFolder()));
    if (!chosen)
      return false;
    templateFile = *chosen;
  }
  TCalculation& calculation = FSession.Calculation;
  // Clearing the calculation and closing its file first leaves the new calculation unnamed, so a
  // later Save asks for a name.
  calculation.Clear();
  FSession.Files.CloseCalculationFile();
  UpdateCaption();
  // A template that cannot be read leaves the built-in settings; the new calculation is made
  // all the same.
  LoadFile(templateFile, TFileKind::Template);
  // Whatever voyage data the template carried, its dates, results, lock and file identity are
  // reset so that the new calculation starts blank.
  TVoyageRec& voyage = calculation.Voyage;
  ClearVoyageResults(voyage);
  voyage.CPDate = EmptyDay;
  voyage.LastUpdate = EmptyDay;
  voyage.VoyageId = EmptyDay;
  voyage.BL_date = EmptyDay;
  voyage.Modified = false;
  voyage.Locked = false;
  voyage.UniqueFileName.clear();
  voyage.unused_TemplateName.clear();
  laytime::ClearStatus(calculation.Status);
  calculation.Status.LastSaveDate = EmptyDay;
  calculation.Status.LastSaveTime = EmptyTime;
  // Set whether or not the load succeeded, so the status names the chosen template in both cases.
  calculation.Status.TemplateName = FileNameOf(templateFile);
  // The fresh calculation counts as unmodified, so replacing it straight away asks no question.
  FFileModified = false;
  FCurrentPort = 0;
  RefreshAllPages();
  return true;
}

// Loads from one of three sources: a given name as it is, a template picked in the dialog, or a
// calculation picked in the dialog. Only the last source remembers its folder and adds the file to
// the recent list. The pages are refreshed whatever the outcome.
bool TMainForm::OpenCalculationFile(const std::string& fileName, TFileKind kind,
                                    TSaveQuestion buttons) {
  if (!PrepareReplace(buttons))
    return false;
  ShowPage(TPage::CPDetails);
  bool loaded = false;
  if (!fileName.empty()) {
    loaded = LoadFile(fileName, kind);
  } else if (kind == TFileKind::Template) {
    if (const auto chosen = FSession.Dialogs().OpenFileName(OpenTemplateRequest(TemplateFolder())))
      loaded = LoadFile(*chosen, TFileKind::Template);
  } else if (const auto chosen = FSession.Dialogs().OpenFileName(OpenCalculationRequest(
                 StartFolder(FLastOpenFolder, FSession.Settings.DataPath)))) {
    FLastOpenFolder = FolderOf(*chosen);
    loaded = LoadFile(*chosen, TFileKind::Calculation);
    if (loaded)
      EnterRecentFile(FSession.Settings.MRU, *chosen);
  }
  if (loaded)
    FFileModified = false;
  FCurrentPort = 0;
  RefreshAllPages();
  // Only calculations are checked for differing settings; templates get no warning.
  if (loaded && kind == TFileKind::Calculation)
    ShowLoadWarnings();
  return loaded;
}

// The modified flag and the caption change only after a successful write. On error the message has
// already been shown and the flag stays set.
bool TMainForm::SaveCalculationTo(const std::string& fileName) {
  if (!Attempt([&] { FSession.Files.SaveFile(fileName, TFileKind::Calculation); }))
    return false;
  FFileModified = false;
  UpdateCaption();
  return true;
}

// Starts in the data folder and proposes the calculation's display name.
std::optional<std::string> TMainForm::AskSaveCalculationName() {
  return FSession.Dialogs().SaveFileName(
      SaveCalculationRequest(FSession.Settings.DataPath, FSession.Files.CalcDisplayName()));
}

// PrepareResultForSave can veto the save. A blank or whitespace-only file name is treated as no
// name, which takes the save-as path and adds the file to the recent list. The upload callback
// runs only when both sync settings are on and a callback is set, and it receives the name just
// written.
bool TMainForm::Save() {
  if (!PrepareResultForSave())
    return false;
  std::string fileName(Trim(FSession.Files.CalcFileName()));
  if (!fileName.empty()) {
    if (!SaveCalculationTo(fileName))
      return false;
  } else {
    const std::optional<std::string> chosen = AskSaveCalculationName();
    if (!chosen || !SaveCalculationTo(*chosen))
      return false;
    fileName = *chosen;
    EnterRecentFile(FSession.Settings.MRU, fileName);
    UpdateRecentFileMenu();
  }
  const TProgramSettings& settings = FSession.Settings;
  if (settings.SyncToAnalytics && settings.SyncOnSave && FUploadAfterSave)
    FUploadAfterSave(fileName);
  return true;
}

// Unlike Save, this path runs neither PrepareResultForSave nor the upload callback.
bool TMainForm::SaveAs() {
  ExitActivePage();
  const std::optional<std::string> chosen = AskSaveCalculationName();
  if (!chosen || !SaveCalculationTo(*chosen))
    return false;
  EnterRecentFile(FSession.Settings.MRU, *chosen);
  UpdateRecentFileMenu();
  return true;
}

void TMainForm::SaveAsTemplate() {
  ExitActivePage();
  SaveAsTemplateFile();
}

// Returns nullopt when the user cancels the dialog.
std::optional<std::string> TMainForm::AskTemplatePassword(std::string_view hint) {
  TDlgAskTemplatePassword dialog(this);
  dialog.SetHint(hint);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Password();
}

// The dialog's own result is ignored: SelectedPort decides, and ExportSoFFile treats a negative
// value as no port chosen.
int TMainForm::SelectPort() {
  TDlgSelectPort dialog(FSession.Calculation.Ports, FCurrentPort, this);
  dialog.exec();
  return dialog.SelectedPort();
}

// The calculation's template password is swapped for the new one only while the template is
// written. TemplateChangePermitted checks the current password, asking and informing the user
// through the two callbacks. With protection on, cancelling the new-password dialog keeps the
// current password. With protection off, the template is saved without a password.
bool TMainForm::SaveAsTemplateFile() {
  std::string& password = FSession.Calculation.TemplateSettings.Password;
  const std::string keptPassword = password;
  const auto ask = [this](std::string_view hint) { return AskTemplatePassword(hint); };
  const auto show = [this](std::string_view message) {
    FSession.Dialogs().ShowMessage(std::string(message));
  };
  if (!TemplateChangePermitted(password, BaseTemplatePasswordHint, ask, show))
    return false;
  if (FSession.Settings.EnableTemplateProtection) {
    TDlgNewTemplatePassword dialog(FSession.Dialogs(), this);
    if (dialog.exec() == QDialog::Accepted)
      password = dialog.Password();
  } else {
    password.clear();
  }
  bool saved = false;
  if (const auto chosen = FSession.Dialogs().SaveFileName(
          SaveTemplateRequest(TemplateFolder(), FSession.Files.CalcDisplayName())))
    saved = Attempt([&] { FSession.Files.SaveFile(*chosen, TFileKind::Template); });
  // The open calculation stays as it was: only the template carries the new password.
  password = keptPassword;
  UpdateCaption();
  return saved;
}

// Marking the calculation modified makes the PrepareReplace inside OpenCalculationFile ask
// Ok/Cancel. Ok saves the calculation under the new association and reloads it. On Cancel, nothing
// is reloaded, but the new template name and the modified flag remain.
void TMainForm::ChangeTemplateAssociation() {
  ExitActivePage();
  ShowPage(TPage::CPDetails);
  const std::optional<std::string> chosen =
      FSession.Dialogs().OpenFileName(OpenTemplateRequest(TemplateFolder()));
  if (!chosen)
    return;
  FSession.Calculation.Status.TemplateName = FileNameOf(*chosen);
  FFileModified = true;
  // The calculation is saved under the new association and reloaded, which loads the
  // template's settings with it.
  // A copy: the file layer forgets its name while the file is opened again.
  const std::string calcFile = FSession.Files.CalcFileName();
  if (!calcFile.empty()) {
    OpenCalculationFile(calcFile, TFileKind::Calculation, TSaveQuestion::OkCancel);
    return;
  }
  ReloadUnnamedCalculation();
}

void TMainForm::ReloadUnnamedCalculation() {
  // An unnamed calculation goes through a temporary file and stays unnamed afterwards.
  if (!FSession.Dialogs().AskOkCancel(SaveQuestionText) || !PrepareResultForSave())
    return;
  const std::string temporary = TempFileName();
  FSession.TemporaryFiles.Add(temporary);
  if (!SaveCalculationTo(temporary))
    return;
  LoadFile(temporary, TFileKind::Calculation);
  FSession.Files.CloseCalculationFile();
  FFileModified = false;
  FCurrentPort = 0;
  RefreshAllPages();
}

// A given name is used as it is and leaves lastFolder alone; a name chosen in the dialog updates
// lastFolder, which is passed by reference.
std::optional<std::string> TMainForm::FileToImport(const std::string& given,
                                                   const TFileDialogRequest& request,
                                                   std::string& lastFolder) {
  if (!given.empty())
    return given;
  const auto chosen = FSession.Dialogs().OpenFileName(request);
  if (chosen)
    lastFolder = FolderOf(*chosen);
  return chosen;
}

// The current calculation is cleared and unnamed before the import. A failed import therefore
// leaves an empty, unmodified calculation. A successful one counts as modified because it has no
// file of its own yet.
bool TMainForm::Importtransferfile(const std::string& fileName) {
  if (!PrepareReplace(TSaveQuestion::YesNoCancel))
    return false;
  ShowPage(TPage::CPDetails);
  const auto chosen = FileToImport(
      fileName,
      ImportTransferRequest(StartFolder(FLastTransferFolder, FSession.Settings.ImportPath)),
      FLastTransferFolder);
  if (!chosen)
    return false;
  const std::string& file = *chosen;
  FSession.Calculation.Clear();
  FSession.Files.CloseCalculationFile();
  bool imported = false;
  Attempt([&] { imported = FSession.Transfer.ImportCalculationTransfer(file); });
  FFileModified = imported;
  FCurrentPort = 0;
  RefreshAllPages();
  return imported;
}

// Unlike the transfer import, the current calculation is not cleared here. The importer returns
// the index of the affected port, which becomes the current port; for example, 2 selects the third
// port. A negative result, including the -1 kept when the import throws, means nothing was
// imported.
bool TMainForm::ImportSoFfile(const std::string& fileName) {
  if (!PrepareReplace(TSaveQuestion::YesNoCancel))
    return false;
  ShowPage(TPage::CPDetails);
  const auto chosen = FileToImport(
      fileName, ImportSoFRequest(StartFolder(FLastSoFFolder, FSession.Settings.ImportPath)),
      FLastSoFFolder);
  if (!chosen)
    return false;
  const std::string& file = *chosen;
  FCurrentPort = 0;
  int port = -1;
  Attempt([&] { port = FSession.Transfer.ImportSoFTransfer(file, TCurrentFileImport::Allowed); });
  if (port >= 0) {
    FCurrentPort = port;
    FFileModified = true;
  }
  RefreshAllPages();
  return port >= 0;
}

// The folder is remembered before loading, so it is kept even when the load fails.
void TMainForm::ImportVersion6Calculation() {
  if (!PrepareReplace(TSaveQuestion::YesNoCancel))
    return;
  ShowPage(TPage::CPDetails);
  const auto chosen = FSession.Dialogs().OpenFileName(
      ImportVersion6Request(StartFolder(FLastV6Folder, FSession.Settings.NVR6DataPath)));
  if (!chosen)
    return;
  FLastV6Folder = FolderOf(*chosen);
  if (LoadFile(*chosen, TFileKind::Calculation))
    FFileModified = false;
  // The imported calculation is unnamed.
  FSession.Files.CloseCalculationFile();
  FCurrentPort = 0;
  RefreshAllPages();
}

void TMainForm::ExportTransferFile() {
  ExitActivePage();
  const auto chosen = FSession.Dialogs().SaveFileName(
      ExportTransferRequest(FSession.Settings.ExportPath, FSession.Files.CalcDisplayName()));
  if (chosen)
    Attempt([&] { FSession.Transfer.ExportCalculationTransfer(*chosen); });
}

// The port is chosen before the file name, because the proposed name and the dialog both depend on
// that port's name and on the vessel name.
void TMainForm::ExportSoFFile() {
  ExitActivePage();
  const TCalculation& calculation = FSession.Calculation;
  const int port = SelectPort();
  if (port < 0)
    return;
  const std::string& portName = calculation.Ports.GetItem(port).PortData.PortName;
  const auto chosen = FSession.Dialogs().SaveFileName(
      ExportSoFRequest(FSession.Settings.ExportPath, portName,
                       ProposedSoFFileName(calculation.Voyage.VesselName, portName)));
  if (chosen)
    Attempt([&] { FSession.Transfer.ExportSoFTransfer(*chosen, port); });
}

// Only the first dropped file is handled. Its extension is compared in upper case, so "voyage.zql"
// is treated like "VOYAGE.ZQL". Only a Yes answer proceeds; No and Cancel both do nothing.
void TMainForm::HandleDroppedFiles(const QStringList& files) {
  if (files.isEmpty())
    return;
  const std::string file = files.front().toStdString();
  const std::string extension = UpperExtension(file);
  const auto confirmed = [this](const std::string& question) {
    return FSession.Dialogs().AskYesNoCancel(question) == TYesNoCancel::Yes;
  };
  const std::string quoted = "\"" + file + "\"?";
  if (extension == ".ZQT") {
    if (confirmed("Do you want to load template " + quoted))
      OpenCalculationFile(file, TFileKind::Template, TSaveQuestion::YesNoCancel);
  } else if (extension == ".ZQL") {
    if (confirmed("Do you want to load calculation file " + quoted))
      OpenCalculationFile(file, TFileKind::Calculation, TSaveQuestion::YesNoCancel);
  } else if (extension == ".ZQS") {
    if (confirmed("Do you want to import statement of facts " + quoted))
      ImportSoFfile(file);
  } else if (extension == ".ZQA") {
    if (confirmed("Do you want to import calculation transfer file " + quoted))
      Importtransferfile(file);
  } else if (extension == ".DAT") {
    // The loader recognises the version-6 format by its content.
    if (confirmed("Do you want to import version 6.x calculation file " + quoted))
      OpenCalculationFile(file, TFileKind::Calculation, TSaveQuestion::YesNoCancel);
  } else {
    FSession.Dialogs().ShowError("Unknown file type. Cannot handle file \"" + file + "\"");
  }
}

} // namespace laytime
