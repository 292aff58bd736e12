// The label that shows the weekday of a date field.
#pragma once

#include "core/ZQTypes.h"

#include <QLabel>

namespace laytime {

/// A sunken panel showing the English weekday of a day number: "Sat", or "Saturday" with
/// LongDayName; blank for EmptyDay and for days before day 0.
class TZQDayStatic : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool LongDayName READ LongDayName WRITE SetLongDayName)

public:
  explicit TZQDayStatic(QWidget* parent = nullptr);

  TDayNumber Value() const { return FDateVal; }
  void SetValue(TDayNumber day);
  bool LongDayName() const { return FLongDayName; }
  void SetLongDayName(bool longName);

private:
  TDayNumber FDateVal = EmptyDay;
  bool FLongDayName = false;
};

} // namespace laytime
