// The errors of reading and writing calculation and template files. Each carries the exact text
// the user sees.
#pragma once

#include "core/Errors.h"
#include "files/IOErrorText.h"

#include <cstddef>
#include <string>
#include <system_error>
#include <utility>

namespace laytime {

/// The host's text for one of its error numbers ("File too large").
inline std::string HostErrorReason(int hostError) {
  return std::generic_category().message(hostError);
}

/// A file that is not what it claims to be (identifier, type, sub-version, checksum), or a step
/// of saving that failed.
class EFileError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// An error of the operating system; the text is IOErrorText of the code.
class EInOutError : public EFileError {
public:
  explicit EInOutError(int code) : EFileError(IOErrorText(code)), Code_(code) {}
  int Code() const { return Code_; }

protected:
  EInOutError(int code, const std::string& text) : EFileError(text), Code_(code) {}

private:
  int Code_;
};

/// A file that could not be written. The text names the file and the host's reason
/// ("Unable to write /data/Voyage.ZQL: File too large"); Code() is the I/O error code of
/// the host's error number.
class EFileWriteError : public EInOutError {
public:
  EFileWriteError(std::string path, int hostError)
      : EInOutError(IOErrorCodeFromHostError(hostError),
                    "Unable to write " + path + ": " + HostErrorReason(hostError)),
        Path_(std::move(path)), Reason_(HostErrorReason(hostError)), HostError_(hostError) {}
  const std::string& Path() const { return Path_; }
  /// The host's error number (errno).
  int HostError() const { return HostError_; }
  /// The host's own words for the failure ("No space left on device").
  const std::string& Reason() const { return Reason_; }

private:
  std::string Path_;
  std::string Reason_;
  int HostError_;
};

/// A record that cannot be read: the file ends inside it, or a count or length in it exceeds the
/// bytes left. The text is the end-of-file I/O error; the offset and the reason say where and why.
class EFileStructureError : public EInOutError {
public:
  EFileStructureError(std::size_t offset, std::string reason)
      : EInOutError(IOErrorEndOfFile), Offset_(offset), Reason_(std::move(reason)) {}
  std::size_t Offset() const { return Offset_; }
  const std::string& Reason() const { return Reason_; }

private:
  std::size_t Offset_;
  std::string Reason_;
};

} // namespace laytime
