// The count of one port, run through the voyage calculation in the non-reversible mode.
// 2024-03-04 is a Monday; 2024-03-09 and 2024-03-10 are a weekend.
#include "calc/CountPortTime.h"

#include "ScenarioBuilder.h"
#include "calc/CalculateVoyage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace laytime {
namespace {

using scenario::DateOf;
using scenario::TimeOf;
using scenario::TScenario;
using Lines = std::vector<std::string>;

// The template texts the count writes into result lines.
void UseTexts(TScenario& s) {
  // The count writes these texts into demurrage, SHEX and time-saved lines; tests that skip them
  // see other remarks.
  s.Calc.TemplateSettings.VesOnDemurrageText = "Vessel on demurrage";
  s.Calc.TemplateSettings.ShexText = "SHEX";
  s.Calc.TemplateSettings.TimeSavedText = "Time saved";
}

// 10000 mts at 5000 per day allow 2880 minutes. Counting from the first day at 08:00 gives 960
// that day, 480, rain for 0, 600, then 840 on the third day, which uses the allowance up at 14:00.
TEST(CountPortTime, CountsDayByDayUntilCompletionAndGoesOnDemurrage) {
  TScenario s(R"(
    port "Santos" load 10000 mts at 5000/day dem 14400 des 7200 from 2024-03-04 08:00 to 2024-03-07 12:00
    sof 2024-03-05 08:00 full
    sof 2024-03-05 14:00 rain
  )");
  UseTexts(s);
  // Result lines are split at midnight as well as at each statement line, so one statement line
  // can give several result lines.
  s.Calculate();

  // After the last line a filler at 100 % runs to completion; the allowance of 2880 minutes
  // runs out on 03-06 at 14:00.
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 24:00 full 100 960",
                                  "03-05 08:00 full 100 480",
                                  "03-05 14:00 rain 0 0",
                                  "03-05 24:00 - 100 600",
                                  "03-06 14:00 - 100 840",
                                  "03-06 14:00 >> Vessel on demurrage",
                                  "03-06 24:00 - 100 600",
                                  "03-07 12:00 - 100 720 \"Loading completed\"",
                              }));
  const TPortRec& port = s.Rec(0);
  EXPECT_EQ(port.TimeAllowed, 2880);
  EXPECT_EQ(port.TimeUsed, 4200);
  // Laytime is the whole span from start to completion: three days and four hours, 4560 minutes.
  // TimeUsed is less by the 360 minutes of rain.
  EXPECT_EQ(port.Laytime, 4560);
  EXPECT_EQ(port.TimeRemaining, -1320);
  EXPECT_EQ(port.TimeWaited, 0);
  EXPECT_EQ(port.TimeSaved, 0);
  // The figures fit M1 = allowed − used − waited: 2880 − 4200 − 0 = −1320.
  EXPECT_EQ(port.M1, -1320);
  EXPECT_EQ(port.DemurrageDate, DateOf("2024-03-06"));
  EXPECT_EQ(port.DemurrageTime, TimeOf("14:00"));
  EXPECT_DOUBLE_EQ(port.OnDemurrageAt, DateOf("2024-03-06") + 14.0 / 24.0);
  EXPECT_EQ(port.CalcEndDate, DateOf("2024-03-07"));
  EXPECT_EQ(port.CalcEndTime, TimeOf("12:00"));
  // 1320 minutes on demurrage at 14400 per day: 14400 × 1320 / 1440 = 13200.
  EXPECT_DOUBLE_EQ(port.Demurrage, 13200.0);
  EXPECT_DOUBLE_EQ(port.Despatch, 0.0);
}

// Completion given as the next day at 00:00 is rewritten to 24:00 of the day before. The second
// Calculate shows the rewritten value is not moved again.
TEST(CountPortTime, CompletionAtMidnightIsTheEndOfTheDayBeforeAndStaysRewritten) {
  TScenario s(R"(
    port "P" load 10000 at 10 days from 2024-03-04 00:00 to 2024-03-06 00:00
  )");
  s.Calculate();
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 24:00 - 100 1440",
                                  "03-05 24:00 - 100 1440 \"Loading completed\"",
                              }));
  EXPECT_EQ(s.Rec(0).LayTimeOpCompleted.Date, DateOf("2024-03-05"));
  EXPECT_EQ(s.Rec(0).LayTimeOpCompleted.Time, 1440);
  EXPECT_EQ(s.Rec(0).CalcEndDate, DateOf("2024-03-05"));
  EXPECT_EQ(s.Rec(0).CalcEndTime, 1440);
}

// With no template text, the remark names the operation. Both operations read as loading, no
// operation gives the neutral text, and any template text replaces them all.
TEST(CountPortTime, CompletionRemarkNamesTheOperationUnlessTheTemplateGivesOne) {
  const struct {
    const char* Operation;
    const char* Template;
    const char* Expected;
  } cases[] = {
      {"load", "", "03-04 12:00 - 100 720 \"Loading completed\""},
      {"disch", "", "03-04 12:00 - 100 720 \"Discharging completed\""},
      {"both", "", "03-04 12:00 - 100 720 \"Loading completed\""},
      {"", "", "03-04 12:00 - 100 720 \"Operation completed\""},
      {"disch", "Hoses off", "03-04 12:00 - 100 720 \"Hoses off\""},
  };
  // Each case builds its own scenario, so the template text of one case cannot leak into the next.
  for (const auto& c : cases) {
    TScenario s(std::string("port \"P\" ") + c.Operation +
                " 10000 at 10 days from 2024-03-04 00:00 to 2024-03-04 12:00");
    s.Calc.TemplateSettings.OpCompletedText = c.Template;
    s.Calculate();
    EXPECT_EQ(s.ResultLines(0), Lines{c.Expected}) << c.Operation << " " << c.Template;
  }
}

