// The drawing of a time line: where bands, marks, entries and labels stand.
#include "report/timeline/TimelineLayout.h"

#include "report/FontMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace laytime {
namespace {

// Stamps are whole minutes: a day is MinutesPerDay and an hour is 60.
constexpr TTimelineStamp Day = MinutesPerDay;
constexpr TTimelineStamp Hour = 60;
// Monday 4 March 2024, 00:00.
constexpr TTimelineStamp Monday = TTimelineStamp{45355} * Day;

// Builds a band with the fields the layout reads; the remark and percentage text default to empty.
TTimelineBand Band(TTimelineBandKind kind, TTimelineStamp from, TTimelineStamp until, int line,
                   std::string remark = "", std::string pct = "") {
  TTimelineBand band;
  band.Kind = kind;
  band.From = from;
  band.Until = until;
  band.SoFLine = line;
  band.Remark = std::move(remark);
  band.PctText = std::move(pct);
  return band;
}

// Each check fills Timeline and Options, then Layout turns them into a drawing measured with
// approximate font metrics.
class TimelineLayoutTest : public ::testing::Test {
protected:
  // A one-day axis over Monday with one day label, so at the default width each hour takes 376 /
  // 24 units.
  TimelineLayoutTest() {
    Timeline.Title = "Loading at Rouen";
    Timeline.AxisStart = Monday;
    Timeline.AxisEnd = Monday + Day;
    Timeline.Days.push_back({Monday, "Mon", "2024-03-04"});
  }

  // A width of 400 gives a plot from 12 to 388, which is 376 units wide; only the width is
  // overwritten, so other option changes made by a check persist across calls.
  TTimelineLayout Layout(double width = 400.0) {
    Options.Width = width;
    return LayoutTimeline(Timeline, Options, Metrics);
  }

  // Collects shapes of one drawing type in drawing order; an empty class takes them all.
  template <typename T>
  static std::vector<const T*> Items(const TTimelineLayout& layout, const std::string& cls = "") {
    std::vector<const T*> items;
    for (const TDrawItem& item : layout.Drawing.Items) {
      if (const T* shape = std::get_if<T>(&item);
          shape && (cls.empty() || shape->Meta.Class == cls)) {
        items.push_back(shape);
      }
    }
    return items;
  }

  // Returns the first text whose content matches exactly, or nullptr if none does.
  static const TDrawText* TextItem(const TTimelineLayout& layout, const std::string& text) {
    for (const TDrawText* item : Items<TDrawText>(layout)) {
      if (item->Text == text) {
        return item;
      }
    }
    return nullptr;
  }

