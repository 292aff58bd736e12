// The time line of a calculated port: its bands with their kinds and statement-of-facts lines,
// its axis, marks, entries, SHEX windows and totals.
#include "ReportFixture.h"

#include "report/timeline/PortTimeline.h"
#include "report/timeline/TimelineLayout.h"

#include <functional>

namespace laytime::test {
namespace {

using Kind = TTimelineBandKind;
using MarkKind = TTimelineMarkKind;

// Two days before the fixture's Monday; the SHEX rows below open their window on this day.
constexpr TDayNumber Saturday = Monday - 2;

// Converting to TTimelineStamp before multiplying keeps the product in the stamp's type instead of
// int. At(Monday, 8) is Monday × MinutesPerDay + 480.
TTimelineStamp At(TDayNumber day, int hour, int minute = 0) {
  return TTimelineStamp{day} * MinutesPerDay + hour * 60 + minute;
}

// Holds only the band fields the tests compare; SoFLine is the index of the statement line behind
// the band, or −1 when no line covers it.
struct TExpectedBand {
  Kind BandKind;
  TTimelineStamp From;
  TTimelineStamp Until;
  int SoFLine;

  // Defaulted comparison checks all four fields, so a vector of these compares with ==.
  bool operator==(const TExpectedBand&) const = default;
};

// Lets gtest print a mismatching band with its kind name and both ends as ISO text.
std::ostream& operator<<(std::ostream& out, const TExpectedBand& band) {
  return out << "{" << TimelineKindName(band.BandKind) << " " << TimelineIsoText(band.From) << " "
             << TimelineIsoText(band.Until) << " line " << band.SoFLine << "}";
}

struct TExpectedMark {
  MarkKind Kind;
  TTimelineStamp At;
  std::string Caption;

  bool operator==(const TExpectedMark&) const = default;
};

// The mark kind prints as its integer value.
std::ostream& operator<<(std::ostream& out, const TExpectedMark& mark) {
  return out << "{" << static_cast<int>(mark.Kind) << " " << TimelineIsoText(mark.At) << " "
             << mark.Caption << "}";
}

// The public using-declarations let the Setup lambdas in BandCases, which get the fixture by
// reference from outside the class, reach these protected members.
class PortTimelineTest : public ReportFixture {
public:
  // The scenario tables set the calculation up through these.
  using ReportFixture::Calc;
  using ReportFixture::Item;
  using ReportFixture::LoadingPort;
  using ReportFixture::SoF;

protected:
  // An undefined port mode becomes NonReversible before the voyage is calculated, while a mode a
  // test has set is kept. The timeline is built only after CalculateVoyage; without it a port gets
  // no bands.
  TPortTimeline Timeline(int port = 0) {
    Calc.Voyage.PortMode = Calc.Voyage.PortMode == TPortMode::Undef_PortMode
                               ? TPortMode::NonReversible
                               : Calc.Voyage.PortMode;
    CalculateVoyage(Calc);
    return BuildPortTimeline(Calc, port, Format);
  }

  // Copies the compared fields of each band in order, so a whole timeline can be checked with one
  // ==.
  static std::vector<TExpectedBand> Bands(const TPortTimeline& timeline) {
    std::vector<TExpectedBand> bands;
    for (const TTimelineBand& band : timeline.Bands) {
      bands.push_back({band.Kind, band.From, band.Until, band.SoFLine});
    }
    return bands;
  }

