/*
 * Drives one synchronisation run. Run guards against re-entry, resets the state and always tells
 * the view the end. Synchronize lists the portal, reads the data folder, compares both and uploads
 * through the member TAPIServiceClient. The lists and reports stay until the next run or Release.
 */
#include "sync/TDataFolderSync.h"

#include "files/FileErrors.h"
#include "sync/LocalFileStatus.h"
#include "sync/PortalAddresses.h"
#include "sync/SyncComparison.h"
#include "sync/SyncToken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace laytime {

namespace {

const QString CalculationExtension = QStringLiteral(".ZQL");

void CheckDataFolder(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    throw EFileError("The data folder " + folder.toStdString() + " does not exist");
}

TSyncFileOutcome OutcomeOf(TSyncFileAction action) {
  switch (action) {
  case TSyncFileAction::Created:
    return TSyncFileOutcome::Created;
  case TSyncFileAction::Updated:
    return TSyncFileOutcome::Updated;
  case TSyncFileAction::SameContent:
    return TSyncFileOutcome::UpToDate;
  case TSyncFileAction::PortalNewer:
    return TSyncFileOutcome::PortalNewer;
  }
  return TSyncFileOutcome::UpToDate;
}

} // namespace

TDataFolderSync::TDataFolderSync(ISyncView& view) : FView(view) {}

void TDataFolderSync::Sync(const TProgramSettings& settings) {
  Run(settings, [&] {
    // Built inside Run's try block, so an unusable portal address in the settings also ends with
    // "Synchronization stopped".
    return TSyncTarget{PortalBaseAddress(settings), DecodeSyncToken(settings, FEncryption),
                       QString::fromStdString(settings.DataPath)};
  });
}

void TDataFolderSync::Sync(const TProgramSettings& settings, const TSyncTarget& target) {
  Run(settings, [&] { return target; });
}

void TDataFolderSync::Release() {
  FServerStatusList.clear();
  FLocalStatusList.clear();
  FFilesToUpload.clear();
  FFilesToDownload.clear();
  FMappedServerStatusList.clear();
  FReports.clear();
}

void TDataFolderSync::Run(const TProgramSettings& settings,
                          const std::function<TSyncTarget()>& target) {
  // Requests wait in local event loops, so a second Sync can arrive from a handled event. It
  // returns without touching the running state.
  if (FRunning)
    return;
  FRunning = true;
  FStopSync = false;
  FCompleted = false;
  Release();
  FView.ShowRunning(true);
  try {
    FView.ShowStatus(QStringLiteral("Preparing Synchronization"));
    // Lets the view paint the first status before the blocking work. Without an application object
    // there are no events to process.
    if (QCoreApplication::instance() != nullptr)
      QCoreApplication::processEvents();
    Synchronize(settings, target());
  } catch (...) {
    // The view is told that the run ended, and FRunning is cleared, before the error travels on.
    Finish();
    throw;
  }
  Finish();
}

void TDataFolderSync::Finish() {
  FRunning = false;
  if (!FCompleted)
    FView.ShowStatus(QStringLiteral("Synchronization stopped"));
  FView.ShowRunning(false);
}

void TDataFolderSync::Synchronize(const TProgramSettings& settings, const TSyncTarget& target) {
  CheckDataFolder(target.DataFolder);
  FAPIService.WithToken(target.Token).WithURI(target.Portal).WithTimeout(FTimeout);

  FView.ShowStatus(QStringLiteral("Getting server information"));
  FServerStatusList = FAPIService.GetStatusAll();

  FView.ShowStatus(QStringLiteral("Getting local information"));
  ReadLocalFiles(target.DataFolder, settings);

  FView.ShowStatus(QStringLiteral("Comparing local and server information"));
  TSyncComparison comparison = CompareStatusLists(FLocalStatusList, FServerStatusList);
  FFilesToUpload = std::move(comparison.FilesToUpload);
  FFilesToDownload = std::move(comparison.FilesToDownload);
  FMappedServerStatusList = std::move(comparison.MappedServerStatusList);
  FServerStatusList = std::move(comparison.ServerOnly);
  for (const TFileSyncStatus& file : comparison.UpToDate) {
    // Every up-to-date file had its portal record appended to the mapped list, so the search
    // always finds one and the dereference is valid.
    const auto record =
        std::find_if(FMappedServerStatusList.begin(), FMappedServerStatusList.end(),
                     [&](const auto& mapped) { return mapped.file_name == file.file_name; });
    Report({file.file_name, TSyncFileOutcome::UpToDate, record->id, {}});
  }
  for (const TFileSyncStatus& record : FFilesToDownload) {
    // Portal-only records are copies from ServerOnly, so whole-record equality tells them apart
    // from the newer ones.
    const bool portalOnly = FServerStatusList.contains(record);
    Report({record.file_name,
            portalOnly ? TSyncFileOutcome::PortalOnly : TSyncFileOutcome::PortalNewer,
            record.id,
            {}});
  }

  UploadFiles(target.DataFolder);
}

void TDataFolderSync::ReadLocalFiles(const QString& folder, const TProgramSettings& settings) {
  // Sorted by name, so files are read, reported and uploaded in name order.
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (!entry.fileName().endsWith(CalculationExtension, Qt::CaseInsensitive))
      continue;
    try {
      FLocalStatusList.append(LocalFileSyncStatus(entry.filePath(), settings));
    } catch (const ELaytimeError& error) {
      Report({entry.fileName(), TSyncFileOutcome::Failed, 0, error.what()});
    }
  }
}

void TDataFolderSync::UploadFiles(const QString& folder) {
  const auto count = static_cast<int>(FFilesToUpload.size());
  FView.ShowStatus(QStringLiteral("Found %1 files to upload. Starting synchronization").arg(count));
  // One step more than the files, so the last step marks the end. With 3 files the bar shows 0/4,
  // then 1/4, 2/4 and 3/4 before each upload, and 4/4 after them.
  FView.ShowProgress(0, count + 1);
  for (int i = 0; i < count; ++i) {
    if (FStopSync)
      return;
    FView.ShowProgress(i + 1, count + 1);
    const QString name = FFilesToUpload[i].file_name;
    try {
      // SyncFile lists the portal again and decides afresh, so its outcome can differ from the
      // comparison, for example UpToDate when the same content arrived meanwhile.
      const TSyncFileResult result = FAPIService.SyncFile(QDir(folder).filePath(name));
      Report({name, OutcomeOf(result.Action), result.RecordId, {}});
    } catch (const EFileError& error) {
      // The file went away or changed into something unreadable since it was compared.
      Report({name, TSyncFileOutcome::Failed, 0, error.what()});
    }
  }
  FView.ShowProgress(count + 1, count + 1);
  FView.ShowStatus(QStringLiteral("Synchronization complete"));
  // Set only here. A Stop or an error leaves it false, and Finish then shows "Synchronization
  // stopped".
  FCompleted = true;
}

void TDataFolderSync::Report(TSyncFileReport report) {
  FReports.push_back(report);
  FView.ShowFile(FReports.back());
}

} // namespace laytime
