// The three commands of the E-mail menu, written once for the main window and the command-line
// tool: send the result as PDF (with the calculation as transfer file when so set), export and
// send the calculation, export and send the statement of facts of one port.
#pragma once

#include "core/FormatContext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace laytime {

class IMailer;
class TCalculation;
class TTemporaryFiles;
class TTransferFiles;
struct TProgramSettings;

/// The status-bar error after a mail program failed to take the message.
inline constexpr std::string_view MailSystemFailedMessage =
    "Log on to an email system failed.\r\n\r\nTo uses this function, a standard MAPI compliant "
    "email client\r\n(like Microsoft Outlook 365) must be set as standard email program.\r\n\r\n"
    "Please contact your IT department for details on your email system and for setting it up "
    "as the standard email program.\r\n\r\nSystem has now switched to \"email preparation\" "
    "mode(refer to Main Menu, eMail, edit default message text ... ).\r\n\r\nTry again now.";
inline constexpr std::string_view ResultAttachmentFailedMessage =
    "Report module cannot create mail attachment file.";
inline constexpr std::string_view CalculationAttachmentFailedMessage =
    "Export calculation as mail attachment file failed.";
inline constexpr std::string_view SoFAttachmentFailedMessage =
    "Export statement of facts as mail attachment file failed.";

/// The steps of the mail commands that belong to the main window: its pages, its validation
/// with messages and focus, its dialogs and the report. The command-line tool answers them from
/// its options.
class IMailSteps {
public:
  virtual ~IMailSteps() = default;
  /// Stores the active page into the records, committing a pending edit.
  virtual void ExitActivePage() = 0;
  /// The validation (with its messages, warnings and focus) and the calculation that every
  /// result command runs first; true when the result is valid. A finding has been shown when
  /// it gives false.
  virtual bool PrepareResult() = 0;
  /// The pro-rata share of the PDF, chosen as for the PDF export ("All" not offered): the
  /// partner's index (0 without asking when there is at most one partner), or nothing when
  /// the user cancelled.
  virtual std::optional<int> ChooseProRataShare() = 0;
  /// The port selection dialog: the chosen port's index, or nothing when cancelled.
  virtual std::optional<int> ChoosePort() = 0;
  /// Writes the result report of the share `proRataIndex` as PDF to `path`; may throw
  /// ELaytimeError.
  virtual void ExportResultPdf(const std::string& path, int proRataIndex) = 0;
};

/// How the mail commands speak to the user.
class IMailMessages {
public:
  virtual ~IMailMessages() = default;
  /// An error dialog with an OK button.
  virtual void ShowError(const std::string& text) = 0;
  /// The error of the main window's status bar (shown as a dialog when errors are set to be).
  virtual void ShowStatusError(const std::string& text) = 0;
};

/// What the mail commands work with. The settings are read (texts switches, identification)
/// and written ("UseMAPIFunctions" goes off when no mail program took a message).
struct TMailEnvironment {
  TCalculation& Calculation;
  TTransferFiles& Transfer;
  TProgramSettings& Settings;
  /// The program's list of files removed at its end; the attachments go on it.
  TTemporaryFiles& TemporaryFiles;
  /// A mailer made for the command.
  IMailer& Mailer;
  IMailSteps& Steps;
  IMailMessages& Messages;
  /// Dates of the placeholders.
  TFormatContext Format;
  /// The folder of the attachment files, ending with a separator (TempFolder()).
  std::string TempFolder;
  /// Names the attachments; "Result" or "NoName" while it is empty.
  std::string CalcDisplayName;
  /// The port of the placeholders of the result and calculation mails.
  int CurrentPort = 0;
  /// The current local moment (days since 30 December 1899); the host's clock when unset.
  std::function<double()> Now;
};

enum class TMailOutcome {
  /// The mailer took the message.
  Handed,
  /// The user cancelled a choice or gave up in the mailer.
  Cancelled,
  /// Validation or calculation failed; IMailSteps::PrepareResult has shown why.
  NoResult,
  /// An error was shown.
  Failed,
};

/// "Send result by email": the result prepared, the share chosen, the report as PDF in the
/// temporary folder under the calculation's name ("Result.PDF" while unnamed), with
/// "EmailAttachCalculationFile" the calculation as transfer file beside it (.ZQA), and a message
/// "Laytime Calculation for MV: {vessel name}" from the result text for the current port.
TMailOutcome SendResultByEmail(TMailEnvironment& environment);

/// "Export and send calculation": no validation; the calculation as transfer file
/// ("NoName.ZQA" while unnamed) with the calculation text for the current port.
TMailOutcome ExportAndSendCalculation(TMailEnvironment& environment);

/// "Export and send Statement of Facts": the port chosen (cancelling makes no file), its
/// statement of facts as transfer file ("NoName.ZQS" while unnamed) and a message "Statement of
/// facts file for MV: {vessel name}, {port name}" from the SoF text for that port.
TMailOutcome ExportAndSendSoF(TMailEnvironment& environment);

} // namespace laytime