  TPortTimeline Timeline;
  TTimelineLayoutOptions Options;
  TApproxFontMetrics Metrics;
};

// Six of the day's 24 hours span 94 of its 376 units, so the first band runs from 12 to 106 and
// the second from 106 to the right edge at 388.
TEST_F(TimelineLayoutTest, BandsSpanTheirTimesOnTheAxis) {
  Timeline.Bands = {Band(TTimelineBandKind::Full, Monday, Monday + 6 * Hour, 0),
                    Band(TTimelineBandKind::Partial, Monday + 6 * Hour, Monday + Day, 1)};
  const TTimelineLayout layout = Layout();
  EXPECT_DOUBLE_EQ(layout.PlotLeft, 12.0);
  EXPECT_DOUBLE_EQ(layout.PlotRight, 388.0);
  const auto bands = Items<TDrawRect>(layout, "band");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_DOUBLE_EQ(bands[0]->X, 12.0);
  EXPECT_DOUBLE_EQ(bands[0]->Width, 94.0);
  EXPECT_DOUBLE_EQ(bands[1]->X, 106.0);
  EXPECT_DOUBLE_EQ(bands[1]->X + bands[1]->Width, 388.0);
  // Band data is ordered: the kind, then start and end as ISO minutes, then the statement line.
  EXPECT_EQ(bands[1]->Meta.Data[0], (std::pair<std::string, std::string>{"kind", "partial"}));
  EXPECT_EQ(bands[1]->Meta.Data[1].second, "2024-03-04T06:00");
  EXPECT_EQ(bands[1]->Meta.Data[2].second, "2024-03-05T00:00");
  EXPECT_EQ(bands[1]->Meta.Data[3], (std::pair<std::string, std::string>{"sof-line", "1"}));
  ASSERT_EQ(layout.BandAreas.size(), 2u);
  // The second band's hit area covers the point x 200, just below the band top.
  EXPECT_TRUE(layout.BandAreas[1].Contains(200.0, layout.BandTop + 1.0));
  EXPECT_EQ(layout.BandAreas[1].Index, 1);
}

TEST_F(TimelineLayoutTest, KindsDifferInFillOrHatch) {
  std::vector<TDrawFill> fills;
  // Lays out one band of each kind and keeps its fill; the casts rely on the kinds being numbered
  // 0 to TimelineBandKindCount - 1.
  for (int k = 0; k < TimelineBandKindCount; ++k) {
    Timeline.Bands = {Band(static_cast<TTimelineBandKind>(k), Monday, Monday + Day, 0)};
    fills.push_back(Items<TDrawRect>(Layout(), "band")[0]->Fill);
  }
  for (std::size_t a = 0; a < fills.size(); ++a) {
    for (std::size_t b = a + 1; b < fills.size(); ++b) {
      // Every pair of fills must differ in colour or hatch.
      EXPECT_FALSE(fills[a] == fills[b]) << a << " and " << b;
    }
  }
  // The kinds that count nothing carry a hatch, so that a greyscale print tells them apart.
  for (const TTimelineBandKind kind : {TTimelineBandKind::NotCounting, TTimelineBandKind::Shex,
                                       TTimelineBandKind::Waiting, TTimelineBandKind::TimeSaved}) {
    EXPECT_NE(fills[static_cast<std::size_t>(kind)].Hatch, THatch::None);
  }
}

TEST_F(TimelineLayoutTest, MarkLinesStandAtTheirMomentsAndCloseLabelsTakeAnotherRow) {
  // One hour apart, the two marks stand about 15.7 units apart, too close for both labels to share
  // one row.
  Timeline.Marks = {{Monday + 18 * Hour, TTimelineMarkKind::LaytimeExpiry, "Laytime expires",
                     "Mon 2024-03-04 18:00"},
                    {Monday + 19 * Hour, TTimelineMarkKind::Completion, "Loading completed",
                     "Mon 2024-03-04 19:00"}};
  const TTimelineLayout layout = Layout();
  const auto marks = Items<TDrawLine>(layout, "mark");
  ASSERT_EQ(marks.size(), 2u);
  // 18 of 24 hours gives 12 + 282 = 294.
  EXPECT_DOUBLE_EQ(marks[0]->X1, 12.0 + 376.0 * 18.0 / 24.0);
  EXPECT_DOUBLE_EQ(marks[1]->X1, 12.0 + 376.0 * 19.0 / 24.0);
  // The expiry mark is drawn dashed and the completion mark solid.
  EXPECT_EQ(marks[0]->Stroke.Dash, TDrawDash::Dashed);
  EXPECT_EQ(marks[1]->Stroke.Dash, TDrawDash::Solid);
  const TDrawText* expiry = TextItem(layout, "Laytime expires");
  const TDrawText* completion = TextItem(layout, "Loading completed");
  ASSERT_TRUE(expiry && completion);
  EXPECT_NE(expiry->Y, completion->Y);
  // Each line reaches down to the axis through the bands.
  EXPECT_GT(marks[0]->Y2, layout.BandBottom);
}

TEST_F(TimelineLayoutTest, ALabelThatWouldLeaveTheDrawingStandsLeftOfItsLine) {
  // The mark stands at the right end of the plot, 388, where a label that starts at the line would
  // run past the drawing.
  Timeline.Marks = {{Monday + Day, TTimelineMarkKind::Completion, "Discharging completed",
                     "Mon 2024-03-04 24:00"}};
  const TTimelineLayout layout = Layout();
  const TDrawText* caption = TextItem(layout, "Discharging completed");
  ASSERT_TRUE(caption);
  // The label's measured right end stays left of the plot edge.
  EXPECT_LT(caption->X + Metrics.TextWidth(caption->Font, caption->Text), 388.0);
}

TEST_F(TimelineLayoutTest, BandLabelsShowWhatFits) {
  // 12 hours give 188 units, room for both percentage and remark; 3 hours give 47, room for the
  // percentage only; 1 hour gives about 15.7, room for neither.
  Timeline.Bands = {
      Band(TTimelineBandKind::Partial, Monday, Monday + 12 * Hour, 0, "Slow crane", "50.00 %"),
      Band(TTimelineBandKind::Partial, Monday + 12 * Hour, Monday + 15 * Hour, 1,
           "A remark far too long for three hours", "25.00 %"),
      Band(TTimelineBandKind::Full, Monday + 15 * Hour, Monday + 16 * Hour, 2, "Loading")};
  const TTimelineLayout layout = Layout();
  // Percentage and remark are joined by two spaces.
  EXPECT_TRUE(TextItem(layout, "50.00 %  Slow crane"));
  EXPECT_TRUE(TextItem(layout, "25.00 %"));
  EXPECT_FALSE(TextItem(layout, "Loading")); // 15 units are too narrow
}

TEST_F(TimelineLayoutTest, LegendShowsTheKindsPresentWithTheirTotals) {
  // Only kinds that have bands or windows get a legend swatch.
  Timeline.Bands = {Band(TTimelineBandKind::Full, Monday, Monday + 6 * Hour, 0)};
  Timeline.KindMinutes[static_cast<std::size_t>(TTimelineBandKind::Full)] = 6 * Hour;
  Timeline.KindTotals[static_cast<std::size_t>(TTimelineBandKind::Full)] = "0 d 06:00";
  // A SHEX window from noon to midnight starts at 12 + 188 = 200.
  Timeline.ShexWindows = {{Monday + 12 * Hour, Monday + Day}};
  const TTimelineLayout layout = Layout();
  std::vector<std::string> kinds;
  for (const TDrawRect* swatch : Items<TDrawRect>(layout, "legend")) {
    // A swatch's first data pair names its kind.
    kinds.push_back(swatch->Meta.Data[0].second);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"full", "shex"}));
  EXPECT_TRUE(TextItem(layout, "Counts in full"));
  EXPECT_TRUE(TextItem(layout, "0 d 06:00"));
  EXPECT_TRUE(TextItem(layout, "SHEX window"));
  ASSERT_EQ(Items<TDrawRect>(layout, "shex-window").size(), 1u);
  EXPECT_DOUBLE_EQ(Items<TDrawRect>(layout, "shex-window")[0]->X, 200.0);
}

