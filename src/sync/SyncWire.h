// The JSON of the portal's REST resources: every answer wraps its payload in a member "value"
// (a record object, or an array of them for the list), and create and update send the file's
// bytes in base64 with its name.
#pragma once

#include "sync/TFileSyncStatus.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace laytime {

/// A record object: "id" (a whole number), "file_name", "file_hash", "created_by",
/// "updated_at" (ISO 8601, with or without milliseconds and zone; a missing zone is local time)
/// and "base64". A member that is missing or of another type keeps the empty value (id 0, an
/// invalid time); the hash is taken in lower case.
TFileSyncStatus FileSyncStatusFromJson(const QJsonObject& object);

/// The records of a list answer's "value" array ("value": null is no record). An answer that
/// is not such an object is an ESyncServiceError: taking it for an empty list would upload
/// every local file again as a new record.
QList<TFileSyncStatus> RecordListFromAnswer(const QByteArray& body);

/// The record of a single-record answer's "value", or none when the answer holds none.
std::optional<TFileSyncStatus> RecordFromAnswer(const QByteArray& body);

/// The body of create and update: an object with exactly "base64" and "file_name".
QByteArray UploadBody(const QByteArray& base64, const QString& fileName);

/// The file's bytes in standard base64 without line breaks.
QByteArray FileBase64(const QByteArray& bytes);

/// SHA-1 of `bytes` as 40 lower-case hexadecimal digits.
QString FileHash(const QByteArray& bytes);

} // namespace laytime
