/*
 * Reads the portal's JSON answers into TFileSyncStatus records and writes the upload body. A list
 * answer that cannot be read throws, while a single-record answer that cannot be read gives no
 * record. The file's base64 and SHA-1 hash are also made here, so the upload and the comparison
 * use one form.
 */
#include "sync/SyncWire.h"

#include "sync/SyncErrors.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace laytime {

namespace {

const char* const UnreadableAnswer = "The portal's answer could not be read";

// JSON numbers arrive as doubles: 42 gives 42, while 1.5, or 3e9 (outside the int32 range), gives
// 0, the id of a local file.
std::int32_t RecordId(const QJsonValue& value) {
  if (!value.isDouble())
    return 0;
  const double number = value.toDouble();
  const bool whole = std::floor(number) == number;
  const bool inRange = number >= std::numeric_limits<std::int32_t>::min() &&
                       number <= std::numeric_limits<std::int32_t>::max();
  return whole && inRange ? static_cast<std::int32_t>(number) : 0;
}

std::optional<QJsonObject> AnswerObject(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  // A top-level array counts as unreadable, just like a parse error.
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return std::nullopt;
  return document.object();
}

} // namespace

TFileSyncStatus FileSyncStatusFromJson(const QJsonObject& object) {
  TFileSyncStatus record;
  record.id = RecordId(object.value(QStringLiteral("id")));
  record.file_name = object.value(QStringLiteral("file_name")).toString();
  // Lower-cased so that it compares equal with FileHash's lower-case digits.
  record.file_hash = object.value(QStringLiteral("file_hash")).toString().toLower();
  record.created_by = object.value(QStringLiteral("created_by")).toString();
  const QString time = object.value(QStringLiteral("updated_at")).toString();
  // A missing time keeps the invalid default, and a text that does not parse also gives an invalid
  // time.
  if (!time.isEmpty())
    record.updated_at = QDateTime::fromString(time, Qt::ISODateWithMs);
  record.base64 = object.value(QStringLiteral("base64")).toString().toLatin1();
  return record;
}

QList<TFileSyncStatus> RecordListFromAnswer(const QByteArray& body) {
  const std::optional<QJsonObject> answer = AnswerObject(body);
  if (!answer)
    throw ESyncServiceError(UnreadableAnswer);
  const QJsonValue value = answer->value(QStringLiteral("value"));
  // A missing "value" is undefined, not null, so it fails the array test below and throws.
  if (value.isNull())
    return {};
  if (!value.isArray())
    throw ESyncServiceError(UnreadableAnswer);
  QList<TFileSyncStatus> records;
  // Elements that are not objects are skipped rather than failing the whole list.
  for (const QJsonValue& item : value.toArray())
    if (item.isObject())
      records.append(FileSyncStatusFromJson(item.toObject()));
  return records;
}

std::optional<TFileSyncStatus> RecordFromAnswer(const QByteArray& body) {
  const std::optional<QJsonObject> answer = AnswerObject(body);
  if (!answer)
    return std::nullopt;
  const QJsonValue value = answer->value(QStringLiteral("value"));
  if (!value.isObject())
    return std::nullopt;
  return FileSyncStatusFromJson(value.toObject());
}

QByteArray UploadBody(const QByteArray& base64, const QString& fileName) {
  QJsonObject body;
  body.insert(QStringLiteral("base64"), QString::fromLatin1(base64));
  body.insert(QStringLiteral("file_name"), fileName);
  return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QByteArray FileBase64(const QByteArray& bytes) {
  return bytes.toBase64();
}

QString FileHash(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace laytime
