// The dated rows of a port and its counted statement of facts.
#include "report/detail/ReportRunBuilder.h"

#include "calc/SyntheticLineMarker.h"
#include "core/DateText.h"
#include "core/DayTime.h"
#include "core/OperationWords.h"
#include "core/TimeText.h"

namespace laytime::detail {

// Prints a port's dated rows and its statement of facts. The dated rows are the pre-advice, the
// date-time notes, and the laytime start and completion. The statement-of-facts lines show from
// and until times, the percentage counted, the time used and a running total in days and clock
// time. DatedRow lays out the weekday, date, time and wrapped text of one row, and every dated
// band goes through it. The statement of facts relies on FLastPrintedDate and FRunningTotal, which
// BuildPort resets for each port. A date therefore prints only when it differs from the previous
// line's, and the total builds up across the port's lines.
void TReportRunBuilder::DatedRow(TBandBuilder& b, TDayNumber date, int time,
                                 const std::string& text, TStyle style) {
  b.Text(DateWeekday, DateDay - DateWeekday, WeekdayName(date, false));
  b.Text(DateDay, DateTime - DateDay, ZQDateToStr(date, false, FRun.Format), TCaptionAlign::Left,
         style);
  b.Text(DateTime, DateText - DateTime, ZQTimeToStr(time), TCaptionAlign::Left, style);
  b.WrappedText(DateText, Width() - DateText, text, FRun.Metrics);
  b.NextRow();
}

void TReportRunBuilder::BuildPreAdvise() {
  const TPortRec& port = Port();
  // The band prints when either part is set: a date above 0 or a time of 0 or more.
  if (!(port.PreAdvDate > 0 || port.PreAdvTime >= 0)) {
    return;
  }
  TBandBuilder b("qrbPreAdvise", BodyFont, BodyRow);
  DatedRow(b, port.PreAdvDate, port.PreAdvTime, "Pre advise given", TStyle::Regular);
  Add(b);
}

void TReportRunBuilder::BuildSpacer() {
  TBandBuilder b("qrbSpacer", BodyFont, BodyRow);
  b.Gap(BodyRow / 2.0);
  Add(b);
}

void TReportRunBuilder::BuildDateTimeInfo() {
  const TPortItem& item = Item();
  const TPortRec& port = item.PortData;
  const TPortInfoCollection& infos = item.PortInfoCollection;
  for (int i = 0; i < infos.Count(); ++i) {
    const TDateTimeInfoRec& info = infos.GetItem(i).FDateTimeInfoRec;
    // Notes with neither a date nor a time are skipped.
    if (!(info.Date > 0) && info.Time == EmptyTime) {
      continue;
    }
    TBandBuilder b("qrbDateTimeInfo", BodyFont, BodyRow);
    DatedRow(b, info.Date, info.Time, AdaptOperationWords(info.Text, port.OpLoading),
             TStyle::Regular);
    Add(b);
  }
  // The laytime start and operation-completed rows always print in bold, even when their date and
  // time are empty.
  for (const TDateTimeInfoRec* info : {&port.LayTimeCountFrom, &port.LayTimeOpCompleted}) {
    TBandBuilder b("qrbDateTimeInfo", BodyFont, BodyRow);
    DatedRow(b, info->Date, info->Time, AdaptOperationWords(info->Text, port.OpLoading),
             TStyle::Bold);
    Add(b);
  }
}

void TReportRunBuilder::BuildStatementOfFacts() {
  const TSoFCollection& lines = Item().SoFResultCollection;
  // A port with no lines gets no header either.
  if (lines.Count() == 0) {
    return;
  }
  TBandBuilder header("qrbSoFHeader", SoFFont, SoFRow);
  header.Gap(3.0);
  header.Rule(0.0, Width());
  header.Text(SoFWeekday, SoFFrom - SoFWeekday, "Date");
  header.Text(SoFFrom, SoFUntil - SoFFrom, "From");
  header.Text(SoFUntil, 30.0, "Until");
  header.Right(130.0, SoFPctRight, "% to count");
  header.Text(SoFRemark, SoFRemarkWidth, "Remarks/Description");
  header.Right(380.0, SoFUsedRight, "Time used");
  header.Right(430.0, Width(), "Total time   days  hh:mm");
  header.NextRow();
  header.Rule(0.0, Width());
  Add(header);

  for (int i = 0; i < lines.Count(); ++i) {
    // The last line is flagged so that it closes the statement with a rule.
    BuildSoFLine(lines.GetItem(i), i + 1 == lines.Count());
  }
}

void TReportRunBuilder::BuildSoFLine(const TSoFLine& line, bool last) {
  const TSoFRec& rec = line.SoFRec();
  TDayNumber day = EmptyDay;
  int minute = EmptyTime;
  const TMinuteStamp stamp = DayTimeToMinutes(line.GetFromDate(), line.GetFromTime());
  // A stamp that is not positive leaves the day and minute at their empty values.
  if (stamp > 0) {
    const TDayTime start = MinutesToDayTime(stamp);
    day = start.Day;
    minute = start.Minute;
  }
  // The comparison runs before FLastPrintedDate is updated. Two lines on the same day show the
  // date only on the first, and a first line without a date matches the empty start value and
  // shows none.
  const bool showDate = day != FLastPrintedDate;
  FLastPrintedDate = day;
  // The minutes are added before the band is built, so the total shown includes this line;
  // synthetic lines add their minutes too, though they show no total.
  FRunningTotal += rec.FResMinsToCount;

  TBandBuilder b("qrbSoFLine", SoFFont, SoFRow);
  if (showDate) {
    b.Text(SoFWeekday, SoFDate - SoFWeekday, WeekdayName(day, false));
    b.Text(SoFDate, SoFFrom - SoFDate, ZQDateToStr(day, false, FRun.Format));
  }
  std::vector<std::string> remark;
  // Synthetic lines carry a marker prefix. They show only the until time, in the from column, and
  // a bold remark with the marker cut off.
  if (IsSyntheticRemark(rec.FRemark)) {
    b.Text(SoFFrom, SoFUntil - SoFFrom, ZQTimeToStr(rec.FUntilTime));
    remark = b.Wrap(rec.FRemark.substr(SyntheticLineMarker.size()), SoFRemarkWidth, FRun.Metrics,
                    TStyle::Bold);
    WriteRemark(b, remark, TStyle::Bold);
  } else {
    b.Text(SoFFrom, SoFUntil - SoFFrom, ZQTimeToStr(minute));
    b.Text(SoFUntil, SoFPctRight - SoFUntil - 40.0, ZQTimeToStr(rec.FUntilTime));
    b.Right(SoFPctRight - 40.0, SoFPctRight, FFigures.SharePct(rec.FPct));
    b.Right(SoFRemark + SoFRemarkWidth, SoFUsedRight, ZQTimeToStr(rec.FResMinsToCount),
            TStyle::Bold);
    std::string days;
    std::string time;
    ShowDaysAndTime(FRunningTotal, &days, time);
    b.Right(SoFUsedRight + 5.0, SoFDaysRight, days);
    b.Right(SoFDaysRight + 5.0, Width(), time);
    remark = b.Wrap(rec.FRemark, SoFRemarkWidth, FRun.Metrics);
    WriteRemark(b, remark, TStyle::Regular);
  }
  if (last) {
    b.Rule(0.0, Width());
  }
  Add(b);
}

void TReportRunBuilder::WriteRemark(TBandBuilder& b, const std::vector<std::string>& lines,
                                    TStyle style) {
  // Each wrapped remark line gets its own row, so a long remark makes the band taller.
  for (const std::string& text : lines) {
    b.Text(SoFRemark, SoFRemarkWidth, text, TCaptionAlign::Left, style);
    b.NextRow();
  }
}

} // namespace laytime::detail
