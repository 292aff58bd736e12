// libFuzzer entry point of the JSON document reader target.
#include "fuzz/FuzzCliTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return laytime::fuzz::FuzzJsonReader(data, size);
}