  static std::vector<TExpectedMark> Marks(const TPortTimeline& timeline) {
    std::vector<TExpectedMark> marks;
    for (const TTimelineMark& mark : timeline.Marks) {
      marks.push_back({mark.Kind, mark.At, mark.Caption});
    }
    return marks;
  }
};

// ---- Band kinds, one scenario per row --------------------------------------------------------

struct TBandCase {
  const char* Name;
  // Runs before Timeline() and sets the ports and statement lines the row needs.
  std::function<void(PortTimelineTest&)> Setup;
  std::vector<TExpectedBand> Expected;
};

void PrintTo(const TBandCase& scenario, std::ostream* out) {
  *out << scenario.Name;
}

// The fixture's loading port: two days of laytime from Monday 08:00.
const TBandCase BandCases[] = {
    {"FullUntilLaytimeExpiresThenOnDemurrage",
     [](PortTimelineTest& t) {
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday + 2, 12 * 60, ""};
       t.SoF(0, Monday + 2, 12 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::Full, At(Monday, 8), At(Monday + 1, 0), 0},
      {Kind::Full, At(Monday + 1, 0), At(Monday + 2, 0), 0},
      {Kind::Full, At(Monday + 2, 0), At(Monday + 2, 8), 0},
      {Kind::OnDemurrage, At(Monday + 2, 8), At(Monday + 2, 12), 0}}},
    {"PartialRainShiftingAndFull",
     [](PortTimelineTest& t) {
       // 25 % from 08:00 to 12:00 is Partial; rain and SNTC both count nothing but keep separate
       // bands with their own line numbers; the full line gives Full.
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday, 20 * 60, ""};
       t.SoF(0, Monday, 12 * 60, TFactCode::part_tfact, 25);
       t.SoF(0, Monday, 14 * 60, TFactCode::rain_tfact, 0);
       t.SoF(0, Monday, 15 * 60, TFactCode::sntc_tfact, 0);
       t.SoF(0, Monday, 20 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::Partial, At(Monday, 8), At(Monday, 12), 0},
      {Kind::NotCounting, At(Monday, 12), At(Monday, 14), 1},
      {Kind::NotCounting, At(Monday, 14), At(Monday, 15), 2},
      {Kind::Full, At(Monday, 15), At(Monday, 20), 3}}},
    {"WaitingIsKeptApart",
     [](PortTimelineTest& t) {
       // A waiting line counts at 100 % yet gets its own Waiting kind instead of Full.
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday, 20 * 60, ""};
       t.SoF(0, Monday, 11 * 60, TFactCode::wait_tfact, 100);
       t.SoF(0, Monday, 20 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::Waiting, At(Monday, 8), At(Monday, 11), 0},
      {Kind::Full, At(Monday, 11), At(Monday, 20), 1}}},
    {"ShexWindowExceptsTheWeekend",
     [](PortTimelineTest& t) {
       // Day 6 at 12:00 and day 1 at 08:00 give a window from Saturday noon to Monday 08:00. Full
       // time runs until the window opens, Shex bands fill the window cut at each midnight, and
       // Full resumes at Monday 08:00.
       TPortRec& port = t.LoadingPort(0, "Rouen");
       port.LayTimeCountFrom = {Saturday, 8 * 60, ""};
       port.LayTimeOpCompleted = {Monday, 12 * 60, ""};
       port.ShexStartDay = 6;
       port.ShexStartTime = 12 * 60;
       port.ShexEndDay = 1;
       port.ShexEndTime = 8 * 60;
       t.SoF(0, Monday, 12 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::Full, At(Saturday, 8), At(Saturday, 12), 0},
      {Kind::Shex, At(Saturday, 12), At(Saturday + 1, 0), 0},
      {Kind::Shex, At(Saturday + 1, 0), At(Monday, 0), 0},
      {Kind::Shex, At(Monday, 0), At(Monday, 8), 0},
      {Kind::Full, At(Monday, 8), At(Monday, 12), 0}}},
    {"AlwaysExcludedInTheWindowCountsNothingByItsCondition",
     [](PortTimelineTest& t) {
       // Inside the window, the excluded line's band is NotCounting because of its condition,
       // while the full-time line from 16:00 to 20:00 is Shex.
       TPortRec& port = t.LoadingPort(0, "Rouen");
       port.LayTimeCountFrom = {Saturday, 14 * 60, ""};
       port.LayTimeOpCompleted = {Saturday, 20 * 60, ""};
       port.ShexStartDay = 6;
       port.ShexStartTime = 12 * 60;
       port.ShexEndDay = 1;
       port.ShexEndTime = 8 * 60;
       t.SoF(0, Saturday, 16 * 60, TFactCode::excl_tfact, 0);
       t.SoF(0, Saturday, 20 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::NotCounting, At(Saturday, 14), At(Saturday, 16), 0},
      {Kind::Shex, At(Saturday, 16), At(Saturday, 20), 1}}},
    {"LinesBeforeLaytimeStartAtTheNoticeOfReadiness",
     [](PortTimelineTest& t) {
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday, 12 * 60, ""};
       TPortInfoItem& nor = t.Item(0).PortInfoCollection.Add();
       nor.FDateTimeInfoRec = {Monday, 2 * 60, "NOR tendered"};
       t.SoF(0, Monday, 6 * 60, TFactCode::full_tfact, 100, "Waiting for berth");
       t.SoF(0, Monday, 12 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::BeforeLaytime, At(Monday, 2), At(Monday, 6), 0},
      {Kind::BeforeLaytime, At(Monday, 6), At(Monday, 8), 1},
      {Kind::Full, At(Monday, 8), At(Monday, 12), 1}}},
    {"SavedTimeAfterCompletionBelongsToNoLine",
     [](PortTimelineTest& t) {
       // In saved-time mode, completion at Monday 20:00 leaves time up to Monday+2 08:00, when the
       // two days would have run out. It shows as TimeSaved, cut at each midnight and tied to no
       // line.
       TPortRec& port = t.LoadingPort(0, "Rouen");
       port.PortDespatchMode = TCalcDespatch::calcSavedtime;
       port.LayTimeOpCompleted = {Monday, 20 * 60, ""};
       t.SoF(0, Monday, 20 * 60, TFactCode::full_tfact, 100);
     },
     {{Kind::Full, At(Monday, 8), At(Monday, 20), 0},
      {Kind::TimeSaved, At(Monday, 20), At(Monday + 1, 0), -1},
      {Kind::TimeSaved, At(Monday + 1, 0), At(Monday + 2, 0), -1},
      {Kind::TimeSaved, At(Monday + 2, 0), At(Monday + 2, 8), -1}}},
    {"TimeAfterTheLastLineUpToCompletionBelongsToNoLine",
     [](PortTimelineTest& t) {
       // The only line ends at 10:00, so the hours from 10:00 to completion at 20:00 count in full
       // under no line.
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday, 20 * 60, ""};
       t.SoF(0, Monday, 10 * 60, TFactCode::rain_tfact, 0);
     },
     {{Kind::NotCounting, At(Monday, 8), At(Monday, 10), 0},
      {Kind::Full, At(Monday, 10), At(Monday, 20), -1}}},
    {"HalfOnDemurrageCountsOnDemurrage",
     [](PortTimelineTest& t) {
       // With AlwaysOnDemurrage off, the half-time line after expiry is still drawn as
       // OnDemurrage, and the rain after it as NotCounting.
       t.Calc.Voyage.AlwaysOnDemurrage = false;
       t.LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday + 2, 20 * 60, ""};
       t.SoF(0, Monday + 2, 12 * 60, TFactCode::full_tfact, 100);
       t.SoF(0, Monday + 2, 16 * 60, TFactCode::htc_tfact, 50);
       t.SoF(0, Monday + 2, 20 * 60, TFactCode::rain_tfact, 0);
     },
     {{Kind::Full, At(Monday, 8), At(Monday + 1, 0), 0},
      {Kind::Full, At(Monday + 1, 0), At(Monday + 2, 0), 0},
      {Kind::Full, At(Monday + 2, 0), At(Monday + 2, 8), 0},
      {Kind::OnDemurrage, At(Monday + 2, 8), At(Monday + 2, 12), 0},
      {Kind::OnDemurrage, At(Monday + 2, 12), At(Monday + 2, 16), 1},
      {Kind::NotCounting, At(Monday + 2, 16), At(Monday + 2, 20), 2}}},
};

