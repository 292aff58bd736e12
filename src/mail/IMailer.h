// The mailer: what the mail commands hand over to the user's mail program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace laytime {

/// A file attached to a message, shown under `DisplayName` (its own file name when empty).
struct TMailAttachment {
  std::string DisplayName;
  std::string Path;

  /// Reads the text form of an attachment: "{display name}={path}", or a path alone. The text
  /// before the first "=" is a display name only when it is not empty and holds no folder
  /// separator, so "/tmp/A=B.PDF" stays a path.
  static TMailAttachment FromEntry(std::string_view entry);
  /// DisplayName, or the file name of Path when DisplayName is empty.
  std::string ShownName() const;
};

class IMailer {
public:
  virtual ~IMailer() = default;

  /// Prepares one new message and hands it to the user, who completes and sends it.
  /// `to`, `cc` and `bcc` hold addresses separated by ";", each "name <address>" or an address
  /// alone (the mail commands leave them empty); `htmlBody` is the body as HTML. Every
  /// attachment must be readable. Returns true when the message was handed over, false when the
  /// user gave up; throws EMailError when the message cannot be made and EMailHandlerError when
  /// no mail program took it.
  virtual bool NewEmail(const std::string& to, const std::string& cc, const std::string& bcc,
                        const std::string& subject, const std::string& htmlBody,
                        const std::vector<TMailAttachment>& attachments) = 0;
};

} // namespace laytime
