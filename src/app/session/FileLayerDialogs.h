// The file layer's messages and questions, shown through the user dialogs.
#pragma once

#include "app/session/UserDialogs.h"
#include "files/FileEnvironment.h"
#include "files/TransferDialogs.h"

namespace laytime {

/// Texts that only inform appear as plain messages, caught errors as error boxes.
class TDialogFileMessages final : public IFileMessages {
public:
  explicit TDialogFileMessages(IUserDialogs& dialogs) : FDialogs(dialogs) {}
  void Inform(const std::string& text) override { FDialogs.ShowMessage(text); }
  void ShowError(const std::string& text) override { FDialogs.ShowError(text); }

private:
  IUserDialogs& FDialogs;
};

/// The questions of the transfer files and the version-6 import: a passable error as a
/// warning with Abort and Ignore, the Yes/No question as a warning, the Yes/No/Cancel question
/// as a confirmation.
class TDialogTransferQuestions final : public ITransferDialogs {
public:
  explicit TDialogTransferQuestions(IUserDialogs& dialogs) : FDialogs(dialogs) {}
  void ShowProgress(const std::string& text) override { FDialogs.ShowProgress(text); }
  void CloseProgress() override { FDialogs.CloseProgress(); }
  TAbortIgnore AskAbortIgnore(const std::string& text) override {
    return FDialogs.AskAbortIgnore(text);
  }
  bool AskYesNo(const std::string& text) override {
    return FDialogs.AskYesNo(text, TMessageKind::Warning);
  }
  TYesNoCancel AskYesNoCancel(const std::string& text) override {
    return FDialogs.AskYesNoCancel(text);
  }
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) override {
    return FDialogs.ConfirmSoFImport(confirmation);
  }

private:
  IUserDialogs& FDialogs;
};

} // namespace laytime
