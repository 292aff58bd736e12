// The time cells of the grids: the until time of a statement-of-facts line and the time of an
// informative entry.
#pragma once

#include "app/widgets/TZQCellDelegate.h"

namespace laytime {

/// Digits; a sign only into an empty cell; a separator becomes the locale's time separator
/// while the text holds none and no sign. An EditRole value that is a number is a minute of
/// day.
class TZQTimeCellDelegate : public TZQCellDelegate {
  Q_OBJECT

public:
  explicit TZQTimeCellDelegate(QObject* parent = nullptr);

protected:
  QString EditText(const QVariant& value) const override;
  bool HandleKey(TZQCellEdit& editor, QKeyEvent& event, const QString& key) override;
};

} // namespace laytime
