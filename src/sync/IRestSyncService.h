// The four REST calls of the analytics portal, relative to its base address.
#pragma once

#include "sync/TFileSyncStatus.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace laytime {

/// Every call sends the header Accept "application/json" and the bearer token, and throws
/// ESyncServiceAuthenticationError on status 401, ESyncServiceError with the status text on any
/// other status outside 200..299, and ESyncConnectionError when the portal cannot be reached,
/// drops the connection or does not answer in time.
class IRestSyncService {
public:
  virtual ~IRestSyncService() = default;

  /// GET "v1/zqls": every record the portal holds.
  virtual QList<TFileSyncStatus> List() = 0;
  /// GET "v1/zqls/{id}": the record, or none when the portal holds no record of that number.
  virtual std::optional<TFileSyncStatus> Get(std::int32_t id) = 0;
  /// POST "v1/zqls": a new record of the file; the record the portal answers with, if any.
  virtual std::optional<TFileSyncStatus> Upload(const QByteArray& base64,
                                                const QString& file_name) = 0;
  /// POST "v1/zqls/{id}": the file replaces the record's; the record answered, if any.
  virtual std::optional<TFileSyncStatus> Edit(std::int32_t id, const QByteArray& base64,
                                              const QString& file_name) = 0;
};

} // namespace laytime
