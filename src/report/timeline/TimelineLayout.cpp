/*
 * Turns a TPortTimeline into a list of drawing items: mark captions, an optional SHEX lane, a lane
 * of counted bands, numbered entry triangles, a day axis, a legend and an optional entry list,
 * with text widths taken from an IFontMetrics. LayoutTimeline hands the work to a TLayoutBuilder.
 * Its Run first places mark labels and entry numbers and reserves their rows, which fixes the lane
 * tops and the axis height. Only then does it append items, because the drawing steps read
 * FLabelsTop, FShexTop, FEntryTop and FAxisY. Times become x positions through
 * TTimelineLayout::XOf, clamped to the plot, and TimelineIsoText writes minute-exact times into
 * each item's metadata.
 */
#include "report/timeline/TimelineLayout.h"

#include "core/Calendar.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace laytime {
namespace {

// Sizes in drawing units.
constexpr double Pad = 10.0;
constexpr double TitleSize = 11.0;
constexpr double LabelSize = 7.5;
constexpr double SmallSize = 6.5;
// One line of label text plus spacing; at 7.5 this is 9.75 units.
constexpr double LineHeight = LabelSize * 1.3;
// Each mark row holds two text lines, the caption and the time, plus 2 units of space.
constexpr double MarkRowHeight = 2.0 * LineHeight + 2.0;
constexpr double BandHeight = 30.0;
constexpr double ShexLaneHeight = 7.0;
constexpr double LaneGap = 3.0;
constexpr double EntryRowHeight = 9.0;
constexpr double TriangleHeight = 6.0;
constexpr double TickLength = 5.0;
constexpr double MinorTickLength = 2.5;
constexpr double LabelGap = 3.0;
constexpr double SwatchWidth = 14.0;
constexpr double SwatchHeight = 9.0;

constexpr TDrawColor Ink{0x1A, 0x1A, 0x1A};
constexpr TDrawColor Muted{0x5A, 0x5A, 0x5A};
constexpr TDrawColor AxisColor{0x40, 0x40, 0x40};
constexpr TDrawColor Faint{0xD4, 0xD4, 0xD4};
constexpr TDrawColor LaneColor{0xEF, 0xEF, 0xEF};
constexpr TDrawColor White{0xFF, 0xFF, 0xFF};
constexpr TDrawColor ExpiryInk{0xA0, 0x3C, 0x00};

const std::string FontFamily = "Arial";

// Builds a font of the one family used throughout; only the size and the weight vary.
TReportFont Font(double size, bool bold = false) {
  TReportFont font;
  font.Family = FontFamily;
  font.Size = size;
  font.Bold = bold;
  return font;
}

/// How a kind is painted. The colours are those of the Okabe-Ito palette, which readers with
/// any common colour vision deficiency tell apart; the kinds that count are solid fills of
/// clearly different lightness, the others light fills with hatches of different directions,
/// so that a greyscale print keeps every kind apart.
struct TKindStyle {
  TDrawFill Fill;
  TDrawColor Text;
  TDrawStroke Stroke;
  bool TextChip = false; ///< a hatched fill gets a white chip behind its text
};

// Gives the fill, text colour, outline and chip flag for a kind; labels, the legend and the SHEX
// lane all take their look from here, so a swatch always matches its bands.
TKindStyle StyleOf(TTimelineBandKind kind) {
  switch (kind) {
  case TTimelineBandKind::Full:
    return {{true, {0x00, 0x54, 0x8A}, THatch::None, {}}, White, {}, false};
  case TTimelineBandKind::Partial:
    return {{true, {0x8F, 0xCB, 0xF0}, THatch::None, {}}, {0x0B, 0x2A, 0x3C}, {}, false};
  case TTimelineBandKind::OnDemurrage:
    return {{true, {0xD5, 0x5E, 0x00}, THatch::None, {}}, Ink, {}, false};
  case TTimelineBandKind::NotCounting:
    return {{true, {0xF4, 0xF4, 0xF4}, THatch::Forward, {0x9A, 0x9A, 0x9A}}, Ink, {}, true};
  case TTimelineBandKind::Shex:
    return {{true, {0xF6, 0xE8, 0xF0}, THatch::Cross, {0xC0, 0x60, 0x9A}}, Ink, {}, true};
  case TTimelineBandKind::Waiting:
    return {{true, {0xF0, 0xE4, 0x42}, THatch::Horizontal, {0xA8, 0x9B, 0x00}}, Ink, {}, true};
  case TTimelineBandKind::BeforeLaytime:
    // Time before laytime is a white box with a dashed grey outline rather than a hatch; it is the
    // only kind with an outline.
    return {{true, White, THatch::None, {}},
            Muted,
            {{0x9A, 0x9A, 0x9A}, 0.7, TDrawDash::Dashed},
            false};
  case TTimelineBandKind::TimeSaved:
    return {{true, {0xE3, 0xF4, 0xEE}, THatch::Backward, {0x00, 0x9E, 0x73}}, Ink, {}, true};
  }
  // Reached only for a value outside the enum; it gives a default-constructed style.
  return {};
}

// These names go into the "kind" metadata of mark lines, parallel to TimelineKindName for bands.
const char* MarkKindName(TTimelineMarkKind kind) {
  switch (kind) {
  case TTimelineMarkKind::LaytimeStart:
    return "laytime-start";
  case TTimelineMarkKind::LaytimeExpiry:
    return "laytime-expiry";
  case TTimelineMarkKind::OnDemurrageFromStart:
    return "on-demurrage-from-start";
  case TTimelineMarkKind::Completion:
    return "completion";
  }
  return "";
}

// Both ways of being on demurrage share one look in DrawMarks: a thicker dashed line and the
// expiry colour.
bool IsExpiry(TTimelineMarkKind kind) {
  return kind == TTimelineMarkKind::LaytimeExpiry ||
         kind == TTimelineMarkKind::OnDemurrageFromStart;
}

// Strict comparison, so spans that only touch do not overlap: [0, 10] and [10, 20] give false.
bool Overlaps(double left1, double right1, double left2, double right2) {
  return left1 < right2 && left2 < right1;
}

class TLayoutBuilder {
public:
  // The width is raised to at least 160 so that the plot, which is inset by Pad + 2 on each side,
  // keeps a usable size.
  TLayoutBuilder(const TPortTimeline& timeline, const TTimelineLayoutOptions& options,
                 const IFontMetrics& metrics)
      : FTimeline(timeline), FMetrics(metrics), FOptions(options),
        FWidth(std::max(options.Width, 160.0)) {}

