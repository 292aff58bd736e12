// The full synchronisation of a data folder against the test portal: what is uploaded, what is
// listed for download, what the view shows, and how refusals, timeouts and Cancel end a run.
#include "sync/TDataFolderSync.h"

#include "SyncTestSupport.h"
#include "TestPortal.h"

#include "files/FileErrors.h"
#include "sync/SyncErrors.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace laytime {
namespace {

using test::CalculationFile;
using test::TPortalRequest;
using test::TRecordingView;
using test::TTestPortal;
using test::WriteFile;

// A save time in 2024, on the hour and in UTC, used as the calculation files' own timestamp.
QDateTime Saved(int month, int day, int hour) {
  return QDateTime(QDate(2024, month, day), QTime(hour, 0), Qt::UTC);
}

// Each check seeds a local folder and the test portal, runs one sync, then reads what the
// recording view received and what the portal was sent.
class DataFolderSyncTest : public ::testing::Test {
protected:
  // A short request timeout makes a stuck request fail quickly; the timeout check lowers it
  // further.
  DataFolderSyncTest() { Sync.SetRequestTimeout(std::chrono::seconds(5)); }

  // Writes the file into the temporary folder that is being synchronised.
  QString AddFile(const QString& name, const QByteArray& bytes) {
    return WriteFile(Folder.path(), name, bytes);
  }

  // Passes the portal address, token and folder explicitly; the overload that reads them from
  // Settings is exercised separately.
  void Run() {
    Sync.Sync(Settings, TSyncTarget{Portal.BaseAddress(), Portal.Token(), Folder.path()});
  }

  /// Runs and gives the message the window shows for the error that ended the run.
  std::string RunExpectingFailure() {
    try {
      Run();
    } catch (const ESyncServiceError& error) {
      // Only ESyncServiceError is caught here, so any other exception escapes and fails the check;
      // an error with no window message yields an empty string.
      return SyncFailureMessage(error).value_or("");
    }
    // Returned when the run ends normally, so a comparison against an expected message fails
    // visibly.
    return "(no error)";
  }

  // Pairs each file name with its outcome, in the order the view received the reports.
  std::vector<std::pair<QString, TSyncFileOutcome>> Outcomes() const {
    std::vector<std::pair<QString, TSyncFileOutcome>> outcomes;
    for (const TSyncFileReport& report : View.Files)
      outcomes.emplace_back(report.FileName, report.Outcome);
    return outcomes;
  }

  // The view last showed the stopped status, the running flag went on once and off once, and the
  // run counts as not completed.
  void ExpectStoppedAndCloseShown() {
    ASSERT_FALSE(View.Statuses.empty());
    EXPECT_EQ(View.Statuses.back(), QStringLiteral("Synchronization stopped"));
    EXPECT_EQ(View.Running, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Sync.Completed());
  }

