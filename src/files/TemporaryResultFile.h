// The names of the files a result command hands on (the PDF or RTF to open, the attachments of a
// mail): one per calculation in the temporary folder, replaced by each new command.
#pragma once

#include "core/Errors.h"

#include <string>
#include <string_view>

namespace laytime {

/// An earlier file of the same name that cannot be removed (it is open in a reader, say).
class ETemporaryFileInUse : public ELaytimeError {
public:
  explicit ETemporaryFileInUse(const std::string& path)
      : ELaytimeError("Unable to overwrite existing temporary file: " + path), Path_(path) {}
  const std::string& Path() const { return Path_; }

private:
  std::string Path_;
};

/// "{folder}{name}.{extension}", where the name is the file-name part of `calcDisplayName` (what
/// follows its last / or \), or `baseName` while that is empty. `folder` ends with a separator
/// (TempFolder()). An existing file of that name is removed first; when it cannot be, throws
/// ETemporaryFileInUse. A calculation shown as "Voyage 12" gives "Voyage 12.PDF", an unnamed one
/// "Result.PDF".
std::string TemporaryResultFile(const std::string& folder, std::string_view calcDisplayName,
                                std::string_view baseName, std::string_view extension);

/// Removes an existing file at `path` so that a new one can take its place; throws
/// ETemporaryFileInUse when it is there and cannot be removed.
void ClearTemporaryResultFile(const std::string& path);

} // namespace laytime