  // Moves FLayout out at the end, so a builder yields one layout and Run should be called once.
  TTimelineLayout Run() {
    FLayout.Drawing.Width = FWidth;
    FLayout.AxisStart = FTimeline.AxisStart;
    FLayout.AxisEnd = FTimeline.AxisEnd;
    FLayout.PlotLeft = Pad + 2.0;
    FLayout.PlotRight = FWidth - Pad - 2.0;

    double y = Pad;
    if (FOptions.ShowTitle) {
      Text(Pad, y + TitleSize, FTimeline.Title, Font(TitleSize, true), Ink);
      Text(FWidth - Pad, y + TitleSize, FTimeline.Vessel, Font(LabelSize + 1.0), Muted,
           TTextAnchor::End);
      y += TitleSize + 9.0;
    }
    // Label placement comes first because FMarkRows decides how much height the caption rows take
    // above the lanes.
    PlaceMarkLabels();
    FLabelsTop = y;
    y += FMarkRows * MarkRowHeight;
    // The SHEX lane takes space only when there are windows; otherwise FShexTop stays 0 and no
    // step reads it.
    if (!FTimeline.ShexWindows.empty()) {
      FShexTop = y;
      y += ShexLaneHeight + LaneGap;
    }
    FLayout.BandTop = y;
    FLayout.BandBottom = y + BandHeight;
    y = FLayout.BandBottom;
    // Entry rows must be known before FAxisY is fixed, since the numbers hang between the band
    // lane and the axis; with no rows only LaneGap separates them.
    const int entryRows = PlaceEntries();
    FEntryTop = y + 2.0;
    y += entryRows > 0 ? 2.0 + TriangleHeight + entryRows * EntryRowHeight : LaneGap;
    FAxisY = y;

    // The calls append in this order: the grey lane and day grid come before the bands, the marks
    // come after the axis, and the legend starts 12 units below the day labels.
    DrawLaneAndGrid();
    DrawShexWindows();
    DrawBands();
    DrawEntries();
    y = DrawAxis();
    DrawMarks();
    y = DrawLegend(y + 12.0);
    if (FOptions.ListEntries) {
      y = DrawEntryList(y);
    }
    FLayout.Drawing.Height = y + Pad;
    return std::move(FLayout);
  }

private:
  // Mark indexes into FTimeline.Marks; Left and Right are the label's horizontal span; Row 0 is
  // the row nearest the band lane.
  struct TMarkPlace {
    std::size_t Mark = 0;
    double X = 0.0;
    double Left = 0.0;
    double Right = 0.0;
    int Row = 0;
  };

