#include "report/timeline/PortTimeline.h"

#include "calc/CountPortTime.h"
#include "calc/SyntheticLineMarker.h"
#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/OperationWords.h"
#include "core/TimeText.h"
#include "model/TCalculation.h"
#include "report/FigureTexts.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace laytime {
namespace {

constexpr int DaysPerWeek = 7;
constexpr TTimelineStamp Week = TTimelineStamp{DaysPerWeek} * MinutesPerDay;

TTimelineStamp FloorDiv(TTimelineStamp value, TTimelineStamp divisor) {
  TTimelineStamp quotient = value / divisor;
  if (value % divisor < 0) {
    --quotient;
  }
  return quotient;
}

/// The stamp of a moment; nothing without a day. An empty time counts as 00:00.
std::optional<TTimelineStamp> StampOf(TDayNumber day, int minute) {
  if (day == EmptyDay || day == EmptyTime) {
    return std::nullopt;
  }
  return TTimelineStamp{day} * MinutesPerDay + (minute == EmptyTime ? 0 : minute);
}

/// 0 Sunday … 6 Saturday; day 0 is a Saturday.
int Weekday(TTimelineStamp day) {
  const auto remainder = static_cast<int>((day % DaysPerWeek + DaysPerWeek) % DaysPerWeek);
  return (remainder + 6) % DaysPerWeek;
}

class TMomentTexts {
public:
  explicit TMomentTexts(const TFormatContext& format) : FFormat(format) {}

  /// "Thu 2024-03-07 14:00"; without a time only the day. A minute outside the day (only in
  /// unchecked data) is carried into the day it falls on.
  std::string Of(TDayNumber day, int minute) const {
    if (minute != EmptyTime && (minute < 0 || minute > MinutesPerDay)) {
      return Of(TTimelineStamp{day} * MinutesPerDay + minute, false);
    }
    std::string text = DayText(day);
    if (minute != EmptyTime) {
      text += ' ';
      text += ZQTimeToStr(minute);
    }
    return text;
  }

  /// The text of a stamp; an end at midnight may be written as 24:00 of the day before.
  std::string Of(TTimelineStamp stamp, bool midnightAsEnd) const {
    TTimelineStamp day = FloorDiv(stamp, MinutesPerDay);
    TTimelineStamp minute = stamp - day * MinutesPerDay;
    if (midnightAsEnd && minute == 0) {
      --day;
      minute = MinutesPerDay;
    }
    return Of(static_cast<TDayNumber>(day), static_cast<int>(minute));
  }

