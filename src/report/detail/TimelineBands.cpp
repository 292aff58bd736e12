// The time line page of a port: the picture of its counted periods, then the same in words for
// the outputs that leave pictures out (RTF, text): its events in time order and the time of
// each kind.
#include "report/detail/ReportRunBuilder.h"

#include "report/Drawing.h"
#include "report/timeline/PortTimeline.h"
#include "report/timeline/TimelineLayout.h"

#include <algorithm>
#include <memory>

namespace laytime::detail {
namespace {

constexpr double TotalsValueRight = 230.0;

struct TEvent {
  TTimelineStamp At = 0;
  TDayNumber Day = EmptyDay;
  int Minute = EmptyTime;
  std::string Text;
  TStyle Style = TStyle::Regular;
};

/// The marks and entries in time order; at the same moment a mark comes first.
std::vector<TEvent> Events(const TPortTimeline& timeline) {
  std::vector<TEvent> events;
  for (const TTimelineMark& mark : timeline.Marks) {
    events.push_back({mark.At, mark.Day, mark.Minute, mark.Caption, TStyle::Bold});
  }
  for (const TTimelineEntry& entry : timeline.Entries) {
    // Appended piece by piece: GCC 12 warns falsely about a literal plus a temporary string.
    std::string text = "(";
    text += std::to_string(entry.Number);
    text += ") ";
    text += entry.Text;
    if (entry.OffAxis) {
      text += " (outside the time line)";
    }
    events.push_back({entry.At, entry.Day, entry.Minute, std::move(text), TStyle::Regular});
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const TEvent& a, const TEvent& b) { return a.At < b.At; });
  return events;
}

} // namespace

void TReportRunBuilder::BuildTimelinePage() {
  const TPortTimeline timeline = BuildPortTimeline(FCalc, FPort, FRun.Format);

  TBandBuilder header("qrbTimelineHeader", BodyFont, BodyRow);
  header.Text(0.0, 60.0, "Time line");
  header.Text(60.0, Width() - 60.0, timeline.Title, TCaptionAlign::Left, TStyle::Bold);
  header.NextRow();
  header.Rule(0.0, Width());
  header.Gap(4.0);
  Add(header);

  TTimelineLayoutOptions options;
  options.Width = Width();
  options.ShowTitle = false;
  options.ListEntries = false; // the events below list them with their texts
  auto layout = std::make_shared<TTimelineLayout>(LayoutTimeline(timeline, options, FRun.Metrics));
  TReportBand picture;
  picture.Name = "qrbTimeline";
  picture.Height = layout->Drawing.Height;
  picture.Drawings.push_back({0.0, 0.0, layout->Drawing.Width, layout->Drawing.Height,
                              std::shared_ptr<const TDrawing>(layout, &layout->Drawing)});
  FDoc.Body.push_back(std::move(picture));

  const std::vector<TEvent> events = Events(timeline);
  for (std::size_t i = 0; i < events.size(); ++i) {
    TBandBuilder b("qrbTimelineEvent", BodyFont, BodyRow);
    if (i == 0) {
      b.Gap(4.0);
    }
    DatedRow(b, events[i].Day, events[i].Minute, events[i].Text, events[i].Style);
    Add(b);
  }

  TBandBuilder totals("qrbTimelineTotals", BodyFont, BodyRow);
  totals.Gap(BodyRow / 2.0);
  for (int k = 0; k < TimelineBandKindCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (timeline.KindMinutes[index] <= 0) {
      continue;
    }
    totals.Text(0.0, AccountLabelWidth, TimelineKindCaption(static_cast<TTimelineBandKind>(k)));
    totals.Right(AccountDaysLeft, TotalsValueRight, timeline.KindTotals[index]);
    totals.NextRow();
  }
  Add(totals);
}

} // namespace laytime::detail
