// Writing a whole file so that it is never lost or left half written: the new content goes to a
// temporary file beside the target, which then takes the target's place in one step.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace laytime {

/// Makes `content` the whole content of the file `path`. A regular file (or a new one) is
/// replaced atomically: a temporary file is made in the target's folder, written with every
/// write checked, flushed to the disk and then renamed over the target, so that the target is
/// either the old file, byte for byte, or the new one. On any failure only the temporary file
/// is removed and EFileWriteError is thrown, naming `path` and the host's reason.
///
/// A symbolic link keeps pointing where it did: the file it names is replaced. The new file
/// keeps the permissions of the one it replaces. A character device or a pipe (/dev/null,
/// /dev/stdout) cannot be replaced and holds no content to lose, so `content` is written
/// straight into it, every write checked; a pipe without a reader fails at once instead of
/// waiting. A folder, a block device and a socket are refused. No path this function did not
/// create is ever removed.
void ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> content);

inline void ReplaceFileAtomically(const std::string& path, std::string_view content) {
  ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

/// Writes `content` to the standard output, every write checked; a failure throws
/// EFileWriteError naming "standard output".
void WriteStandardOutput(std::string_view content);

} // namespace laytime
