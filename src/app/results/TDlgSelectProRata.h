// The choice of the pro-rata share a report shows: every partner ("All") or one partner of the
// list ("Selected").
#pragma once

#include "app/results/IResultDialogs.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TDlgSelectProRata;
}

namespace laytime {

/// Caption "Select Pro Rata Share:". The list is enabled only while "Selected" is checked; OK is
/// enabled when a partner is selected or "All" is checked. OK, or a double click on a partner,
/// sets AllSelected and SelectedProRata (the list index); Cancel sets SelectedProRata to −1.
class TDlgSelectProRata : public QDialog {
  Q_OBJECT

public:
  explicit TDlgSelectProRata(QWidget* parent = nullptr);
  ~TDlgSelectProRata() override;

  /// Fills the list with the partner names, selects the first and checks "Selected"; "All" is
  /// enabled only when `offer` offers it.
  void SetPartners(const std::vector<std::string>& partners, TShareOffer offer);

  bool AllSelected = false;
  int SelectedProRata = -1;

  void accept() override;
  void reject() override;

private:
  void UpdateControls();

  std::unique_ptr<Ui::TDlgSelectProRata> FUi;
};

} // namespace laytime
