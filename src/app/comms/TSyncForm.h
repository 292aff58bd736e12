// The synchronisation dialog: the full synchronisation of the data folder with the analytics
// portal, shown while it runs.
#pragma once

#include "sync/ISyncView.h"
#include "sync/TDataFolderSync.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace Ui {
class TSyncForm;
}

namespace laytime {

class IUserDialogs;
struct TProgramSettings;

/// "Synchronisation": a status line, a progress bar, the files as their outcome becomes known,
/// and Cancel and Close at the same place. The requests wait in local event loops, so the
/// window repaints and Cancel is seen between files; the dialog blocks the main window while
/// it is shown, so that no other command runs during a run. The open calculation is not
/// touched: the files are read from the data folder.
class TSyncForm : public QDialog, public ISyncView {
  Q_OBJECT

public:
  explicit TSyncForm(IUserDialogs& dialogs, QWidget* parent = nullptr);
  ~TSyncForm() override;

  /// Shows the dialog and runs the full synchronisation of the settings' data folder. A refused
  /// token or request is shown as an error and hides the dialog; any other failure is shown as
  /// an error and leaves the dialog with Close. A call during a run does nothing.
  void Synchronize(const TProgramSettings& settings);

  /// The synchronisation of the last run (its lists, reports and whether it completed).
  const TDataFolderSync& Sync() const { return FSync; }

  QLabel* StatusLine() const;
  QProgressBar* ProgressBar() const;
  QListWidget* Files() const;
  QPushButton* CancelButton() const;
  QPushButton* CloseButton() const;

  // What a run shows; public so that a run can be shown without a portal (screenshots).
  void ShowStatus(const QString& text) override;
  void ShowProgress(int position, int maximum) override;
  void ShowRunning(bool running) override;
  void ShowFile(const TSyncFileReport& report) override;

protected:
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

private:
  std::unique_ptr<Ui::TSyncForm> FUi;
  IUserDialogs& FDialogs;
  TDataFolderSync FSync;
};

} // namespace laytime
