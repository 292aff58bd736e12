/*
 * Parses and writes the INI text of transfer files. Parse opens sections through
 * SectionForWriting, whose upper-case index FIndex merges repeated sections. It appends keys
 * without a search and then builds each section's Order with a stable case-blind sort, so Find's
 * binary search reaches the first of repeated keys. WriteValue keeps Order sorted as it appends.
 * EraseSection rebuilds the index because positions shift, and ToText writes sections and keys in
 * their stored order.
 */
#include "files/TransferIni.h"

#include <algorithm>
#include <numeric>

namespace laytime {

namespace {

bool IsSpace(char c) {
  // Only blank and tab are trimmed; SplitLines has already removed CR and LF, and every other byte
  // stays part of a name or value.
  return c == ' ' || c == '\t';
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Orders names as their ASCII upper case does.
bool NameBefore(std::string_view left, std::string_view right) {
  // Compares after ASCII upper-casing, as unsigned bytes so bytes above 127 sort after ASCII; a
  // proper prefix sorts first: "Port" comes before "port1".
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                      [](char a, char b) {
                                        return static_cast<unsigned char>(UpperAscii(a)) <
                                               static_cast<unsigned char>(UpperAscii(b));
                                      });
}

bool SameName(std::string_view left, std::string_view right) {
  // The size check is only a quick exit: neither name ordering before the other already means
  // equal after upper-casing.
  return left.size() == right.size() && !NameBefore(left, right) && !NameBefore(right, left);
}

} // namespace

std::string AsciiUpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  // A CR directly followed by LF ends one line, not two: "a\r\nb\rc\n" gives "a", "b", "c" and no
  // empty fourth line.
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    i += crlf ? 2 : 1;
    start = i;
  }
  // Empty text gives no lines at all.
  if (start < text.size())
    lines.push_back(text.substr(start));
  return lines;
}

TTransferIni TTransferIni::Parse(std::string_view text) {
  TTransferIni ini;
  TSection* current = nullptr;
  for (std::string_view line : SplitLines(text)) {
    const std::string_view trimmed = TrimSpaces(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::size_t close = trimmed.find(']');
      // An unclosed "[" drops the current section, so keys after it are skipped until the next
      // valid header instead of joining the previous section.
      if (close == std::string_view::npos) {
        current = nullptr;
        continue;
      }
      // Anything after "]" is ignored, and "[]" opens a section with an empty name.
      current = &ini.SectionForWriting(TrimSpaces(trimmed.substr(1, close - 1)));
      continue;
    }
    // The line is split at its first "=", so a value may contain "=": "A = b=c" gives key "A" and
    // value "b=c". Key lines before any section are dropped.
    const std::size_t equals = trimmed.find('=');
    if (current == nullptr || equals == std::string_view::npos)
      continue;
    const std::string_view key = TrimSpaces(trimmed.substr(0, equals));
    if (key.empty())
      continue;
    // Appended without a search and ordered once at the end: a file of many keys in one
    // section is read without a search per key.
    current->Keys.emplace_back(std::string(key),
                               std::string(TrimSpaces(trimmed.substr(equals + 1))));
  }
  for (TSection& section : ini.FSections) {
    section.Order.resize(section.Keys.size());
    std::iota(section.Order.begin(), section.Order.end(), std::size_t{0});
    // The stable sort keeps repeated names in text order: keys "B", "a", "A" give Order 1, 2, 0,
    // and Find returns 1.
    std::stable_sort(section.Order.begin(), section.Order.end(),
                     [&section](std::size_t left, std::size_t right) {
                       return NameBefore(section.Keys[left].first, section.Keys[right].first);
                     });
  }
  return ini;
}

std::size_t TTransferIni::TSection::Find(std::string_view key) const {
  const auto found = std::lower_bound(Order.begin(), Order.end(), key,
                                      [this](std::size_t position, std::string_view name) {
                                        return NameBefore(Keys[position].first, name);
                                      });
  // lower_bound stops at the first name not before the key, which may be a longer one: searching
  // "PORT" may stop at "Port1", which SameName rejects.
  if (found == Order.end() || !SameName(Keys[*found].first, key))
    return Keys.size();
  return *found;
}

std::string TTransferIni::ToText() const {
  std::string text;
  // Keys are written from Keys, not Order, so a parsed file's repeated keys are written again,
  // each on its own line.
  for (const TSection& section : FSections) {
    text += '[';
    text += section.Name;
    text += "]\r\n";
    for (const auto& [key, value] : section.Keys) {
      text += key;
      text += '=';
      text += value;
      text += "\r\n";
    }
  }
  return text;
}

TTransferIni::TSection* TTransferIni::FindSection(std::string_view name) {
  const auto found = FIndex.find(AsciiUpperCase(name));
  return found == FIndex.end() ? nullptr : &FSections[found->second];
}

const TTransferIni::TSection* TTransferIni::FindSection(std::string_view name) const {
  const auto found = FIndex.find(AsciiUpperCase(name));
  return found == FIndex.end() ? nullptr : &FSections[found->second];
}

TTransferIni::TSection& TTransferIni::SectionForWriting(std::string_view name) {
  if (TSection* section = FindSection(name))
    return *section;
  // The reference returned stays valid only until another section is added, since FSections may
  // reallocate; Parse replaces its pointer at each header.
  FIndex.emplace(AsciiUpperCase(name), FSections.size());
  FSections.push_back(TSection{std::string(name), {}, {}});
  return FSections.back();
}

void TTransferIni::Reindex() {
  FIndex.clear();
  for (std::size_t i = 0; i < FSections.size(); ++i)
    FIndex.emplace(AsciiUpperCase(FSections[i].Name), i);
}

void TTransferIni::WriteValue(std::string_view section, std::string_view key,
                              std::string_view value) {
  TSection& target = SectionForWriting(section);
  // An existing key, however it is cased, keeps its stored spelling and position; only the value
  // changes.
  if (const std::size_t existing = target.Find(key); existing < target.Keys.size()) {
    target.Keys[existing].second = std::string(value);
    return;
  }
  // upper_bound places the new position after any equal names, so Order stays sorted without a
  // re-sort.
  const auto position = std::upper_bound(target.Order.begin(), target.Order.end(), key,
                                         [&target](std::string_view name, std::size_t other) {
                                           return NameBefore(name, target.Keys[other].first);
                                         });
  target.Order.insert(position, target.Keys.size());
  target.Keys.emplace_back(std::string(key), std::string(value));
}

void TTransferIni::EraseSection(std::string_view section) {
  const auto found = FIndex.find(AsciiUpperCase(section));
  if (found == FIndex.end())
    return;
  // Every section after the erased one moves down a place, which leaves FIndex stale until it is
  // rebuilt.
  FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(found->second));
  Reindex();
}

const std::string* TTransferIni::FindValue(std::string_view section, std::string_view key) const {
  const TSection* found = FindSection(section);
  if (found == nullptr)
    return nullptr;
  const std::size_t position = found->Find(key);
  // A missing key gives nullptr, which tells it apart from a key with an empty value.
  return position < found->Keys.size() ? &found->Keys[position].second : nullptr;
}

bool TTransferIni::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

std::vector<std::string> TTransferIni::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(FSections.size());
  for (const TSection& section : FSections)
    names.push_back(section.Name);
  return names;
}

} // namespace laytime
