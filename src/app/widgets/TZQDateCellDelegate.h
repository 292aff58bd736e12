// The date cells of the grids: the until date of a statement-of-facts line and the date of an
// informative entry.
#pragma once

#include "app/widgets/TZQCellDelegate.h"
#include "core/ZQTypes.h"

#include <functional>

namespace laytime {

/// The dates of the line a date cell belongs to.
struct TCellDates {
  /// The cell's stored date: the base of a relative entry (+1, -2).
  TDayNumber Current = EmptyDay;
  /// The date of the D key, and the base of relative entries when Current is empty and of
  /// short entries (a day, a day and month). A statement-of-facts line gives its from date;
  /// an informative entry the previous entry's date, or today for the first entry.
  TDayNumber Default = EmptyDay;
  /// The calendar's day when the cell text is no date (today when not above 0).
  TDayNumber Fallback = EmptyDay;
};

/// Digits; a sign only into an empty cell; a separator becomes the date-format setting's
/// separator (not after a sign). D writes the default date, C opens the calendar on the date
/// the text gives (else the fallback) and writes the day chosen. Dates are written in their
/// editing form; an EditRole value that is a number is a day number.
class TZQDateCellDelegate : public TZQCellDelegate {
  Q_OBJECT

public:
  using TDatesOfCell = std::function<TCellDates(const QModelIndex&)>;

  explicit TZQDateCellDelegate(QObject* parent = nullptr);

  /// How the cell's line gives its dates; without it D is refused and the calendar starts
  /// from the text or today.
  void SetDates(TDatesOfCell dates) { FDates = std::move(dates); }

protected:
  QString EditText(const QVariant& value) const override;
  bool HandleKey(TZQCellEdit& editor, QKeyEvent& event, const QString& key) override;

private:
  TCellDates DatesOf(const TZQCellEdit& editor) const;
  void ShowCalendar(TZQCellEdit& editor);
  void WriteDate(TZQCellEdit& editor, TDayNumber day) const;

  TDatesOfCell FDates;
};

} // namespace laytime
