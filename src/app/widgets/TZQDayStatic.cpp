/*
 * Shows a day number's weekday name in a sunken label of fixed height.
 */
#include "app/widgets/TZQDayStatic.h"

#include "core/DateText.h"

namespace laytime {

TZQDayStatic::TZQDayStatic(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFixedHeight(21);
}

void TZQDayStatic::SetValue(TDayNumber day) {
  FDateVal = day;
  setText(QString::fromStdString(WeekdayName(day, FLongDayName)));
}

void TZQDayStatic::SetLongDayName(bool longName) {
  // Changing the name form redraws the stored day at once.
  FLongDayName = longName;
  SetValue(FDateVal);
}

} // namespace laytime