  TTestPortal Portal;
  QTemporaryDir Folder;
  TProgramSettings Settings;
  TRecordingView View;
  // Declared after View because it is built with View; members are constructed in declaration
  // order, so View exists first.
  TDataFolderSync Sync{View};
};

TEST_F(DataFolderSyncTest, FileWithThePortalsHashIsNotUploadedWhateverTheTimes) {
  // Saved on 1 June 2024 while the portal record is dated 2020, so only the equal content keeps
  // the file from being uploaded.
  const QByteArray bytes = CalculationFile("Nordic Harvest", Saved(6, 1, 12));
  AddFile("Voyage.ZQL", bytes);
  const std::int32_t id =
      Portal.Seed("Voyage.ZQL", bytes, QStringLiteral("2020-01-01T00:00:00.000Z"));

  Run();

  EXPECT_TRUE(Portal.Posts().isEmpty());
  ASSERT_EQ(View.Files.size(), 1u);
  EXPECT_EQ(View.Files[0].Outcome, TSyncFileOutcome::UpToDate);
  EXPECT_EQ(View.Files[0].RecordId, id);
  EXPECT_TRUE(Sync.Completed());
  // The statuses follow the phases in order: read the portal, read the local files, compare,
  // upload, finish.
  EXPECT_EQ(View.Statuses,
            (std::vector<QString>{
                "Preparing Synchronization", "Getting server information",
                "Getting local information", "Comparing local and server information",
                "Found 0 files to upload. Starting synchronization", "Synchronization complete"}));
  // The progress total is one more than the number of uploads, so having none to upload still
  // gives a total of 1.
  EXPECT_EQ(View.Progress, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
  EXPECT_EQ(View.Running, (std::vector<bool>{true, false}));
}

TEST_F(DataFolderSyncTest, OlderLocalFileIsListedForDownloadAndNotUploaded) {
  // The local copy is saved 1 March and the portal copy 1 May, so the portal's copy is newer.
  AddFile("Voyage.ZQL", CalculationFile("Local copy", Saved(3, 1, 9)));
  const std::int32_t id = Portal.Seed("Voyage.ZQL", CalculationFile("Portal copy", Saved(5, 1, 9)),
                                      QStringLiteral("2024-05-01T10:00:00.000Z"));

  Run();

  EXPECT_TRUE(Portal.Posts().isEmpty());
  // The listed record carries the id that a download would use.
  ASSERT_EQ(Sync.FilesToDownload().size(), 1);
  EXPECT_EQ(Sync.FilesToDownload()[0].id, id);
  EXPECT_TRUE(Sync.FilesToUpload().isEmpty());
  EXPECT_EQ(Outcomes(), (std::vector<std::pair<QString, TSyncFileOutcome>>{
                            {"Voyage.ZQL", TSyncFileOutcome::PortalNewer}}));
}

TEST_F(DataFolderSyncTest, NewerLocalFileUpdatesItsRecord) {
  // The local copy of 1 June beats the portal copy of 1 May, so the existing record is edited by
  // its id rather than a new one created.
  AddFile("Voyage.ZQL", CalculationFile("Local copy", Saved(6, 1, 9)));
  const std::int32_t id = Portal.Seed("Voyage.ZQL", CalculationFile("Portal copy", Saved(5, 1, 9)),
                                      QStringLiteral("2024-05-01T10:00:00.000Z"));

  Run();

  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{{"POST", QStringLiteral("v1/zqls/%1").arg(id), "Voyage.ZQL"}}));
  // The record now holds the local bytes, base64-encoded.
  EXPECT_EQ(Portal.Records()[0].base64, CalculationFile("Local copy", Saved(6, 1, 9)).toBase64());
  EXPECT_EQ(Outcomes(), (std::vector<std::pair<QString, TSyncFileOutcome>>{
                            {"Voyage.ZQL", TSyncFileOutcome::Updated}}));
}

TEST_F(DataFolderSyncTest, PortalOnlyFileIsUntouched) {
  // The local file has no record and is created; the portal's other file has no local counterpart.
  AddFile("Mine.ZQL", CalculationFile("Mine", Saved(6, 1, 9)));
  const QByteArray theirs = CalculationFile("Theirs", Saved(2, 1, 9));
  const std::int32_t id =
      Portal.Seed("Other.ZQL", theirs, QStringLiteral("2024-02-01T09:00:00.000Z"));
  // A copy of the record taken before the run, compared whole afterwards.
  const TFileSyncStatus before = Portal.Records()[0];

  Run();

  EXPECT_EQ(Portal.Posts(), (QList<TPortalRequest>{{"POST", "v1/zqls", "Mine.ZQL"}}));
  const QList<TFileSyncStatus> after = Portal.Records();
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(after[0], before);
  EXPECT_EQ(after[0].id, id);
  // Portal-only reports come before created ones.
  EXPECT_EQ(Outcomes(), (std::vector<std::pair<QString, TSyncFileOutcome>>{
                            {"Other.ZQL", TSyncFileOutcome::PortalOnly},
                            {"Mine.ZQL", TSyncFileOutcome::Created}}));
  // The server list is read at the start of the run, so the record created during the run is not
  // in it.
  EXPECT_EQ(Sync.ServerStatusList().size(), 1);
}

