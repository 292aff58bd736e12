// The E-mail menu's commands on the open calculation: the message prepared as a draft that the
// desktop's mail program opens.
#pragma once

#include "mail/MailCommands.h"
#include "mail/TDraftMailer.h"

#include <functional>
#include <optional>
#include <string>

namespace laytime {

class IMailWindow;
class TAppSession;

/// What the window gives the mail commands besides itself.
struct TMailActionHooks {
  /// Opens the draft (and, when no program takes it, its folder): QDesktopServices::openUrl.
  TOpenUrl OpenUrl;
  /// The port selection dialog ("Select port:"): the chosen port, or nothing on Cancel.
  std::function<std::optional<int>()> ChoosePort;
  /// Where drafts and attachments go, ending with a separator; empty: TempFolder().
  std::string Folder;
  /// The local moment of the placeholders (days since 30 December 1899); unset: the clock.
  std::function<double()> Now;
};

/// Runs "Send result by email", "Export and send calculation" and "Export and send Statement of
/// Facts". Each command makes its own mailer. When no program opens the draft, the status bar
/// says that the mail system failed (a dialog when errors are shown as dialogs), the draft's
/// folder is shown and "UseMAPIFunctions" is switched off. No exception leaves a command.
class TMailActions final : private IMailSteps, private IMailMessages {
public:
  TMailActions(TAppSession& session, IMailWindow& window, TMailActionHooks hooks);

  TMailOutcome SendResultByEmail();
  TMailOutcome ExportAndSendCalculation();
  TMailOutcome ExportAndSendSoF();

  /// The draft the last command wrote; empty before one was written.
  const std::string& LastDraft() const { return FLastDraft; }

private:
  using TCommand = TMailOutcome (*)(TMailEnvironment&);
  TMailOutcome Run(TCommand command);

  void ExitActivePage() override;
  bool PrepareResult() override;
  std::optional<int> ChooseProRataShare() override;
  std::optional<int> ChoosePort() override;
  void ExportResultPdf(const std::string& path, int proRataIndex) override;
  void ShowError(const std::string& text) override;
  void ShowStatusError(const std::string& text) override;

  TAppSession& FSession;
  IMailWindow& FWindow;
  TMailActionHooks FHooks;
  std::string FLastDraft;
};

} // namespace laytime