class BandKindTest : public PortTimelineTest, public ::testing::WithParamInterface<TBandCase> {};

// Each row sets up its own port, then the whole list of bands must match in order.
TEST_P(BandKindTest, OneBandPerCountedPeriod) {
  GetParam().Setup(*this);
  EXPECT_EQ(Bands(Timeline()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, BandKindTest, ::testing::ValuesIn(BandCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Marks -----------------------------------------------------------------------------------

TEST_F(PortTimelineTest, MarksLaytimeStartExpiryAndCompletionWithTheirTimes) {
  // Laytime commences at Monday 08:00, expires after two days at Monday+2 08:00, and completion at
  // 12:00 takes its caption from the loading operation. Each mark also carries a When text with
  // weekday, date and time.
  LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday + 2, 12 * 60, ""};
  SoF(0, Monday + 2, 12 * 60, TFactCode::full_tfact, 100);
  const TPortTimeline timeline = Timeline();
  EXPECT_EQ(Marks(timeline), (std::vector<TExpectedMark>{
                                 {MarkKind::LaytimeStart, At(Monday, 8), "Laytime commences"},
                                 {MarkKind::LaytimeExpiry, At(Monday + 2, 8), "Laytime expires"},
                                 {MarkKind::Completion, At(Monday + 2, 12), "Loading completed"}}));
  EXPECT_EQ(timeline.Marks[0].When, "Mon 2024-03-04 08:00");
  EXPECT_EQ(timeline.Marks[1].When, "Wed 2024-03-06 08:00");
  EXPECT_EQ(timeline.Marks[2].When, "Wed 2024-03-06 12:00");
}

// Completion at Monday+1 00:00 is written as 24:00 of Monday, while At keeps the midnight stamp.
// One day of time does not exhaust the two days, so there is no expiry mark. Caption and title
// follow the discharging operation.
TEST_F(PortTimelineTest, CompletionAtMidnightIsMarkedAsTheEndOfTheDayBefore) {
  TPortRec& port = LoadingPort(0, "Rouen");
  port.OpLoading = false;
  port.OpDischarging = true;
  port.LayTimeOpCompleted = {Monday + 1, 0, ""};
  SoF(0, Monday + 1, 0, TFactCode::full_tfact, 100);
  const TPortTimeline timeline = Timeline();
  ASSERT_EQ(timeline.Marks.size(), 2u);
  EXPECT_EQ(timeline.Marks[1].Caption, "Discharging completed");
  EXPECT_EQ(timeline.Marks[1].When, "Mon 2024-03-04 24:00");
  EXPECT_EQ(timeline.Marks[1].At, At(Monday + 1, 0));
  EXPECT_EQ(timeline.Title, "Discharging at Rouen");
}

// In loading-reversible mode the two loading ports share a pool; the five days of full time at the
// first port use it up, so the second port is on demurrage from its own start, marked at the same
// instant as laytime commencing, with no expiry mark and one band.
TEST_F(PortTimelineTest, APortOfAGroupWhosePoolIsUsedUpIsOnDemurrageFromItsStart) {
  Calc.Voyage.PortMode = TPortMode::LoadingReversible;
  LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday + 5, 8 * 60, ""};
  SoF(0, Monday + 5, 8 * 60, TFactCode::full_tfact, 100);
  TPortRec& second = LoadingPort(1, "Antwerp");
  second.LayTimeCountFrom = {Monday + 6, 8 * 60, ""};
  second.LayTimeOpCompleted = {Monday + 6, 20 * 60, ""};
  SoF(1, Monday + 6, 20 * 60, TFactCode::full_tfact, 100);

  const TPortTimeline timeline = Timeline(1);
  EXPECT_EQ(Marks(timeline),
            (std::vector<TExpectedMark>{
                {MarkKind::LaytimeStart, At(Monday + 6, 8), "Laytime commences"},
                {MarkKind::OnDemurrageFromStart, At(Monday + 6, 8), "On demurrage from"},
                {MarkKind::Completion, At(Monday + 6, 20), "Loading completed"}}));
  EXPECT_EQ(Bands(timeline), (std::vector<TExpectedBand>{
                                 {Kind::OnDemurrage, At(Monday + 6, 8), At(Monday + 6, 20), 0}}));
}

// A CQD port gets no expiry mark, and every band stays Full even past two days.
TEST_F(PortTimelineTest, ACustomaryQuickDespatchPortNeverExpires) {
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortCalcCQD = true;
  port.LayTimeOpCompleted = {Monday + 3, 8 * 60, ""};
  SoF(0, Monday + 3, 8 * 60, TFactCode::FullDetention_tfact, 100);
  const TPortTimeline timeline = Timeline();
  ASSERT_EQ(timeline.Marks.size(), 2u);
  EXPECT_EQ(timeline.Marks[0].Kind, MarkKind::LaytimeStart);
  EXPECT_EQ(timeline.Marks[1].Kind, MarkKind::Completion);
  for (const TTimelineBand& band : timeline.Bands) {
    EXPECT_EQ(band.Kind, Kind::Full);
  }
}

// ---- Axis, entries, windows and texts --------------------------------------------------------

TEST_F(PortTimelineTest, AxisRunsFromTheEarliestOfPreAdviceEntriesAndStatementToCompletion) {
  // The axis starts at the earliest of the pre-advice (Sunday 22:00), the entries and laytime, and
  // ends at the latest of completion (20:00) and the entries (21:00). The pre-advice becomes entry
  // 0, so the port-info entries follow from Number 2.
  TPortRec& port = LoadingPort(0, "Rouen");
  port.LayTimeOpCompleted = {Monday, 20 * 60, ""};
  port.PreAdvDate = Monday - 1;
  port.PreAdvTime = 22 * 60;
  port.PreAdvOffsDays = 0;
  port.PreAdvOffsTime = 6 * 60;
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday, 1 * 60,
                                                       "Notice of readiness tendered"};
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday, 21 * 60, "Documents on board"};
  SoF(0, Monday, 20 * 60, TFactCode::full_tfact, 100);

  const TPortTimeline timeline = Timeline();
  EXPECT_EQ(timeline.AxisStart, At(Monday - 1, 22));
  EXPECT_EQ(timeline.AxisEnd, At(Monday, 21));
  ASSERT_EQ(timeline.Entries.size(), 3u);
  EXPECT_EQ(timeline.Entries[0].Text, "Pre advise given");
  EXPECT_EQ(timeline.Entries[0].When, "Sun 2024-03-03 22:00");
  EXPECT_EQ(timeline.Entries[1].Number, 2);
  EXPECT_EQ(timeline.Entries[1].Text, "Notice of readiness tendered");
  EXPECT_EQ(timeline.Entries[2].Text, "Documents on board");
  // The days the axis touches, each from its midnight.
  ASSERT_EQ(timeline.Days.size(), 2u);
  EXPECT_EQ(timeline.Days[0].At, At(Monday - 1, 0));
  EXPECT_EQ(timeline.Days[0].Weekday, "Sun");
  EXPECT_EQ(timeline.Days[1].Date, "2024-03-04");
}

