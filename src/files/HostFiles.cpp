/*
 * Opens, reads and inspects files on the host for the file layer. A THostFile owns one descriptor
 * and its path. Open accepts only regular files and can take an exclusive lock that lasts until
 * Close or destruction. ReadAll then reads the whole file under a size limit. The free functions
 * return the host's error number instead of throwing, or report the user and the local time.
 */
#include "files/HostFiles.h"

#include "core/Calendar.h"
#include "files/FileErrors.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace laytime {

namespace {

// The message comes from the mapped I/O code alone, so it does not name the path.
[[noreturn]] void ThrowHostError(int hostError) {
  throw EInOutError(IOErrorCodeFromHostError(hostError));
}

// Any kind that is not a folder, pipe or socket is called a device.
[[noreturn]] void ThrowNotAFile(const std::string& path, mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a pipe"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "a device";
  throw EFileError("Unable to read " + path + ": it is " + kind + ", not a file");
}

// The limit is shown in whole MiB, truncated: 16777216 bytes reads "16 MiB".
[[noreturn]] void ThrowTooLarge(const std::string& path, std::size_t limit) {
  throw EFileError("Unable to read " + path + ": it is larger than " +
                   std::to_string(limit / (1024 * 1024)) +
                   " MiB, more than any file of its kind holds");
}

} // namespace

THostFile::THostFile(THostFile&& other) noexcept
    : FDescriptor(std::exchange(other.FDescriptor, -1)), FPath(std::move(other.FPath)) {}

// Close runs first, so the old descriptor and its lock are released before the other's are taken.
THostFile& THostFile::operator=(THostFile&& other) noexcept {
  if (this != &other) {
    Close();
    FDescriptor = std::exchange(other.FDescriptor, -1);
    FPath = std::move(other.FPath);
  }
  return *this;
}

THostFile::~THostFile() {
  Close();
}

THostFile THostFile::Open(const std::string& path, TFileAccess access) {
  const int flags = access == TFileAccess::ReadShared ? O_RDONLY : O_RDWR;
  // Without O_NONBLOCK opening a pipe would wait for its writer; a regular file ignores it.
  const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0 && errno == EISDIR)
    ThrowNotAFile(path, S_IFDIR);
  if (descriptor < 0)
    ThrowHostError(errno);
  // The descriptor is owned before the checks below, so a throw closes it through the destructor.
  THostFile file;
  file.FDescriptor = descriptor;
  file.FPath = path;
  struct stat info {};
  if (::fstat(descriptor, &info) != 0)
    ThrowHostError(errno);
  if (!S_ISREG(info.st_mode))
    ThrowNotAFile(path, info.st_mode);
  // LOCK_NB makes a lock already held elsewhere fail at once instead of waiting.
  if (access == TFileAccess::ReadWriteExclusive && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    ThrowHostError(errno);
  return file;
}

std::vector<std::uint8_t> THostFile::ReadAll(std::size_t limit) const {
  if (FDescriptor < 0)
    throw EInOutError(103);
  struct stat info {};
  if (::fstat(FDescriptor, &info) != 0)
    ThrowHostError(errno);
  // Checking the reported size first refuses an oversized file before any read and lets the buffer
  // be reserved exactly.
  if (static_cast<std::uintmax_t>(info.st_size) > limit)
    ThrowTooLarge(FPath, limit);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t block[65536];
  off_t offset = 0;
  for (;;) {
    // pread at an explicit offset leaves the descriptor's own position unchanged; an interrupted
    // read is retried.
    const ssize_t got = ::pread(FDescriptor, block, sizeof block, offset);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      ThrowHostError(errno);
    }
    if (got == 0)
      break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(got) > limit)
      ThrowTooLarge(FPath, limit);
    bytes.insert(bytes.end(), block, block + got);
    offset += got;
  }
  return bytes;
}

void THostFile::Close() {
  if (FDescriptor >= 0)
    ::close(FDescriptor); // closing the descriptor releases its lock
  FDescriptor = -1;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// A flock lock belongs to an open file description, so a lock this process holds through another
// descriptor also reports true. A file that cannot be opened reports false.
bool IsLockedByAnotherHolder(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return locked;
}

// Returns 0 on success, otherwise errno.
int RemoveFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int MoveFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string HostUserName() {
  // The account the process runs under; the environment only when the account has no entry.
  char buffer[4096];
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0')
    return found->pw_name;
  for (const char* variable : {"USER", "LOGNAME"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0')
      return value;
  }
  return "unknown";
}

// Returns 0.0 when the local time or its date cannot be formed.
double HostNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr)
    return 0.0;
  const std::optional<TDayNumber> day =
      TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (!day)
    return 0.0;
  // A leap second of 60 is held at 59, so the fraction stays below one day: 12:00:00 gives 43200 /
  // 86400 = 0.5.
  const int seconds = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
  return *day + seconds / 86400.0;
}

} // namespace laytime
