// The list of the ten most recently used calculation files.
#pragma once

#include "core/Settings.h"

#include <array>
#include <string>

namespace laytime {

using TRecentFiles = std::array<TFileHistoryRec, RecentFileCount>;

/// The name a file has in the list: its file name without folder and extension, trimmed.
std::string RecentFileDisplayName(const std::string& path);

/// Puts `path` at the top of the list. An entry of the same display name (the only thing
/// compared) moves up from where it was, the entries above it moving down one place; a new
/// name pushes every entry down and the tenth drops out.
void EnterRecentFile(TRecentFiles& files, const std::string& path);

} // namespace laytime
