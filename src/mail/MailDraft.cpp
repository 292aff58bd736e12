/*
 * Builds a mail draft as one MIME message in memory and writes it to disk. ComposeMailDraft reads
 * every attachment first, then writes the header fields through the MimeHeaders helpers, the HTML
 * body and each file as base64 parts, and a closing delimiter. A caller takes a boundary from
 * NewMimeBoundary, passes it to ComposeMailDraft and hands the result to WriteMailDraft. Every
 * failure becomes an EMailError.
 */
#include "mail/MailDraft.h"

#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "mail/MailErrors.h"
#include "mail/MimeHeaders.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

namespace laytime {
namespace {

/// Base64 lines as MIME wants them: 76 characters, joined by CR LF.
constexpr qsizetype Base64Line = 76;

// Wraps the base64 text after every 76 characters. For example, 100 bytes give 136 characters,
// which become lines of 76 and 60. No CR LF follows the last line, because the next Delimiter
// supplies it.
std::string Base64Lines(std::string_view bytes) {
  const QByteArray base64 =
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
  std::string lines;
  // Reserves two bytes per full 76-character line for the CR LF breaks. For 136 characters this is
  // 136 + 1 * 2 = 138.
  lines.reserve(static_cast<std::size_t>(base64.size() + base64.size() / Base64Line * 2));
  for (qsizetype at = 0; at < base64.size(); at += Base64Line) {
    if (at > 0)
      lines += "\r\n";
    lines.append(base64.constData() + at,
                 static_cast<std::size_t>(std::min(Base64Line, base64.size() - at)));
  }
  return lines;
}

std::string CannotAttach(const std::string& path, const std::string& reason) {
  return "The file " + path + " cannot be attached to the email: " + reason;
}

/// The whole content of an attachment; a missing, unreadable or oversized file is an error, so
/// that no draft ever goes out without a file the user meant to send.
std::string ReadAttachment(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps a missing file from throwing here. The size check is then
  // skipped, and the failure surfaces from Open below as an EMailError.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > static_cast<std::uintmax_t>(MaxAttachmentSize))
    throw EMailError(CannotAttach(path, "it is larger than 64 MB"));
  try {
    const THostFile file = THostFile::Open(path, TFileAccess::ReadShared);
    const std::vector<std::uint8_t> bytes = file.ReadAll(static_cast<std::size_t>(MaxAttachmentSize));
    return std::string(bytes.begin(), bytes.end());
  } catch (const EInOutError& failure) {
    throw EMailError(CannotAttach(path, failure.what()));
  }
}

// Keeps the dot so the result matches the table keys. "Voyage 7.pdf" gives ".PDF", "a.tar.gz"
// gives ".GZ", and a name without a dot gives "".
std::string UpperExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  std::string extension(dot == std::string_view::npos ? "" : fileName.substr(dot));
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

// Starts with CR LF, which ends the last line of the part before it.
std::string Delimiter(std::string_view boundary) {
  return "\r\n--" + std::string(boundary);
}

} // namespace

// Looks the extension up with a linear search of a fixed table; the first equal key wins.
std::string AttachmentContentType(std::string_view fileName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> Types{{
      {".PDF", "application/pdf"},
      {".RTF", "application/rtf"},
      {".TXT", "text/plain"},
      {".CSV", "text/csv"},
      {".HTM", "text/html"},
      {".HTML", "text/html"},
      {".XML", "application/xml"},
      {".JSON", "application/json"},
      {".PNG", "image/png"},
      {".JPG", "image/jpeg"},
      {".JPEG", "image/jpeg"},
      {".GIF", "image/gif"},
      {".BMP", "image/bmp"},
      {".ZIP", "application/zip"},
      {".DOC", "application/msword"},
      {".XLS", "application/vnd.ms-excel"},
  }};
  const std::string extension = UpperExtension(fileName);
  for (const auto& [known, type] : Types)
    if (extension == known)
      return std::string(type);
  return "application/octet-stream";
}

std::string ComposeMailDraft(const TMailDraftContent& content, const QDateTime& date,
                             std::string_view boundary) {
  // Every attachment is read before anything is composed, so a failure leaves nothing half made.
  std::vector<std::pair<std::string, std::string>> files; // shown name, bytes
  for (const TMailAttachment& attachment : content.Attachments) {
    // The shown name is cleaned of control characters, so it cannot break the header lines it is
    // written into. An empty result falls back to a fixed name.
    std::string shown = CleanHeaderText(attachment.ShownName());
    if (shown.empty())
      shown = "attachment";
    files.emplace_back(std::move(shown), ReadAttachment(attachment.Path));
  }

  std::string message;
  message += "Date: " + date.toString(Qt::RFC2822Date).toStdString() + "\r\n";
  // AddressField returns nothing for an empty list, so no empty To, Cc or Bcc line is written. It
  // throws on a bad address.
  message += AddressField("To", content.To);
  message += AddressField("Cc", content.Cc);
  message += AddressField("Bcc", content.Bcc);
  message += UnstructuredField("Subject", content.Subject);
  message += "X-Unsent: 1\r\n";
  message += "MIME-Version: 1.0\r\n";
  message += "Content-Type: multipart/mixed;\r\n boundary=\"" + std::string(boundary) + "\"\r\n";
  // This preamble has no CR LF after it, because the first delimiter begins with one.
  message += "\r\nThis is a multi-part message in MIME format.";

  message += Delimiter(boundary) + "\r\n";
  message += "Content-Type: text/html; charset=UTF-8\r\n";
  message += "Content-Transfer-Encoding: base64\r\n\r\n";
  message += Base64Lines(content.HtmlBody);

  for (const auto& [shown, bytes] : files) {
    message += Delimiter(boundary) + "\r\n";
    // The media type comes from the shown name, not from the path on disk.
    message += ParameterField("Content-Type", AttachmentContentType(shown), "name", shown);
    message += ParameterField("Content-Disposition", "attachment", "filename", shown);
    message += "Content-Transfer-Encoding: base64\r\n\r\n";
    message += Base64Lines(bytes);
  }
  // The trailing "--" marks the last delimiter, and the message ends with CR LF.
  message += Delimiter(boundary) + "--\r\n";
  return message;
}

std::string NewMimeBoundary() {
  QRandomGenerator& random = *QRandomGenerator::system();
  // number(..., 16) writes no leading zeros, so the boundary length varies with the random values.
  return "=_Laytime_" + QByteArray::number(random.generate64(), 16).toStdString() +
         QByteArray::number(random.generate(), 16).toStdString();
}

void WriteMailDraft(const std::string& path, std::string_view message) {
  QSaveFile file(QString::fromStdString(path));
  // Short-circuits: commit runs only after a full write. If any step fails, the file is never
  // committed, so the target is not replaced.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(message.data(), static_cast<qint64>(message.size())) ==
                           static_cast<qint64>(message.size()) &&
                       file.commit();
  // errorString reports the step that failed: open, write or commit.
  if (!written)
    throw EMailError("The email draft " + path +
                     " cannot be written: " + file.errorString().toStdString());
}

} // namespace laytime
