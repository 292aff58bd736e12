// The errors of preparing a mail draft. Each carries the text the user sees.
#pragma once

#include "core/Errors.h"

#include <string>

namespace laytime {

/// A draft that cannot be made: an attachment that cannot be read, an address that is not one,
/// a draft file that cannot be written.
class EMailError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// The draft was written, but no program of the desktop opened it: the user has no mail
/// program set up for e-mail messages. The draft stays where it was written.
class EMailHandlerError : public ELaytimeError {
public:
  EMailHandlerError(const std::string& draftPath, bool folderShown)
      : ELaytimeError("No program opened the email draft " + draftPath), DraftPath_(draftPath),
        FolderShown_(folderShown) {}
  const std::string& DraftPath() const { return DraftPath_; }
  /// Whether the folder holding the draft could be shown instead.
  bool FolderShown() const { return FolderShown_; }

private:
  std::string DraftPath_;
  bool FolderShown_;
};

} // namespace laytime
