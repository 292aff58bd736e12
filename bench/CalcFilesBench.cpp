// Loading and saving a calculation file of 20 ports with 5000 statement-of-facts lines each
// (about 54 MB), beside one pass of the checksum over the same bytes: a load checks the
// checksum over the whole file, then reads every record, and should cost at most three such
// passes.
#include "BenchVoyage.h"
#include "core/Locale.h"
#include "core/Settings.h"
#include "files/Crc32.h"
#include "files/FileEnvironment.h"
#include "files/FileImage.h"
#include "files/TCalcFiles.h"
#include "model/TCalculation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace laytime {
namespace {

constexpr int Ports = 20;
constexpr int LinesPerPort = 5000;

class TQuietMessages final : public IFileMessages {
public:
  void Inform(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

const TRecordFormat CalculationFormat{TFileKind::Calculation, SubVersion::Current};

/// The file image of the benchmark voyage.
std::vector<std::uint8_t> VoyageImage() {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  FillVoyage(calculation, Ports, LinesPerPort);
  return WriteFileImage(calculation, CalculationFormat, ".");
}

void LoadZQL(benchmark::State& state) {
  const std::vector<std::uint8_t> image = VoyageImage();
  const TProgramSettings settings;
  TCalculation calculation(settings);
  TQuietMessages messages;
  TCalcFiles files(calculation, TFileEnvironment(messages, IsoLocale()));
  for (auto _ : state) {
    files.LoadFile(image, "Benchmark.ZQL", TFileKind::Calculation, TFileScope::Everything);
    benchmark::DoNotOptimize(calculation.Ports.Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}

void SaveZQL(benchmark::State& state) {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  FillVoyage(calculation, Ports, LinesPerPort);
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> image = WriteFileImage(calculation, CalculationFormat, ".");
    bytes += static_cast<std::int64_t>(image.size());
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(bytes);
}

void Crc32(benchmark::State& state) {
  const std::vector<std::uint8_t> image = VoyageImage();
  for (auto _ : state) {
    std::uint32_t crc = Crc32Start;
    Crc32Update(image.data(), image.size(), crc);
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}

BENCHMARK(LoadZQL)->Name("LoadZQL/20x5000")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveZQL)->Name("SaveZQL/20x5000")->Unit(benchmark::kMillisecond);
BENCHMARK(Crc32)->Name("Crc32/20x5000")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace laytime
