// The program settings of the command-line tool: the values the app stores (per user, under
// the organisation "Quillmark" and the application "Laytime Calculation"), changed by options
// that name a setting by its value name.
#pragma once

#include "core/Errors.h"
#include "core/Settings.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace laytime::cli {

/// A command line the tool cannot follow; the text says why.
class EUsageError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// Sets the program setting stored under `name` from its text (SetProgramSettingText); a
/// name or value the setting cannot take is an EUsageError.
void ApplySetting(TProgramSettings& settings, std::string_view name, std::string_view value);

/// Whether a run starts from the stored settings or the built-in ones (--defaults).
enum class TSettingsBase { Stored, Defaults };

/// The program settings of a run: the stored ones (as the app reads them: a stored
/// "DateFormat" outside 0..3, say, is ignored) or the built-in ones, then each NAME=VALUE of
/// the command line in order.
TProgramSettings RunSettings(TSettingsBase base,
                             const std::vector<std::pair<std::string, std::string>>& settings);

} // namespace laytime::cli
