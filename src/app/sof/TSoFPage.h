// The Statement of Facts page: the grid of the current port's statement of facts, the port's
// laytime window and live figures above it, and the port's time line below it.
#pragma once

#include "app/shell/MainPage.h"
#include "app/sof/SoFFigures.h"
#include "app/sof/TSoFTableModel.h"
#include "core/Enums.h"

#include <QStandardItemModel>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QHeaderView;

namespace Ui {
class TSoFPage;
}

namespace laytime {

class TRecordGridView;
class TZQConditionCellDelegate;
class TZQDateCellDelegate;
class TZQPercentCellDelegate;
class TZQTimeCellDelegate;
class TSoFRemarkCellDelegate;

class TSoFPage : public QWidget, public IMainPage {
  Q_OBJECT

public:
  /// The condition selection dialog opened on `current`: the condition chosen (1 to 11), or
  /// nothing when cancelled.
  using TSelectCondition =
      std::function<std::optional<TFactCode>(QWidget* parent, TFactCode current)>;

  explicit TSoFPage(IPageHost& host, QWidget* parent = nullptr);
  ~TSoFPage() override;

  /// The dialog of Shift+F1 and Ctrl+F1 in the condition cell of an ordinary port; without it
  /// those keys do nothing.
  void SetConditionSelector(TSelectCondition select);

  void ShowFromRecords() override;
  void StoreToRecords() override;
  void EnterPage() override;
  void LeavePage() override;
  void RunRecordCommand(TRecordCommand command) override;
  TRecordButtons RecordButtons() const override;
  bool FocusFinding(const TCalcFinding& finding) override;
  void ApplyScale(double scale) override;

  TRecordGridView& Grid() const;
  TSoFTableModel& Model() { return FModel; }
  QHeaderView& SectionHeader() const { return *FHeader; }
  /// The figures shown since the last stored cell.
  const TSoFFigures& Figures() const { return FFigures; }

private:
  void SetUpGrid();
  void ShowPort();
  void RestoreViewState();
  void StoreViewState();
  void ShowHeaderLabels();
  void UpdateFigures();
  void ShowFinding(int storedRow);
  void CellStored(int row, int column);
  bool BeforeEdit(const QModelIndex& index);
  int LeaveRow(int row, int target);
  bool AppendAfter(int row);
  bool IsEmptyLine(int row) const;
  int ActiveRow() const;
  int ActiveColumn() const;
  void GoTo(int row, int column);
  void DeleteLine();
  void InsertLine();
  void AppendLine();

  std::unique_ptr<Ui::TSoFPage> ui;
  IPageHost& FHost;
  TSoFTableModel FModel;
  QStandardItemModel FHeaderModel;
  QHeaderView* FHeader;
  TZQDateCellDelegate* FDateDelegate;
  TZQTimeCellDelegate* FTimeDelegate;
  TZQConditionCellDelegate* FConditionDelegate;
  TZQPercentCellDelegate* FPercentDelegate;
  TSoFRemarkCellDelegate* FRemarkDelegate;
  TSelectCondition FSelectCondition;
  TSoFFigures FFigures;
  bool FActive = false;
};

} // namespace laytime