  std::string DayText(TDayNumber day) const {
    return WeekdayName(day, false) + ' ' + ZQDateToStr(day, false, FFormat);
  }

private:
  const TFormatContext& FFormat;
};

std::string PortTitle(const TPortRec& port) {
  std::string operation;
  if (port.OpLoading) {
    operation = "Loading";
  }
  if (port.OpDischarging) {
    operation += operation.empty() ? "Discharging" : " / Discharging";
  }
  if (operation.empty()) {
    return port.PortName;
  }
  return operation + " at " + port.PortName;
}

std::string CompletionCaption(const TPortRec& port) {
  if (port.OpLoading) {
    return "Loading completed";
  }
  if (port.OpDischarging) {
    return "Discharging completed";
  }
  return "Operation completed";
}

// Conditions that keep their own percentage inside the SHEX window; a period of one of them
// that counts nothing there does so by its condition, not because of the window.
bool KeepsCountingInShex(TFactCode code) {
  return code == TFactCode::alwpart_tfact || code == TFactCode::excl_tfact ||
         code == TFactCode::shinc_tfact || code == TFactCode::shpart_tfact;
}

bool IsBeginOfLaytimeCaption(std::string_view remark) {
  return IsSyntheticRemark(remark) &&
         remark.substr(SyntheticLineMarker.size()) == std::string_view(BeginOfLaytimeText);
}

double BoundedPct(double pct) {
  if (!(pct > 0.0)) {
    return 0.0;
  }
  return std::min(pct, 100.0);
}

/// The occurrences of the port's weekly SHEX window that touch [from, until), cut to it. The
/// window runs from its start day and time to its end day and time, a week later where the end
/// day lies before the start day; a window of no length excepts nothing.
std::vector<TTimelineWindow> ShexWindows(const TPortRec& port, TTimelineStamp from,
                                         TTimelineStamp until) {
  if (port.ShexStartDay < 0 || port.ShexEndDay < 0 || port.ShexStartTime == EmptyTime ||
      port.ShexEndTime == EmptyTime) {
    return {};
  }
  const TTimelineStamp start =
      TTimelineStamp{port.ShexStartDay} * MinutesPerDay + port.ShexStartTime;
  TTimelineStamp endDay = port.ShexEndDay;
  if (endDay < port.ShexStartDay) {
    endDay += DaysPerWeek;
  }
  const TTimelineStamp end = endDay * MinutesPerDay + port.ShexEndTime;
  if (end <= start) {
    return {};
  }
  const TTimelineStamp length = std::min(end - start, Week);

  // The window's start day on or before the axis start, a week earlier still for a window
  // that began then and reaches into the axis.
  const TTimelineStamp firstDay = FloorDiv(from, MinutesPerDay);
  const int back =
      (Weekday(firstDay) - port.ShexStartDay % DaysPerWeek + DaysPerWeek) % DaysPerWeek;
  TTimelineStamp occurrence = (firstDay - back - DaysPerWeek) * MinutesPerDay + port.ShexStartTime;
  std::vector<TTimelineWindow> windows;
  for (; occurrence < until; occurrence += Week) {
    const TTimelineStamp occurrenceEnd = occurrence + length;
    if (occurrenceEnd <= from) {
      continue;
    }
    const TTimelineStamp cutFrom = std::max(occurrence, from);
    const TTimelineStamp cutUntil = std::min(occurrenceEnd, until);
    if (!windows.empty() && windows.back().Until >= cutFrom) {
      windows.back().Until = cutUntil; // a window of a whole week joins the next one
    } else {
      windows.push_back({cutFrom, cutUntil});
    }
  }
  return windows;
}

class TTimelineBuilder {
public:
  TTimelineBuilder(const TCalculation& calculation, int portIndex, const TFormatContext& format)
      : FItem(calculation.Ports.GetItem(portIndex)), FPort(FItem.PortData),
        FIsCQD(calculation.Ports.CalculateCQD(portIndex)), FFormat(format),
        FSettings(calculation.ProgramSettings()), FTexts(format) {
    if (!calculation.Voyage.VesselName.empty()) {
      FTimeline.Vessel = "M/V " + calculation.Voyage.VesselName;
    }
  }

  TPortTimeline Build() {
    FTimeline.Title = PortTitle(FPort);
    const TDayTime start = EffectiveCountStart(FPort);
    if (start.Minute != EmptyTime) {
      FStart = StampOf(start.Day, start.Minute);
    }
    FCompletion = StampOf(FPort.LayTimeOpCompleted.Date, FPort.LayTimeOpCompleted.Time);
    if (FPort.LayTimeOpCompleted.Time == EmptyTime) {
      FCompletion.reset();
    }
    CollectPeriods();
    CollectEntries();
    PlaceAxis();
    FTimeline.ShexWindows = ShexWindows(FPort, FTimeline.AxisStart, FTimeline.AxisEnd);
    FindDemurrageStart();
    MakeBands();
    MakeMarks(start);
    MakeDays();
    MakeTotals();
    return std::move(FTimeline);
  }

private:
  /// A counted period as the result lines give it, before the axis is known.
  struct TPeriod {
    std::optional<TTimelineStamp> From; ///< none for a first line that ends before laytime
    TTimelineStamp Until = 0;
    int ResultLine = 0;
  };

  void CollectPeriods() {
    const TSoFCollection& results = FItem.SoFResultCollection;
    for (int i = 0; i < results.Count(); ++i) {
      const TSoFLine& line = results.GetItem(i);
      const std::optional<TTimelineStamp> until = StampOf(line.UntilDate(), line.UntilTime());
      // Of the captions the count inserts, the one that marks the laytime start closes the time
      // before laytime; the vessel-on-demurrage caption spans no time.
      if (!until || (IsSyntheticRemark(line.Remark()) && !IsBeginOfLaytimeCaption(line.Remark()))) {
        continue;
      }
      const TDayTime from = results.GetFrom(i);
      FPeriods.push_back({StampOf(from.Day, from.Minute), *until, i});
    }
  }

