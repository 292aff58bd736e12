// The port list's lines: the name with the tag of the calculation mode, or "Port {n}".
#include "app/session/PortListLine.h"

#include "core/Settings.h"
#include "model/TCalculation.h"

#include <gtest/gtest.h>

namespace laytime::test {
namespace {

// One case sets the voyage's mode and whether Santos loads or discharges; Line is the exact list
// line expected.
struct TPortListCase {
  const char* Name;
  TPortMode Mode;
  bool Loading;
  const char* Line;
};

class PortListLineTable : public ::testing::TestWithParam<TPortListCase> {};

TEST_P(PortListLineTable, TagsThePortByModeAndOperation) {
  const TPortListCase& c = GetParam();
  TProgramSettings settings;
  TCalculation calculation(settings);
  calculation.Voyage.PortMode = c.Mode;
  // GetItem(0) is used without Add, so a new TCalculation already holds one port.
  TPortRec& port = calculation.Ports.GetItem(0).PortData;
  port.PortName = "Santos";
  port.OpLoading = c.Loading;
  // The two operation flags are set opposite to each other, so each case has exactly one
  // operation.
  port.OpDischarging = !c.Loading;
  EXPECT_EQ(PortListLine(calculation, 0), c.Line);
}

// A one-sided reversible mode tags only a port of its own side: LoadingReversible gives "Rev L" to
// a loading port and nothing to a discharging one, and DischargingReversible works the other way.
// LoadDischReversible tags both sides, and NonReversible tags neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortListLineTable,
    ::testing::Values(
        TPortListCase{"Undefined", TPortMode::Undef_PortMode, true, "Santos (UNDEF)"},
        TPortListCase{"NonReversible", TPortMode::NonReversible, true, "Santos"},
        TPortListCase{"LoadingReversibleLoads", TPortMode::LoadingReversible, true,
                      "Santos (Rev L)"},
        TPortListCase{"LoadingReversibleDischarges", TPortMode::LoadingReversible, false, "Santos"},
        TPortListCase{"DischargingReversibleDischarges", TPortMode::DischargingReversible, false,
                      "Santos (Rev D)"},
        TPortListCase{"DischargingReversibleLoads", TPortMode::DischargingReversible, true,
                      "Santos"},
        TPortListCase{"BothGroupsLoads", TPortMode::LoadDischReversible, true, "Santos (Rev L)"},
        TPortListCase{"BothGroupsDischarges", TPortMode::LoadDischReversible, false,
                      "Santos (Rev D)"},
        TPortListCase{"AllReversible", TPortMode::AllReversible, false, "Santos (Rev all)"},
        TPortListCase{"Averaged", TPortMode::AllAverage, true, "Santos (Avg all)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Add appends an unnamed port at index 1. The line counts from one, "Port 2", and carries no mode
// tag even though the mode is AllReversible.
TEST(PortListLine, ANamelessPortIsCalledByItsNumber) {
  TProgramSettings settings;
  TCalculation calculation(settings);
  calculation.Voyage.PortMode = TPortMode::AllReversible;
  calculation.Ports.Add();
  EXPECT_EQ(PortListLine(calculation, 1), "Port 2");
}

} // namespace
} // namespace laytime::test
