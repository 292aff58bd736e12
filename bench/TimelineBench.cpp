// The time line of a port with a long statement of facts, as the statement-of-facts page shows
// it after each edit: the model built from the calculated port, laid out for a window 1280
// pixels wide and painted into an image of the window's size.
#include "calc/CalculateVoyage.h"
#include "core/Locale.h"
#include "model/TCalculation.h"
#include "report/qt/DrawingPainter.h"
#include "report/qt/QtFontMetrics.h"
#include "report/timeline/PortTimeline.h"
#include "report/timeline/TimelineLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace laytime {
namespace {

constexpr TDayNumber Start = 45355; // Monday 4 March 2024

// Fonts and images need a GUI application; the benchmark runs headless.
void EnsureGuiApplication() {
  static std::unique_ptr<QGuiApplication> app;
  if (QGuiApplication::instance() != nullptr) {
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char name[] = "laytime_bench";
  static char* argv[] = {name, nullptr};
  app = std::make_unique<QGuiApplication>(argc, argv);
}

/// One port with `lines` statement-of-facts lines of three hours in a repeating mix of
/// conditions, a weekend SHEX window and a few informative entries.
void FillPort(TCalculation& calc, int lines) {
  calc.Voyage.PortMode = TPortMode::NonReversible;
  calc.Voyage.VesselName = "Benchmark Carrier";
  TPortItem& item = calc.Ports.Count() > 0 ? calc.Ports.GetItem(0) : calc.Ports.Add();
  TPortRec& port = item.PortData;
  port.PortName = "Port Hedland";
  port.OpLoading = true;
  port.PortLoadUnits = TLoadUnits::load_units_p_day;
  port.PortLoadRate = 2000.0;
  port.CargoQuantity = 100000.0;
  port.PortDespatchMode = TCalcDespatch::calcWorktime;
  port.ShexStartDay = 6;
  port.ShexStartTime = 12 * 60;
  port.ShexEndDay = 1;
  port.ShexEndTime = 8 * 60;
  port.LayTimeCountFrom = {Start, 0, "Laytime commenced"};
  const int minutes = lines * 180;
  port.LayTimeOpCompleted = {Start + minutes / 1440, static_cast<TMinuteOfDay>(minutes % 1440),
                             "Loading completed"};
  for (int i = 0; i < 10; ++i) {
    item.PortInfoCollection.Add().FDateTimeInfoRec = {Start + i * lines / 80, 9 * 60,
                                                      "Draft survey " + std::to_string(i + 1)};
  }
  static const TFactCode Conditions[] = {
      TFactCode::full_tfact, TFactCode::full_tfact, TFactCode::rain_tfact, TFactCode::part_tfact,
      TFactCode::full_tfact, TFactCode::wait_tfact, TFactCode::sntc_tfact};
  for (int i = 1; i <= lines; ++i) {
    TSoFLine& line = item.SoFCollection.Add();
    const int end = i * 180;
    line.SetUntilDate(Start + end / 1440);
    line.SetUntilTime(static_cast<TMinuteOfDay>(end % 1440));
    const TFactCode condition = Conditions[i % 7];
    const double pct = condition == TFactCode::part_tfact ? 50.0
                       : condition == TFactCode::rain_tfact || condition == TFactCode::sntc_tfact
                           ? 0.0
                           : 100.0;
    line.SetCondition(condition);
    line.SetPct(pct);
    line.SetPctDisplayString(std::to_string(static_cast<int>(pct)));
    line.SetRemark("Loading by shore cranes");
  }
  CalculateVoyage(calc);
}

void TimelineBuild(benchmark::State& state) {
  EnsureGuiApplication();
  const TProgramSettings settings;
  TCalculation calc(settings);
  FillPort(calc, static_cast<int>(state.range(0)));
  const TFormatContext format{IsoLocale(), 0};
  const TQtFontMetrics metrics;
  TDrawingPainter painter;
  constexpr double Scale = 1.4; // a 12.6-pixel window font
  TTimelineLayoutOptions options;
  options.Width = 1280 / Scale;
  options.ShowTitle = false;
  options.ListEntries = false;
  QImage window(1280, 400, QImage::Format_RGB32);
  std::size_t bands = 0;
  for (auto _ : state) {
    const TPortTimeline timeline = BuildPortTimeline(calc, 0, format);
    const TTimelineLayout layout = LayoutTimeline(timeline, options, metrics);
    window.fill(Qt::white);
    QPainter device(&window);
    painter.Paint(device, layout.Drawing, QPointF(0.0, 0.0), Scale);
    device.end();
    bands = timeline.Bands.size();
    benchmark::DoNotOptimize(window.constBits());
  }
  state.counters["bands"] = static_cast<double>(bands);
}

BENCHMARK(TimelineBuild)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace laytime
