// The percentage cell of the statement of facts.
#pragma once

#include "app/widgets/TZQNumberCellDelegate.h"

namespace laytime {

/// The percentage cell of the statement of facts: digits, + - * / and one decimal separator,
/// so that a fraction such as 3/4 can be typed; C opens the calculator with the percentage
/// decimals (SetDecimals). The model reads the text with ReadPercentageText.
class TZQPercentCellDelegate : public TZQNumberCellDelegate {
  Q_OBJECT

public:
  explicit TZQPercentCellDelegate(QObject* parent = nullptr);

protected:
  bool HandleKey(TZQCellEdit& editor, QKeyEvent& event, const QString& key) override;
};

} // namespace laytime