TEST_F(TimelineLayoutTest, EntriesAreMarkedAndListedForPrintOnly) {
  // The third entry lies 40 days past the one-day axis, so it gets no marker or area, only a list
  // line marked as outside.
  Timeline.Entries = {
      {Monday + 2 * Hour, 1, "NOR tendered", "Mon 2024-03-04 02:00"},
      {Monday + 2 * Hour, 2, "Free pratique granted", "Mon 2024-03-04 02:00"},
      {Monday + 40 * Day, 3, "Typed wrong", "Sat 2024-04-13 00:00", EmptyDay, EmptyTime, true}};
  const TTimelineLayout printed = Layout();
  EXPECT_EQ(Items<TDrawPolygon>(printed, "entry").size(), 2u);
  ASSERT_EQ(printed.EntryAreas.size(), 2u);
  // Area indices follow the order of the entries.
  EXPECT_EQ(printed.EntryAreas[1].Index, 1);
  // Two entries at one moment put their numbers in two rows.
  EXPECT_NE(printed.EntryAreas[0].Height, printed.EntryAreas[1].Height);
  EXPECT_TRUE(TextItem(printed, "NOR tendered"));
  EXPECT_TRUE(TextItem(printed, "Typed wrong (outside the time line)"));

  // Turning the list off keeps the markers and areas but drops the list lines, so the drawing is
  // shorter.
  Options.ListEntries = false;
  const TTimelineLayout shown = Layout();
  EXPECT_FALSE(TextItem(shown, "NOR tendered"));
  EXPECT_EQ(shown.EntryAreas.size(), 2u);
  EXPECT_LT(shown.Drawing.Height, printed.Drawing.Height);
}

