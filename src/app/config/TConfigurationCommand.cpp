/*
 * Runs the configuration dialog once per Execute and passes what it changed on to the main window
 * through the host interface. The dialog writes into the session's template and program settings
 * itself. This command handles what follows OK: report header, modified flag, preset combo, labels
 * and page refresh. When template data changed, it offers to save that data into the associated
 * template file or a new template. FRun is the only path to showing the dialog, so tests can
 * replace it through SetDialogRunner.
 */
#include "app/config/TConfigurationCommand.h"

#include "app/config/IConfigurationHost.h"
#include "app/config/ReportHeader.h"
#include "app/config/TFormConfig.h"
#include "app/logic/TemplatePassword.h"
#include "app/session/TAppSession.h"
#include "core/Errors.h"

#include <filesystem>

namespace laytime {

TConfigurationCommand::TConfigurationCommand(TAppSession& session, IConfigurationHost& host,
                                             IFieldDialogs& fieldDialogs, const IClock& clock,
                                             QWidget* parent)
    : FSession(session), FHost(host), FFieldDialogs(fieldDialogs), FClock(clock), FParent(parent),
      FRun([](TFormConfig& dialog) { return dialog.exec(); }) {}

void TConfigurationCommand::Execute() {
  // This runs first so that edits still pending on the active page reach the session before the
  // dialog loads from it.
  FHost.ExitActivePage();
  TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  // The copy is taken by value, so restoring it after Cancel undoes any change the dialog made to
  // the live presets.
  const std::vector<TShexRec> presets = settings.ShexPresets;
  TFormConfig dialog(FSession, FFieldDialogs, FClock, FParent);
  dialog.LoadFromSettings();
  if (FRun(dialog) != QDialog::Accepted) {
    settings.ShexPresets = presets;
    return;
  }
  // This runs on every OK, even when nothing changed, so the report always matches the stored
  // title and the dialog's logo.
  ApplyReportHeader(FHost.Report(), settings, dialog.Logo());
  if (dialog.CalculationChanged())
    FHost.SetFileModified();
  FHost.RefillShexPresetCombo();
  if (dialog.TemplateDataChanged()) {
    FHost.RefreshLabelCaptions();
    FHost.ForgetDialogFolders();
    // This is offered only after the labels and folders are refreshed, so a save writes the
    // settings as now shown.
    OfferTemplateSave();
  }
  FHost.RefreshAfterConfiguration();
}

std::string TConfigurationCommand::AssociatedTemplateFile() const {
  // A name without a dot gets the template extension: "Bulk" becomes "Bulk.ZQT", while "Bulk.v2"
  // is looked up unchanged.
  std::string name = FSession.Calculation.Status.TemplateName;
  if (name.empty())
    return {};
  if (name.find('.') == std::string::npos)
    name += ".ZQT";
  const std::filesystem::path file = std::filesystem::path(FSession.Settings.TemplatePath) / name;
  std::error_code error;
  // The error_code overload does not throw, so a missing folder or an unreadable path simply
  // yields the empty string.
  return std::filesystem::is_regular_file(file, error) ? file.string() : std::string();
}

void TConfigurationCommand::OfferTemplateSave() {
  IUserDialogs& dialogs = FSession.Dialogs();
  const std::string templateFile = AssociatedTemplateFile();
  // With no existing template file to overwrite, the only offer is to save a new template. No and
  // Cancel both leave things as they are.
  if (templateFile.empty()) {
    if (dialogs.AskYesNoCancel("Save configuration and data frame to a new template?") ==
        TYesNoCancel::Yes)
      FHost.SaveAsTemplate();
    return;
  }
  const std::string name = std::filesystem::path(templateFile).filename().string();
  if (dialogs.AskYesNoCancel("Save changes to template " + name + "?") == TYesNoCancel::Yes)
    SaveIntoTemplate(templateFile);
}

void TConfigurationCommand::SaveIntoTemplate(const std::string& templateFile) {
  IUserDialogs& dialogs = FSession.Dialogs();
  // A template password, if any, must be confirmed through the host's prompt. A refusal is
  // reported through ShowError and ends the save.
  const bool permitted = TemplateChangePermitted(
      FSession.Calculation.TemplateSettings.Password, UpdateTemplatePasswordHint,
      [this](std::string_view hint) { return FHost.AskTemplatePassword(hint); },
      [&dialogs](std::string_view message) { dialogs.ShowError(std::string(message)); });
  if (!permitted)
    return;
  try {
    FSession.Files.SaveFile(templateFile, TFileKind::Template, TFileScope::SettingsOnly);
  } catch (const ELaytimeError& error) {
    dialogs.ShowError(error.what());
  }
}

} // namespace laytime
