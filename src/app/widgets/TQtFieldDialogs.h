// The field dialogs of this library, shown modally.
#pragma once

#include "app/widgets/IFieldDialogs.h"

namespace laytime {

class TQtFieldDialogs final : public IFieldDialogs {
public:
  std::optional<double> Calculate(QWidget* parent, double initial, int decimals,
                                  const TFormatContext& context) override;
  std::optional<TDayNumber> PickDay(QWidget* parent, TDayNumber initial,
                                    const TFormatContext& context) override;
  std::optional<QStringList> EditList(QWidget* parent, const QStringList& lines,
                                      TZQCharCase charCase) override;
};

/// The dialogs an editor was given, or the Qt dialogs (`fallback`) when it was given none.
inline IFieldDialogs& DialogsOr(IFieldDialogs* dialogs, TQtFieldDialogs& fallback) {
  return dialogs != nullptr ? *dialogs : fallback;
}

} // namespace laytime
