/*
 * Converts between day numbers and dates by counting days from a fixed day zero, and drives the
 * calendar dialog. The constructor connects the calendar's activation and the button box to accept
 * and reject. SetInitialDay selects a day or the clock's today, and Day reads the selection back
 * as a day number.
 */
#include "app/widgets/TZQCalendarDlg.h"

#include "ui_TZQCalendarDlg.h"

#include <QCalendarWidget>
#include <QDate>

namespace laytime {

namespace {

// Day 0 of the day numbers.
QDate DayZero() {
  return QDate(1899, 12, 30);
}

} // namespace

QDate DayToQDate(TDayNumber day) {
  // For example, day 2 is two days after day zero, which gives 1 January 1900.
  return DayZero().addDays(day);
}

TDayNumber QDateToDay(const QDate& date) {
  if (!date.isValid())
    return EmptyDay;
  return static_cast<TDayNumber>(DayZero().daysTo(date));
}

TZQCalendarDlg::TZQCalendarDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TZQCalendarDlg>()) {
  FUi->setupUi(this);
  connect(FUi->calendar, &QCalendarWidget::activated, this, &TZQCalendarDlg::accept);
  connect(FUi->buttonBox, &QDialogButtonBox::accepted, this, &TZQCalendarDlg::accept);
  connect(FUi->buttonBox, &QDialogButtonBox::rejected, this, &TZQCalendarDlg::reject);
  SetInitialDay(EmptyDay);
}

TZQCalendarDlg::~TZQCalendarDlg() = default;

void TZQCalendarDlg::SetInitialDay(TDayNumber day) {
  // A day not above 0 falls back to today. If today is EmptyDay as well, the calendar keeps the
  // selection it already has.
  const TDayNumber shown = day > 0 ? day : FormatContext().Clock.Today();
  if (shown == EmptyDay)
    return;
  FUi->calendar->setSelectedDate(DayToQDate(shown));
}

TDayNumber TZQCalendarDlg::Day() const {
  return QDateToDay(FUi->calendar->selectedDate());
}

QCalendarWidget* TZQCalendarDlg::Calendar() const {
  return FUi->calendar;
}

} // namespace laytime
