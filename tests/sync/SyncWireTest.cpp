// The portal's JSON: records read from answers, the "value" wrapper, the upload body, SHA-1 and
// base64.
#include "sync/SyncWire.h"

#include "sync/SyncErrors.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace laytime {
namespace {

TFileSyncStatus RecordOf(const char* json) {
  return FileSyncStatusFromJson(QJsonDocument::fromJson(json).object());
}

TEST(SyncWire, RecordWithEveryMember) {
  const TFileSyncStatus record = RecordOf(
      R"({"id": 17, "file_name": "Voyage 117.ZQL", "file_hash": "A9993E364706816ABA3E25717850C26C9CD0D89D",
                   "created_by": "ops", "updated_at": "2024-03-15T11:40:05.250Z", "base64": "YWJj"})");
  EXPECT_EQ(record.id, 17);
  EXPECT_EQ(record.file_name, QStringLiteral("Voyage 117.ZQL"));
  EXPECT_EQ(record.file_hash, QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
  EXPECT_EQ(record.created_by, QStringLiteral("ops"));
  EXPECT_EQ(record.updated_at, QDateTime(QDate(2024, 3, 15), QTime(11, 40, 5, 250), Qt::UTC));
  EXPECT_EQ(record.base64, QByteArray("YWJj"));
}

TEST(SyncWire, TimesWithAndWithoutZone) {
  struct TCase {
    const char* Text;
    QDateTime Expected;
  };
  const TCase cases[] = {
      {"2024-03-15T11:40:05Z", QDateTime(QDate(2024, 3, 15), QTime(11, 40, 5), Qt::UTC)},
      {"2024-03-15T13:40:05+02:00", QDateTime(QDate(2024, 3, 15), QTime(11, 40, 5), Qt::UTC)},
      {"2024-03-15T11:40:05", QDateTime(QDate(2024, 3, 15), QTime(11, 40, 5))},
  };
  for (const TCase& c : cases) {
    const TFileSyncStatus record =
        RecordOf(("{\"updated_at\": \"" + std::string(c.Text) + "\"}").c_str());
    EXPECT_EQ(record.updated_at, c.Expected) << c.Text;
  }
}

TEST(SyncWire, MissingOrOddMembersKeepTheEmptyValue) {
  const TFileSyncStatus record =
      RecordOf(R"({"id": 1.5, "file_name": 7, "updated_at": "yesterday", "base64": null})");
  EXPECT_EQ(record.id, 0);
  EXPECT_TRUE(record.file_name.isEmpty());
  EXPECT_FALSE(record.updated_at.isValid());
  EXPECT_TRUE(record.base64.isEmpty());
  EXPECT_EQ(RecordOf(R"({"id": 3000000000})").id, 0);
  EXPECT_EQ(RecordOf(R"({"id": "12"})").id, 0);
}

TEST(SyncWire, ListAnswerTakesTheRecordsOfValue) {
  const QList<TFileSyncStatus> records = RecordListFromAnswer(
      R"({"value": [{"id": 1, "file_name": "A.ZQL"}, "stray", {"id": 2, "file_name": "B.ZQL"}]})");
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].file_name, QStringLiteral("A.ZQL"));
  EXPECT_EQ(records[1].id, 2);
  EXPECT_TRUE(RecordListFromAnswer(R"({"value": null})").isEmpty());
  EXPECT_TRUE(RecordListFromAnswer(R"({"value": []})").isEmpty());
}

TEST(SyncWire, ListAnswerWithoutARecordArrayIsAnError) {
  // Taken for an empty list, such an answer would upload every local file as a new record.
  for (const char* body : {"", "<html>busy</html>", "[]", R"({"values": []})", R"({"value": {}})",
                           R"({"value": "none"})"}) {
    try {
      RecordListFromAnswer(body);
      ADD_FAILURE() << "no error for " << body;
    } catch (const ESyncServiceError& error) {
      EXPECT_STREQ(error.what(), "The portal's answer could not be read") << body;
    }
  }
}

TEST(SyncWire, SingleRecordAnswer) {
  const std::optional<TFileSyncStatus> record = RecordFromAnswer(R"({"value": {"id": 9}})");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->id, 9);
  EXPECT_FALSE(RecordFromAnswer(R"({"value": []})").has_value());
  EXPECT_FALSE(RecordFromAnswer("not json").has_value());
}

TEST(SyncWire, UploadBodyHasExactlyBase64AndFileName) {
  const QJsonObject body =
      QJsonDocument::fromJson(UploadBody("YWJj", QStringLiteral("Übersee.ZQL"))).object();
  EXPECT_EQ(body.keys(), (QStringList{QStringLiteral("base64"), QStringLiteral("file_name")}));
  EXPECT_EQ(body.value("base64").toString(), QStringLiteral("YWJj"));
  EXPECT_EQ(body.value("file_name").toString(), QStringLiteral("Übersee.ZQL"));
}

TEST(SyncWire, HashAndBase64) {
  EXPECT_EQ(FileHash("abc"), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
  EXPECT_EQ(FileHash(""), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
  const QByteArray long_(1000, '\xA5');
  const QByteArray encoded = FileBase64(long_);
  EXPECT_FALSE(encoded.contains('\n'));
  EXPECT_FALSE(encoded.contains('\r'));
  EXPECT_EQ(QByteArray::fromBase64(encoded), long_);
  EXPECT_EQ(FileBase64("ab"), QByteArray("YWI="));
}

} // namespace
} // namespace laytime
