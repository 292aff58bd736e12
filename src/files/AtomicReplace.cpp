#include "files/AtomicReplace.h"

#include "files/FileErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace laytime {

namespace {

namespace fs = std::filesystem;

// The host's limit on the links followed in one path.
constexpr int MaxLinkDepth = 40;
// Leaves room in a file name of 255 bytes for the dot and the random suffix.
constexpr std::size_t MaxTemporaryStemSize = 200;

/// Writes all of `content` to `descriptor`; 0 or the host's error number.
int WriteAll(int descriptor, std::span<const std::uint8_t> content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t put = ::write(descriptor, content.data() + written, content.size() - written);
    if (put < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    written += static_cast<std::size_t>(put);
  }
  return 0;
}

/// The file that `path` finally names when it is a symbolic link (it need not exist yet);
/// `path` itself otherwise.
fs::path LinkTarget(const std::string& path) {
  fs::path current = path;
  for (int depth = 0; depth < MaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return current;
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error)
      throw EFileWriteError(path, error.value());
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throw EFileWriteError(path, ELOOP);
}

/// Writes into a device or pipe that is already there. The open does not wait for a reader.
void WriteThrough(const std::string& path, std::span<const std::uint8_t> content) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    throw EFileWriteError(path, errno);
  int failure = 0;
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
    failure = errno;
  if (failure == 0)
    failure = WriteAll(descriptor, content);
  if (::close(descriptor) != 0 && failure == 0)
    failure = errno;
  if (failure != 0)
    throw EFileWriteError(path, failure);
}

/// A new file of our own in `folder`, named after `stem` with a random suffix.
int CreateTemporary(const fs::path& folder, const std::string& stem, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const char* const digits = "0123456789abcdef";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    for (std::uint64_t bits = random(); suffix.size() < 12; bits >>= 4)
      suffix += digits[bits & 0xF];
    std::string file = ".";
    file += stem.substr(0, MaxTemporaryStemSize);
    file += '.';
    file += suffix;
    name = (folder / file).string();
    // Created by this call and by no one else, with the host's default permissions.
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST)
      return descriptor;
  }
  errno = EEXIST;
  return -1;
}

/// Flushes the rename to the disk as far as the folder allows; the new file is in place
/// already, so a folder that cannot be flushed is no failure.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return;
  ::fsync(descriptor);
  ::close(descriptor);
}

} // namespace

void ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> content) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    throw EFileWriteError(path, EISDIR);
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
    WriteThrough(path, content);
    return;
  }
  if (exists && !S_ISREG(existing.st_mode))
    throw EFileWriteError(path, EPERM);

  const fs::path target = LinkTarget(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary;
  const int descriptor = CreateTemporary(folder, target.filename().string(), temporary);
  if (descriptor < 0)
    throw EFileWriteError(path, errno);

  int failure = 0;
  if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
    failure = errno;
  if (failure == 0)
    failure = WriteAll(descriptor, content);
  if (failure == 0 && ::fsync(descriptor) != 0)
    failure = errno;
  if (::close(descriptor) != 0 && failure == 0)
    failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
    failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    throw EFileWriteError(path, failure);
  }
  SyncFolder(folder);
}

void WriteStandardOutput(std::string_view content) {
  const int failure =
      WriteAll(STDOUT_FILENO,
               std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
  if (failure != 0)
    throw EFileWriteError("standard output", failure);
}

} // namespace laytime
