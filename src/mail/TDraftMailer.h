// The mailers that hand a message over as a draft file (.eml), which every desktop mail
// program opens for editing and sending.
#pragma once

#include "mail/IMailer.h"

#include <QUrl>

#include <functional>
#include <string>

namespace laytime {

class TTemporaryFiles;

/// Opens a file or folder with the program the desktop chooses for it; false when none did.
/// The app passes QDesktopServices::openUrl; tests pass a scripted one.
using TOpenUrl = std::function<bool(const QUrl&)>;

/// Writes each message into `folder` as "{subject made safe}.eml" (an earlier draft of the same
/// subject is replaced) and opens it with the desktop's handler for mail files.
///
/// An opened draft is put on the list of files removed when the program ends. When no handler
/// opens it, the folder holding it is shown instead so that the user can take the draft (and its
/// attachments) from there, the draft is kept beyond the program's end, and NewEmail throws
/// EMailHandlerError.
class TDraftMailer final : public IMailer {
public:
  /// `folder` ends with a separator (TempFolder()).
  TDraftMailer(std::string folder, TTemporaryFiles& temporaryFiles, TOpenUrl openUrl);

  bool NewEmail(const std::string& to, const std::string& cc, const std::string& bcc,
                const std::string& subject, const std::string& htmlBody,
                const std::vector<TMailAttachment>& attachments) override;

  /// The path of the draft last written; empty before the first.
  const std::string& LastDraft() const { return FLastDraft; }

private:
  std::string FFolder;
  TTemporaryFiles& FTemporaryFiles;
  TOpenUrl FOpenUrl;
  std::string FLastDraft;
};

/// Writes the message to one given file and opens nothing: drafts for scripted sending.
class TDraftFileMailer final : public IMailer {
public:
  explicit TDraftFileMailer(std::string path) : FPath(std::move(path)) {}

  bool NewEmail(const std::string& to, const std::string& cc, const std::string& bcc,
                const std::string& subject, const std::string& htmlBody,
                const std::vector<TMailAttachment>& attachments) override;

private:
  std::string FPath;
};

} // namespace laytime
