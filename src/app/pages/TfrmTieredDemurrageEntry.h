// The dialog in which the user enters the demurrage tiers of a port.
#pragma once

#include "app/pages/TScaledGeometry.h"
#include "core/Enums.h"
#include "core/FormatContext.h"
#include "model/TTieredRates.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TfrmTieredDemurrageEntry;
}

namespace laytime {

class IFieldDialogs;
class IUserDialogs;
class TPortItem;
class TTieredRatesModel;

/// The position of the first tier that does not begin after the tier before it; −1 when the
/// tiers are in ascending order of their beginning. Tiers out of order would give tiers of no
/// length, and the minutes on demurrage would be priced at the wrong rates.
int FirstTierOutOfOrder(const TTieredRates& rates);

/// Edits a copy of the port's tiers; OK refuses tiers out of order with a message, otherwise
/// packs the tiers into the port and sets its "Use tiered demurrage" flag. Cancel changes
/// nothing.
class TfrmTieredDemurrageEntry : public QDialog {
  Q_OBJECT

public:
  /// A port without tiers, or with one empty tier, starts from one tier at its demurrage rate.
  TfrmTieredDemurrageEntry(TPortItem& port, const std::string& portName, TDemurrateRateUnit unit,
                           const TFormatContext& context, IUserDialogs& dialogs,
                           IFieldDialogs* fieldDialogs, QWidget* parent = nullptr);
  ~TfrmTieredDemurrageEntry() override;

  /// Font and grid geometry at the display scale.
  void ApplyScale(double scale);

  void accept() override;

  /// The tiers being edited (for tests).
  const TTieredRates& EditedRates() const { return FRates; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// Enter in a cell commits the cell; it does not close the dialog.
  void keyPressEvent(QKeyEvent* event) override;

private:
  void CurrentRowChanged(int row);

  std::unique_ptr<Ui::TfrmTieredDemurrageEntry> FUi;
  TPortItem& FPort;
  IUserDialogs& FDialogs;
  TTieredRates FRates;
  TTieredRatesModel* FModel = nullptr;
  TScaledGeometry FGeometry;
};

} // namespace laytime
