/*
 * Stands in for the user in an unattended run. Each dialog logs its text or title and returns the
 * answer that goes least far: no file, no folder, Cancel, No or Abort, or no import.
 */
#include "app/session/UnattendedDialogs.h"

#include <algorithm>

namespace laytime {

TDialogButton TUnattendedDialogs::Show(TMessageKind, const std::string& text,
                                       TDialogButtons buttons) {
  Log(text);
  switch (buttons) {
  case TDialogButtons::Ok:
    return TDialogButton::Ok;
  case TDialogButtons::OkCancel:
  case TDialogButtons::YesNoCancel:
    return TDialogButton::Cancel;
  case TDialogButtons::YesNo:
    return TDialogButton::No;
  case TDialogButtons::AbortIgnore:
    return TDialogButton::Abort;
  }
  // Reached only by a value outside the named button sets.
  return TDialogButton::Cancel;
}

std::optional<std::string> TUnattendedDialogs::OpenFileName(const TFileDialogRequest& request) {
  Log("open file: " + request.Title);
  return std::nullopt;
}

std::optional<std::string> TUnattendedDialogs::SaveFileName(const TFileDialogRequest& request) {
  Log("save file: " + request.Title);
  return std::nullopt;
}

std::optional<std::string> TUnattendedDialogs::FolderName(const std::string& title,
                                                          const std::string&) {
  Log("folder: " + title);
  return std::nullopt;
}

TSoFImportChoice TUnattendedDialogs::ConfirmSoFImport(const TSoFImportConfirmation& confirmation) {
  Log(confirmation.Question);
  return TSoFImportChoice::DoNotImport;
}

void TUnattendedDialogs::Log(const std::string& text) {
  std::string line = text;
  // Both breaks are replaced, so a "\r\n" pair becomes two blanks and each message stays on one
  // log line.
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  FLog << "dialog: " << line << "\n";
}

} // namespace laytime
