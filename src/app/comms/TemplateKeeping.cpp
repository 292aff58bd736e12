/*
 * Locates the template the calculation came from and offers to write the calculation's settings
 * back into it. Without such a template, it offers to save a new one through the window's command.
 * The prompt, the password check and the write can each end the offer, and only a completed write
 * here returns true.
 */
#include "app/comms/TemplateKeeping.h"

#include "app/session/TAppSession.h"
#include "core/Errors.h"

#include <filesystem>

namespace laytime {

std::string AssociatedTemplatePath(const TAppSession& session) {
  const std::string& name = session.Calculation.Status.TemplateName;
  // An empty name yields an empty path, which the offer treats as having no associated template.
  if (name.empty())
    return {};
  const std::string& folder = session.Settings.TemplatePath;
  if (folder.empty())
    return name;
  // Example: folder "T" and name "a.tpl" join with the platform's separator into "T/a.tpl" or
  // "T\a.tpl".
  return (std::filesystem::path(folder) / name).string();
}

bool OfferToKeepTemplateChanges(TAppSession& session, std::string_view newTemplateQuestion,
                                const TTemplateKeeping& window) {
  IUserDialogs& dialogs = session.Dialogs();
  const std::string path = AssociatedTemplatePath(session);
  if (path.empty()) {
    if (dialogs.AskYesNoCancel(std::string(newTemplateQuestion)) == TYesNoCancel::Yes)
      window.SaveAsTemplate();
    // False even after Yes, because the save-as-template command's own writing is not counted.
    return false;
  }

  const std::string& name = session.Calculation.Status.TemplateName;
  // Only Yes goes on; No and Cancel both end the offer.
  if (dialogs.AskYesNoCancel("Save changes to template " + name + "?") != TYesNoCancel::Yes)
    return false;
  const bool permitted = TemplateChangePermitted(
      session.Calculation.TemplateSettings.Password, UpdateTemplatePasswordHint, window.AskPassword,
      [&dialogs](std::string_view message) { dialogs.ShowError(std::string(message)); });
  if (!permitted)
    return false;
  try {
    // Only the settings block is written; the template's records stay as they are.
    session.Files.SaveFile(path, TFileKind::Template, TFileScope::SettingsOnly);
  } catch (const ELaytimeError& error) {
    dialogs.ShowError(error.what());
    return false;
  }
  return true;
}

} // namespace laytime
