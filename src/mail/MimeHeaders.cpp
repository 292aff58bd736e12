#include "mail/MimeHeaders.h"

#include "core/TextUtil.h"
#include "core/Utf8.h"
#include "mail/MailErrors.h"

#include <QByteArray>

#include <cassert>
#include <vector>

namespace laytime {
namespace {

/// The longest line written; RFC 2047 allows 76 for lines with encoded words.
constexpr std::size_t MaxLine = 76;
/// "=?UTF-8?B?" and "?=" around the base64 text of an encoded word.
constexpr std::size_t EncodedWordFrame = 12;

bool IsPrintableAscii(std::string_view text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7E)
      return false;
  return true;
}

/// Builds one header field of blank-separated tokens, starting a continuation line (CR LF and
/// a blank) before a token that would pass MaxLine.
class TFoldedField {
public:
  explicit TFoldedField(std::string_view name) : FText(name) {
    FText += ':';
    FLine = FText.size();
  }
  void Add(std::string_view token) {
    if (FLine + 1 + token.size() > MaxLine && FLine > 1) {
      FText += "\r\n";
      FLine = 0;
    }
    FText += ' ';
    FText += token;
    FLine += 1 + token.size();
  }
  /// Columns left on the current line for a token after its blank.
  std::size_t Room() const { return FLine + 1 >= MaxLine ? 0 : MaxLine - FLine - 1; }
  std::string Finish() { return FText + "\r\n"; }

private:
  std::string FText;
  std::size_t FLine = 0;
};

/// The bytes an encoded word of `room` columns holds: base64 makes 4 characters of 3 bytes.
std::size_t BytesInWord(std::size_t room) {
  return room < EncodedWordFrame + 4 ? 0 : (room - EncodedWordFrame) / 4 * 3;
}

std::string EncodedWord(std::string_view bytes) {
  const QByteArray base64 =
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
  return "=?UTF-8?B?" + base64.toStdString() + "?=";
}

/// Adds `text` as encoded words, each cut at a character boundary to fit its line, the first on
/// the current line when enough of it is left. Decoders join adjacent encoded words without the
/// folding between them.
void AddEncodedWords(TFoldedField& field, std::string_view text) {
  std::size_t room = field.Room();
  if (BytesInWord(room) < 4)
    room = MaxLine - 1;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t capacity = BytesInWord(room);
    std::size_t end = start;
    while (end < text.size()) {
      std::size_t next = end;
      NextCodePoint(text, next);
      if (next - start > capacity)
        break;
      end = next;
    }
    assert(end > start);
    field.Add(EncodedWord(text.substr(start, end - start)));
    start = end;
    room = MaxLine - 1;
  }
}

bool NeedsEncoding(std::string_view text) {
  return !IsPrintableAscii(text) || text.find("=?") != std::string_view::npos;
}

std::string QuotedString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

/// Characters that stand for themselves in an RFC 2231 value.
bool IsAttributeChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
    return true;
  return std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

/// The percent-encoded form of each character of `text`, so that sections are cut between
/// characters.
std::vector<std::string> PercentEncodedCharacters(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::vector<std::string> characters;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    NextCodePoint(text, pos);
    std::string encoded;
    for (std::size_t i = start; i < pos; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (IsAttributeChar(c)) {
        encoded += static_cast<char>(c);
      } else {
        encoded += '%';
        encoded += Hex[c >> 4];
        encoded += Hex[c & 0x0F];
      }
    }
    characters.push_back(std::move(encoded));
  }
  return characters;
}

