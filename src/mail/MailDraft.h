// The draft of a new message as a MIME file (.eml) that desktop mail programs open for editing:
// an HTML body and the attached files, marked as not yet sent.
#pragma once

#include "mail/IMailer.h"

#include <QDateTime>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace laytime {

/// The largest file attached; mail servers refuse far smaller messages, and the whole draft is
/// built in memory.
inline constexpr std::int64_t MaxAttachmentSize = 64 * 1024 * 1024;

struct TMailDraftContent {
  std::string To;
  std::string Cc;
  std::string Bcc;
  std::string Subject;
  /// The body as HTML, UTF-8.
  std::string HtmlBody;
  std::vector<TMailAttachment> Attachments;
};

/// The media type of an attachment by the extension of its name, in any letter case:
/// application/pdf, application/rtf, text/plain and the like for known kinds;
/// application/octet-stream for calculation, template and transfer files (.ZQL, .ZQT, .ZQA,
/// .ZQS) and anything unknown.
std::string AttachmentContentType(std::string_view fileName);

/// The message: RFC 5322 header fields (Date, To, Cc and Bcc when given, Subject, "X-Unsent: 1"
/// so that mail programs open it as a draft to edit and send), a multipart/mixed body of the HTML
/// text and each attachment in base64 under its shown name. Lines end in CR LF and stay within
/// 76 characters. `boundary` separates the parts; it must not occur in the content (base64
/// never holds "=_", which NewMimeBoundary puts in every boundary).
///
/// Throws EMailError when an attachment cannot be read or exceeds MaxAttachmentSize, or an
/// address is invalid.
std::string ComposeMailDraft(const TMailDraftContent& content, const QDateTime& date,
                             std::string_view boundary);

/// A new random boundary holding "=_".
std::string NewMimeBoundary();

/// Writes the draft to `path` through a temporary file that replaces the target only once it is
/// complete. Throws EMailError "The email draft {path} cannot be written: {reason}".
void WriteMailDraft(const std::string& path, std::string_view message);

} // namespace laytime
