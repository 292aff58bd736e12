/*
 * Splits an attachment entry into a display name and a path, and picks the name an attachment is
 * shown under.
 */
#include "mail/IMailer.h"

namespace laytime {

TMailAttachment TMailAttachment::FromEntry(std::string_view entry) {
  const std::size_t equals = entry.find('=');
  // An entry starting with "=" keeps the whole text, "=" included, as its path.
  const bool named = equals != std::string_view::npos && equals > 0 &&
                     entry.substr(0, equals).find_first_of("/\\") == std::string_view::npos;
  if (!named)
    return {std::string(), std::string(entry)};
  return {std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1))};
}

std::string TMailAttachment::ShownName() const {
  if (!DisplayName.empty())
    return DisplayName;
  // Either separator counts, so "C:\x/a.pdf" shows "a.pdf"; a path with neither is shown whole.
  const std::size_t separator = Path.find_last_of("/\\");
  return separator == std::string::npos ? Path : Path.substr(separator + 1);
}

} // namespace laytime
