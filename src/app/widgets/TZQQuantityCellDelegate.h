// The quantity cells of the pro-rata grids.
#pragma once

#include "app/widgets/TZQNumberCellDelegate.h"

#include <functional>

namespace laytime {

/// Digits, one decimal separator and a leading sign; C opens the calculator with the number
/// decimals (SetDecimals); T appends 000 at the end of a whole number. With SetFullQuantity
/// (the cell of a partner's quantity at one port), F writes the partner's full cargo quantity.
class TZQQuantityCellDelegate : public TZQNumberCellDelegate {
  Q_OBJECT

public:
  using TQuantityOfCell = std::function<double(const QModelIndex&)>;

  explicit TZQQuantityCellDelegate(QObject* parent = nullptr);

  /// The quantity F writes into the cell; without it F is refused.
  void SetFullQuantity(TQuantityOfCell fullQuantity) { FFullQuantity = std::move(fullQuantity); }

protected:
  bool HandleKey(TZQCellEdit& editor, QKeyEvent& event, const QString& key) override;

private:
  TQuantityOfCell FFullQuantity;
};

} // namespace laytime
