/*
 * Shows a full synchronisation run. Synchronize clears the list, shows the dialog and hands
 * control to the TDataFolderSync member. That member reports back through the ISyncView methods
 * for status, progress, running state and each file's outcome. During a run, Cancel, window close
 * and reject only ask the sync to stop; after a run they hide the dialog, and hiding releases the
 * sync's state.
 */
#include "app/comms/TSyncForm.h"

#include "ui_TSyncForm.h"

#include "app/session/UserDialogs.h"
#include "core/Settings.h"
#include "sync/SyncErrors.h"

#include <QCloseEvent>
#include <QLayout>

#include <exception>

namespace laytime {
namespace {

// The last return covers a value outside the enumeration.
QString OutcomeText(const TSyncFileReport& report) {
  switch (report.Outcome) {
  case TSyncFileOutcome::Created:
    return QStringLiteral("uploaded as a new record");
  case TSyncFileOutcome::Updated:
    return QStringLiteral("uploaded");
  case TSyncFileOutcome::UpToDate:
    return QStringLiteral("up to date");
  case TSyncFileOutcome::PortalNewer:
    return QStringLiteral("newer on the portal, not downloaded");
  case TSyncFileOutcome::PortalOnly:
    return QStringLiteral("only on the portal, not downloaded");
  case TSyncFileOutcome::Failed:
    return QStringLiteral("not read: ") + QString::fromStdString(report.Message);
  }
  return {};
}

} // namespace

TSyncForm::TSyncForm(IUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TSyncForm>()), FDialogs(dialogs), FSync(*this) {
  FUi->setupUi(this);
  setWindowModality(Qt::WindowModal);
  // Cancel only requests a stop; the run ends when the sync reaches it.
  connect(FUi->btnCancel, &QPushButton::clicked, this, [this] { FSync.Stop(); });
  connect(FUi->btnClose, &QPushButton::clicked, this, &QDialog::hide);
  ShowRunning(false);
}

TSyncForm::~TSyncForm() = default;

QLabel* TSyncForm::StatusLine() const {
  return FUi->lblStatus;
}
QProgressBar* TSyncForm::ProgressBar() const {
  return FUi->ProgressBar1;
}
QListWidget* TSyncForm::Files() const {
  return FUi->lstFiles;
}
QPushButton* TSyncForm::CancelButton() const {
  return FUi->btnCancel;
}
QPushButton* TSyncForm::CloseButton() const {
  return FUi->btnClose;
}

void TSyncForm::Synchronize(const TProgramSettings& settings) {
  // A run waits in local event loops, so a second call can arrive during one; it returns at once.
  if (FSync.Running())
    return;
  FUi->lstFiles->clear();
  // A range of 0..1 at value 0 shows an empty bar until the run reports its first progress.
  FUi->ProgressBar1->setRange(0, 1);
  FUi->ProgressBar1->setValue(0);
  ShowRunning(true);
  show();
  raise();
  activateWindow();
  try {
    FSync.Sync(settings);
  } catch (const ESyncServiceError& error) {
    // value_or falls back to the exception's own text when SyncFailureMessage has none for it.
    FDialogs.ShowError(SyncFailureMessage(error).value_or(error.what()));
    // The run is over here, so hiding also releases the sync through hideEvent.
    hide();
  } catch (const std::exception& error) {
    FDialogs.ShowError(error.what());
  }
  // A failure before the run began (no token, no folder) left the buttons as they were.
  ShowRunning(false);
}

void TSyncForm::ShowStatus(const QString& text) {
  FUi->lblStatus->setText(text);
}

void TSyncForm::ShowProgress(int position, int maximum) {
  // The range is set before the value; with the old range 0..1, setting 5 first would be rejected
  // as out of range.
  FUi->ProgressBar1->setRange(0, maximum);
  FUi->ProgressBar1->setValue(position);
}

void TSyncForm::ShowRunning(bool running) {
  FUi->btnCancel->setVisible(running);
  FUi->btnClose->setVisible(!running);
  // At once, so that the button shown takes the other's place before the run goes on.
  layout()->activate();
  QPushButton* shown = running ? FUi->btnCancel : FUi->btnClose;
  // Making the visible button the default lets Enter trigger it.
  shown->setDefault(true);
  // Before the dialog is shown, as in the constructor, only the default button is set.
  if (isVisible())
    shown->setFocus();
}

void TSyncForm::ShowFile(const TSyncFileReport& report) {
  FUi->lstFiles->addItem(report.FileName + QStringLiteral(": ") + OutcomeText(report));
  // Keeps the newest outcome in view.
  FUi->lstFiles->scrollToBottom();
}

void TSyncForm::hideEvent(QHideEvent* event) {
  // A hide during a run leaves the sync's state to the run; after a run it is released.
  if (!FSync.Running())
    FSync.Release();
  QDialog::hideEvent(event);
}

void TSyncForm::closeEvent(QCloseEvent* event) {
  // Closing the window during a run cancels it; the dialog stays until the run has ended.
  if (FSync.Running()) {
    FSync.Stop();
    // Ignoring the event keeps the window open until the run has stopped.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TSyncForm::reject() {
  if (FSync.Running()) {
    FSync.Stop();
    return;
  }
  // The dialog is hidden without QDialog::reject, so the result code stays as it was.
  hide();
}

} // namespace laytime
