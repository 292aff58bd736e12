/*
 * Keeps the fixed-size recent-files array newest first, matching entries only by the display name
 * taken from each path's trimmed stem.
 */
#include "app/session/RecentFiles.h"

#include "core/TextUtil.h"

#include <algorithm>
#include <filesystem>

namespace laytime {

std::string RecentFileDisplayName(const std::string& path) {
  return std::string(Trim(std::filesystem::path(path).stem().string()));
}

void EnterRecentFile(TRecentFiles& files, const std::string& path) {
  const std::string name = RecentFileDisplayName(path);
  auto same = std::find_if(files.begin(), files.end(), [&name](const TFileHistoryRec& entry) {
    return entry.DisplayName == name;
  });
  // Without an entry of that name the last one makes room.
  const auto last = same == files.end() ? files.end() - 1 : same;
  // For example, a match at index 3 moves entries 0..2 down to 1..3 and overwrites the old entry
  // before the front is set. Without a match, the tenth entry is overwritten.
  std::move_backward(files.begin(), last, last + 1);
  files.front() = {name, path};
}

} // namespace laytime
