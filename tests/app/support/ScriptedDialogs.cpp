/*
 * Answers the program's user dialogs from one shared script queue. Each call first appends a
 * record of the dialog to Asked. It then takes the queue's front entry, whose kind (button, path
 * or import choice) must match the dialog, so tests must queue answers in the order the program
 * asks. A missing or mismatched entry fails the running test through QTest::qFail, stays queued,
 * and the dialog returns a cancelling value instead. OK-only message boxes never consume an entry.
 */
#include "ScriptedDialogs.h"

#include <QTest>

namespace laytime::test {

namespace {

// True when the button set shows `button`; for example, YesNo offers Yes and No but neither Ok nor
// Cancel.
bool Offers(TDialogButtons buttons, TDialogButton button) {
  switch (buttons) {
  case TDialogButtons::Ok:
    return button == TDialogButton::Ok;
  case TDialogButtons::OkCancel:
    return button == TDialogButton::Ok || button == TDialogButton::Cancel;
  case TDialogButtons::YesNo:
    return button == TDialogButton::Yes || button == TDialogButton::No;
  case TDialogButtons::YesNoCancel:
    return button == TDialogButton::Yes || button == TDialogButton::No ||
           button == TDialogButton::Cancel;
  case TDialogButtons::AbortIgnore:
    return button == TDialogButton::Abort || button == TDialogButton::Ignore;
  }
  // A value outside the listed sets offers no button at all.
  return false;
}

} // namespace

TDialogButton TScriptedDialogs::Show(TMessageKind kind, const std::string& text,
                                     TDialogButtons buttons) {
  Asked.push_back({TAskedDialog::TWhat::Message, kind, buttons, text, {}, {}});
  // Plain notices need no queued answer, so tests only script real questions.
  if (buttons == TDialogButtons::Ok)
    return TDialogButton::Ok;
  // A path or import choice at the front means the program asked something other than what was
  // scripted.
  if (FScript.empty() || !std::holds_alternative<TDialogButton>(FScript.front())) {
    Unexpected("question \"" + text + "\"");
    return TDialogButton::Cancel;
  }
  const TDialogButton answer = std::get<TDialogButton>(FScript.front());
  FScript.pop_front();
  // An answer the box does not show is still returned after the failure is recorded.
  if (!Offers(buttons, answer))
    Unexpected("answer the question \"" + text + "\" does not offer");
  return answer;
}

std::optional<std::string> TScriptedDialogs::OpenFileName(const TFileDialogRequest& request) {
  Asked.push_back({TAskedDialog::TWhat::OpenFile, {}, {}, request.Title, request, {}});
  return NextPath("open dialog \"" + request.Title + "\"");
}

std::optional<std::string> TScriptedDialogs::SaveFileName(const TFileDialogRequest& request) {
  Asked.push_back({TAskedDialog::TWhat::SaveFile, {}, {}, request.Title, request, {}});
  return NextPath("save dialog \"" + request.Title + "\"");
}

std::optional<std::string> TScriptedDialogs::FolderName(const std::string& title,
                                                        const std::string& startFolder) {
  Asked.push_back({TAskedDialog::TWhat::Folder, {}, {}, title, {}, startFolder});
  return NextPath("folder dialog \"" + title + "\"");
}

TSoFImportChoice TScriptedDialogs::ConfirmSoFImport(const TSoFImportConfirmation& confirmation) {
  Asked.push_back({TAskedDialog::TWhat::SoFImport, {}, {}, confirmation.Question, {}, {}});
  if (FScript.empty() || !std::holds_alternative<TSoFImportChoice>(FScript.front())) {
    Unexpected("import confirmation");
    return TSoFImportChoice::DoNotImport;
  }
  const TSoFImportChoice choice = std::get<TSoFImportChoice>(FScript.front());
  FScript.pop_front();
  return choice;
}

std::vector<std::string> TScriptedDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const TAskedDialog& asked : Asked)
    texts.push_back(asked.Text);
  return texts;
}

std::optional<std::string> TScriptedDialogs::NextPath(const std::string& what) {
  if (FScript.empty() || !std::holds_alternative<TPathAnswer>(FScript.front())) {
    Unexpected(what);
    return std::nullopt;
  }
  const std::optional<std::string> path = std::get<TPathAnswer>(FScript.front()).Path;
  FScript.pop_front();
  return path;
}

void TScriptedDialogs::Unexpected(const std::string& what) {
  QTest::qFail(("unexpected dialog: " + what).c_str(), __FILE__, __LINE__);
}

} // namespace laytime::test