// An entry without a day is left out, so two remain. The entry 400 days later is listed but off
// the axis. "Sailed" has no time, so its When shows only the date, and it stretches the axis end
// to Monday+5 midnight.
TEST_F(PortTimelineTest, AnEntryFarFromThePortCallStaysOffTheAxisButListed) {
  LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday, 20 * 60, ""};
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday + 400, 9 * 60, "Typed a year late"};
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {EmptyDay, 9 * 60, "No day"};
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday + 5, EmptyTime, "Sailed"};
  SoF(0, Monday, 20 * 60, TFactCode::full_tfact, 100);

  const TPortTimeline timeline = Timeline();
  ASSERT_EQ(timeline.Entries.size(), 2u);
  EXPECT_EQ(timeline.Entries[0].Text, "Sailed");
  EXPECT_FALSE(timeline.Entries[0].OffAxis);
  EXPECT_EQ(timeline.Entries[0].When, "Sat 2024-03-09");
  EXPECT_TRUE(timeline.Entries[1].OffAxis);
  EXPECT_EQ(timeline.AxisStart, At(Monday, 8));
  EXPECT_EQ(timeline.AxisEnd, At(Monday + 5, 0));
}

// Text typed for loading is reworded for a discharging port.
TEST_F(PortTimelineTest, EntriesAreRewordedForTheOperation) {
  TPortRec& port = LoadingPort(0, "Rouen");
  port.OpLoading = false;
  port.OpDischarging = true;
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday, 9 * 60, "Loading commenced"};
  SoF(0, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
  EXPECT_EQ(Timeline().Entries[0].Text, "Discharging commenced");
}