// Completion at 06:00 before the 08:00 start: no result lines and nothing used. The whole
// 1440-minute allowance remains and earns one day's despatch of 7200.
TEST(CountPortTime, CompletionBeforeTheStartCountsNothingUnderWorkingTimeSaved) {
  TScenario s(R"(
    port "P" load 5000 at 5000/day dem 14400 des 7200 from 2024-03-05 08:00 to 2024-03-05 06:00
    sof 2024-03-05 12:00 full
  )");
  s.Calculate();

  EXPECT_TRUE(s.ResultLines(0).empty());
  EXPECT_EQ(s.Rec(0).TimeUsed, 0);
  EXPECT_EQ(s.Rec(0).Laytime, 0);
  EXPECT_EQ(s.Rec(0).TimeRemaining, 1440);
  EXPECT_EQ(s.Rec(0).M1, 1440);
  EXPECT_DOUBLE_EQ(s.Rec(0).Despatch, 7200.0);
}

// Under all time saved, the unused 1440 minutes are walked from the start as saved time: 960 to
// midnight plus 480 the next morning.
TEST(CountPortTime, CompletionBeforeTheStartSavesTheWholeAllowanceUnderAllTimeSaved) {
  TScenario s(R"(
    port "P" load 5000 at 5000/day dem 14400 des 7200 saved from 2024-03-05 08:00 to 2024-03-05 06:00
  )");
  UseTexts(s);
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-05 24:00 - 100 0 \"Time saved\"",
                                  "03-06 08:00 - 100 0 \"Time saved\"",
                              }));
  EXPECT_EQ(s.Rec(0).TimeSaved, 1440);
  EXPECT_EQ(s.Rec(0).TimeUsed, 0);
  EXPECT_EQ(s.Rec(0).Laytime, 0);
  EXPECT_DOUBLE_EQ(s.Rec(0).Despatch, 7200.0);
}

// A row of the demurrage-clause table: the expected lines, total time used and whether the
// shifting notice is raised.
struct TDemurrageClauseCase {
  const char* Name;
  bool AlwaysOnDemurrage;
  Lines Expected;
  TDuration TimeUsed;
  bool ShiftingNoticed;
};

// Lets gtest print a row by its name instead of the struct's bytes.
void PrintTo(const TDemurrageClauseCase& c, std::ostream* os) {
  *os << c.Name;
}

class OnceOnDemurrage : public testing::TestWithParam<TDemurrageClauseCase> {};

