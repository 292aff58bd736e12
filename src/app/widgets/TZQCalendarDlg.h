// The calendar that the C key opens on date fields and cells.
#pragma once

#include "app/widgets/TFieldFormat.h"
#include "core/ZQTypes.h"

#include <QDialog>

#include <memory>

class QCalendarWidget;
class QDate;

namespace Ui {
class TZQCalendarDlg;
}

namespace laytime {

/// The date of a day number, and the day number of a date (an invalid date gives EmptyDay).
QDate DayToQDate(TDayNumber day);
TDayNumber QDateToDay(const QDate& date);

/// Shows a month with one day chosen; OK, Enter or a double click confirms that day.
class TZQCalendarDlg : public QDialog, public TFieldFormat {
  Q_OBJECT

public:
  explicit TZQCalendarDlg(QWidget* parent = nullptr);
  ~TZQCalendarDlg() override;

  /// Chooses `day`, or today (of the format context's clock) when `day` is not above 0.
  void SetInitialDay(TDayNumber day);
  /// The chosen day.
  TDayNumber Day() const;
  QCalendarWidget* Calendar() const;

private:
  std::unique_ptr<Ui::TZQCalendarDlg> FUi;
};

} // namespace laytime
