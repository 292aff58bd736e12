// File names made from text the user or a received file chose (a mail subject with a vessel
// name, say), safe on every desktop file system.
#pragma once

#include <string>
#include <string_view>

namespace laytime {

/// `text` as a file name without extension: folder separators, the characters Windows refuses
/// (< > : " | ? *) and control characters become "_"; blanks and dots at either end are removed
/// (no hidden files, no names Windows cuts); the name is cut to 120 bytes at a character
/// boundary; a name Windows reserves for devices (CON, NUL.x, COM1, ...) gets a "_" after its stem;
/// letters of any script are kept. Gives `fallback` when nothing is left.
std::string SafeFileName(std::string_view text, std::string_view fallback);

} // namespace laytime