// The 1440-minute allowance runs out at the end of the first full day. The later rain and shifting
// periods then count or not according to AlwaysOnDemurrage.
TEST_P(OnceOnDemurrage, DecidesWhetherInterruptionsCountAfterExpiry) {
  const TDemurrageClauseCase& c = GetParam();
  TScenario s(R"(
    port "P" load 5000 at 5000/day dem 14400 from 2024-03-04 00:00 to 2024-03-06 00:00
    sof 2024-03-05 00:00 full
    sof 2024-03-05 06:00 rain
    sof 2024-03-05 12:00 shifting
    sof 2024-03-05 18:00 full
  )");
  UseTexts(s);
  s.Calc.Voyage.AlwaysOnDemurrage = c.AlwaysOnDemurrage;
  const TVoyageCalcResult result = s.Calculate();

  EXPECT_EQ(s.ResultLines(0), c.Expected);
  // Always counts the four 360-minute periods in full, 1440 + 1440 = 2880. NotAlways drops rain
  // and shifting, 1440 + 720 = 2160.
  EXPECT_EQ(s.Rec(0).TimeUsed, c.TimeUsed);
  EXPECT_EQ(s.Rec(0).DemurrageDate, DateOf("2024-03-05"));
  EXPECT_EQ(s.Rec(0).DemurrageTime, 0);
  // The shifting notice is raised only when shifting actually counts on demurrage, and it records
  // the start of the shifting period, 06:00.
  EXPECT_EQ(result.Notices.Shifting.IsSet(), c.ShiftingNoticed);
  if (c.ShiftingNoticed) {
    EXPECT_EQ(result.Notices.Shifting.Day, DateOf("2024-03-05"));
    EXPECT_EQ(result.Notices.Shifting.Time, TimeOf("06:00"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clause, OnceOnDemurrage,
    testing::Values(TDemurrageClauseCase{"Always",
                                         true,
                                         {
                                             "03-04 24:00 full 100 1440",
                                             "03-05 00:00 >> Vessel on demurrage",
                                             "03-05 06:00 - 100 360",
                                             "03-05 12:00 - 100 360",
                                             "03-05 18:00 - 100 360",
                                             "03-05 24:00 - 100 360 \"Loading completed\"",
                                         },
                                         2880,
                                         true},
                    TDemurrageClauseCase{"NotAlways",
                                         false,
                                         {
                                             "03-04 24:00 full 100 1440",
                                             "03-05 00:00 >> Vessel on demurrage",
                                             "03-05 06:00 rain 0 0",
                                             "03-05 12:00 shifting 0 0",
                                             "03-05 18:00 full 100 360",
                                             "03-05 24:00 - 100 360 \"Loading completed\"",
                                         },
                                         2160,
                                         false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Both ports count shifting on demurrage. The notice keeps the first port's period, starting at
// minute 0, and ignores the second port's later one.
TEST(CountPortTime, ShiftingNoticeKeepsTheFirstOccurrenceOverAllPorts) {
  TScenario s(R"(
    port "A" load 5000 at 5000/day dem 14400 from 2024-03-04 00:00 to 2024-03-05 12:00
    sof 2024-03-05 00:00 full
    sof 2024-03-05 06:00 shifting
    port "B" disch 5000 at 5000/day dem 14400 from 2024-03-11 00:00 to 2024-03-12 12:00
    sof 2024-03-12 00:00 full
    sof 2024-03-12 03:00 shifting
  )");
  const TVoyageCalcResult result = s.Calculate();
  EXPECT_EQ(result.Notices.Shifting, (TShiftingNotice{DateOf("2024-03-05"), 0}));
}

// The window runs from Saturday 12:00 to Monday 08:00. Only 08:00 to 12:00 on each side counts:
// 240 + 240 = 480 of the 3120 minutes of laytime.
TEST(CountPortTime, ShexWindowOverTheWeekendCountsNothingAndIsStoredAWeekLater) {
  const char* text = R"(
    port "W" load 10000 at 1000/day from 2024-03-09 08:00 to 2024-03-11 12:00 shex sat 12:00 mon 08:00
    sof 2024-03-11 12:00 full
  )";
  const struct {
    bool ReplaceRemarks;
    Lines Expected;
  } cases[] = {
      {false,
       {
           "03-09 12:00 full 100 240",
           "03-09 24:00 ntc 0 0 \"SHEX\"",
           "03-10 24:00 ntc 0 0 \"SHEX\"",
           "03-11 08:00 ntc 0 0 \" \"",
           "03-11 12:00 full 100 240 \"Loading completed\"",
       }},
      {true,
       {
           "03-09 12:00 full 100 240",
           "03-09 24:00 ntc 0 0 \"SHEX\"",
           "03-10 24:00 ntc 0 0 \"SHEX\"",
           "03-11 08:00 ntc 0 0 \"SHEX\"",
           "03-11 12:00 full 100 240 \"Loading completed\"",
       }},
  };
  for (const auto& c : cases) {
    TScenario s(text);
    UseTexts(s);
    s.Calc.TemplateSettings.ReplaceRemarks = c.ReplaceRemarks;
    const TVoyageCalcResult result = s.Calculate();
    // The second Calculate runs on the stored result of the first; the checks below are taken
    // after it.
    s.Calculate();

    EXPECT_EQ(s.ResultLines(0), c.Expected) << "ReplaceRemarks " << c.ReplaceRemarks;
    // ShexEndDay holds 8 after both runs.
    EXPECT_EQ(s.Rec(0).ShexEndDay, 8);
    // Without ReplaceRemarks, the last SHEX piece, which ends where the window ends, gets a blank
    // remark; with it, the piece gets the SHEX text too.
    EXPECT_EQ(s.Rec(0).TimeUsed, 480);
    EXPECT_EQ(s.Rec(0).Laytime, 3120);
    EXPECT_FALSE(result.Notices.WeekendEntry.IsSet());
  }
}

// Only a counting condition such as full or rain, ending inside the window, raises the notice. The
// expected moment is Sunday at minute 0, the start of that day's piece.
TEST(CountPortTime, WeekendEntryNoticeRecordsAWorkingPeriodEndingInsideTheWindow) {
  const struct {
    const char* Line;
    bool Suppressed;
    TWeekendEntryNotice Expected;
  } cases[] = {
      {"2024-03-10 10:00 full", false, {DateOf("2024-03-10"), 0, TFactCode::full_tfact}},
      {"2024-03-10 10:00 rain", false, {DateOf("2024-03-10"), 0, TFactCode::rain_tfact}},
      {"2024-03-10 10:00 shinc", false, {}},
      {"2024-03-10 10:00 shpart 50", false, {}},
      {"2024-03-10 10:00 full", true, {}},
      // Periods ending at midnight or at the window's end are no entries during the weekend.
      {"2024-03-10 24:00 full", false, {}},
      {"2024-03-11 08:00 full", false, {}},
  };
  for (const auto& c : cases) {
    TScenario s(std::string(R"(
      port "W" load 10000 at 1000/day from 2024-03-09 08:00 to 2024-03-11 12:00 shex sat 12:00 mon 08:00
      sof )") + c.Line +
                R"(
      sof 2024-03-11 12:00 full
    )");
    // SuppressShexMsg turns the notice off even where it would be raised.
    s.Settings.SuppressShexMsg = c.Suppressed;
    EXPECT_EQ(s.Calculate().Notices.WeekendEntry, c.Expected) << c.Line;
  }
}

// Always-partial and always-excluded keep their own percentage inside the SHEX window and on
// demurrage. Shinc-partial keeps its 30 % outside the window but counts in full once on demurrage.
TEST(CountPortTime, AlwaysPartialAndAlwaysExcludedKeepTheirCountInsideShexAndOnDemurrage) {
  const char* lines = R"(
    sof 2024-03-09 12:00 alwpart 50
    sof 2024-03-09 18:00 excl
    sof 2024-03-10 00:00 full
    sof 2024-03-10 12:00 alwpart 50
    sof 2024-03-11 00:00 shpart 30
  )";
  const struct {
    const char* Allowance;
    Lines Expected;
    TDuration TimeUsed;
  } cases[] = {
      // Plenty of laytime: the window overrides only the full period.
      {"at 100 hours",
       {
           "03-09 12:00 alwpart 50 360",
           "03-09 18:00 excl 0 0",
           "03-09 24:00 ntc 0 0 \"SHEX\"",
           "03-10 12:00 alwpart 50 360",
           "03-10 24:00 shpart 30 216 \"Loading completed\"",
       },
       936},
      // On demurrage from Saturday noon: everything but the always-conditions counts in full.
      {"at 6 hours",
       {
           "03-09 12:00 alwpart 50 360",
           "03-09 12:00 >> Vessel on demurrage",
           "03-09 18:00 excl 0 0",
           "03-09 24:00 - 100 360 \"SHEX\"",
           "03-10 12:00 alwpart 50 360",
           "03-10 24:00 - 100 720 \"Loading completed\"",
       },
       1800},
  };
  // Plenty of time: 360 + 0 + 0 + 360 + 216 (30 % of 720) = 936. With 6 hours, the first 360
  // minutes use it up at Saturday noon; after that, SHEX no longer stops the count: 360 + 360 +
  // 360 + 720 = 1800.
  for (const auto& c : cases) {
    TScenario s(std::string("port \"X\" load 10000 ") + c.Allowance +
                " from 2024-03-09 00:00 to 2024-03-11 00:00 shex sat 00:00 mon 00:00" + lines);
    UseTexts(s);
    s.Calculate();
    EXPECT_EQ(s.ResultLines(0), c.Expected) << c.Allowance;
    EXPECT_EQ(s.Rec(0).TimeUsed, c.TimeUsed) << c.Allowance;
  }
}

// Two hours allowed. The hour from 08:00 uses half, waiting from 09:00 to 20:00 counts nothing,
// and the second hour runs out at 21:00 in the filler after the last line.
TEST(CountPortTime, WaitingIsNotCutWhereLaytimeExpires) {
  TScenario s(R"(
    port "P" load 10000 at 2 hours dem 14400 from 2024-03-04 08:00 to 2024-03-04 22:00
    sof 2024-03-04 09:00 full
    sof 2024-03-04 20:00 wait
  )");
  UseTexts(s);
  s.Calculate();

  // With one hour left the waiting line stays one period; the hour runs out in the filler.
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 09:00 full 100 60",
                                  "03-04 20:00 wait 100 0",
                                  "03-04 21:00 - 100 60",
                                  "03-04 21:00 >> Vessel on demurrage",
                                  "03-04 22:00 - 100 60 \"Loading completed\"",
                              }));
  EXPECT_EQ(s.Rec(0).TimeUsed, 180);
  // The 660 waited minutes appear in TimeWaited, not in TimeUsed.
  EXPECT_EQ(s.Rec(0).TimeWaited, 660);
  // −720 equals 120 − 180 − 660, so waiting lowers M1 as well.
  EXPECT_EQ(s.Rec(0).M1, -720);
  EXPECT_EQ(s.Rec(0).DemurrageTime, TimeOf("21:00"));
}

// A waiting line ending at completion still gets the completion remark.
TEST(CountPortTime, WaitingUpToCompletionKeepsTheCompletionRemark) {
  TScenario s(R"(
    port "P" load 10000 at 1 hours from 2024-03-04 08:00 to 2024-03-04 12:00
    sof 2024-03-04 08:30 full
    sof 2024-03-04 12:00 wait
  )");
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 08:30 full 100 30",
                                  "03-04 12:00 wait 100 0 \"Loading completed\"",
                              }));
}

