/*
 * Turns arbitrary UTF-8 text into a file name stem. Each code point is replaced by "_" when
 * unsafe, and the result is cut at a whole-character byte limit. Blanks and dots are then trimmed
 * from both ends, and a reserved device stem gets "_" inserted before its first dot.
 */
#include "mail/SafeFileName.h"

#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace laytime {
namespace {

constexpr std::size_t MaxNameBytes = 120;

// Covers C0 controls, DEL, the C1 range 0x80..0x9F and the separator and wildcard characters that
// Windows refuses in names.
bool IsUnsafe(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) ||
         std::u32string_view(U"/\\<>:\"|?*").find(c) != std::u32string_view::npos;
}

bool IsReservedDeviceName(std::string_view name) {
  static constexpr std::array<std::string_view, 22> Reserved{
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  // Windows reserves the name also with an extension ("NUL.txt").
  std::string stem(name.substr(0, name.find('.')));
  for (char& c : stem)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(Reserved.begin(), Reserved.end(), stem) != Reserved.end();
}

} // namespace

std::string SafeFileName(std::string_view text, std::string_view fallback) {
  std::string name;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = NextCodePoint(text, pos);
    std::string character;
    AppendUtf8(character, IsUnsafe(c) ? U'_' : c);
    // Stops before any character that would pass the limit, so a multi-byte character is never
    // split: 119 bytes followed by a two-byte letter end the name at 119 bytes.
    if (name.size() + character.size() > MaxNameBytes)
      break;
    name += character;
  }
  const std::size_t first = name.find_first_not_of(" .");
  if (first == std::string::npos)
    return std::string(fallback);
  const std::size_t last = name.find_last_not_of(" .");
  name = name.substr(first, last - first + 1);
  if (!IsReservedDeviceName(name))
    return name;
  // Without a dot, find gives npos and min turns it into the end of the name: "con" becomes
  // "con_", and "NUL.txt" becomes "NUL_.txt".
  const std::size_t dot = std::min(name.find('.'), name.size());
  std::string renamed = name.substr(0, dot);
  renamed += '_';
  renamed.append(name, dot);
  return renamed;
}

} // namespace laytime
