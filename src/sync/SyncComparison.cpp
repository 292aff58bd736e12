/*
 * Sorts local and portal records into the upload, download, matched, portal-only and up-to-date
 * lists. One pass goes over the local list, then a second pass over the portal list collects the
 * records never matched.
 */
#include "sync/SyncComparison.h"

#include <algorithm>
#include <vector>

namespace laytime {

namespace {

// An unknown local time never wins, so that file's portal record is listed for download. A known
// local time beats an unknown portal time.
bool LocalIsNewer(const TFileSyncStatus& local, const TFileSyncStatus& portal) {
  if (!local.updated_at.isValid())
    return false;
  return !portal.updated_at.isValid() || local.updated_at > portal.updated_at;
}

} // namespace

TSyncComparison CompareStatusLists(const QList<TFileSyncStatus>& local,
                                   const QList<TFileSyncStatus>& server) {
  TSyncComparison result;
  // Marks matched portal records by index. A later portal record with an already-taken name is
  // never matched and lands in ServerOnly.
  std::vector<bool> mapped(static_cast<std::size_t>(server.size()), false);
  QList<TFileSyncStatus> portalNewer;
  for (const TFileSyncStatus& file : local) {
    const auto match = std::find_if(server.begin(), server.end(), [&](const auto& record) {
      return record.file_name == file.file_name;
    });
    if (match == server.end()) {
      result.FilesToUpload.append(file);
      continue;
    }
    mapped[static_cast<std::size_t>(match - server.begin())] = true;
    result.MappedServerStatusList.append(*match);
    if (match->file_hash == file.file_hash)
      result.UpToDate.append(file);
    else if (LocalIsNewer(file, *match))
      result.FilesToUpload.append(file);
    else
      portalNewer.append(*match);
  }
  for (qsizetype i = 0; i < server.size(); ++i)
    if (!mapped[static_cast<std::size_t>(i)])
      result.ServerOnly.append(server[i]);
  result.FilesToDownload = portalNewer + result.ServerOnly;
  return result;
}

} // namespace laytime