// 1.5 hours allowed. After 60 full minutes, 30 remain; at 50 % they last 60 minutes, so the half
// period is cut at 10:00 and counts 30.
TEST(CountPortTime, LaytimeRunningOutInAHalfPeriodCutsItWhereTheAllowanceEnds) {
  TScenario s(R"(
    port "H" load 10000 at 1.5 hours dem 14400 from 2024-03-04 08:00 to 2024-03-04 12:00
    sof 2024-03-04 09:00 full
    sof 2024-03-04 12:00 half
  )");
  UseTexts(s);
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 09:00 full 100 60",
                                  "03-04 10:00 half 50 30",
                                  "03-04 10:00 >> Vessel on demurrage",
                                  "03-04 12:00 - 100 120 \"Loading completed\"",
                              }));
  EXPECT_EQ(s.Rec(0).DemurrageDate, DateOf("2024-03-04"));
  EXPECT_EQ(s.Rec(0).DemurrageTime, TimeOf("10:00"));
  // 60 + 30 + 120 on demurrage = 210.
  EXPECT_EQ(s.Rec(0).TimeUsed, 210);
}

// Both cases land exactly on half a minute, so the expected rounding goes to the even count, 16
// and 62.
TEST(CountPortTime, TiesGoToTheEvenMinuteDespiteBinaryNoise) {
  // 750 minutes at 2.2 % are 16.5 minutes, which count 16; in binary the product comes out a
  // hair above the tie.
  TScenario partial(R"(
    port "P" load 10000 at 10 days from 2024-03-04 00:00 to 2024-03-04 12:30
    sof 2024-03-04 12:30 part 2.2
  )");
  partial.Calculate();
  EXPECT_EQ(partial.ResultLines(0), (Lines{"03-04 12:30 part 2.2 16 \"Loading completed\""}));
  EXPECT_EQ(partial.Rec(0).TimeUsed, 16);

  // 7 minutes left at 11.2 % last 62.5 minutes: the period is cut after 62, not 63.
  TScenario expiry(R"(
    port "P" load 10000 add 0 00:07 dem 14400 from 2024-03-04 00:00 to 2024-03-04 04:00
    sof 2024-03-04 04:00 part 11.2
  )");
  expiry.Calculate();
  // After the cut at 01:02, the remaining 178 minutes count in full on demurrage: 7 + 178 = 185.
  EXPECT_EQ(expiry.Rec(0).DemurrageTime, TimeOf("01:02"));
  EXPECT_EQ(expiry.ResultLines(0).front(), "03-04 01:02 part 11.2 7");
  EXPECT_EQ(expiry.Rec(0).TimeUsed, 185);
}

