// The result report of a long voyage written as PDF: build, layout with the real font metrics,
// and the PDF file with its embedded fonts.
#include "BenchVoyage.h"
#include "core/Clock.h"
#include "core/FormatContext.h"
#include "core/Locale.h"
#include "model/TCalculation.h"
#include "report/qt/ReportOutput.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace laytime {
namespace {

void ReportPdf(benchmark::State& state) {
  const TProgramSettings settings;
  TCalculation calc(settings);
  FillVoyage(calc, 20, 200);
  const TFixedClock clock(45400);
  const TFormatContext format{IsoLocale(), 0, clock};
  const TQtResultReport report;
  QTemporaryDir dir;
  const QString path = dir.filePath("Result.pdf");
  for (auto _ : state) {
    report.ExportPDF(calc, format, "Benchmark voyage", path);
  }
}

BENCHMARK(ReportPdf)->Name("ReportPdf/20x200")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace laytime
