// What the percentage and quantity cells share: their decimals and the calculator of the C key.
#pragma once

#include "app/widgets/TZQCellDelegate.h"

namespace laytime {

/// An EditRole value that is a double is written with the cell's decimals, ungrouped
/// (EmptyReal blank). C opens the calculator with those decimals on the cell text read as a
/// number, or else as a formula times the cell's factor, or else 0; a confirmed result that
/// differs from that start becomes the cell text, so that a formula confirmed unchanged keeps
/// its text.
class TZQNumberCellDelegate : public TZQCellDelegate {
  Q_OBJECT

public:
  TZQNumberCellDelegate(double formulaFactor, QObject* parent);

  int Decimals() const { return FDecimals; }
  void SetDecimals(int decimals) { FDecimals = decimals; }

protected:
  QString EditText(const QVariant& value) const override;
  void ShowCalculator(TZQCellEdit& editor);
  /// Writes a number into the cell with the cell's decimals.
  void WriteNumber(TZQCellEdit& editor, double value) const;

private:
  double FFormulaFactor;
  int FDecimals = 2;
};

} // namespace laytime