// Statement lines ending at or before the laytime start are listed above the start caption; a line
// ending later goes below it.
TEST(CountPortTime, LinesUpToTheLaytimeStartAreListedBeforeTheStartCaption) {
  const char* lines = R"(
    sof 2024-03-04 06:00 ntc "arrived"
    sof 2024-03-04 08:00 ntc "NOR tendered"
    sof 2024-03-04 12:00 full
  )";
  const struct {
    const char* Start;
    Lines Expected;
  } cases[] = {
      // The line ending exactly at the start describes time before laytime as well.
      {"from 2024-03-04 08:00",
       {
           "03-04 06:00 ntc 0 0 \"arrived\"",
           "03-04 08:00 ntc 0 0 \"NOR tendered\"",
           "03-04 08:00 >> Begin of laytime calculation",
           "03-04 12:00 full 100 240 \"Loading completed\"",
       }},
      // The pre-advice (06:00 plus three hours) moves the start to 09:00.
      {"from 2024-03-04 08:00 preadv 2024-03-04 06:00 0 03:00",
       {
           "03-04 06:00 ntc 0 0 \"arrived\"",
           "03-04 08:00 ntc 0 0 \"NOR tendered\"",
           "03-04 09:00 >> Begin of laytime calculation",
           "03-04 12:00 full 100 180 \"Loading completed\"",
       }},
      {"from 2024-03-04 07:00",
       {
           "03-04 06:00 ntc 0 0 \"arrived\"",
           "03-04 07:00 >> Begin of laytime calculation",
           "03-04 08:00 ntc 0 0 \"NOR tendered\"",
           "03-04 12:00 full 100 240 \"Loading completed\"",
       }},
  };
  for (const auto& c : cases) {
    // Every case shares the same three statement lines and moves only the start.
    TScenario s(std::string("port \"C\" load 10000 at 10 days to 2024-03-04 12:00 ") + c.Start +
                lines);
    s.Calculate();
    EXPECT_EQ(s.ResultLines(0), c.Expected) << c.Start;
  }
}

// A CQD port has no allowance, so TimeAllowed is 0 and no demurrage moment is set. Only the
// detention lines count: 720 full plus 360 at 50 % = 1080, billed at 14400 × 1080 / 1440 = 10800.
TEST(CountPortTime, CqdPortCountsDetentionAndNeverGoesOnDemurrage) {
  TScenario s(R"(
    port "Q" load 10000 at 5000/day dem 14400 des 7200 cqd from 2024-03-04 00:00 to 2024-03-05 12:00
    sof 2024-03-04 12:00 normal
    sof 2024-03-05 00:00 fulldet
    sof 2024-03-05 12:00 partdet 50
  )");
  UseTexts(s);
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 12:00 normal 0 0",
                                  "03-04 24:00 fulldet 100 720",
                                  "03-05 12:00 partdet 50 360",
                              }));
  const TPortRec& port = s.Rec(0);
  EXPECT_EQ(port.TimeAllowed, 0);
  EXPECT_EQ(port.TimeUsed, 1080);
  EXPECT_EQ(port.DemurrageDate, EmptyDay);
  EXPECT_EQ(port.M1, -1080);
  EXPECT_DOUBLE_EQ(port.Demurrage, 10800.0);
  EXPECT_DOUBLE_EQ(port.Despatch, 0.0);
}

