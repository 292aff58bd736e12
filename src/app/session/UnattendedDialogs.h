// User dialogs for the program's unattended run, the screenshot tour: each text goes to a
// stream and every question gets its cautious answer.
#pragma once

#include "app/session/UserDialogs.h"

#include <ostream>

namespace laytime {

/// Questions are answered Cancel, else No, else Abort, else OK; file and folder dialogs choose
/// nothing; a statement-of-facts import is declined. Every text is written as one line
/// "dialog: {text}" (line breaks as blanks) so that a run shows what it would have asked.
class TUnattendedDialogs final : public IUserDialogs {
public:
  explicit TUnattendedDialogs(std::ostream& log) : FLog(log) {}

  TDialogButton Show(TMessageKind kind, const std::string& text, TDialogButtons buttons) override;
  std::optional<std::string> OpenFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> FolderName(const std::string& title,
                                        const std::string& startFolder) override;
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) override;
  void ShowProgress(const std::string&) override {}
  void CloseProgress() override {}

private:
  void Log(const std::string& text);

  std::ostream& FLog;
};

} // namespace laytime