TEST_F(DataFolderSyncTest, NamesDifferingOnlyInCaseAreDifferentRecords) {
  // The same bytes under two names that differ only in case.
  const QByteArray bytes = CalculationFile("Nordic Harvest", Saved(6, 1, 12));
  AddFile("voyage.ZQL", bytes);
  Portal.Seed("VOYAGE.ZQL", bytes, QStringLiteral("2024-07-01T00:00:00.000Z"));

  Run();

  // The lower-case local name gets a record of its own, so names are compared case-sensitively.
  EXPECT_EQ(Portal.Posts(), (QList<TPortalRequest>{{"POST", "v1/zqls", "voyage.ZQL"}}));
  const QList<TFileSyncStatus> records = Portal.Records();
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].file_name, QStringLiteral("VOYAGE.ZQL"));
  EXPECT_EQ(records[1].file_name, QStringLiteral("voyage.ZQL"));
}

TEST_F(DataFolderSyncTest, OnlyCalculationFilesAreTakenAndUnreadableOnesAreReported) {
  // Files ending in .ZQL and .zql are both taken, while .ZQT and .BAK files are skipped.
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  AddFile("b.zql", CalculationFile("B", Saved(6, 1, 9)));
  AddFile("Template.ZQT", CalculationFile("T", Saved(6, 1, 9)));
  AddFile("a.BAK", CalculationFile("old A", Saved(5, 1, 9)));
  QByteArray damaged = CalculationFile("C", Saved(6, 1, 9));
  // Flipping one bit in the body makes the file fail its checksum.
  damaged[30] = static_cast<char>(damaged[30] ^ 0x40);
  AddFile("c.ZQL", damaged);

  Run();

  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{{"POST", "v1/zqls", "a.ZQL"}, {"POST", "v1/zqls", "b.zql"}}));
  ASSERT_EQ(View.Files.size(), 3u);
  // The unreadable file is reported first, as failed, with the reader's message and full path, and
  // the run still completes.
  EXPECT_EQ(View.Files[0].FileName, QStringLiteral("c.ZQL"));
  EXPECT_EQ(View.Files[0].Outcome, TSyncFileOutcome::Failed);
  EXPECT_EQ(View.Files[0].Message, "file CRC checksum error. " +
                                       QDir(Folder.path()).filePath("c.ZQL").toStdString() +
                                       " is corrupt or has been damaged during a transfer");
  EXPECT_TRUE(Sync.Completed());
}

TEST_F(DataFolderSyncTest, CancelDuringTheSecondOfFiveUploadsStopsBeforeTheThird) {
  // Five new files give five creates and a progress total of 6.
  for (const char* name : {"1.ZQL", "2.ZQL", "3.ZQL", "4.ZQL", "5.ZQL"})
    AddFile(QString::fromLatin1(name), CalculationFile(name, Saved(6, 1, 9)));
  // The click arrives while the second upload waits for the portal.
  View.OnProgress = [&](int position, int) {
    if (position == 2)
      QTimer::singleShot(0, [&] { Sync.Stop(); });
  };

  Run();

  // The upload already in flight finishes, and the third is never sent.
  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{{"POST", "v1/zqls", "1.ZQL"}, {"POST", "v1/zqls", "2.ZQL"}}));
  EXPECT_EQ(View.Statuses[4], QStringLiteral("Found 5 files to upload. Starting synchronization"));
  // Progress stops at position 2 of 6.
  EXPECT_EQ(View.Progress, (std::vector<std::pair<int, int>>{{0, 6}, {1, 6}, {2, 6}}));
  ExpectStoppedAndCloseShown();
  EXPECT_EQ(Outcomes(),
            (std::vector<std::pair<QString, TSyncFileOutcome>>{
                {"1.ZQL", TSyncFileOutcome::Created}, {"2.ZQL", TSyncFileOutcome::Created}}));
}