  void CollectEntries() {
    if (FPort.PreAdvDate > 0) {
      FPreAdvice = StampOf(FPort.PreAdvDate, FPort.PreAdvTime);
      FTimeline.Entries.push_back({*FPreAdvice, 0, "Pre advise given",
                                   FTexts.Of(FPort.PreAdvDate, FPort.PreAdvTime), FPort.PreAdvDate,
                                   FPort.PreAdvTime, false});
    }
    const TPortInfoCollection& infos = FItem.PortInfoCollection;
    for (int i = 0; i < infos.Count(); ++i) {
      const TDateTimeInfoRec& info = infos.GetItem(i).FDateTimeInfoRec;
      if (!(info.Date > 0)) {
        continue; // an entry without a day has no place on the axis
      }
      FTimeline.Entries.push_back({*StampOf(info.Date, info.Time), 0,
                                   AdaptOperationWords(info.Text, FPort.OpLoading),
                                   FTexts.Of(info.Date, info.Time), info.Date, info.Time, false});
    }
    std::stable_sort(FTimeline.Entries.begin(), FTimeline.Entries.end(),
                     [](const TTimelineEntry& a, const TTimelineEntry& b) { return a.At < b.At; });
    for (std::size_t i = 0; i < FTimeline.Entries.size(); ++i) {
      FTimeline.Entries[i].Number = static_cast<int>(i) + 1;
    }
  }

  /// The first moment the statement of facts names: the start of its first line, or its end
  /// when it has no start.
  std::optional<TTimelineStamp> FirstSoFMoment() const {
    const TSoFCollection& sof = FItem.SoFCollection;
    if (sof.Count() == 0 || sof.IsEmptySoF()) {
      return std::nullopt;
    }
    const TDayTime from = sof.GetFrom(0);
    if (const auto stamp = StampOf(from.Day, from.Minute)) {
      return stamp;
    }
    const TSoFLine& first = sof.GetItem(0);
    return StampOf(first.UntilDate(), first.UntilTime());
  }

  void PlaceAxis() {
    std::optional<TTimelineStamp> low;
    std::optional<TTimelineStamp> high;
    auto include = [&](std::optional<TTimelineStamp> stamp) {
      if (!stamp) {
        return;
      }
      low = low ? std::min(*low, *stamp) : *stamp;
      high = high ? std::max(*high, *stamp) : *stamp;
    };
    include(FStart);
    include(FCompletion);
    include(FirstSoFMoment());
    for (const TPeriod& period : FPeriods) {
      include(period.From);
      include(period.Until);
    }
    include(FPreAdvice);
    if (!low) {
      // Nothing of the port call is dated but its entries: they make the axis alone.
      for (const TTimelineEntry& entry : FTimeline.Entries) {
        include(entry.At);
      }
    }
    if (!low) {
      FTimeline.AxisStart = 0;
      FTimeline.AxisEnd = MinutesPerDay;
      return;
    }
    // Informative entries widen the axis unless they lie far away from the port call, which
    // is most likely a date typed wrong.
    const TTimelineStamp margin = std::max(*high - *low, Week);
    const TTimelineStamp coreLow = *low;
    const TTimelineStamp coreHigh = *high;
    for (TTimelineEntry& entry : FTimeline.Entries) {
      entry.OffAxis = entry.At < coreLow - margin || entry.At > coreHigh + margin;
      if (!entry.OffAxis) {
        include(entry.At);
      }
    }
    FTimeline.AxisStart = *low;
    FTimeline.AxisEnd = *high > *low ? *high : *low + MinutesPerDay;
  }

  void FindDemurrageStart() {
    if (const auto at = StampOf(FPort.DemurrageDate, FPort.DemurrageTime);
        at && FPort.DemurrageTime != EmptyTime) {
      FDemurrageStart = at;
      FExpiryKind = TTimelineMarkKind::LaytimeExpiry;
      return;
    }
    // A port of a reversible group whose earlier ports used up the allowance counts on
    // demurrage from its start without recording a moment of its own.
    const bool countsAnything =
        std::any_of(FPeriods.begin(), FPeriods.end(),
                    [&](const TPeriod& p) { return p.From && (!FStart || p.Until > *FStart); });
    if (!FIsCQD && FPort.TimeAllowed <= 0 && FStart && countsAnything) {
      FDemurrageStart = FStart;
      FExpiryKind = TTimelineMarkKind::OnDemurrageFromStart;
    }
  }

  bool InShexWindow(TTimelineStamp from, TTimelineStamp until) {
    const std::vector<TTimelineWindow>& windows = FTimeline.ShexWindows;
    while (FWindow < windows.size() && windows[FWindow].Until < until) {
      ++FWindow;
    }
    return FWindow < windows.size() && windows[FWindow].From <= from &&
           until <= windows[FWindow].Until;
  }

