/*
 * Builds the settings a run uses: the stored or built-in values, then each command-line NAME=VALUE
 * in order, with a setting's text error rethrown as a usage error.
 */
#include "cli/CliSettings.h"

#include "app/session/SettingText.h"
#include "app/session/SettingsStore.h"

namespace laytime::cli {

void ApplySetting(TProgramSettings& settings, std::string_view name, std::string_view value) {
  try {
    SetProgramSettingText(settings, name, value);
  } catch (const ESettingTextError& error) {
    throw EUsageError(error.what());
  }
}

TProgramSettings RunSettings(TSettingsBase base,
                             const std::vector<std::pair<std::string, std::string>>& settings) {
  TProgramSettings result;
  if (base == TSettingsBase::Stored)
    TSettingsStore().Read(result);
  // A name given twice ends with its last value.
  for (const auto& [name, value] : settings)
    ApplySetting(result, name, value);
  return result;
}

} // namespace laytime::cli