  struct TEntryPlace {
    std::size_t Entry = 0;
    double X = 0.0;
    int Row = 0;
  };

  // Every position is kept within the plot, so a stamp outside the axis sits at its edge instead
  // of leaving the drawing.
  double X(TTimelineStamp stamp) const {
    return std::clamp(FLayout.XOf(stamp), FLayout.PlotLeft, FLayout.PlotRight);
  }

  double Width(const std::string& text, const TReportFont& font) const {
    return FMetrics.TextWidth(font, text);
  }

  void Text(double x, double y, std::string text, const TReportFont& font, TDrawColor color,
            TTextAnchor anchor = TTextAnchor::Start, TDrawMeta meta = {}) {
    TDrawText item;
    item.X = x;
    item.Y = y;
    item.Anchor = anchor;
    item.Font = font;
    item.Color = color;
    item.Text = std::move(text);
    item.Meta = std::move(meta);
    FLayout.Drawing.Items.emplace_back(std::move(item));
  }

  void Line(double x1, double y1, double x2, double y2, TDrawStroke stroke, TDrawMeta meta = {}) {
    FLayout.Drawing.Items.emplace_back(TDrawLine{x1, y1, x2, y2, stroke, std::move(meta)});
  }

  void Rect(double x, double y, double width, double height, TDrawFill fill,
            TDrawStroke stroke = {}, TDrawMeta meta = {}) {
    FLayout.Drawing.Items.emplace_back(
        TDrawRect{x, y, width, height, fill, stroke, std::move(meta)});
  }

  /// The text cut to `maxWidth` with an ellipsis, on a character boundary.
  std::string Elide(const std::string& text, const TReportFont& font, double maxWidth) const {
    // Measures code point by code point and keeps the longest prefix whose summed widths fit
    // beside the ellipsis; if not even one code point fits, the result is empty.
    if (Width(text, font) <= maxWidth) {
      return text;
    }
    const std::string ellipsis = "\xE2\x80\xA6";
    const double room = maxWidth - Width(ellipsis, font);
    std::size_t cut = 0;
    double width = 0.0;
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t start = pos;
      NextCodePoint(text, pos);
      width += Width(text.substr(start, pos - start), font);
      if (width > room) {
        break;
      }
      cut = pos;
    }
    return cut == 0 ? std::string() : text.substr(0, cut) + ellipsis;
  }

  // ---- Marks --------------------------------------------------------------------------------

