// A program setting given by its stored value name and a text, as a command line or a batch
// run sets it ("DateFormat=1"), checked as the settings store checks what it reads.
#pragma once

#include "core/Errors.h"
#include "core/Settings.h"

#include <string_view>

namespace laytime {

/// A setting name that does not exist or a text the setting cannot take; the text says which.
class ESettingTextError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// Sets the program setting stored under `name` ("DateFormat", "ProRataCalculation",
/// "MRU3Path", ...) from its text: whole numbers for integers (within the setting's range),
/// 0/1 or false/true for switches, a number within the setting's range for reals
/// ("UIScale"), anything for texts. Throws ESettingTextError and leaves `settings` as it was
/// for an unknown name or a value the setting cannot take.
void SetProgramSettingText(TProgramSettings& settings, std::string_view name,
                           std::string_view value);

} // namespace laytime
