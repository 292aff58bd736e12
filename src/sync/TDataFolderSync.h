// The full synchronisation of the data folder with the analytics portal: the logic of the
// synchronisation dialog, which the window only shows, and of `laytime-cli sync`.
#pragma once

#include "app/logic/TEncryption.h"
#include "core/Settings.h"
#include "sync/ISyncView.h"
#include "sync/TAPIServiceClient.h"
#include "sync/TFileSyncStatus.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace laytime {

/// The portal, token and folder of one run.
struct TSyncTarget {
  QUrl Portal;       ///< a base address from PortalBaseAddress
  std::string Token; ///< decoded; never shown
  QString DataFolder;
};

/// One run compares every calculation file (".ZQL", letter case ignored) of the data folder with
/// the portal's records and uploads the files the comparison asks for, one after another; files
/// the portal holds newer, or only the portal holds, are listed for download and not fetched.
///
/// The view is told each step: "Preparing Synchronization", "Getting server information",
/// "Getting local information", "Comparing local and server information", "Found %d files to
/// upload. Starting synchronization", then a progress position per file, and at the end
/// "Synchronization complete" or, when the run ended early in any way, "Synchronization
/// stopped". Stop() (the Cancel button) is seen between files: the upload under way finishes
/// and no further one starts. Requests wait in local event loops, so the window's events keep
/// flowing during a run; the window must keep its other commands from starting meanwhile.
///
/// A local file that cannot be read is reported as failed and left out; the run goes on. A
/// refusal or failure of the portal ends the run by throwing the error (after the view was
/// told), leaving the uploads made so far on the portal.
class TDataFolderSync {
public:
  explicit TDataFolderSync(ISyncView& view);

  /// The synchronize command: the portal of the settings, the token "SyncToken" decoded with
  /// "SecurityString", the data folder "DataPath". Throws EAPIAuthenticationFailed when no
  /// usable token results, EFileError when the data folder does not exist, and the portal's
  /// errors (ESyncServiceError and its kinds).
  void Sync(const TProgramSettings& settings);
  /// The same with the portal, token and folder given; `settings` serve reading the files.
  void Sync(const TProgramSettings& settings, const TSyncTarget& target);

  /// Cancel: the run stops before its next file.
  void Stop() { FStopSync = true; }
  /// Whether a run is under way. A Sync called meanwhile (from an event handled while a request
  /// waits) does nothing.
  bool Running() const { return FRunning; }
  /// How long the portal may stay silent in one request (DefaultSyncTimeout unless set).
  void SetRequestTimeout(std::chrono::milliseconds timeout) { FTimeout = timeout; }

  /// Whether the last run went through to "Synchronization complete".
  bool Completed() const { return FCompleted; }
  /// What became of each file in the last run, in the order the view was told.
  const std::vector<TSyncFileReport>& Reports() const { return FReports; }

  /// The lists of the last run. After the comparison the server list holds the records of
  /// files that exist only on the portal.
  const QList<TFileSyncStatus>& ServerStatusList() const { return FServerStatusList; }
  const QList<TFileSyncStatus>& LocalStatusList() const { return FLocalStatusList; }
  const QList<TFileSyncStatus>& FilesToUpload() const { return FFilesToUpload; }
  const QList<TFileSyncStatus>& FilesToDownload() const { return FFilesToDownload; }
  const QList<TFileSyncStatus>& MappedServerStatusList() const { return FMappedServerStatusList; }

  /// When the dialog hides: the lists and reports of the last run are released.
  void Release();

private:
  void Run(const TProgramSettings& settings, const std::function<TSyncTarget()>& target);
  void Synchronize(const TProgramSettings& settings, const TSyncTarget& target);
  /// Tells the view that the run ended: "Synchronization stopped" unless it completed.
  void Finish();
  void ReadLocalFiles(const QString& folder, const TProgramSettings& settings);
  void UploadFiles(const QString& folder);
  void Report(TSyncFileReport report);

  ISyncView& FView;
  bool FStopSync = false;
  bool FRunning = false;
  bool FCompleted = false;
  std::chrono::milliseconds FTimeout = DefaultSyncTimeout;
  TAPIServiceClient FAPIService;
  TEncryption FEncryption;
  QList<TFileSyncStatus> FServerStatusList;
  QList<TFileSyncStatus> FLocalStatusList;
  QList<TFileSyncStatus> FFilesToUpload;
  QList<TFileSyncStatus> FFilesToDownload;
  QList<TFileSyncStatus> FMappedServerStatusList;
  std::vector<TSyncFileReport> FReports;
};

} // namespace laytime