TEST_F(DataFolderSyncTest, SyncCalledDuringARunDoesNothing) {
  AddFile("1.ZQL", CalculationFile("1", Saved(6, 1, 9)));
  AddFile("2.ZQL", CalculationFile("2", Saved(6, 1, 9)));
  // A second click on the toolbar button while the first upload waits.
  View.OnProgress = [&](int position, int) {
    if (position == 1)
      QTimer::singleShot(0, [&] {
        EXPECT_TRUE(Sync.Running());
        // This nested call must return at once without starting a second run.
        Run();
      });
  };

  Run();

  EXPECT_FALSE(Sync.Running());
  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{{"POST", "v1/zqls", "1.ZQL"}, {"POST", "v1/zqls", "2.ZQL"}}));
  // The running flag went on once and off once, so the nested call touched neither the view nor
  // the portal.
  EXPECT_EQ(View.Running, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Sync.Completed());
}

TEST_F(DataFolderSyncTest, RefusedListIsAnErrorAndUploadsNothing) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  // The portal answers the list request with status 403.
  Portal.SetSwitches(QJsonObject{{"refuse", QJsonObject{{"list", 403}}}});

  // The HTTP reason phrase is appended to the window's message.
  EXPECT_EQ(RunExpectingFailure(), "Error during synchronisation: Forbidden");

  EXPECT_TRUE(Portal.Posts().isEmpty());
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, RefusedEditIsAnErrorAndUploadsNothingMore) {
  AddFile("a.ZQL", CalculationFile("A new", Saved(6, 1, 9)));
  AddFile("b.ZQL", CalculationFile("B", Saved(6, 1, 9)));
  // The local a.ZQL is newer than its record, so the run tries an edit first.
  const std::int32_t id = Portal.Seed("a.ZQL", CalculationFile("A old", Saved(5, 1, 9)),
                                      QStringLiteral("2024-05-01T09:00:00.000Z"));
  // The edit is refused with status 500, which stops the run before b.ZQL is created.
  Portal.SetSwitches(QJsonObject{{"refuse", QJsonObject{{"edit", 500}}}});

  EXPECT_EQ(RunExpectingFailure(), "Error during synchronisation: Internal Server Error");

  EXPECT_EQ(Portal.Posts(),
            (QList<TPortalRequest>{{"POST", QStringLiteral("v1/zqls/%1").arg(id), "a.ZQL"}}));
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, RefusedUploadIsAnErrorAndUploadsNothingMore) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  AddFile("b.ZQL", CalculationFile("B", Saved(6, 1, 9)));
  // The first create is refused with status 503, so the second file is never sent.
  Portal.SetSwitches(QJsonObject{{"refuse", QJsonObject{{"upload", 503}}}});

  EXPECT_EQ(RunExpectingFailure(), "Error during synchronisation: Service Unavailable");

  EXPECT_EQ(Portal.Posts(), (QList<TPortalRequest>{{"POST", "v1/zqls", "a.ZQL"}}));
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, TimeoutIsAnErrorAndUploadsNothingMore) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  AddFile("b.ZQL", CalculationFile("B", Saved(6, 1, 9)));
  // The portal holds its answer to an upload for 3 seconds, while the client waits only 1.
  Portal.SetSwitches(QJsonObject{{"delay", QJsonObject{{"upload", 3}}}});
  Sync.SetRequestTimeout(std::chrono::seconds(1));

  // The message states the configured timeout.
  EXPECT_EQ(RunExpectingFailure(),
            "Error during synchronisation: The portal did not answer within 1 second");

  EXPECT_EQ(Portal.Posts(), (QList<TPortalRequest>{{"POST", "v1/zqls", "a.ZQL"}}));
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, WrongTokenGivesTheAuthenticationMessage) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));

  try {
    // Any token other than the portal's own is refused.
    Sync.Sync(Settings, TSyncTarget{Portal.BaseAddress(), "not-the-token", Folder.path()});
    ADD_FAILURE() << "no error";
  } catch (const ESyncServiceAuthenticationError& error) {
    // The authentication error carries the reason phrase, but the window shows its own message
    // asking the user to check the token.
    EXPECT_STREQ(error.what(), "Unauthorized");
    EXPECT_EQ(SyncFailureMessage(error),
              "Error during synchronisation, please check if your authentication token is correct");
  }

  EXPECT_TRUE(Portal.Posts().isEmpty());
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, DroppedConnectionIsAnError) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  // The portal closes the connection on the list request.
  Portal.SetSwitches(QJsonObject{{"drop", QJsonArray{"list"}}});

  EXPECT_EQ(RunExpectingFailure(),
            "Error during synchronisation: The portal could not be reached: Connection closed");

  EXPECT_TRUE(Portal.Posts().isEmpty());
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, UnreachablePortalIsAnError) {
  // Nothing listens on port 1 of the local machine.
  const std::string message = [&] {
    try {
      // The refusal arrives as a connection error rather than a service error.
      Sync.Sync(Settings,
                TSyncTarget{QUrl("http://127.0.0.1:1/api/"), Portal.Token(), Folder.path()});
    } catch (const ESyncConnectionError& error) {
      return SyncFailureMessage(error).value_or("");
    }
    return std::string("(no error)");
  }();
  EXPECT_EQ(message,
            "Error during synchronisation: The portal could not be reached: Connection refused");
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, SettingsGiveThePortalTokenAndFolder) {
  // The token is stored encoded with a generated security string, so Sync(Settings) must decode it
  // and take the address and folder from the settings.
  TEncryption encryption(11);
  Settings.SecurityString = encryption.GenerateSecurityString();
  Settings.SyncToken = encryption.Encode(Portal.Token(), Settings.SecurityString, 0, 5);
  Settings.SyncPortalURL = Portal.BaseAddress().toString().toStdString();
  Settings.DataPath = Folder.path().toStdString();
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));

  Sync.Sync(Settings);

  EXPECT_EQ(Portal.Posts(), (QList<TPortalRequest>{{"POST", "v1/zqls", "a.ZQL"}}));
  EXPECT_TRUE(Sync.Completed());
}