// Laytime from Sunday 08:00 falls inside the window that opened Saturday 12:00, so the first
// window is cut at the axis start. The next one runs from Monday+5 12:00 to Monday+7 08:00. The
// axis ends at Monday+12 08:00, before the third window would open at 12:00, so there are only
// two.
TEST_F(PortTimelineTest, ShexWindowsAreCutToTheAxis) {
  TPortRec& port = LoadingPort(0, "Rouen");
  port.LayTimeCountFrom = {Monday - 1, 8 * 60, ""}; // Sunday, inside a window from Saturday
  port.LayTimeOpCompleted = {Monday + 12, 8 * 60, ""};
  port.ShexStartDay = 6;
  port.ShexStartTime = 12 * 60;
  port.ShexEndDay = 1;
  port.ShexEndTime = 8 * 60;
  SoF(0, Monday + 12, 8 * 60, TFactCode::full_tfact, 100);
  const TPortTimeline timeline = Timeline();
  ASSERT_EQ(timeline.ShexWindows.size(), 2u);
  EXPECT_EQ(timeline.ShexWindows[0].From, At(Monday - 1, 8));
  EXPECT_EQ(timeline.ShexWindows[0].Until, At(Monday, 8));
  EXPECT_EQ(timeline.ShexWindows[1].From, At(Monday + 5, 12));
  EXPECT_EQ(timeline.ShexWindows[1].Until, At(Monday + 7, 8));
}

