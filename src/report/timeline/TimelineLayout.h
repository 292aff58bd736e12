// Lays out a port's time line as a drawing: labels of the laytime start, expiry and
// completion above, the SHEX window and the counted periods across, the informative entries
// and the time axis with its days below, and a legend of the kinds at the bottom.
#pragma once

#include "report/Drawing.h"
#include "report/FontMetrics.h"
#include "report/timeline/PortTimeline.h"

#include <vector>

namespace laytime {

struct TTimelineLayoutOptions {
  double Width = 760.0; ///< drawing units; the texts are 7 to 11 units high
  bool ShowTitle = true;
  /// List the informative entries with their texts below the legend, as print needs; the app
  /// shows their texts on hover instead.
  bool ListEntries = true;
};

/// Where a band or an entry mark lies in the drawing, for pointing at it.
struct TTimelineHitArea {
  double X = 0.0;
  double Y = 0.0;
  double Width = 0.0;
  double Height = 0.0;
  int Index = 0; ///< into TPortTimeline::Bands or ::Entries

  bool Contains(double x, double y) const {
    return x >= X && x < X + Width && y >= Y && y < Y + Height;
  }
};

struct TTimelineLayout {
  TDrawing Drawing;
  /// The axis maps AxisStart to PlotLeft and AxisEnd to PlotRight, linearly.
  double PlotLeft = 0.0;
  double PlotRight = 0.0;
  TTimelineStamp AxisStart = 0;
  TTimelineStamp AxisEnd = 0;
  double BandTop = 0.0;
  double BandBottom = 0.0;
  std::vector<TTimelineHitArea> BandAreas;  ///< one per band, in band order
  std::vector<TTimelineHitArea> EntryAreas; ///< one per entry drawn on the axis

  double XOf(TTimelineStamp stamp) const;
};

/// The drawing of `timeline`, `options.Width` wide and as high as its content needs. Texts are
/// measured with `metrics` (font sizes in drawing units). A band too narrow for its remark
/// shows none; labels of marks that would overlap go to rows above one another.
TTimelineLayout LayoutTimeline(const TPortTimeline& timeline, const TTimelineLayoutOptions& options,
                               const IFontMetrics& metrics);

/// A moment as an ISO 8601 text without seconds ("2024-08-01T06:00"), as the drawing's data
/// attributes give it.
std::string TimelineIsoText(TTimelineStamp stamp);

} // namespace laytime
