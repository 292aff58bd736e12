// Asks how a period of the statement of facts counts: one of eleven conditions in four groups.
#pragma once

#include "core/Enums.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace Ui {
class TSoFConditionSelDlg;
}

namespace laytime {

class TSoFConditionSelDlg : public QDialog {
  Q_OBJECT

public:
  explicit TSoFConditionSelDlg(QWidget* parent = nullptr);
  ~TSoFConditionSelDlg() override;

  /// Checks the button of `condition`; none for a condition the dialog does not offer.
  void SetCondition(TFactCode condition);
  /// The condition of the checked button; after OK the one chosen.
  TFactCode Condition() const;

private:
  void UpdateOk();

  std::unique_ptr<Ui::TSoFConditionSelDlg> FUi;
  std::vector<std::pair<QRadioButton*, TFactCode>> FButtons;
  QButtonGroup* FGroup = nullptr;
};

} // namespace laytime
