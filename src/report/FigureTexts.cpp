/*
 * Turns the report's figures into text with RealToStr, using the format context and the decimal
 * counts from the settings. Money and rates check for EmptyReal, so an amount not entered prints
 * as nothing. Money is first passed through PaidAmount, so the figure printed is the one the
 * totals are formed from. ShowDaysAndTime splits minutes into days and clock time, and
 * DaysAndClock joins its two captions.
 */
#include "report/FigureTexts.h"

#include "core/NumberText.h"
#include "core/TimeText.h"
#include "report/PaidAmounts.h"

#include <cstdlib>

namespace laytime {
namespace {

std::string Sign(TDuration minutes) {
  return minutes < 0 ? "-" : "";
}

} // namespace

void ShowDaysAndTime(TDuration minutes, std::string* daysCaption, std::string& timeCaption) {
  // Working on the magnitude lets the sign go once in front and keeps division and remainder
  // non-negative. Example: −90 minutes with a days caption gives "-0" and "01:30".
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(minutes));
  if (daysCaption == nullptr) {
    timeCaption = Sign(minutes) + ZQDurationToStr(static_cast<std::int32_t>(magnitude));
    return;
  }
  *daysCaption = Sign(minutes) + std::to_string(magnitude / MinutesPerDay);
  timeCaption = ZQTimeToStr(static_cast<int>(magnitude % MinutesPerDay));
}

TFigureTexts::TFigureTexts(const TFormatContext& context, const TProgramSettings& settings)
    : FContext(context), FSettings(settings) {}

std::string TFigureTexts::Money(double amount) const {
  // Without this, PaidAmount would turn the empty amount into 0 and print "0.00".
  if (amount == EmptyReal) {
    return {};
  }
  return RealToStr(PaidAmount(amount), 2, true, FContext);
}

std::string TFigureTexts::Money(Currency amount) const {
  return Money(amount.ToDouble());
}

std::string TFigureTexts::Quantity(double quantity) const {
  return RealToStr(quantity, FSettings.NumDecimals, true, FContext);
}

std::string TFigureTexts::CommissionPct(double percentage) const {
  return RealToStr(percentage, FSettings.PctDecimals, true, FContext);
}

std::string TFigureTexts::SharePct(double percentage) const {
  // Identical to CommissionPct except that the digits are not grouped.
  return RealToStr(percentage, FSettings.PctDecimals, false, FContext);
}

std::string TFigureTexts::DecimalDays(TDuration minutes) const {
  // Example: 2160 minutes with DayDecimals 2 print as 1.50.
  return RealToStr(static_cast<double>(minutes) / MinutesPerDay, FSettings.DayDecimals, true,
                   FContext);
}

std::string TFigureTexts::DecimalHours(TDuration minutes) const {
  // Hours use DayDecimals as well. Example: 90 minutes print as 1.50.
  return RealToStr(static_cast<double>(minutes) / 60.0, FSettings.DayDecimals, true, FContext);
}

std::string TFigureTexts::DaysAndClock(TDuration minutes) const {
  std::string days;
  std::string time;
  ShowDaysAndTime(minutes, &days, time);
  return days + " d " + time;
}

std::string TFigureTexts::RateInUnit(double dailyRate) const {
  if (dailyRate == EmptyReal) {
    return {};
  }
  // Example: a daily rate of 2400 prints as 100.00 when the rate unit is per hour.
  return RealToStr(PerHour() ? dailyRate / 24.0 : dailyRate, 2, true, FContext);
}

TFigureTexts::TRate TFigureTexts::RateByUnit(double dailyRate) const {
  // The unit comes from the same PerHour test as RateInUnit, so the rate and its unit always
  // agree.
  return {RateInUnit(dailyRate), PerHour() ? "/hour =" : "/day ="};
}

} // namespace laytime
