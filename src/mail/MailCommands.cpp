#include "mail/MailCommands.h"

#include "core/Settings.h"
#include "files/HostFiles.h"
#include "files/TTransferFiles.h"
#include "files/TemporaryFiles.h"
#include "files/TemporaryResultFile.h"
#include "mail/IMailer.h"
#include "mail/MailErrors.h"
#include "mail/MailTexts.h"
#include "model/TCalculation.h"

#include <cassert>
#include <vector>

namespace laytime {
namespace {

/// The message of a missing attachment, with the reason on a line of its own when the export
/// gave one.
std::string WithReason(std::string_view message, const std::string& reason) {
  std::string text(message);
  if (!reason.empty())
    text += "\r\n" + reason;
  return text;
}

/// A file the message carries, with the kind its description names.
struct TAttachedFile {
  std::string Path;
  TMailFileKind Kind;
};

std::vector<TDescribedFile> Described(const std::vector<TAttachedFile>& files) {
  std::vector<TDescribedFile> described;
  for (const TAttachedFile& file : files)
    described.push_back({TMailAttachment{{}, file.Path}.ShownName(), file.Kind});
  return described;
}

/// The attachment file for the name rule of result files; nothing when an earlier file of that
/// name is in use, which has been shown.
std::optional<std::string> AttachmentPath(TMailEnvironment& e, std::string_view baseName,
                                          std::string_view extension) {
  try {
    return TemporaryResultFile(e.TempFolder, e.CalcDisplayName, baseName, extension);
  } catch (const ETemporaryFileInUse& error) {
    e.Messages.ShowError(error.what());
    return std::nullopt;
  }
}

/// Runs an export into `path`; when it fails or leaves no file, shows `failedMessage` and
/// gives false. A written file goes on the list of temporary files.
template <typename TExport>
bool ExportAttachment(TMailEnvironment& e, const std::string& path, std::string_view failedMessage,
                      TExport&& exportTo) {
  std::string reason;
  try {
    exportTo(path);
  } catch (const ELaytimeError& error) {
    reason = error.what();
  }
  e.TemporaryFiles.Add(path); // also what a failed export left behind
  if (reason.empty() && FileExists(path))
    return true;
  e.Messages.ShowError(WithReason(failedMessage, reason));
  return false;
}

std::string BodyHtml(TMailEnvironment& e, const std::string& standardText, int port,
                     const std::vector<TAttachedFile>& files) {
  const double now = e.Now ? e.Now() : HostNow();
  const TMailTextValues values = MailTextValues(e.Calculation, e.Settings, port, e.Format, now);
  return MailBodyHtml(MailBodyText(ExpandMailText(standardText, values), Described(files),
                                   e.Settings.EmailAppendFileDescription));
}

/// Hands the message to the mailer. When no mail program took it, the status bar says so, the
/// program leaves the mail application mode, and the draft stays in its folder (shown by the
/// mailer; named here when the folder could not be shown).
TMailOutcome Hand(TMailEnvironment& e, const std::string& subject, const std::string& body,
                  const std::vector<TAttachedFile>& files) {
  std::vector<TMailAttachment> attachments;
  for (const TAttachedFile& file : files)
    attachments.push_back({{}, file.Path});
  try {
    return e.Mailer.NewEmail({}, {}, {}, subject, body, attachments) ? TMailOutcome::Handed
                                                                     : TMailOutcome::Cancelled;
  } catch (const EMailHandlerError& error) {
    e.Messages.ShowStatusError(std::string(MailSystemFailedMessage));
    e.Settings.UseMAPIFunctions = false;
    if (!error.FolderShown())
      e.Messages.ShowError("The email draft was saved as " + error.DraftPath());
    return TMailOutcome::Failed;
  } catch (const ELaytimeError& error) {
    e.Messages.ShowError(error.what());
    return TMailOutcome::Failed;
  }
}

} // namespace

TMailOutcome SendResultByEmail(TMailEnvironment& e) {
  if (!e.Steps.PrepareResult())
    return TMailOutcome::NoResult;
  const std::optional<int> share = e.Steps.ChooseProRataShare();
  if (!share)
    return TMailOutcome::Cancelled;

  const std::optional<std::string> pdf = AttachmentPath(e, "Result", "PDF");
  if (!pdf)
    return TMailOutcome::Failed;
  std::string pdfFailure;
  try {
    e.Steps.ExportResultPdf(*pdf, *share);
  } catch (const ELaytimeError& error) {
    pdfFailure = error.what();
  }
  e.TemporaryFiles.Add(*pdf);

  std::vector<TAttachedFile> files{{*pdf, TMailFileKind::ResultPdf}};
  if (e.Settings.EmailAttachCalculationFile) {
    // Cleared first like the PDF, so that a failed export never sends an older calculation.
    const std::optional<std::string> transfer = AttachmentPath(e, "Result", "ZQA");
    if (!transfer)
      return TMailOutcome::Failed;
    const bool exported = ExportAttachment(
        e, *transfer, CalculationAttachmentFailedMessage,
        [&](const std::string& path) { e.Transfer.ExportCalculationTransfer(path); });
    if (!exported)
      return TMailOutcome::Failed;
    files.push_back({*transfer, TMailFileKind::CalculationTransfer});
  }
  if (!pdfFailure.empty() || !FileExists(*pdf)) {
    e.Messages.ShowError(WithReason(ResultAttachmentFailedMessage, pdfFailure));
    return TMailOutcome::Failed;
  }

  const std::string body =
      BodyHtml(e, e.Calculation.TemplateSettings.MailTextResults, e.CurrentPort, files);
  return Hand(e, ResultMailSubject(e.Calculation.Voyage.VesselName), body, files);
}

TMailOutcome ExportAndSendCalculation(TMailEnvironment& e) {
  e.Steps.ExitActivePage();
  const std::optional<std::string> transfer = AttachmentPath(e, "NoName", "ZQA");
  if (!transfer)
    return TMailOutcome::Failed;
  const bool exported = ExportAttachment(
      e, *transfer, CalculationAttachmentFailedMessage,
      [&](const std::string& path) { e.Transfer.ExportCalculationTransfer(path); });
  if (!exported)
    return TMailOutcome::Failed;

  const std::vector<TAttachedFile> files{{*transfer, TMailFileKind::CalculationTransfer}};
  const std::string body =
      BodyHtml(e, e.Calculation.TemplateSettings.MailTextCalculation, e.CurrentPort, files);
  return Hand(e, ResultMailSubject(e.Calculation.Voyage.VesselName), body, files);
}

TMailOutcome ExportAndSendSoF(TMailEnvironment& e) {
  e.Steps.ExitActivePage();
  const std::optional<int> port = e.Steps.ChoosePort();
  if (!port)
    return TMailOutcome::Cancelled;
  assert(*port >= 0 && *port < e.Calculation.Ports.Count());
  const std::optional<std::string> transfer = AttachmentPath(e, "NoName", "ZQS");
  if (!transfer)
    return TMailOutcome::Failed;
  const bool exported =
      ExportAttachment(e, *transfer, SoFAttachmentFailedMessage,
                       [&](const std::string& path) { e.Transfer.ExportSoFTransfer(path, *port); });
  if (!exported)
    return TMailOutcome::Failed;

  const std::vector<TAttachedFile> files{{*transfer, TMailFileKind::SoFTransfer}};
  const std::string body = BodyHtml(e, e.Calculation.TemplateSettings.MailTextSoF, *port, files);
  const std::string& portName = e.Calculation.Ports.GetItem(*port).PortData.PortName;
  return Hand(e, SoFMailSubject(e.Calculation.Voyage.VesselName, portName), body, files);
}

} // namespace laytime
