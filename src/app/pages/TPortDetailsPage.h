// The "Port &Details" page: the port list and the terms, laytime window, SHEX terms,
// pre-advice and informative entries of the current port, with the group terms of the
// reversible modes edited in the same fields.
#pragma once

#include "app/pages/PortGroup.h"
#include "app/pages/TScaledGeometry.h"
#include "app/shell/MainPage.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class TPortDetailsPage;
}

class QAbstractButton;
class QAction;

namespace laytime {

class TPageFieldKeys;
class TPortInfoModel;
class TPortItem;
class TZQRealEdit;

class TPortDetailsPage : public QWidget, public IMainPage {
  Q_OBJECT

public:
  explicit TPortDetailsPage(IPageHost& host, QWidget* parent = nullptr);
  ~TPortDetailsPage() override;

  /// The current port and the port list.
  void ShowFromRecords() override;
  /// Stores the current port; a port whose laytime start changed moves to its place in the
  /// order of laytime starts, and stays current.
  void StoreToRecords() override;
  /// Shows the current port, carrying rates forward where the template asks for it.
  void EnterPage() override;
  void LeavePage() override {}
  void RunRecordCommand(TRecordCommand command) override;
  TRecordButtons RecordButtons() const override;
  bool FocusFinding(const TCalcFinding& finding) override;
  void ApplyScale(double scale) override;

  /// Rebuilds the port list (names, mode tags) and selects the current port.
  void RebuildPortList();

  /// The record commands the port list's pop-up menu offers (the window's actions).
  void SetPortListActions(const QList<QAction*>& actions);
  /// Shows and hides the SHEX frame, the despatch fields and the minimum time allowance by the
  /// settings and the voyage record.
  void UpdateVisibility();

  /// The "..." button: the tiered demurrage dialog of the current port.
  void EditTieredRates();
  /// The notes button: the notes dialog of the current port.
  void EditPortNotes();

signals:
  /// The tiered rates or the use of tiers changed (the window updates its visibility).
  void tieredRatesChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class TCarryForward { No, Yes };

  /// Rates shown in a field: the value as displayed and the stored daily rate behind it, so
  /// that a rate nobody typed over is stored back exactly (a per-hour display is truncated).
  struct TShownRate {
    double Display = EmptyReal;
    double Stored = EmptyReal;
  };

  void ShowPort(TCarryForward carry = TCarryForward::No);
  void FillPort(TCarryForward carry);
  void StorePort();
  void StoreFields(TPortItem& port);
  void ShowRates(const TRateTerms& rates);
  double StoredRate(TZQRealEdit& field, const TShownRate& shown) const;
  TRateTerms CarriedForward(const TRateTerms& shown, const TPortItem& port, int index) const;
  void ShowInfoEntries(TPortItem& port);
  void StoreInfoEntries(TPortItem& port, bool loading);
  void CommitInfoEditor();

  void SetPortModeCaptions(const std::string& caption);
  void SetCalcPortDependencies(bool calcCQD);
  void UpdateRateLabels();
  void RelabelLoadUnits();
  void UpdateNotesButton();

  void PortClicked(int row);
  void OperationClicked();
  void CalculatePortClicked();
  void ShexPresetChosen(int index);
  void ShexFieldLeft();
  void ClearShexCombo(QObject* combo);
  void CopyCargoFromPrevious();
  void FillDespatchFrom(int key);
  void GoToPort(int port);
  void DeletePort();
  void InsertPort();
  void AppendPort();
  void InfoCommand(int command);

  bool CQDChosen() const;
  bool TankerMethod() const;
  bool PerHour() const;
  void ShowError(const std::exception& error);

  std::unique_ptr<Ui::TPortDetailsPage> FUi;
  IPageHost& FHost;
  TPageFieldKeys* FKeys = nullptr;
  TPortInfoModel* FInfoModel = nullptr;
  TScaledGeometry FGeometry;
  std::array<TShownRate, 3> FShownRates{};
  /// The port the fields show; −1 before the first showing.
  int FShownPort = -1;
  bool FRefreshing = false;
};

} // namespace laytime
