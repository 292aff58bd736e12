/*
 * Gives the menu's mail commands one shared runner. Each command gets an environment built fresh
 * from the session and the window, with this object passed as two of the parts. Any exception the
 * command throws is shown as an error, and the draft the mailer made is kept. The window's own
 * questions and reports pass straight through to IMailWindow.
 */
#include "app/comms/TMailActions.h"

#include "app/comms/IMailWindow.h"
#include "app/comms/TBusyCursor.h"
#include "app/session/TAppSession.h"
#include "core/Environment.h"
#include "core/Errors.h"

#include <exception>
#include <utility>

namespace laytime {
TMailActions::TMailActions(TAppSession& session, IMailWindow& window, TMailActionHooks hooks)
    : FSession(session), FWindow(window), FHooks(std::move(hooks)) {}

TMailOutcome TMailActions::SendResultByEmail() {
  return Run(&laytime::SendResultByEmail);
}

TMailOutcome TMailActions::ExportAndSendCalculation() {
  return Run(&laytime::ExportAndSendCalculation);
}

TMailOutcome TMailActions::ExportAndSendSoF() {
  return Run(&laytime::ExportAndSendSoF);
}

// Each run has its own mailer, so FLastDraft holds only the latest command's draft.
TMailOutcome TMailActions::Run(TCommand command) {
  // An empty Folder hook means the system's temporary folder is used.
  const std::string folder = FHooks.Folder.empty() ? TempFolder() : FHooks.Folder;
  TDraftMailer mailer(folder, FSession.TemporaryFiles, FHooks.OpenUrl);
  TMailEnvironment environment{FSession.Calculation,
                               FSession.Transfer,
                               FSession.Settings,
                               FSession.TemporaryFiles,
                               mailer,
                               *this,
                               *this,
                               FSession.Format(),
                               folder,
                               FSession.Files.CalcDisplayName(),
                               FWindow.CurrentPort(),
                               FHooks.Now};
  // Stays Failed when the command throws, so the caller sees a failure after the error dialog.
  TMailOutcome outcome = TMailOutcome::Failed;
  try {
    outcome = command(environment);
  } catch (const std::exception& error) {
    // Whatever the report or the file layer threw: shown, never out of the menu's slot.
    ShowError(error.what());
  }
  // Taken after a failure too; it holds whatever draft the mailer made before the throw.
  FLastDraft = mailer.LastDraft();
  return outcome;
}

void TMailActions::ExitActivePage() {
  FWindow.ExitActivePage();
}

bool TMailActions::PrepareResult() {
  return FWindow.PrepareResult();
}

std::optional<int> TMailActions::ChooseProRataShare() {
  return FWindow.ChooseProRataShare();
}

std::optional<int> TMailActions::ChoosePort() {
  // Without a ChoosePort hook this answers as if the user had cancelled.
  return FHooks.ChoosePort ? FHooks.ChoosePort() : std::nullopt;
}

void TMailActions::ExportResultPdf(const std::string& path, int proRataIndex) {
  // The wait cursor stays until the PDF is written or the export throws.
  const TBusyCursor busy;
  FWindow.ExportResultPdf(path, proRataIndex);
}

void TMailActions::ShowError(const std::string& text) {
  FSession.Dialogs().ShowError(text);
}

void TMailActions::ShowStatusError(const std::string& text) {
  // The status bar stays empty while errors are shown as dialogs: the failure would go unseen.
  if (FSession.Settings.ShowErrMsgAsDlg) {
    ShowError(text);
    return;
  }
  FWindow.DispErrMsg(text);
}

} // namespace laytime
