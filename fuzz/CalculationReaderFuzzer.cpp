// libFuzzer entry point of the calculation and template file reader target.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return laytime::fuzz::FuzzCalculationReader(data, size);
}
