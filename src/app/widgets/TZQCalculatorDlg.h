// The calculator that the C key opens on number fields and cells: a display that takes typed
// formulas, keys for digits and operators, and the formula evaluator behind both.
#pragma once

#include "app/widgets/TFieldFormat.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TZQCalculatorDlg;
}

namespace laytime {

/// Shows a start value with at least a number of decimals (and more where the value has them,
/// so nothing is rounded away unseen); = evaluates the display's formula, OK evaluates it and
/// confirms the result, Cancel confirms nothing. A formula that does not evaluate is refused
/// with a beep and the dialog stays open.
class TZQCalculatorDlg : public QDialog, public TFieldFormat {
  Q_OBJECT

public:
  explicit TZQCalculatorDlg(QWidget* parent = nullptr);
  ~TZQCalculatorDlg() override;

  int Decimals() const { return FDecimals; }
  /// The places always shown, 0..15; the display is rewritten.
  void SetDecimals(int decimals);
  /// The value shown when the dialog opens; EmptyReal shows 0.
  void SetInitialValue(double value);
  double Result() const { return FResult; }
  QString DisplayText() const;

  /// Replaces the display by the value of its formula; false (with a beep) when the formula
  /// does not evaluate.
  bool Evaluate();

  void accept() override;

signals:
  /// A formula that does not evaluate was refused.
  void keyRefused();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormatContextChanged() override;

private:
  void ShowValue(double value);
  void Type(const QString& text);
  void ContinueWithOperator(const QString& text);
  void Refuse();

  std::unique_ptr<Ui::TZQCalculatorDlg> FUi;
  int FDecimals = 0;
  double FValue = 0.0;
  double FResult = 0.0;
};

} // namespace laytime