// The port has no load rate. Detention counts 360 minutes up to the window's start, and the SHEX
// pieces after it count 0 and carry no condition.
TEST(CountPortTime, ShexWindowStopsDetentionOfACqdPortWithoutACondition) {
  TScenario s(R"(
    port "Q" load 10000 dem 14400 cqd from 2024-03-09 06:00 to 2024-03-10 06:00 shex sat 12:00 mon 08:00
    sof 2024-03-10 06:00 fulldet
  )");
  UseTexts(s);
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-09 12:00 fulldet 100 360",
                                  "03-09 24:00 - 0 0 \"SHEX\"",
                                  "03-10 06:00 - 0 0 \"SHEX\"",
                              }));
  EXPECT_EQ(s.Rec(0).TimeUsed, 360);
  EXPECT_EQ(s.Rec(0).DemurrageDate, EmptyDay);
}

// With no detention line, nothing counts, so even under all time saved no despatch is earned.
TEST(CountPortTime, CqdPortWithoutDetentionEarnsNoDespatch) {
  TScenario s(R"(
    port "Q" load 10000 at 5000/day dem 14400 des 7200 cqd saved from 2024-03-04 00:00 to 2024-03-05 00:00
    sof 2024-03-05 00:00 normal
  )");
  s.Calculate();
  EXPECT_EQ(s.Rec(0).M1, 0);
  EXPECT_DOUBLE_EQ(s.Rec(0).Despatch, 0.0);
  EXPECT_DOUBLE_EQ(s.Rec(0).Demurrage, 0.0);
}

// 2880 allowed, 720 used: the remaining 2160 are walked past completion as 720 to midnight plus
// 1440 the next day.
TEST(CountPortTime, AllTimeSavedGoesOnAfterCompletionOnTheEndlessLine) {
  TScenario s(R"(
    port "S" load 10000 at 5000/day des 7200 saved from 2024-03-04 00:00 to 2024-03-04 12:00
  )");
  UseTexts(s);
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 12:00 - 100 720 \"Loading completed\"",
                                  "03-04 24:00 - 100 0 \"Time saved\"",
                                  "03-05 24:00 - 100 0 \"Time saved\"",
                              }));
  const TPortRec& port = s.Rec(0);
  // Despatch is 7200 × 2160 / 1440 = 10800.
  EXPECT_EQ(port.TimeSaved, 2160);
  EXPECT_EQ(port.TimeUsed, 720);
  EXPECT_EQ(port.Laytime, 720);
  EXPECT_EQ(port.TimeRemaining, 0);
  EXPECT_EQ(port.M1, 2160);
  EXPECT_DOUBLE_EQ(port.Despatch, 10800.0);
}

// Each parameter is a year run through the same two-port scenario as the first test, placed late
// in December.
class EveryValidYearTable : public ::testing::TestWithParam<const char*> {};

// Minute stamps hold every valid day: the count near the last valid day, 31 December 9999,
// and beyond the years a 32-bit stamp reaches (5983) gives the figures of any other year.
TEST_P(EveryValidYearTable, CountsDemurrageAndTimeSavedAsInAnyOtherYear) {
  // The figures must equal those of the first test: dates move, counts and demurrage do not.
  const std::string year = GetParam();
  TScenario s("port \"D\" load 10000 at 5000/day dem 14400 from " + year + "-12-20 08:00 to " +
              year + "-12-23 12:00\n" + "sof " + year + "-12-21 08:00 full\n" + "sof " + year +
              "-12-21 14:00 rain\n" + "port \"S\" load 10000 at 5000/day des 7200 saved from " +
              year + "-12-28 00:00 to " + year + "-12-28 12:00\n");
  UseTexts(s);
  s.Calculate();

  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "12-20 24:00 full 100 960",
                                  "12-21 08:00 full 100 480",
                                  "12-21 14:00 rain 0 0",
                                  "12-21 24:00 - 100 600",
                                  "12-22 14:00 - 100 840",
                                  "12-22 14:00 >> Vessel on demurrage",
                                  "12-22 24:00 - 100 600",
                                  "12-23 12:00 - 100 720 \"Loading completed\"",
                              }));
  EXPECT_EQ(s.Rec(0).DemurrageDate, DateOf(year + "-12-22"));
  EXPECT_EQ(s.Rec(0).DemurrageTime, TimeOf("14:00"));
  EXPECT_DOUBLE_EQ(s.Rec(0).OnDemurrageAt, DateOf(year + "-12-22") + 14.0 / 24.0);
  EXPECT_EQ(s.Rec(0).TimeRemaining, -1320);

  // All time saved goes on after completion until the time remaining is used.
  EXPECT_EQ(s.ResultLines(1), (Lines{
                                  "12-28 12:00 - 100 720 \"Loading completed\"",
                                  "12-28 24:00 - 100 0 \"Time saved\"",
                                  "12-29 24:00 - 100 0 \"Time saved\"",
                              }));
  EXPECT_EQ(s.Rec(1).TimeSaved, 2160);
}

// The years straddle the limit named in the comment above the test and end at the last valid year.
INSTANTIATE_TEST_SUITE_P(CountPortTime, EveryValidYearTable,
                         ::testing::Values("2024", "5983", "5984", "6024", "9999"));

