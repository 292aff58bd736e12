// The small dialogs that field editors and grid cells open on a key: the calculator, the
// calendar and the list editor. The app shows the Qt dialogs; tests answer them by script.
#pragma once

#include "core/FormatContext.h"
#include "core/ZQTypes.h"

#include <QStringList>

#include <optional>

class QWidget;

namespace laytime {

/// How letters typed into a list are written.
enum class TZQCharCase { Normal, UpperCase, LowerCase };

class IFieldDialogs {
public:
  virtual ~IFieldDialogs() = default;

  /// The calculator, showing `initial` with `decimals` places; the confirmed result, or
  /// nothing when the user cancelled.
  virtual std::optional<double> Calculate(QWidget* parent, double initial, int decimals,
                                          const TFormatContext& context) = 0;

  /// The calendar, showing `initial` (today when it is not above 0); the confirmed day, or
  /// nothing when the user cancelled.
  virtual std::optional<TDayNumber> PickDay(QWidget* parent, TDayNumber initial,
                                            const TFormatContext& context) = 0;

  /// The list editor with one line per item; the confirmed lines, or nothing when cancelled.
  virtual std::optional<QStringList> EditList(QWidget* parent, const QStringList& lines,
                                              TZQCharCase charCase) = 0;
};

} // namespace laytime