/// The parameter in the RFC 2231 form: one "attribute*=UTF-8''..." token, or numbered sections
/// "attribute*0*=UTF-8''...", "attribute*1*=..." that each fit on a line of their own.
std::vector<std::string> ExtendedParameter(std::string_view attribute, std::string_view value) {
  const std::vector<std::string> characters = PercentEncodedCharacters(value);
  std::string whole = std::string(attribute) + "*=UTF-8''";
  for (const std::string& c : characters)
    whole += c;
  if (whole.size() + 2 <= MaxLine)
    return {whole};

  std::vector<std::string> sections;
  std::string section;
  auto head = [&](std::size_t index) {
    return std::string(attribute) + "*" + std::to_string(index) +
           "*=" + (index == 0 ? "UTF-8''" : "");
  };
  section = head(0);
  for (const std::string& c : characters) {
    // A section and its ";" after the blank of its line.
    if (section.size() + c.size() + 2 > MaxLine - 1 && section != head(sections.size())) {
      sections.push_back(section);
      section = head(sections.size());
    }
    section += c;
  }
  sections.push_back(section);
  return sections;
}

std::string Trimmed(std::string_view text) {
  return std::string(Trim(text));
}

bool IsPlainAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size())
    return false;
  for (const char c : address)
    if (c <= 0x20 || c > 0x7E ||
        std::string_view("<>()[]\\,;:\"").find(c) != std::string_view::npos)
      return false;
  return true;
}

} // namespace

std::string CleanHeaderText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = NextCodePoint(text, pos);
    AppendUtf8(clean, c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) ? U' ' : c);
  }
  return clean;
}

std::string UnstructuredField(std::string_view name, std::string_view text) {
  const std::string clean = CleanHeaderText(text);
  TFoldedField field(name);
  if (!NeedsEncoding(clean) && clean.size() <= field.Room()) {
    field.Add(clean);
    return field.Finish();
  }
  AddEncodedWords(field, clean);
  return field.Finish();
}

std::string ParameterField(std::string_view name, std::string_view value,
                           std::string_view attribute, std::string_view parameter) {
  const std::string clean = CleanHeaderText(parameter);
  TFoldedField field(name);
  field.Add(std::string(value) + ";");
  const bool plain = IsPrintableAscii(clean) && clean.find_first_of("\"\\") == std::string::npos &&
                     attribute.size() + clean.size() + 3 <= MaxLine - 1;
  if (plain) {
    field.Add(std::string(attribute) + "=" + QuotedString(clean));
    return field.Finish();
  }
  const std::vector<std::string> sections = ExtendedParameter(attribute, clean);
  for (std::size_t i = 0; i < sections.size(); ++i)
    field.Add(i + 1 < sections.size() ? sections[i] + ";" : sections[i]);
  return field.Finish();
}

std::string AddressField(std::string_view name, std::string_view addresses) {
  std::vector<std::pair<std::string, std::string>> entries; // display name, address
  std::size_t start = 0;
  while (start <= addresses.size()) {
    std::size_t end = addresses.find(';', start);
    if (end == std::string_view::npos)
      end = addresses.size();
    const std::string entry = Trimmed(CleanHeaderText(addresses.substr(start, end - start)));
    start = end + 1;
    if (entry.empty())
      continue;
    std::string display;
    std::string address = entry;
    const std::size_t open = entry.rfind('<');
    if (open != std::string::npos && entry.back() == '>') {
      display = Trimmed(std::string_view(entry).substr(0, open));
      address = Trimmed(std::string_view(entry).substr(open + 1, entry.size() - open - 2));
      if (display.size() >= 2 && display.front() == '"' && display.back() == '"')
        display = display.substr(1, display.size() - 2);
    }
    if (!IsPlainAddress(address))
      throw EMailError("Invalid email address: " + entry);
    entries.emplace_back(display, address);
  }
  if (entries.empty())
    return {};

  TFoldedField field(name);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [display, address] = entries[i];
    const std::string separator = i + 1 < entries.size() ? "," : "";
    if (display.empty()) {
      field.Add(address + separator);
      continue;
    }
    if (NeedsEncoding(display))
      AddEncodedWords(field, display);
    else
      field.Add(QuotedString(display));
    field.Add("<" + address + ">" + separator);
  }
  return field.Finish();
}

} // namespace laytime
