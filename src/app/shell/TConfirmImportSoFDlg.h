// The confirmation of a statement-of-facts import: what the file holds, who sent it, and where
// its port goes.
#pragma once

#include "files/TransferDialogs.h"

#include <QDialog>

#include <memory>
#include <vector>

class QRadioButton;

namespace Ui {
class TConfirmImportSoFDlg;
}

namespace laytime {

class TConfirmImportSoFDlg : public QDialog {
  Q_OBJECT

public:
  /// Shows the texts of `confirmation` and one radio button per choice, the preselected one
  /// checked.
  explicit TConfirmImportSoFDlg(const TSoFImportConfirmation& confirmation,
                                QWidget* parent = nullptr);
  ~TConfirmImportSoFDlg() override;

  /// The checked choice.
  TSoFImportChoice Choice() const;

private:
  std::unique_ptr<Ui::TConfirmImportSoFDlg> FUi;
  std::vector<std::pair<QRadioButton*, TSoFImportChoice>> FChoices;
};

} // namespace laytime
