// The one failure the result commands expect: validation or calculation stopped the result.
#pragma once

#include "core/Errors.h"

namespace laytime {

/// Carries the text the command shows in its error dialog: a validation finding, "Invalid voyage
/// data." after a warning answered with Abort, "Invalid timesheet calculation.", or a result
/// file that could not be made.
class EPrepareResultException : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

} // namespace laytime
