// The "&C/P Details" page: the calculation mode, the demurrage clause and the voyage's
// descriptive terms.
#pragma once

#include "app/pages/PortModeButtons.h"
#include "app/pages/TScaledGeometry.h"
#include "app/shell/MainPage.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TCPDetailsPage;
}

namespace laytime {

class TPageFieldKeys;

class TCPDetailsPage : public QWidget, public IMainPage {
  Q_OBJECT

public:
  explicit TCPDetailsPage(IPageHost& host, QWidget* parent = nullptr);
  ~TCPDetailsPage() override;

  void ShowFromRecords() override;
  void StoreToRecords() override;
  void EnterPage() override {}
  void LeavePage() override {}
  /// The C/P Details page has no records.
  void RunRecordCommand(TRecordCommand) override {}
  TRecordButtons RecordButtons() const override { return {}; }
  bool FocusFinding(const TCalcFinding& finding) override;
  void ApplyScale(double scale) override;

  /// The mode the buttons stand for now.
  TPortMode ChosenPortMode() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillFromRecords();
  void StoreFields();
  void ShowModeButtons(const TPortModeButtons& buttons);
  TPortModeButtons ModeButtons() const;
  void ModeClicked();
  void TickAllWhenNoneTicked();
  void UpdateModeEnabling();
  bool TankerMethod() const;
  void StoreCurrencyList();

  std::unique_ptr<Ui::TCPDetailsPage> FUi;
  IPageHost& FHost;
  TPageFieldKeys* FKeys = nullptr;
  TScaledGeometry FGeometry;
};

} // namespace laytime