  /// The line of the statement of facts in which a period beginning at `from` lies: the first
  /// line that ends after it. Periods come in time order, so the search only moves forward.
  int SoFLineAt(TTimelineStamp from) {
    const TSoFCollection& sof = FItem.SoFCollection;
    while (FSoFLine < sof.Count()) {
      const TSoFLine& line = sof.GetItem(FSoFLine);
      const auto until = StampOf(line.UntilDate(), line.UntilTime());
      if (until && *until > from) {
        return FSoFLine;
      }
      if (!until && sof.IsEmptyRec(FSoFLine)) {
        return -1; // the trailing empty line covers nothing
      }
      ++FSoFLine;
    }
    return -1;
  }

  TTimelineBandKind KindOf(const TSoFLine& line, TTimelineStamp from, TTimelineStamp until,
                           int sofLine) {
    if (FStart && until <= *FStart) {
      return TTimelineBandKind::BeforeLaytime;
    }
    if (FCompletion && from >= *FCompletion) {
      return TTimelineBandKind::TimeSaved;
    }
    if (line.Condition() == TFactCode::wait_tfact) {
      return TTimelineBandKind::Waiting;
    }
    const double pct = BoundedPct(line.Pct());
    if (pct == 0.0) {
      const bool keepsOwnCondition =
          sofLine >= 0 && KeepsCountingInShex(FItem.SoFCollection.GetItem(sofLine).Condition());
      if (!keepsOwnCondition && InShexWindow(from, until)) {
        return TTimelineBandKind::Shex;
      }
      return TTimelineBandKind::NotCounting;
    }
    if (FDemurrageStart && from >= *FDemurrageStart) {
      return TTimelineBandKind::OnDemurrage;
    }
    return pct >= 100.0 ? TTimelineBandKind::Full : TTimelineBandKind::Partial;
  }

  void MakeBands() {
    const TSoFCollection& results = FItem.SoFResultCollection;
    for (const TPeriod& period : FPeriods) {
      const TTimelineStamp from = period.From.value_or(FTimeline.AxisStart);
      if (period.Until <= from) {
        continue; // no length to draw
      }
      const TSoFLine& line = results.GetItem(period.ResultLine);
      TTimelineBand band;
      band.From = from;
      band.Until = period.Until;
      band.SoFLine = SoFLineAt(from);
      band.Kind = KindOf(line, from, period.Until, band.SoFLine);
      band.Pct = BoundedPct(line.Pct());
      band.MinutesUsed = line.ResMinsToCount();
      band.ResultLine = period.ResultLine;
      if (band.Pct > 0.0 && band.Pct < 100.0 && band.Kind != TTimelineBandKind::Waiting &&
          band.Kind != TTimelineBandKind::BeforeLaytime) {
        band.PctText = RealToStr(band.Pct, FSettings.PctDecimals, false, FFormat) + " %";
      }
      band.Remark = IsSyntheticRemark(line.Remark()) ? std::string() : line.Remark();
      band.FromText = FTexts.Of(band.From, false);
      band.UntilText = FTexts.Of(band.Until, true);
      FTimeline.Bands.push_back(std::move(band));
    }
  }

  void MakeMarks(const TDayTime& start) {
    auto add = [this](TTimelineStamp at, TTimelineMarkKind kind, std::string caption,
                      TDayNumber day, TMinuteOfDay minute) {
      FTimeline.Marks.push_back(
          {at, kind, std::move(caption), FTexts.Of(day, minute), day, minute});
    };
    if (FStart) {
      add(*FStart, TTimelineMarkKind::LaytimeStart, "Laytime commences", start.Day, start.Minute);
    }
    if (FDemurrageStart && FExpiryKind == TTimelineMarkKind::LaytimeExpiry) {
      add(*FDemurrageStart, FExpiryKind, "Laytime expires", FPort.DemurrageDate,
          FPort.DemurrageTime);
    } else if (FDemurrageStart) {
      add(*FDemurrageStart, FExpiryKind, "On demurrage from", start.Day, start.Minute);
    }
    if (FCompletion) {
      add(*FCompletion, TTimelineMarkKind::Completion, CompletionCaption(FPort),
          FPort.LayTimeOpCompleted.Date, FPort.LayTimeOpCompleted.Time);
    }
  }

