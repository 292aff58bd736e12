#include "fuzz/FuzzCliTargets.h"

#include "cli/CalculationJson.h"
#include "cli/Json.h"
#include "core/Errors.h"
#include "files/FileImage.h"
#include "model/TCalculation.h"

#include <string_view>

namespace laytime::fuzz {

int FuzzJsonReader(const std::uint8_t* data, std::size_t size) {
  TProgramSettings settings;
  TCalculation calculation(settings);
  try {
    const cli::TJsonValue document =
        cli::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    const TFileKind kind = cli::CalculationFromJson(document, calculation);
    WriteFileImage(calculation, TRecordFormat{kind, SubVersion::Current}, ".");
  } catch (const ELaytimeError&) {
    // A document that is not JSON or not a calculation is refused with its message.
  }
  return 0;
}

} // namespace laytime::fuzz
