// The user dialogs of the window tests (QtTest): every question is recorded with its exact text
// and answered from a script; a question the script does not expect fails the running test.
#pragma once

#include "app/session/UserDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace laytime::test {

/// One dialog the program showed.
struct TAskedDialog {
  enum class TWhat { Message, OpenFile, SaveFile, Folder, SoFImport };
  TWhat What = TWhat::Message;
  TMessageKind Kind = TMessageKind::Message;
  TDialogButtons Buttons = TDialogButtons::Ok;
  /// The message, the file dialog's title, the folder dialog's title or the import question.
  std::string Text;
  TFileDialogRequest Request;
  std::string StartFolder;
};

class TScriptedDialogs final : public IUserDialogs {
public:
  /// The next message box is answered with `button`, which it must offer.
  void Answer(TDialogButton button) { FScript.emplace_back(button); }
  /// The next file or folder dialog chooses `path`, or is cancelled with nothing.
  void AnswerPath(std::optional<std::string> path) { FScript.emplace_back(TPathAnswer{path}); }
  void AnswerSoFImport(TSoFImportChoice choice) { FScript.emplace_back(choice); }

  /// Message boxes with only an OK button are recorded and answered without the script; every
  /// other box takes the next scripted answer.
  TDialogButton Show(TMessageKind kind, const std::string& text, TDialogButtons buttons) override;
  std::optional<std::string> OpenFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> FolderName(const std::string& title,
                                        const std::string& startFolder) override;
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) override;
  void ShowProgress(const std::string& text) override { Progress.push_back(text); }
  void CloseProgress() override { Progress.push_back("(closed)"); }

  /// The texts of the dialogs shown, in order.
  std::vector<std::string> Texts() const;
  /// True when every scripted answer has been used.
  bool ScriptDone() const { return FScript.empty(); }

  std::vector<TAskedDialog> Asked;
  std::vector<std::string> Progress;

private:
  struct TPathAnswer {
    std::optional<std::string> Path;
  };
  using TScripted = std::variant<TDialogButton, TPathAnswer, TSoFImportChoice>;

  std::optional<std::string> NextPath(const std::string& what);
  void Unexpected(const std::string& what);

  std::deque<TScripted> FScript;
};

} // namespace laytime::test