// 25 % of the four hours from 08:00 to 12:00 is 240 × 0.25 = 60 minutes used. Full time from 12:00
// to Monday+1 04:00 is 16 hours, cut at midnight into two bands, which makes three bands in all. A
// description has the period with a dash, then the condition with its percentage, then the remark
// when there is one.
TEST_F(PortTimelineTest, BandTextsTotalsAndDescription) {
  Settings.PctDecimals = 2;
  LoadingPort(0, "Rouen").LayTimeOpCompleted = {Monday + 1, 4 * 60, ""};
  SoF(0, Monday, 12 * 60, TFactCode::part_tfact, 25, "Slow crane");
  SoF(0, Monday + 1, 4 * 60, TFactCode::full_tfact, 100);
  const TPortTimeline timeline = Timeline();
  ASSERT_EQ(timeline.Bands.size(), 3u);
  EXPECT_EQ(timeline.Bands[0].PctText, "25.00 %");
  EXPECT_EQ(timeline.Bands[0].MinutesUsed, 60);
  EXPECT_EQ(TimelineBandDescription(timeline.Bands[0]),
            "Mon 2024-03-04 08:00 \xE2\x80\x93 12:00\nCounts in part (25.00 %)\nSlow crane");
  EXPECT_EQ(TimelineBandDescription(timeline.Bands[1]),
            "Mon 2024-03-04 12:00 \xE2\x80\x93 24:00\nCounts in full");
  EXPECT_EQ(timeline.KindMinutes[static_cast<int>(Kind::Full)], 16 * 60);
  EXPECT_EQ(timeline.KindTotals[static_cast<int>(Kind::Full)], "0 d 16:00");
  EXPECT_EQ(timeline.KindTotals[static_cast<int>(Kind::Partial)], "0 d 04:00");
}

TEST_F(PortTimelineTest, APortNotCalculatedHasAnAxisButNoBands) {
  LoadingPort(0, "Rouen");
  SoF(0, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
  // Built without CalculateVoyage: no bands, and the axis spans laytime start to the last line's
  // end.
  const TPortTimeline timeline = BuildPortTimeline(Calc, 0, Format);
  EXPECT_TRUE(timeline.Bands.empty());
  EXPECT_EQ(timeline.AxisStart, At(Monday, 8));
  EXPECT_EQ(timeline.AxisEnd, At(Monday + 2, 6));
}

TEST_F(PortTimelineTest, APortWithoutAnyDateHasADayOfAxis) {
  Calc.Ports.Add();
  const TPortTimeline timeline = BuildPortTimeline(Calc, 0, Format);
  // With no dates at all, the axis is exactly one day long.
  EXPECT_EQ(timeline.AxisEnd - timeline.AxisStart, MinutesPerDay);
  EXPECT_TRUE(timeline.Bands.empty());
  EXPECT_TRUE(timeline.Marks.empty());
}

TEST_F(PortTimelineTest, APortOutsideTheListIsRefused) {
  LoadingPort(0, "Rouen");
  // Index 1 is past the single port, so building throws std::out_of_range.
  EXPECT_THROW(BuildPortTimeline(Calc, 1, Format), std::out_of_range);
}

} // namespace
} // namespace laytime::test
