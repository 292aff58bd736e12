/*
 * Writes a mail draft composed with the current time and a fresh MIME boundary. The desktop mailer
 * writes it into its folder under the subject and opens it. The file mailer writes to one fixed
 * path, opens nothing and returns true.
 */
#include "mail/TDraftMailer.h"

#include "files/TemporaryFiles.h"
#include "mail/MailDraft.h"
#include "mail/MailErrors.h"
#include "mail/SafeFileName.h"

#include <QDateTime>
#include <QString>

#include <utility>

namespace laytime {
namespace {

void WriteDraft(const std::string& path, const TMailDraftContent& content) {
  WriteMailDraft(path, ComposeMailDraft(content, QDateTime::currentDateTime(), NewMimeBoundary()));
}

QUrl LocalUrl(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path));
}

} // namespace

TDraftMailer::TDraftMailer(std::string folder, TTemporaryFiles& temporaryFiles, TOpenUrl openUrl)
    : FFolder(std::move(folder)), FTemporaryFiles(temporaryFiles), FOpenUrl(std::move(openUrl)) {}

bool TDraftMailer::NewEmail(const std::string& to, const std::string& cc, const std::string& bcc,
                            const std::string& subject, const std::string& htmlBody,
                            const std::vector<TMailAttachment>& attachments) {
  // The folder is joined by plain concatenation, so it must end with a separator; an empty subject
  // gives "Email.eml".
  const std::string path = FFolder + SafeFileName(subject, "Email") + ".eml";
  WriteDraft(path, {to, cc, bcc, subject, htmlBody, attachments});
  // This is recorded before opening, so LastDraft names the file even when NewEmail throws.
  FLastDraft = path;
  if (FOpenUrl(LocalUrl(path))) {
    FTemporaryFiles.Add(path);
    return true;
  }
  // The draft is not registered as temporary on this path, so it outlives the program; the
  // exception carries whether the folder could be shown.
  const bool folderShown = FOpenUrl(LocalUrl(FFolder));
  throw EMailHandlerError(path, folderShown);
}

bool TDraftFileMailer::NewEmail(const std::string& to, const std::string& cc,
                                const std::string& bcc, const std::string& subject,
                                const std::string& htmlBody,
                                const std::vector<TMailAttachment>& attachments) {
  WriteDraft(FPath, {to, cc, bcc, subject, htmlBody, attachments});
  return true;
}

} // namespace laytime
