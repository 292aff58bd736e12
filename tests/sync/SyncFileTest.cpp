// Uploading one file against the test portal: the REST calls with their headers, the rules of
// SyncFile, and the upload after saving.
#include "sync/TAPIServiceClient.h"

#include "SyncTestSupport.h"
#include "TestPortal.h"

#include "app/logic/TEncryption.h"
#include "files/FileErrors.h"
#include "sync/SyncCommands.h"
#include "sync/SyncErrors.h"
#include "sync/SyncWire.h"
#include "sync/TRestSyncClient.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace laytime {
namespace {

using test::CalculationFile;
using test::TPortalRequest;
using test::TTestPortal;
using test::WriteFile;

const QDateTime June1 = QDateTime(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC);

void SetLastWrite(const QString& path, const QDateTime& moment) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

class SyncFileTest : public ::testing::Test {
protected:
  SyncFileTest() { Client.WithToken(Portal.Token()).WithURI(Portal.BaseAddress()); }

  TTestPortal Portal;
  QTemporaryDir Folder;
  TAPIServiceClient Client;
};

TEST_F(SyncFileTest, RestCallsCarryTheHeadersAndTheValueWrapper) {
  // The portal refuses requests without Accept "application/json" and the bearer token.
  TRestSyncClient rest(Portal.BaseAddress(), Portal.Token());
  EXPECT_TRUE(rest.List().isEmpty());
  const std::optional<TFileSyncStatus> created = rest.Upload(FileBase64("abc"), "A.ZQL");
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(created->file_hash, FileHash("abc"));
  const std::optional<TFileSyncStatus> edited = rest.Edit(created->id, FileBase64("abcd"), "A.ZQL");
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(edited->file_hash, FileHash("abcd"));

  const std::optional<TFileSyncStatus> got = rest.Get(created->id);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(QByteArray::fromBase64(got->base64), QByteArray("abcd"));
  EXPECT_EQ(got->created_by, QStringLiteral("portal-user"));
  EXPECT_TRUE(got->updated_at.isValid());
  EXPECT_FALSE(rest.Get(created->id + 1000).has_value());

  const QList<TFileSyncStatus> listed = rest.List();
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].id, created->id);
  EXPECT_EQ(
      Portal.Requests(),
      (QList<TPortalRequest>{{"GET", "v1/zqls", ""},
                             {"POST", "v1/zqls", "A.ZQL"},
                             {"POST", QStringLiteral("v1/zqls/%1").arg(created->id), "A.ZQL"},
                             {"GET", QStringLiteral("v1/zqls/%1").arg(created->id), ""},
                             {"GET", QStringLiteral("v1/zqls/%1").arg(created->id + 1000), ""},
                             {"GET", "v1/zqls", ""}}));
}

TEST_F(SyncFileTest, EveryCallGivesTheAuthenticationErrorOn401) {
  TRestSyncClient rest(Portal.BaseAddress(), "wrong");
  const std::function<void()> calls[] = {[&] { rest.List(); }, [&] { rest.Get(1); },
                                         [&] { rest.Upload("YQ==", "a.ZQL"); },
                                         [&] { rest.Edit(1, "YQ==", "a.ZQL"); }};
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const ESyncServiceAuthenticationError& error) {
      EXPECT_STREQ(error.what(), "Unauthorized");
    }
  }
}

TEST_F(SyncFileTest, RefusedEditIsAnError) {
  const std::int32_t id = Portal.Seed("a.ZQL", "old", QStringLiteral("2024-01-01T00:00:00.000Z"));
  Portal.SetSwitches(QJsonObject{{"refuse", QJsonObject{{"edit", 409}}}});
  TRestSyncClient rest(Portal.BaseAddress(), Portal.Token());
  try {
    rest.Edit(id, "YQ==", "a.ZQL");
    ADD_FAILURE() << "no error";
  } catch (const ESyncServiceError& error) {
    EXPECT_STREQ(error.what(), "Conflict");
  }
  EXPECT_EQ(QByteArray::fromBase64(Portal.Records()[0].base64), QByteArray("old"));
}