// 2160 minutes remain. Friday afternoon gives 720 and Monday 1440; the 2880 weekend minutes in
// between are saved too, giving 5040.
TEST(CountPortTime, AllTimeSavedIncludesExceptedPeriods) {
  TScenario s(R"(
    port "S" load 10000 at 5000/day des 7200 saved from 2024-03-08 00:00 to 2024-03-08 12:00 shex sat 00:00 mon 00:00
  )");
  UseTexts(s);
  s.Calculate();

  // The remaining 2160 minutes run out on Monday; the weekend in between is saved as well.
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-08 12:00 - 100 720 \"Loading completed\"",
                                  "03-08 24:00 - 100 0 \"Time saved\"",
                                  "03-09 24:00 ntc 0 0 \"SHEX\"",
                                  "03-10 24:00 ntc 0 0 \"SHEX\"",
                                  "03-11 24:00 - 100 0 \"Time saved\"",
                              }));
  EXPECT_EQ(s.Rec(0).TimeSaved, 5040);
  EXPECT_EQ(s.Rec(0).TimeUsed, 720);
}

// A window covering every day leaves no minute that could count, so the saved-time walk stops at
// the last statement line and TimeSaved stays 0.
TEST(CountPortTime, AllTimeSavedUnderAWindowCoveringTheWholeWeekStopsAtTheStatementsEnd) {
  TScenario s(R"(
    port "S" load 10000 at 5000/day des 7200 saved from 2024-03-04 00:00 to 2024-03-04 12:00 shex sun 00:00 sat 24:00
    sof 2024-03-04 12:00 shinc
  )");
  s.Calculate();
  // Nothing could ever count on the endless line, so it is not walked for centuries.
  EXPECT_EQ(s.ResultLines(0), (Lines{"03-04 12:00 shinc 100 720 \"Loading completed\""}));
  EXPECT_EQ(s.Rec(0).TimeSaved, 0);
}

// One hour allowed runs out at 09:00. The rain then counts in full on demurrage, so TimeUsed is 60
// + 420 = 480 with or without skipping.
TEST(CountPortTime, SkippingIrrelevantEntriesMergesLinesOnDemurrage) {
  const char* text = R"(
    port "M" load 10000 at 1 hours dem 14400 from 2024-03-04 08:00 to 2024-03-04 16:00
    sof 2024-03-04 10:00 full
    sof 2024-03-04 12:00 rain
    sof 2024-03-04 14:00 full "crane broke"
  )";
  const struct {
    bool Skip;
    Lines Expected;
  } cases[] = {
      {true,
       {
           "03-04 09:00 full 100 60",
           "03-04 09:00 >> Vessel on demurrage",
           "03-04 16:00 - 100 420 \"Loading completed\"",
       }},
      {false,
       {
           "03-04 09:00 full 100 60",
           "03-04 09:00 >> Vessel on demurrage",
           "03-04 10:00 - 100 60",
           "03-04 12:00 - 100 120",
           "03-04 14:00 - 100 120 \"crane broke\"",
           "03-04 16:00 - 100 120 \"Loading completed\"",
       }},
  };
  for (const auto& c : cases) {
    TScenario s(text);
    UseTexts(s);
    s.Calc.TemplateSettings.SkipIrrelevantEntries = c.Skip;
    s.Calculate();
    EXPECT_EQ(s.ResultLines(0), c.Expected) << "Skip " << c.Skip;
    // Merging changes only how lines are listed, never the minutes counted.
    EXPECT_EQ(s.Rec(0).TimeUsed, 480);
  }
}

// Each Calculate must rebuild the result list. The three calls switch skipping on and off, and
// stale lines or remarks would show in the later expectations.
TEST(CountPortTime, RecalculationRebuildsTheResultLinesFromNothing) {
  TScenario s(R"(
    port "M" load 10000 at 1 hours dem 14400 from 2024-03-04 08:00 to 2024-03-04 16:00
    sof 2024-03-04 10:00 full "berthed"
    sof 2024-03-04 12:00 rain
    sof 2024-03-04 14:00 full "crane broke"
  )");
  UseTexts(s);
  s.Calculate();
  // Without skipping, the first run gives six lines.
  ASSERT_EQ(s.ResultLines(0).size(), 6u);

  s.Calc.TemplateSettings.SkipIrrelevantEntries = true;
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 09:00 full 100 60 \"berthed\"",
                                  "03-04 09:00 >> Vessel on demurrage",
                                  "03-04 16:00 - 100 420 \"Loading completed\"",
                              }));
  // Item 2 is the merged demurrage line, which shows no percentage text.
  EXPECT_EQ(s.Port(0).SoFResultCollection.GetItem(2).PctDisplayString(), "");

  s.Calc.TemplateSettings.SkipIrrelevantEntries = false;
  // The "berthed" remark is removed before the last run, and the rebuilt lines must not keep it.
  s.Port(0).SoFCollection.GetItem(0).SetRemark("");
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-04 09:00 full 100 60",
                                  "03-04 09:00 >> Vessel on demurrage",
                                  "03-04 10:00 - 100 60",
                                  "03-04 12:00 - 100 120",
                                  "03-04 14:00 - 100 120 \"crane broke\"",
                                  "03-04 16:00 - 100 120 \"Loading completed\"",
                              }));
}

