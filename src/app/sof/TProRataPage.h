// The Pro Rata Split page: the partners among whom demurrage is split with their voyage
// quantities, or, split per port, their quantities and hours at one chosen port, with totals.
#pragma once

#include "app/shell/MainPage.h"
#include "app/sof/TProRataPartnerModel.h"
#include "app/sof/TProRataPortModel.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TProRataPage;
}

namespace laytime {

class TRecordGridView;
class TZQQuantityCellDelegate;

class TProRataPage : public QWidget, public IMainPage {
  Q_OBJECT

public:
  explicit TProRataPage(IPageHost& host, QWidget* parent = nullptr);
  ~TProRataPage() override;

  void ShowFromRecords() override;
  void StoreToRecords() override;
  void EnterPage() override;
  void LeavePage() override;
  void RunRecordCommand(TRecordCommand command) override;
  TRecordButtons RecordButtons() const override;
  bool FocusFinding(const TCalcFinding& finding) override;
  void ApplyScale(double scale) override;

  TRecordGridView& PartnerGrid() const;
  TRecordGridView& PortGrid() const;
  TProRataPartnerModel& PartnerModel() { return FPartners; }
  TProRataPortModel& PortModel() { return FPortShares; }
  /// The port the situation combo shows; −1 for "All ports".
  int SituationPort() const;
  /// Chooses the situation: −1 for "All ports", else a port (0-based).
  void SetSituationPort(int port);
  /// Fires once, shortly after the visible grid changed, to rescale that grid.
  QTimer& GridScalingTimer() { return FScalingTimer; }

private:
  void ShowRefusal(const QString& reason);
  void SetUpGrid(TRecordGridView& grid, QAbstractItemModel& model, int firstColumn, int lastColumn);
  void ShowPage();
  void FillSituations();
  void ShowTotals();
  void ArrangeByMethod();
  void SplitPerPortClicked(bool checked);
  void SituationChanged();
  void ScaleVisibleGrid();
  void ScalePartnerGrid();
  void ScalePortGrid();
  void PartnerQuantityStored(int row);
  void PortQuantityStored(int row);
  bool BeforePartnerEdit(const QModelIndex& index);
  int LeavePartnerRow(int row, int target);
  bool AppendPartnerAfter(int row);
  void EnsureOnePartner();
  void RemoveEmptyPartners();
  void RestorePartnerPosition();
  void StorePartnerPosition();
  TRecordGridView& ShownGrid() const;
  bool IsEmptyPartner(int row) const;
  int ActiveRow() const;
  void GoTo(TRecordGridView& grid, int row, int column);
  void RefreshPortShares();
  int Scaled(int base) const;

  std::unique_ptr<Ui::TProRataPage> ui;
  IPageHost& FHost;
  TProRataPartnerModel FPartners;
  TProRataPortModel FPortShares;
  TZQQuantityCellDelegate* FQuantityDelegate;
  TZQQuantityCellDelegate* FPortQuantityDelegate;
  QTimer FScalingTimer;
  double FScale = 1.0;
  bool FPartnerGridScaled = false;
  bool FPortGridScaled = false;
};

} // namespace laytime
