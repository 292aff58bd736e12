// The time line page of each port, printed after the port's result when the setting asks.
#include "ReportFixture.h"

#include "report/Drawing.h"

namespace laytime::test {
namespace {

using Strings = std::vector<std::string>;

// Each check builds a report over the fixture's calculation; Build reads Settings, so
// PrintPortTimeline must be set before building.
class TimelineBandsTest : public ReportFixture {
protected:
  // Two loading ports in non-reversible mode, the first with a free pratique entry at 09:00 on
  // Monday and the second with loading completed on Thursday at 06:00, calculated before any
  // report is built.
  void TwoCalculatedPorts() {
    Calc.Voyage.PortMode = TPortMode::NonReversible;
    LoadingPort(0, "Rouen");
    Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {Monday, 9 * 60, "Free pratique granted"};
    SoF(0, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
    LoadingPort(1, "Antwerp").LayTimeOpCompleted = {Monday + 3, 6 * 60, "Loading completed"};
    SoF(1, Monday + 3, 6 * 60, TFactCode::full_tfact, 100);
    CalculateVoyage(Calc);
  }

  // A prefix test, so the header, event, totals and picture bands all count as time line bands.
  static bool IsTimelineBand(const TReportBand& band) {
    return band.Name.starts_with("qrbTimeline");
  }
};

TEST_F(TimelineBandsTest, OffByDefaultSoTheReportKeepsItsForm) {
  TwoCalculatedPorts();
  EXPECT_FALSE(Settings.PrintPortTimeline);
  const TReportDocument doc = Build();
  // With the setting off, no band name starts with the prefix and the report stays at two pages.
  EXPECT_TRUE(std::none_of(doc.Body.begin(), doc.Body.end(), IsTimelineBand));
  EXPECT_EQ(doc.Pages.size(), 2u);
}

TEST_F(TimelineBandsTest, APageOfItsOwnAfterEachPortsResult) {
  TwoCalculatedPorts();
  // The report is built once without the time line to measure what the setting adds: one page for
  // each of the two ports.
  const std::size_t pagesWithout = Build().Pages.size();
  Settings.PrintPortTimeline = true;
  const TReportDocument doc = Build();
  EXPECT_EQ(doc.Pages.size(), pagesWithout + 2);
  EXPECT_EQ(Count(doc, "qrbTimelineHeader"), 2);
  EXPECT_EQ(Count(doc, "qrbTimeline"), 2);

  std::size_t header = 0;
  // Walks to the first port's time line header, whose presence the count above shows.
  while (doc.Body[header].Name != "qrbTimelineHeader") {
    ++header;
  }
  // The port's result ends its page; the time line follows its last result band.
  EXPECT_TRUE(doc.Body[header - 1].PageBreakAfter);
  EXPECT_FALSE(IsTimelineBand(doc.Body[header - 1]));
  EXPECT_EQ(Texts(doc.Body[header]), (Strings{"Time line", "Loading at Rouen"}));
  const TReportBand& picture = doc.Body[header + 1];
  ASSERT_EQ(picture.Name, "qrbTimeline");
  ASSERT_EQ(picture.Drawings.size(), 1u);
  ASSERT_TRUE(picture.Drawings[0].Drawing);
  // The picture fills the usable page width, and its band is exactly as tall as the drawing.
  EXPECT_DOUBLE_EQ(picture.Drawings[0].Width, doc.Page.UsableWidth());
  EXPECT_DOUBLE_EQ(picture.Drawings[0].Height, picture.Height);
  EXPECT_DOUBLE_EQ(picture.Drawings[0].Drawing->Width, doc.Page.UsableWidth());

  // The laytime start at 08:00 comes first; the statement entry carries its number in brackets.
  EXPECT_EQ(Texts(Band(doc, "qrbTimelineEvent", 0)),
            (Strings{"Mon", "2024-03-04", "08:00", "Laytime commences"}));
  EXPECT_EQ(Texts(Band(doc, "qrbTimelineEvent", 1)),
            (Strings{"Mon", "2024-03-04", "09:00", "(1) Free pratique granted"}));
  EXPECT_EQ(Texts(Band(doc, "qrbTimelineEvent", 2)),
            (Strings{"Wed", "2024-03-06", "06:00", "Loading completed"}));
  // Counting in full runs from Monday 08:00 to Wednesday 06:00, which is 46 hours, shown as 1 d
  // 22:00.
  EXPECT_EQ(Texts(Band(doc, "qrbTimelineTotals", 0)), (Strings{"Counts in full", "1 d 22:00"}));

  // The second port's time line ends the report; the first port's ends its page.
  const auto lastOfFirst =
      std::find_if(doc.Body.begin() + static_cast<std::ptrdiff_t>(header), doc.Body.end(),
                   [](const TReportBand& band) { return band.Name == "qrbTimelineTotals"; });
  EXPECT_TRUE(lastOfFirst->PageBreakAfter);
  EXPECT_EQ(doc.Body.back().Name, "qrbTimelineTotals");
  EXPECT_FALSE(doc.Body.back().PageBreakAfter);
  // Event indices run on across ports; the sixth event carries the second port's Thursday
  // completion.
  EXPECT_EQ(Texts(Band(doc, "qrbTimelineEvent", 5)),
            (Strings{"Thu", "2024-03-07", "06:00", "Loading completed"}));
}

TEST_F(TimelineBandsTest, TheWordsOfThePageReachTheOutputsWithoutPictures) {
  TwoCalculatedPorts();
  Settings.PrintPortTimeline = true;
  // The plain text output carries the page's words even though it has no pictures.
  const std::string text = RenderReportText(Build());
  EXPECT_NE(text.find("Time line"), std::string::npos);
  EXPECT_NE(text.find("(1) Free pratique granted"), std::string::npos);
  EXPECT_NE(text.find("Counts in full"), std::string::npos);
}

} // namespace
} // namespace laytime::test