// Inside the window, the Saturday lines merge into one, but Saturday and Sunday stay separate
// lines at midnight.
TEST(CountPortTime, SkippingIrrelevantEntriesMergesShexLinesButNeverAcrossMidnight) {
  TScenario s(R"(
    port "M" load 10000 at 10 days from 2024-03-09 00:00 to 2024-03-11 00:00 shex sat 00:00 mon 00:00
    sof 2024-03-09 10:00 full
    sof 2024-03-09 14:00 rain
    sof 2024-03-11 00:00 full
  )");
  UseTexts(s);
  s.Calc.TemplateSettings.SkipIrrelevantEntries = true;
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{
                                  "03-09 24:00 ntc 0 0",
                                  "03-10 24:00 ntc 0 0 \"Loading completed\"",
                              }));
}

// Calls the per-port count directly with no allowance left. The onDemurrage flag goes in as the
// state of the group so far and comes out true.
TEST(CountPortTime, CountingAPortDirectlyCarriesTheDemurrageStateIn) {
  TScenario s(R"(
    port "P" disch 5000 at 5000/day from 2024-03-04 08:00 to 2024-03-04 12:00
  )");
  UseTexts(s);
  const struct {
    bool OnDemurrageBefore;
    Lines Expected;
    TDayNumber DemurrageDate;
  } cases[] = {
      // Allowance used up before the first period: the laytime start is the demurrage start.
      {false,
       {"03-04 08:00 >> Vessel on demurrage", "03-04 12:00 - 100 240 \"Discharging completed\""},
       DateOf("2024-03-04")},
      // Already on demurrage at the previous port of the group: no new demurrage start.
      {true, {"03-04 12:00 - 100 240 \"Discharging completed\""}, EmptyDay},
  };
  for (const auto& c : cases) {
    bool onDemurrage = c.OnDemurrageBefore;
    TCalcNotices notices;
    // The port is counted as the last of its group with the worktime despatch clause and 0 for the
    // fifth argument.
    CountPortTime(s.Calc, 0, TGroupPosition::LastOfGroup, TCalcDespatch::calcWorktime, 0,
                  onDemurrage, notices);
    EXPECT_EQ(s.ResultLines(0), c.Expected);
    EXPECT_EQ(s.Rec(0).DemurrageDate, c.DemurrageDate);
    // Either way, the port ends on demurrage, with all 240 minutes beyond the allowance.
    EXPECT_TRUE(onDemurrage);
    EXPECT_EQ(s.Rec(0).TimeRemaining, -240);
  }
}

// A start at 24:00 counts from the next midnight: 720 minutes to completion at noon.
TEST(CountPortTime, AStartAt2400BeginsWithTheNextDay) {
  TScenario s(R"(
    port "P" load 10000 at 10 days from 2024-03-04 24:00 to 2024-03-05 12:00
  )");
  s.Calculate();
  EXPECT_EQ(s.ResultLines(0), (Lines{"03-05 12:00 - 100 720 \"Loading completed\""}));
  EXPECT_EQ(s.Rec(0).Laytime, 720);
}

// Part 150 is held to 100 % and the empty percentage counts nothing: 120 + 0 = 120.
TEST(CountPortTime, PercentagesOutsideTheirRangeAreHeldWithinIt) {
  // Validation never lets these through; unchecked data must still not count absurdly.
  TScenario s(R"(
    port "P" load 10000 at 10 days from 2024-03-04 08:00 to 2024-03-04 12:00
    sof 2024-03-04 10:00 part 150
    sof 2024-03-04 12:00 part -20
  )");
  // Replaces the −20 % of the second line with an empty percentage before counting.
  s.Port(0).SoFCollection.GetItem(1).SetPct(EmptyReal);
  s.Calculate();
  EXPECT_EQ(s.Rec(0).TimeUsed, 120);
}

// A 1440-minute allowance over 2160 minutes goes on demurrage. Lowering the rate to 1000 per day
// gives five days, and the demurrage date, time and moment must all be reset.
TEST(CountPortTime, AMomentOnDemurrageIsClearedWhenThePortNoLongerGetsThere) {
  TScenario s(R"(
    port "P" load 5000 at 5000/day dem 14400 from 2024-03-04 00:00 to 2024-03-05 12:00
  )");
  s.Calculate();
  ASSERT_NE(s.Rec(0).OnDemurrageAt, 0.0);
  // Changes the stored port record directly, so the second Calculate reads the new rate.
  s.Rec(0).PortLoadRate = 1000.0;
  s.Calculate();
  EXPECT_EQ(s.Rec(0).DemurrageDate, EmptyDay);
  EXPECT_EQ(s.Rec(0).DemurrageTime, EmptyTime);
  EXPECT_EQ(s.Rec(0).OnDemurrageAt, 0.0);
}

// An empty scenario has no port 3; CountPortTime throws std::out_of_range instead of counting
// anything.
TEST(CountPortTime, APortOutsideThePortListIsAProgrammingError) {
  TScenario s;
  bool onDemurrage = false;
  TCalcNotices notices;
  EXPECT_THROW(CountPortTime(s.Calc, 3, TGroupPosition::LastOfGroup, TCalcDespatch::calcWorktime, 0,
                             onDemurrage, notices),
               std::out_of_range);
}

} // namespace
} // namespace laytime