TEST_F(SyncFileTest, UploadAfterSaveCreatesThenEditsTheRecord) {
  TEncryption encryption(5);
  TProgramSettings settings;
  settings.SyncToAnalytics = true;
  settings.SyncOnSave = true;
  settings.SecurityString = encryption.GenerateSecurityString();
  settings.SyncToken = encryption.Encode(Portal.Token(), settings.SecurityString, 0, 5);
  settings.SyncPortalURL = Portal.BaseAddress().toString().toStdString();
  const QString path = WriteFile(Folder.path(), "Voyage.ZQL", CalculationFile("First", June1));

  const std::optional<TSyncFileResult> first = UploadAfterSave(settings, path);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Action, TSyncFileAction::Created);

  // Saved again after the upload.
  const QByteArray second = CalculationFile("Second", June1);
  WriteFile(Folder.path(), "Voyage.ZQL", second);
  SetLastWrite(path, QDateTime::currentDateTimeUtc().addSecs(60));
  const std::optional<TSyncFileResult> again = UploadAfterSave(settings, path);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->Action, TSyncFileAction::Updated);
  EXPECT_EQ(again->RecordId, first->RecordId);

  const QList<TFileSyncStatus> records = Portal.Records();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].id, first->RecordId);
  EXPECT_EQ(records[0].file_hash, FileHash(second));
  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{
                {"POST", "v1/zqls", "Voyage.ZQL"},
                {"POST", QStringLiteral("v1/zqls/%1").arg(first->RecordId), "Voyage.ZQL"}}));
}

TEST_F(SyncFileTest, SameHashIsNotUploadedWhateverTheTimes) {
  const QByteArray bytes = CalculationFile("Same", June1);
  const QString path = WriteFile(Folder.path(), "Voyage.ZQL", bytes);
  SetLastWrite(path, QDateTime::currentDateTimeUtc().addDays(1));
  const std::int32_t id = Portal.Seed("Voyage.ZQL", bytes, QStringLiteral("2001-01-01T00:00:00Z"));

  const TSyncFileResult result = Client.SyncFile(path);

  EXPECT_EQ(result.Action, TSyncFileAction::SameContent);
  EXPECT_EQ(result.RecordId, id);
  EXPECT_TRUE(Portal.Posts().isEmpty());
}

TEST_F(SyncFileTest, RecordNewerThanTheFileIsNotOverwritten) {
  const QString path = WriteFile(Folder.path(), "Voyage.ZQL", CalculationFile("Mine", June1));
  SetLastWrite(path, QDateTime(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC));
  const std::int32_t id =
      Portal.Seed("Voyage.ZQL", "theirs", QStringLiteral("2024-06-01T09:00:01Z"));

  const TSyncFileResult result = Client.SyncFile(path);

  EXPECT_EQ(result.Action, TSyncFileAction::PortalNewer);
  EXPECT_EQ(result.RecordId, id);
  EXPECT_TRUE(Portal.Posts().isEmpty());
}

TEST_F(SyncFileTest, NamesAreComparedExactly) {
  const QByteArray bytes = CalculationFile("Same", June1);
  const QString path = WriteFile(Folder.path(), "voyage.zql", bytes);
  Portal.Seed("Voyage.ZQL", bytes, QStringLiteral("2030-01-01T00:00:00Z"));

  EXPECT_EQ(Client.SyncFile(path).Action, TSyncFileAction::Created);
  EXPECT_EQ(Portal.Records().size(), 2);
}

TEST_F(SyncFileTest, MissingFileIsAFileErrorAndAsksNothing) {
  try {
    Client.SyncFile(Folder.filePath("gone.ZQL"));
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), 2);
  }
  EXPECT_TRUE(Portal.Requests().isEmpty());
}

TEST_F(SyncFileTest, WithoutTokenNothingIsAsked) {
  const QString path = WriteFile(Folder.path(), "a.ZQL", "x");
  Client.RemoveToken();
  EXPECT_FALSE(Client.IsValidLogin());
  for (const std::function<void()>& call : std::vector<std::function<void()>>{
           [&] { Client.GetStatusAll(); }, [&] { Client.SyncFile(path); }}) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const EAPIAuthenticationFailed& error) {
      EXPECT_STREQ(error.what(), "Login not correct");
    }
  }
  EXPECT_TRUE(Portal.Requests().isEmpty());
}

} // namespace
} // namespace laytime