  /// Each label stands beside its line, to the right unless it would leave the drawing, in the
  /// lowest row where it overlaps no other label and no other mark's line crosses it.
  void PlaceMarkLabels() {
    // Marks are placed in time order; stable_sort keeps the input order of marks at the same
    // moment, so the first of them gets the lower row.
    std::vector<std::size_t> order(FTimeline.Marks.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      return FTimeline.Marks[a].At < FTimeline.Marks[b].At;
    });
    for (const std::size_t index : order) {
      const TTimelineMark& mark = FTimeline.Marks[index];
      TMarkPlace place;
      place.Mark = index;
      place.X = X(mark.At);
      const double width =
          std::max(Width(mark.Caption, Font(LabelSize, true)), Width(mark.When, Font(LabelSize)));
      // The label goes right of the line by default. Example: with a width of 600, a mark at x 590
      // and a label 80 wide gives a right edge of 673, past 595, so the label flips to span
      // 507..587.
      place.Left = place.X + LabelGap;
      place.Right = place.Left + width;
      if (place.Right > FWidth - Pad / 2.0) {
        place.Right = place.X - LabelGap;
        place.Left = place.Right - width;
      }
      // After a flip, a label that would start left of Pad/2 is pushed back right, so it may then
      // cover its own line.
      if (place.Left < Pad / 2.0) {
        place.Left = Pad / 2.0;
        place.Right = place.Left + width;
      }
      // Rows are tried upward from 0 until FitsInRow accepts one, so the loop always ends at the
      // first row above every clash.
      while (!FitsInRow(place)) {
        ++place.Row;
      }
      FMarkRows = std::max(FMarkRows, place.Row + 1);
      FMarkPlaces.push_back(place);
    }
  }

  // Row r is drawn higher than row r−1, and a mark's line runs from its label down to the axis. So
  // a label must not overlap a label in its own row (with 4 units of margin), its line must not
  // pass through a lower label, and no higher mark's line may cross its own label.
  bool FitsInRow(const TMarkPlace& place) const {
    for (const TMarkPlace& other : FMarkPlaces) {
      if (other.Row == place.Row &&
          Overlaps(place.Left - 4.0, place.Right + 4.0, other.Left, other.Right)) {
        return false;
      }
      if (other.Row < place.Row && other.Left <= place.X && place.X <= other.Right) {
        return false;
      }
      if (other.Row > place.Row && place.Left <= other.X && other.X <= place.Right) {
        return false;
      }
    }
    return true;
  }

  // Inverts the row number so that row 0 is the bottom caption row and the highest row starts at
  // FLabelsTop.
  double MarkRowTop(int row) const { return FLabelsTop + (FMarkRows - 1 - row) * MarkRowHeight; }

  void DrawMarks() {
    for (const TMarkPlace& place : FMarkPlaces) {
      const TTimelineMark& mark = FTimeline.Marks[place.Mark];
      const bool expiry = IsExpiry(mark.Kind);
      const double top = MarkRowTop(place.Row);
      TDrawMeta meta;
      meta.Class = "mark";
      meta.Data = {{"kind", MarkKindName(mark.Kind)}, {"at", TimelineIsoText(mark.At)}};
      meta.Title = mark.Caption + " " + mark.When;
      TDrawStroke stroke{expiry ? ExpiryInk : Ink, expiry ? 1.6 : 1.2,
                         expiry ? TDrawDash::Dashed : TDrawDash::Solid};
      // The line starts just under the top of the label's row and ends at the axis, crossing the
      // SHEX lane, the bands and the entry rows.
      Line(place.X, top + 1.0, place.X, FAxisY, stroke, std::move(meta));
      Text(place.Left, top + LabelSize, mark.Caption, Font(LabelSize, true),
           expiry ? ExpiryInk : Ink);
      Text(place.Left, top + LabelSize + LineHeight, mark.When, Font(LabelSize), Muted);
    }
  }

  // ---- Lanes --------------------------------------------------------------------------------

  void DrawLaneAndGrid() {
    // Grid lines reach up into the SHEX lane when there is one.
    const double top = FTimeline.ShexWindows.empty() ? FLayout.BandTop : FShexTop;
    Rect(FLayout.PlotLeft, FLayout.BandTop, FLayout.PlotRight - FLayout.PlotLeft, BandHeight,
         {true, LaneColor, THatch::None, {}});
    for (const TTimelineDay& day : FTimeline.Days) {
      // A midnight at or before the start would fall on the left edge of the plot, so it gets no
      // grid line.
      if (day.At <= FTimeline.AxisStart) {
        continue;
      }
      const double x = X(day.At);
      Line(x, top, x, FAxisY, {Faint, 0.5, TDrawDash::Solid});
    }
  }

  void DrawShexWindows() {
    const TKindStyle style = StyleOf(TTimelineBandKind::Shex);
    for (const TTimelineWindow& window : FTimeline.ShexWindows) {
      const double left = X(window.From);
      TDrawMeta meta;
      meta.Class = "shex-window";
      meta.Data = {{"from", TimelineIsoText(window.From)},
                   {"until", TimelineIsoText(window.Until)}};
      // The outline uses the hatch colour so that windows next to each other stay apart.
      Rect(left, FShexTop, X(window.Until) - left, ShexLaneHeight, style.Fill,
           {style.Fill.HatchColor, 0.5, TDrawDash::Solid}, std::move(meta));
    }
  }

  void DrawBands() {
    for (std::size_t i = 0; i < FTimeline.Bands.size(); ++i) {
      const TTimelineBand& band = FTimeline.Bands[i];
      const double left = X(band.From);
      const double width = X(band.Until) - left;
      const TKindStyle style = StyleOf(band.Kind);
      TDrawMeta meta;
      meta.Class = "band";
      meta.Data = {{"kind", TimelineKindName(band.Kind)},
                   {"from", TimelineIsoText(band.From)},
                   {"until", TimelineIsoText(band.Until)},
                   {"sof-line", std::to_string(band.SoFLine)},
                   {"result-line", std::to_string(band.ResultLine)}};
      meta.Title = TimelineBandDescription(band);
      Rect(left, FLayout.BandTop, width, BandHeight, style.Fill, style.Stroke, std::move(meta));
      // The last field is the index into FTimeline.Bands, so a hit on a BandArea leads back to its
      // band.
      FLayout.BandAreas.push_back({left, FLayout.BandTop, width, BandHeight, static_cast<int>(i)});
    }
    // Thin white gaps show where one period ends and the next begins.
    for (std::size_t i = 1; i < FTimeline.Bands.size(); ++i) {
      const double x = X(FTimeline.Bands[i].From);
      // A separator is drawn only where a band starts exactly where the one before ends; at a gap
      // between bands the grey lane already shows the break.
      if (FTimeline.Bands[i - 1].Until == FTimeline.Bands[i].From) {
        Line(x, FLayout.BandTop, x, FLayout.BandBottom, {White, 0.6, TDrawDash::Solid});
      }
    }
    // Labels come in a pass of their own after all fills and separators, so no later rectangle is
    // listed over an earlier label.
    for (const TTimelineBand& band : FTimeline.Bands) {
      DrawBandLabel(band);
    }
  }

  void DrawBandLabel(const TTimelineBand& band) {
    const double left = X(band.From);
    // Keeps 3 units of padding on each side: a band 40 units wide leaves 34 for text.
    const double room = X(band.Until) - left - 6.0;
    const TReportFont font = Font(LabelSize);
    // A remark of a single space counts as no remark.
    std::string remark = band.Remark == " " ? std::string() : band.Remark;
    std::string text = band.PctText;
    if (!remark.empty()) {
      text += text.empty() ? remark : "  " + remark;
    }
    if (text.empty() || room <= 0.0) {
      return;
    }
    double width = Width(text, font);
    // If percentage and remark together do not fit, the percentage alone is tried. If that does
    // not fit either, or there is no percentage, the band gets no label.
    if (width > room) {
      text = band.PctText;
      width = text.empty() ? 0.0 : Width(text, font);
      if (text.empty() || width > room) {
        return;
      }
    }
    const TKindStyle style = StyleOf(band.Kind);
    // Puts the baseline a little below the middle of the lane, so the text looks centred.
    const double baseline = FLayout.BandTop + BandHeight / 2.0 + LabelSize * 0.35;
    // On hatched kinds a white chip slightly wider than the text keeps it readable against the
    // hatch.
    if (style.TextChip) {
      Rect(left + 1.5, baseline - LabelSize * 0.95, width + 3.0, LabelSize * 1.3,
           {true, White, THatch::None, {}});
    }
    Text(left + 3.0, baseline, text, font, style.Text);
  }

  /// Gives each entry on the axis a row for its number: the first where the number does not
  /// touch another. Returns the number of rows.
  int PlaceEntries() {
    // Rows are filled greedily in list order: an entry takes the first row whose last number ends
    // at or before its own left edge. Example: numbers 10 units apart whose halves are 4.5 each
    // share row 0, while two at the same x take rows 0 and 1.
    int rows = 0;
    std::vector<double> lastRight; // per row: the right edge of its last number
    for (std::size_t i = 0; i < FTimeline.Entries.size(); ++i) {
      const TTimelineEntry& entry = FTimeline.Entries[i];
      // Off-axis entries get no place and no row; they appear only in the entry list.
      if (entry.OffAxis) {
        continue;
      }
      const double x = X(entry.At);
      // Half the width of the number plus 1.5 units, so numbers in the same row keep at least 3
      // units between them.
      const double half = Width(std::to_string(entry.Number), Font(SmallSize, true)) / 2.0 + 1.5;
      int row = 0;
      while (row < static_cast<int>(lastRight.size()) && lastRight[row] > x - half) {
        ++row;
      }
      if (row == static_cast<int>(lastRight.size())) {
        lastRight.push_back(0.0);
      }
      lastRight[row] = x + half;
      rows = std::max(rows, row + 1);
      FEntryPlaces.push_back({i, x, row});
    }
    return rows;
  }

  void DrawEntries() {
    for (const TEntryPlace& place : FEntryPlaces) {
      const TTimelineEntry& entry = FTimeline.Entries[place.Entry];
      const double top = FEntryTop;
      TDrawMeta meta;
      meta.Class = "entry";
      meta.Data = {{"number", std::to_string(entry.Number)}, {"at", TimelineIsoText(entry.At)}};
      meta.Title = entry.When + " " + entry.Text;
      FLayout.Drawing.Items.emplace_back(TDrawPolygon{{{place.X, top},
                                                       {place.X + 3.5, top + TriangleHeight},
                                                       {place.X - 3.5, top + TriangleHeight}},
                                                      {true, Ink, THatch::None, {}},
                                                      {},
                                                      std::move(meta)});
      const std::string number = std::to_string(entry.Number);
      // Row n puts the number's baseline n + 1 row heights below the triangle; deeper rows get a
      // faint line from the triangle so the number stays tied to its moment.
      const double baseline = top + TriangleHeight + (place.Row + 1) * EntryRowHeight - 2.0;
      if (place.Row > 0) {
        Line(place.X, top + TriangleHeight, place.X, baseline - SmallSize, {Faint, 0.5, {}});
      }
      Text(place.X, baseline, number, Font(SmallSize, true), Ink, TTextAnchor::Middle);
      const double half = Width(number, Font(SmallSize, true)) / 2.0 + 2.0;
      const double bottom = baseline + 2.0;
      // The hit area spans from the triangle's tip to just below the number and is at least 8
      // units wide, so a single digit is still easy to hit.
      FLayout.EntryAreas.push_back({place.X - std::max(half, 4.0), top, 2.0 * std::max(half, 4.0),
                                    bottom - top, static_cast<int>(place.Entry)});
    }
  }

  // ---- Axis ---------------------------------------------------------------------------------

  /// Draws the axis line, its ticks and the day labels; returns the bottom of the labels.
  double DrawAxis() {
    TDrawMeta meta;
    meta.Class = "axis";
    meta.Data = {{"start", TimelineIsoText(FTimeline.AxisStart)},
                 {"end", TimelineIsoText(FTimeline.AxisEnd)}};
    Line(FLayout.PlotLeft, FAxisY, FLayout.PlotRight, FAxisY, {AxisColor, 0.8, {}},
         std::move(meta));
    // Drawing units per day of axis. Example: a plot 576 wide over 3 days gives 192, so 6-hour
    // ticks are drawn (192 ≥ 48) but have no labels (192 < 200). The division needs AxisEnd >
    // AxisStart, which the axis description in TPortTimeline promises.
    const double perDay = MinutesPerDay * (FLayout.PlotRight - FLayout.PlotLeft) /
                          static_cast<double>(FTimeline.AxisEnd - FTimeline.AxisStart);

    const bool hourLabels = perDay >= 200.0;
    double labelsTop = FAxisY + TickLength + 2.0;
    if (perDay >= 48.0) {
      DrawHourTicks(hourLabels, labelsTop);
    }
    if (hourLabels) {
      // Hour labels take a text row of their own, so the day labels move down below it.
      labelsTop += SmallSize + 3.0;
    }
    for (const TTimelineDay& day : FTimeline.Days) {
      // Midnight ticks are only drawn strictly inside the axis; the ends of the axis line need
      // none.
      if (day.At > FTimeline.AxisStart && day.At < FTimeline.AxisEnd) {
        const double x = X(day.At);
        Line(x, FAxisY, x, FAxisY + TickLength, {AxisColor, 0.8, {}});
      }
    }
    DrawDayLabels(perDay, labelsTop);
    // The returned bottom leaves room for two text lines, the weekday and the date, below
    // labelsTop.
    return labelsTop + 2.0 * LineHeight;
  }

  void DrawHourTicks(bool labels, double labelsTop) {
    constexpr TTimelineStamp Step = 6 * 60;
    // Rounds AxisStart down to a multiple of 6 hours; C++ % keeps the sign of the dividend, so
    // negative starts need the extra step. Example: AxisStart −100 gives −360, and the first tick
    // is at 0.
    TTimelineStamp first = FTimeline.AxisStart - FTimeline.AxisStart % Step;
    if (FTimeline.AxisStart % Step < 0) {
      first -= Step;
    }
    for (TTimelineStamp at = first + Step; at < FTimeline.AxisEnd; at += Step) {
      // The minute of the day as a value from 0 to 1439 even for negative stamps. Midnights are
      // skipped because DrawAxis gives them full-length day ticks.
      const TTimelineStamp minute = ((at % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
      if (minute == 0) {
        continue;
      }
      const double x = X(at);
      Line(x, FAxisY, x, FAxisY + MinorTickLength, {AxisColor, 0.5, {}});
      if (labels) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:00", static_cast<int>(minute / 60));
        Text(x, labelsTop + SmallSize - 2.0, text, Font(SmallSize), Muted, TTextAnchor::Middle);
      }
    }
  }

  /// A label of weekday and date for each day, in the middle of the part of the day the axis
  /// shows; where days are too narrow, every few days at the midnight that begins them.
  void DrawDayLabels(double perDay, double top) {
    const TReportFont weekdayFont = Font(LabelSize, true);
    const TReportFont dateFont = Font(LabelSize);
    double labelWidth = 0.0;
    for (const TTimelineDay& day : FTimeline.Days) {
      labelWidth =
          std::max({labelWidth, Width(day.Weekday, weekdayFont), Width(day.Date, dateFont)});
    }
    // Every label gets the width of the widest weekday or date text plus 6 units, so all days are
    // judged by one width.
    labelWidth += 6.0;
    const double weekdayBaseline = top + LabelSize;
    const double dateBaseline = weekdayBaseline + LineHeight;
    if (perDay >= labelWidth) {
      for (const TTimelineDay& day : FTimeline.Days) {
        // Each day is clipped to the axis. A partial day at either end is labelled in the middle
        // of its visible part, or not at all if that part is narrower than a label.
        const double left = X(std::max(day.At, FTimeline.AxisStart));
        const double right = X(std::min(day.At + MinutesPerDay, FTimeline.AxisEnd));
        if (right - left < labelWidth) {
          continue;
        }
        const double middle = (left + right) / 2.0;
        Text(middle, weekdayBaseline, day.Weekday, weekdayFont, Ink, TTextAnchor::Middle);
        Text(middle, dateBaseline, day.Date, dateFont, Muted, TTextAnchor::Middle);
      }
      return;
    }
    // The smallest step from this list whose spacing fits a label is used, and 364 if none does.
    // Stepping by day number, not by the first day shown, keeps labels on the same days whatever
    // the axis start.
    static constexpr std::array<int, 8> Steps = {2, 3, 7, 14, 28, 56, 91, 182};
    int step = 364;
    for (const int candidate : Steps) {
      if (candidate * perDay >= labelWidth) {
        step = candidate;
        break;
      }
    }
    double lastRight = -1.0e9;
    for (const TTimelineDay& day : FTimeline.Days) {
      const TTimelineStamp number = day.At / MinutesPerDay;
      // The double modulo keeps the test right for negative day numbers.
      if (day.At < FTimeline.AxisStart || ((number % step) + step) % step != 0) {
        continue;
      }
      // The label is kept inside the plot. After this shift it is skipped if it would reach into
      // the previous label.
      const double x = std::clamp(X(day.At), FLayout.PlotLeft + labelWidth / 2.0,
                                  FLayout.PlotRight - labelWidth / 2.0);
      if (x - labelWidth / 2.0 < lastRight) {
        continue;
      }
      lastRight = x + labelWidth / 2.0;
      Text(x, weekdayBaseline, day.Weekday, weekdayFont, Ink, TTextAnchor::Middle);
      Text(x, dateBaseline, day.Date, dateFont, Muted, TTextAnchor::Middle);
    }
  }

  // ---- Legend -------------------------------------------------------------------------------

  double DrawLegend(double top) {
    // A faint rule separates the legend from the axis labels. It is drawn even when no kind is
    // shown, in which case the legend takes no height.
    Line(Pad, top - 6.0, FWidth - Pad, top - 6.0, {Faint, 0.5, {}});
    const TReportFont font = Font(LabelSize);
    double x = Pad;
    double y = top;
    bool any = false;
    for (int k = 0; k < TimelineBandKindCount; ++k) {
      const auto kind = static_cast<TTimelineBandKind>(k);
      // A kind is listed if it has time. SHEX is also listed whenever windows are drawn, so the
      // lane has an explanation; it then has no total.
      const bool shown = FTimeline.KindMinutes[static_cast<std::size_t>(k)] > 0 ||
                         (kind == TTimelineBandKind::Shex && !FTimeline.ShexWindows.empty());
      if (!shown) {
        continue;
      }
      const std::string caption = TimelineKindCaption(kind);
      const std::string total = FTimeline.KindTotals[static_cast<std::size_t>(k)];
      const bool withTotal = FTimeline.KindMinutes[static_cast<std::size_t>(k)] > 0;
      const double width =
          SwatchWidth + 4.0 + Width(caption, font) + (withTotal ? 4.0 + Width(total, font) : 0.0);
      // Wraps to a new legend line when an item would cross the right margin, but never before the
      // first item, so an item that is too wide still starts the first line.
      if (any && x + width > FWidth - Pad) {
        x = Pad;
        y += LineHeight + 4.0;
      }
      const TKindStyle style = StyleOf(kind);
      TDrawMeta meta;
      meta.Class = "legend";
      meta.Data = {{"kind", TimelineKindName(kind)}};
      Rect(x, y, SwatchWidth, SwatchHeight, style.Fill, {{0x80, 0x80, 0x80}, 0.5, {}},
           std::move(meta));
      const double baseline = y + SwatchHeight - 1.5;
      double textX = x + SwatchWidth + 4.0;
      Text(textX, baseline, caption, font, Ink);
      textX += Width(caption, font);
      if (withTotal) {
        Text(textX + 4.0, baseline, total, font, Muted);
      }
      x += width + 14.0;
      any = true;
    }
    return any ? y + SwatchHeight + 8.0 : top;
  }

  /// The entries as numbered lines in time order, in two columns where the drawing is wide.
  double DrawEntryList(double top) {
    const std::vector<TTimelineEntry>& entries = FTimeline.Entries;
    if (entries.empty()) {
      return top;
    }
    // Two columns from a width of 480. The entries fill the columns top to bottom: 5 entries give
    // 3 lines, with entries 1–3 on the left and 4–5 on the right.
    const int columns = FWidth >= 480.0 ? 2 : 1;
    const double columnGap = 16.0;
    const double columnWidth = (FWidth - 2.0 * Pad - (columns - 1) * columnGap) / columns;
    const std::size_t perColumn = (entries.size() + columns - 1) / columns;
    const TReportFont bold = Font(LabelSize, true);
    const TReportFont font = Font(LabelSize);
    double whenWidth = 0.0;
    // The widest time text sets one start for all entry texts, so they line up across both
    // columns.
    for (const TTimelineEntry& entry : entries) {
      whenWidth = std::max(whenWidth, Width(entry.When, font));
    }
    // The number column is as wide as the digits of the entry count in bold, and numbers are
    // right-aligned 5 units before the times.
    const double numberWidth = Width(std::to_string(entries.size()), bold) + 5.0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TTimelineEntry& entry = entries[i];
      const double x = Pad + static_cast<double>(i / perColumn) * (columnWidth + columnGap);
      const double baseline = top + LabelSize + static_cast<double>(i % perColumn) * LineHeight;
      Text(x + numberWidth - 5.0, baseline, std::to_string(entry.Number), bold, Ink,
           TTextAnchor::End);
      Text(x + numberWidth, baseline, entry.When, font, Muted);
      const double textLeft = x + numberWidth + whenWidth + 6.0;
      std::string text = entry.OffAxis ? entry.Text + " (outside the time line)" : entry.Text;
      // The text is cut to what is left of its column after the number and the time.
      Text(textLeft, baseline, Elide(text, font, x + columnWidth - textLeft), font, Ink);
    }
    // The list's height follows the longer first column.
    return top + static_cast<double>(perColumn) * LineHeight + 2.0;
  }

  const TPortTimeline& FTimeline;
  const IFontMetrics& FMetrics;
  const TTimelineLayoutOptions& FOptions;
  // The width after the 160 minimum, used in place of the width in the options.
  const double FWidth;
  TTimelineLayout FLayout;
  std::vector<TMarkPlace> FMarkPlaces;
  std::vector<TEntryPlace> FEntryPlaces;
  // The number of caption rows in use; with no marks it stays 0 and the caption area takes no
  // height.
  int FMarkRows = 0;
  double FLabelsTop = 0.0;
  double FShexTop = 0.0;
  double FEntryTop = 0.0;
  double FAxisY = 0.0;
};

} // namespace

