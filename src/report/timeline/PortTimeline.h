// The time line of one calculated port: what happened when, which periods counted and how, and
// where laytime began, ran out and ended. Plain data with its texts already made, built from
// the records after a calculation; a layout turns it into a picture.
#pragma once

#include "core/FormatContext.h"
#include "core/ZQTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace laytime {

class TCalculation;

/// A moment as whole minutes since day 0 (day × 1440 + minute), wide enough for any day.
using TTimelineStamp = std::int64_t;

/// How a period counted, by the reason that decided it.
enum class TTimelineBandKind : std::uint8_t {
  Full,          ///< counts in full toward laytime
  Partial,       ///< counts with a percentage between 0 and 100
  NotCounting,   ///< counts nothing by its condition (rain, shifting, not to count, ...)
  Shex,          ///< counts nothing because the SHEX window excepts it
  Waiting,       ///< waiting time, kept apart from the time used
  OnDemurrage,   ///< counts after laytime ran out
  BeforeLaytime, ///< listed in the statement of facts before laytime could begin
  TimeSaved,     ///< after completion, counted as time saved
};

inline constexpr int TimelineBandKindCount = 8;

/// One period of the counted statement of facts.
struct TTimelineBand {
  TTimelineStamp From = 0;
  TTimelineStamp Until = 0;
  TTimelineBandKind Kind = TTimelineBandKind::Full;
  double Pct = 0.0;             ///< the percentage that counted, 0..100
  std::int32_t MinutesUsed = 0; ///< the minutes the result line counts as time used
  /// The line of the port's statement of facts (SoFCollection) in which the period begins;
  /// −1 for time after its last line (up to completion, or saved time after it).
  int SoFLine = -1;
  int ResultLine = 0;  ///< the line of the port's SoFResultCollection
  std::string PctText; ///< the percentage for partial periods ("50.00 %"), else empty
  std::string Remark;
  std::string FromText;  ///< "Thu 2024-03-07 14:00"
  std::string UntilText; ///< the same form; an end at midnight reads 24:00 of its own day
};

enum class TTimelineMarkKind : std::uint8_t {
  LaytimeStart,
  /// Laytime ran out at this port: the vessel is on demurrage from here.
  LaytimeExpiry,
  /// The port began on demurrage: the allowance of its group was used up before it.
  OnDemurrageFromStart,
  Completion,
};

struct TTimelineMark {
  TTimelineStamp At = 0;
  TTimelineMarkKind Kind = TTimelineMarkKind::LaytimeStart;
  std::string Caption;       ///< "Laytime commences", "Laytime expires", "On demurrage from", ...
  std::string When;          ///< "Fri 2024-08-02 18:00"
  TDayNumber Day = EmptyDay; ///< the moment as the records hold it (24:00 stays 24:00)
  TMinuteOfDay Minute = EmptyTime;
};

/// A dated remark that takes no part in the counting: the pre-advice and the port's
/// informative entries, numbered in time order from 1.
struct TTimelineEntry {
  TTimelineStamp At = 0;
  int Number = 0;
  std::string Text;
  std::string When;
  TDayNumber Day = EmptyDay;       ///< the moment as entered
  TMinuteOfDay Minute = EmptyTime; ///< may be empty: the entry is then placed at 00:00
  /// Too far from the port call to be drawn on its axis; it is still listed.
  bool OffAxis = false;
};

/// One occurrence of the port's weekly SHEX window.
struct TTimelineWindow {
  TTimelineStamp From = 0;
  TTimelineStamp Until = 0;
};

/// A midnight inside the axis, with the texts of the day that begins there.
struct TTimelineDay {
  TTimelineStamp At = 0;
  std::string Weekday; ///< "Thu"
  std::string Date;    ///< in the display form of the date-format setting
};

struct TPortTimeline {
  std::string Title;  ///< "Loading at Richards Bay"
  std::string Vessel; ///< "M/V Ocean Pearl"; empty without a vessel name
  /// The axis runs from the earliest of the pre-advice, the informative entries (notice of
  /// readiness and the like), the laytime start and the first statement-of-facts line to the
  /// latest of completion, the end of the last counted period and the informative entries.
  /// An entry further from that span than the span is long (at least a week) stays off the
  /// axis. The axis is never empty: a span of no length becomes one day.
  TTimelineStamp AxisStart = 0;
  TTimelineStamp AxisEnd = 0;
  std::vector<TTimelineDay> Days; ///< every midnight after AxisStart and before AxisEnd
  std::vector<TTimelineBand> Bands;
  std::vector<TTimelineWindow> ShexWindows;
  std::vector<TTimelineMark> Marks;
  std::vector<TTimelineEntry> Entries;
  /// The minutes of the bands of each kind (elapsed, not counted), by TTimelineBandKind.
  std::vector<std::int64_t> KindMinutes = std::vector<std::int64_t>(TimelineBandKindCount, 0);
  /// The texts of those totals as days and clock ("1 d 06:00").
  std::vector<std::string> KindTotals = std::vector<std::string>(TimelineBandKindCount);
};

/// The time line of port `portIndex` (0-based) from the results of the last CalculateVoyage
/// and the port's inputs. Dates and times take the text forms of `format`, percentages the
/// percentage decimals of the calculation's program settings, and informative texts are
/// reworded for the port's operation. A port that was not calculated gives an axis with its
/// entries and marks but no bands. Throws std::out_of_range for a port outside the list.
TPortTimeline BuildPortTimeline(const TCalculation& calculation, int portIndex,
                                const TFormatContext& format);

/// A band in words, on three lines: its times ("Thu 2024-03-07 18:00 – 24:00", the day of
/// the end only when it differs), how it counted with its percentage, and its remark.
std::string TimelineBandDescription(const TTimelineBand& band);

/// The legend caption of a kind ("Counts in full", "SHEX window", ...).
const char* TimelineKindCaption(TTimelineBandKind kind);

/// The stable name of a kind in files and tests ("full", "shex", ...).
const char* TimelineKindName(TTimelineBandKind kind);

} // namespace laytime
