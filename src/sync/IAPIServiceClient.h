// The client of the analytics portal that the synchronisation and the upload after saving use.
#pragma once

#include "sync/TFileSyncStatus.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <string>

namespace laytime {

/// What uploading one file did.
enum class TSyncFileAction {
  /// The portal had no record of that name: a new one was made.
  Created,
  /// The file replaced the content of the portal's record of that name.
  Updated,
  /// The portal's record holds the same bytes; nothing was sent.
  SameContent,
  /// The portal's record is newer than the file; nothing was sent.
  PortalNewer,
};

struct TSyncFileResult {
  TSyncFileAction Action = TSyncFileAction::SameContent;
  /// The portal's record of the file; 0 when the portal did not say.
  std::int32_t RecordId = 0;
};

class IAPIServiceClient {
public:
  virtual ~IAPIServiceClient() = default;

  /// Store the value and return the same client, so that calls chain.
  virtual IAPIServiceClient& WithToken(std::string token) = 0;
  virtual IAPIServiceClient& WithURI(QUrl uri) = 0;
  /// True when a token is set that can be sent. The portal is not asked.
  virtual bool IsValidLogin() const = 0;
  virtual void RemoveToken() = 0;

  /// Every record of the portal. Throws EAPIAuthenticationFailed without a usable token, and
  /// the errors of IRestSyncService.
  virtual QList<TFileSyncStatus> GetStatusAll() = 0;

  /// Uploads the file at `filepath` unless the portal holds it already: the portal's first
  /// record whose file_name equals the file's name exactly (letter case counts) is compared,
  /// and nothing is sent when it holds the same hash or is newer than the file's last write;
  /// otherwise the file goes to that record, or to a new record when there is none. Throws
  /// EAPIAuthenticationFailed without a usable token, the file layer's errors when the file
  /// cannot be read, and the errors of IRestSyncService.
  virtual TSyncFileResult SyncFile(const QString& filepath) = 0;
};

} // namespace laytime
