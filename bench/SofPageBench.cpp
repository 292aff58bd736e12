// The Statement of Facts page of a port with 1,000 lines, offscreen: entering the page, and
// storing one typed cell through the page's own path (the store, the quiet validation, the
// calculation, the header figures and the time line, and the grid rows that changed).
#include "app/session/TAppSession.h"
#include "app/session/UnattendedDialogs.h"
#include "app/shell/MainPage.h"
#include "app/sof/TSoFPage.h"
#include "app/widgets/TQtFieldDialogs.h"
#include "core/Locale.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sstream>

namespace laytime {
namespace {

constexpr TDayNumber Start = 45355; // Monday 4 March 2024
constexpr int LineMinutes = 180;

/// The window's services as far as the page needs them, answering every question unattended.
class TBenchPageHost final : public IPageHost {
public:
  TBenchPageHost() : FSession(FDialogs, IsoLocale()) { FSession.Settings.DateFormat = 1; }

  TAppSession& Session() override { return FSession; }
  IFieldDialogs& FieldDialogs() override { return FFields; }
  int CurrentPort() const override { return 0; }
  void SetCurrentPort(int) override {}
  void SetFileModified() override {}
  void DispErrMsg(const std::string&) override {}
  void ShowHint(const std::string&) override {}
  void ClearStatus() override {}
  void UpdateToolBtns() override {}
  void PortListChanged() override {}
  double DisplayScale() const override { return 1.0; }

private:
  std::ostringstream FDialogLog;
  TUnattendedDialogs FDialogs{FDialogLog};
  TQtFieldDialogs FFields;
  TAppSession FSession;
};

/// One loading port whose `lines` lines of three hours each alternate between counting in
/// full and not counting, with the terms the quiet validation asks for.
void FillPort(TCalculation& calculation, int lines) {
  calculation.Voyage.PortMode = TPortMode::NonReversible;
  calculation.Voyage.VesselName = "Benchmark Carrier";
  TPortRec& port = calculation.Ports.GetItem(0).PortData;
  port.PortName = "Port Hedland";
  port.OpLoading = true;
  port.PortLoadRate = 2000.0;
  port.CargoQuantity = 100000.0;
  port.PortDespatchMode = TCalcDespatch::calcWorktime;
  port.PortDemurrageRate = 20000.0;
  port.PortDespatchRate = 10000.0;
  port.LayTimeCountFrom = {Start, 0, "Laytime commenced"};
  const int end = lines * LineMinutes;
  port.LayTimeOpCompleted = {Start + end / 1440, static_cast<TMinuteOfDay>(end % 1440),
                             "Loading completed"};
  TSoFCollection& sof = calculation.Ports.GetItem(0).SoFCollection;
  for (int i = 1; i <= lines; ++i) {
    TSoFLine& line = sof.Add();
    line.SetUntilDate(Start + i * LineMinutes / 1440);
    line.SetUntilTime(static_cast<TMinuteOfDay>(i * LineMinutes % 1440));
    const bool counts = i % 3 != 0;
    line.SetCondition(counts ? TFactCode::full_tfact : TFactCode::rain_tfact);
    line.SetPct(counts ? 100.0 : 0.0);
    line.SetPctDisplayString(counts ? "100.00" : "0.00");
    line.SetRemark(counts ? "Loading" : "Rain");
  }
}

struct TBenchPage {
  explicit TBenchPage(int lines) : Page(Host) {
    FillPort(Host.Session().Calculation, lines);
    Page.resize(1280, 700);
    Page.show();
  }

  TBenchPageHost Host;
  TSoFPage Page;
};

bool HasWidgetApplication(benchmark::State& state) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    return true;
  state.SkipWithError("needs a QApplication");
  return false;
}

void SofPageOpen(benchmark::State& state) {
  if (!HasWidgetApplication(state))
    return;
  TBenchPage bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench.Page.EnterPage();
    bench.Page.LeavePage();
  }
}

void SofPageRefresh(benchmark::State& state) {
  if (!HasWidgetApplication(state))
    return;
  const int lines = static_cast<int>(state.range(0));
  TBenchPage bench(lines);
  bench.Page.EnterPage();
  // The until time of a line in the middle moves by a minute and back.
  TSoFTableModel& model = bench.Page.Model();
  const QModelIndex cell = model.index(lines / 2, TSoFTableModel::SOFCellUntilTime);
  const TMinuteOfDay typed = model.Collection()->GetItem(lines / 2).UntilTime();
  auto text = [](int minute) { return QString::number(minute / 60 * 100 + minute % 60); };
  const QString texts[] = {text(typed - 1), text(typed)};
  int turn = 0;
  for (auto _ : state) {
    model.setData(cell, texts[turn], Qt::EditRole);
    turn = 1 - turn;
  }
  state.counters["calculated"] = bench.Page.Figures().Calculated ? 1 : 0;
}

BENCHMARK(SofPageOpen)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SofPageRefresh)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace laytime
