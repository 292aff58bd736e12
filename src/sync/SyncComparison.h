// The comparison of the data folder's calculation files with the portal's records.
#pragma once

#include "sync/TFileSyncStatus.h"

#include <QList>

namespace laytime {

struct TSyncComparison {
  /// Local records: files the portal has no record of, and files newer than their record.
  QList<TFileSyncStatus> FilesToUpload;
  /// Portal records: those newer than their local file (in local order), then those of files
  /// that exist only on the portal (in portal order). Listed only; nothing fetches them.
  QList<TFileSyncStatus> FilesToDownload;
  /// The portal records that a local file was matched with, in local order.
  QList<TFileSyncStatus> MappedServerStatusList;
  /// The portal records left after the matched ones were taken out: files only on the portal.
  QList<TFileSyncStatus> ServerOnly;
  /// Local records whose portal record holds the same hash.
  QList<TFileSyncStatus> UpToDate;
};

/// Matches every local record with the first portal record of exactly the same file name
/// (letter case counts, so "A.ZQL" and "a.ZQL" are different files). The hash decides first:
/// an equal hash needs nothing, whatever the times. A different hash uploads the local file
/// when its last save is later than the portal's time, and otherwise lists the portal's record
/// for download: an unknown or equal time never overwrites the portal's record.
TSyncComparison CompareStatusLists(const QList<TFileSyncStatus>& local,
                                   const QList<TFileSyncStatus>& server);

} // namespace laytime
