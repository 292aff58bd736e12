/*
 * Works out when laytime counting begins at a port and whether any of its shex fields are entered.
 * EffectiveCountStart compares the entered count-from moment with the earliest moment allowed by
 * the notice (pre-advice moment plus its offset) and returns the later one. It uses the notice
 * only when both the notice and the count-from moment are complete.
 */
#include "model/TPortRec.h"

namespace laytime {

namespace {

// A zero-day offset is accepted, but a notice without a positive date or with either time empty is
// ignored.
bool IsPreAdviceComplete(const TPortRec& port) {
  return port.PreAdvDate > 0 && port.PreAdvTime != EmptyTime && port.PreAdvOffsDays >= 0 &&
         port.PreAdvOffsTime != EmptyTime;
}

} // namespace

TDayTime EffectiveCountStart(const TPortRec& port) {
  const TDayTime countFrom{port.LayTimeCountFrom.Date, port.LayTimeCountFrom.Time};
  const bool countFromGiven = countFrom.Day > 0 && countFrom.Minute != EmptyTime;
  // When either side is incomplete, count-from is returned as entered, even if it is itself
  // incomplete.
  if (!IsPreAdviceComplete(port) || !countFromGiven)
    return countFrom;

  // The offset time is added to the stamp, so 08:00 plus 1380 minutes is 07:00 of the next day.
  const TMinuteStamp earliest = DayTimeToMinutes(port.PreAdvDate, port.PreAdvTime) +
                                DayTimeToMinutes(port.PreAdvOffsDays, port.PreAdvOffsTime);
  // Equal moments keep the entered count-from, so the notice moves the start only when it falls
  // strictly later.
  if (earliest <= DayTimeToMinutes(countFrom.Day, countFrom.Minute))
    return countFrom;
  // The stamp is split back with / and %. For example, 4740 minutes gives day 3, minute 420
  // (07:00).
  return {static_cast<TDayNumber>(earliest / MinutesPerDay),
          static_cast<TMinuteOfDay>(earliest % MinutesPerDay)};
}

// A negative day or an empty time means the field is not given, and any one given field is enough.
bool IsShexGiven(const TPortRec& port) {
  return port.ShexStartDay >= 0 || port.ShexEndDay >= 0 || port.ShexStartTime != EmptyTime ||
         port.ShexEndTime != EmptyTime;
}

} // namespace laytime
