/*
 * Builds the path of a calculation's temporary result file and clears any earlier file there, so
 * each new command replaces the previous output.
 */
#include "files/TemporaryResultFile.h"

#include "files/HostFiles.h"

#include <cerrno>

namespace laytime {

std::string TemporaryResultFile(const std::string& folder, std::string_view calcDisplayName,
                                std::string_view baseName, std::string_view extension) {
  std::string_view name = calcDisplayName;
  if (const std::size_t separator = name.find_last_of("/\\"); separator != std::string_view::npos)
    name.remove_prefix(separator + 1);
  // Also reached when the display name ends in a separator: "calc/" leaves nothing after the last
  // "/".
  if (name.empty())
    name = baseName;
  std::string path = folder;
  path.append(name).append(".").append(extension);
  ClearTemporaryResultFile(path);
  return path;
}

void ClearTemporaryResultFile(const std::string& path) {
  const int error = RemoveFile(path);
  // A file already absent (ENOENT) counts as cleared; any other removal failure throws.
  if (error != 0 && error != ENOENT)
    throw ETemporaryFileInUse(path);
}

} // namespace laytime