  void MakeDays() {
    const TTimelineStamp first = FloorDiv(FTimeline.AxisStart, MinutesPerDay);
    const TTimelineStamp last = FloorDiv(FTimeline.AxisEnd - 1, MinutesPerDay);
    for (TTimelineStamp day = first; day <= last; ++day) {
      const auto number = static_cast<TDayNumber>(day);
      FTimeline.Days.push_back(
          {day * MinutesPerDay, WeekdayName(number, false), ZQDateToStr(number, false, FFormat)});
    }
  }

  void MakeTotals() {
    for (const TTimelineBand& band : FTimeline.Bands) {
      FTimeline.KindMinutes[static_cast<std::size_t>(band.Kind)] += band.Until - band.From;
    }
    const TFigureTexts figures(FFormat, FSettings);
    for (std::size_t kind = 0; kind < FTimeline.KindMinutes.size(); ++kind) {
      const std::int64_t minutes = std::min<std::int64_t>(FTimeline.KindMinutes[kind],
                                                          std::numeric_limits<TDuration>::max());
      FTimeline.KindTotals[kind] = figures.DaysAndClock(static_cast<TDuration>(minutes));
    }
  }

  const TPortItem& FItem;
  const TPortRec& FPort;
  const bool FIsCQD;
  const TFormatContext& FFormat;
  const TProgramSettings& FSettings;
  const TMomentTexts FTexts;

  TPortTimeline FTimeline;
  std::vector<TPeriod> FPeriods;
  std::optional<TTimelineStamp> FStart;
  std::optional<TTimelineStamp> FCompletion;
  std::optional<TTimelineStamp> FPreAdvice;
  std::optional<TTimelineStamp> FDemurrageStart;
  TTimelineMarkKind FExpiryKind = TTimelineMarkKind::LaytimeExpiry;
  std::size_t FWindow = 0;
  int FSoFLine = 0;
};

} // namespace

TPortTimeline BuildPortTimeline(const TCalculation& calculation, int portIndex,
                                const TFormatContext& format) {
  return TTimelineBuilder(calculation, portIndex, format).Build();
}

std::string TimelineBandDescription(const TTimelineBand& band) {
  // The texts end in the time; an end on the day the band begins is given by its time alone.
  const std::size_t fromDay = band.FromText.rfind(' ');
  const std::size_t untilDay = band.UntilText.rfind(' ');
  std::string until = band.UntilText;
  if (fromDay != std::string::npos && untilDay != std::string::npos &&
      band.FromText.compare(0, fromDay, band.UntilText, 0, untilDay) == 0) {
    until = band.UntilText.substr(untilDay + 1);
  }
  std::string text =
      band.FromText + " \xE2\x80\x93 " + until + "\n" + TimelineKindCaption(band.Kind);
  if (!band.PctText.empty()) {
    text += " (" + band.PctText + ")";
  }
  if (!band.Remark.empty() && band.Remark != " ") {
    text += "\n" + band.Remark;
  }
  return text;
}

const char* TimelineKindCaption(TTimelineBandKind kind) {
  switch (kind) {
  case TTimelineBandKind::Full:
    return "Counts in full";
  case TTimelineBandKind::Partial:
    return "Counts in part";
  case TTimelineBandKind::NotCounting:
    return "Does not count";
  case TTimelineBandKind::Shex:
    return "SHEX window";
  case TTimelineBandKind::Waiting:
    return "Waiting";
  case TTimelineBandKind::OnDemurrage:
    return "On demurrage";
  case TTimelineBandKind::BeforeLaytime:
    return "Before laytime";
  case TTimelineBandKind::TimeSaved:
    return "Time saved";
  }
  return "";
}

const char* TimelineKindName(TTimelineBandKind kind) {
  switch (kind) {
  case TTimelineBandKind::Full:
    return "full";
  case TTimelineBandKind::Partial:
    return "partial";
  case TTimelineBandKind::NotCounting:
    return "not-counting";
  case TTimelineBandKind::Shex:
    return "shex";
  case TTimelineBandKind::Waiting:
    return "waiting";
  case TTimelineBandKind::OnDemurrage:
    return "on-demurrage";
  case TTimelineBandKind::BeforeLaytime:
    return "before-laytime";
  case TTimelineBandKind::TimeSaved:
    return "time-saved";
  }
  return "";
}

} // namespace laytime