// A linear map from the axis onto the plot: for an axis from 0 to 1440 and a plot from 12 to 588,
// stamp 720 gives 300. A degenerate axis maps everything to PlotLeft instead of dividing by zero.
double TTimelineLayout::XOf(TTimelineStamp stamp) const {
  if (AxisEnd <= AxisStart) {
    return PlotLeft;
  }
  return PlotLeft + (PlotRight - PlotLeft) * static_cast<double>(stamp - AxisStart) /
                        static_cast<double>(AxisEnd - AxisStart);
}

TTimelineLayout LayoutTimeline(const TPortTimeline& timeline, const TTimelineLayoutOptions& options,
                               const IFontMetrics& metrics) {
  return TLayoutBuilder(timeline, options, metrics).Run();
}

std::string TimelineIsoText(TTimelineStamp stamp) {
  // Floor division so that negative stamps keep a minute from 0 to 1439: stamp −1 becomes day −1
  // at 23:59.
  TTimelineStamp day = stamp / MinutesPerDay;
  TTimelineStamp minute = stamp % MinutesPerDay;
  if (minute < 0) {
    --day;
    minute += MinutesPerDay;
  }
  const TCalendarDate date = DecodeDate(static_cast<TDayNumber>(day));
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.Year, date.Month, date.Day,
                static_cast<int>(minute / 60), static_cast<int>(minute % 60));
  return text;
}

} // namespace laytime