TEST_F(DataFolderSyncTest, WithoutUsableTokenThePortalIsNotAsked) {
  Settings.SyncPortalURL = Portal.BaseAddress().toString().toStdString();
  Settings.DataPath = Folder.path().toStdString();
  // An empty token and one that cannot be decoded both fail before any request is made.
  for (const std::string& token : {std::string(), std::string("cannot be decoded")}) {
    Settings.SyncToken = token;
    try {
      Sync.Sync(Settings);
      ADD_FAILURE() << "no error";
    } catch (const EAPIAuthenticationFailed& error) {
      EXPECT_STREQ(error.what(), "Login not correct");
    }
  }
  // The portal saw no request at all, not even the listing.
  EXPECT_TRUE(Portal.Requests().isEmpty());
}

TEST_F(DataFolderSyncTest, MissingDataFolderIsAnError) {
  try {
    // A folder path that was never created.
    Sync.Sync(Settings, TSyncTarget{Portal.BaseAddress(), Portal.Token(), Folder.filePath("gone")});
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The data folder " + Folder.filePath("gone").toStdString() + " does not exist");
  }
  EXPECT_TRUE(Portal.Requests().isEmpty());
  // The run ends stopped even though it failed before any request.
  ExpectStoppedAndCloseShown();
}

TEST_F(DataFolderSyncTest, ReleaseEmptiesTheLists) {
  AddFile("a.ZQL", CalculationFile("A", Saved(6, 1, 9)));
  // A portal-only record, which is listed for download.
  Portal.Seed("b.ZQL", "other", QStringLiteral("2024-05-01T09:00:00.000Z"));
  Run();
  EXPECT_EQ(Sync.LocalStatusList().size(), 1);
  EXPECT_EQ(Sync.FilesToDownload().size(), 1);

  // Release clears every list and the reports the run gathered.
  Sync.Release();

  EXPECT_TRUE(Sync.LocalStatusList().isEmpty());
  EXPECT_TRUE(Sync.FilesToUpload().isEmpty());
  EXPECT_TRUE(Sync.FilesToDownload().isEmpty());
  EXPECT_TRUE(Sync.ServerStatusList().isEmpty());
  EXPECT_TRUE(Sync.MappedServerStatusList().isEmpty());
  EXPECT_TRUE(Sync.Reports().empty());
}

} // namespace
} // namespace laytime