TEST_F(TimelineLayoutTest, ALongEntryIsCutWithAnEllipsis) {
  // 200 characters cannot fit on one line of the list.
  Timeline.Entries = {{Monday + 2 * Hour, 1, std::string(200, 'x'), "Mon 2024-03-04 02:00"}};
  const TTimelineLayout layout = Layout();
  bool found = false;
  for (const TDrawText* text : Items<TDrawText>(layout)) {
    if (text->Text.starts_with("xxx")) {
      found = true;
      EXPECT_TRUE(text->Text.ends_with("\xE2\x80\xA6"));
      // The cut text must end within 390 by the approximate metrics, with a small tolerance for
      // rounding.
      EXPECT_LE(text->X + Metrics.TextWidth(text->Font, text->Text), 390.0 + 0.01);
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(TimelineLayoutTest, DayLabelsThinOutWhereDaysAreNarrow) {
  // 60 days over 376 units leaves about 6.3 units per day, narrower than a date label.
  Timeline.AxisEnd = Monday + 60 * Day;
  Timeline.Days.clear();
  for (int d = 0; d < 60; ++d) {
    Timeline.Days.push_back({Monday + d * Day, "Mon", "2024-03-04"});
  }
  const TTimelineLayout layout = Layout();
  std::vector<const TDrawText*> weekdays;
  for (const TDrawText* text : Items<TDrawText>(layout)) {
    // Bold "Mon" texts are the weekday labels; since every day has the same text here, only their
    // count and spacing show the thinning.
    if (text->Text == "Mon" && text->Font.Bold) {
      weekdays.push_back(text);
    }
  }
  ASSERT_GT(weekdays.size(), 1u);
  EXPECT_LT(weekdays.size(), 20u);
  const double labelWidth = Metrics.TextWidth(weekdays[0]->Font, "2024-03-04");
  for (std::size_t i = 1; i < weekdays.size(); ++i) {
    // Kept labels stand farther apart than a date label is wide, so none overlap.
    EXPECT_GT(weekdays[i]->X - weekdays[i - 1]->X, labelWidth);
  }
}

TEST_F(TimelineLayoutTest, AxisCarriesItsRangeAndTheTitleIsOptional) {
  const TTimelineLayout layout = Layout();
  const auto axis = Items<TDrawLine>(layout, "axis");
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_DOUBLE_EQ(axis[0]->X1, layout.PlotLeft);
  EXPECT_DOUBLE_EQ(axis[0]->X2, layout.PlotRight);
  // The axis data holds its start and end as ISO minutes.
  EXPECT_EQ(axis[0]->Meta.Data, (std::vector<std::pair<std::string, std::string>>{
                                    {"start", "2024-03-04T00:00"}, {"end", "2024-03-05T00:00"}}));
  EXPECT_TRUE(TextItem(layout, "Loading at Rouen"));
  // Hiding the title removes its text from the drawing.
  Options.ShowTitle = false;
  EXPECT_FALSE(TextItem(Layout(), "Loading at Rouen"));
}

TEST(TimelineIsoText, WritesDateAndMinuteOfAStamp) {
  // 8 hours and 5 minutes past Monday midnight.
  EXPECT_EQ(TimelineIsoText(Monday + 8 * Hour + 5), "2024-03-04T08:05");
  // Stamp -1 is the minute before stamp 0, which therefore falls at the midnight that starts 30
  // December 1899.
  EXPECT_EQ(TimelineIsoText(-1), "1899-12-29T23:59");
}

} // namespace
} // namespace laytime
