// The comparison of local files with the portal's records: names exactly, hash first, then
// times.
#include "sync/SyncComparison.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

QDateTime At(int day, int hour) {
  return QDateTime(QDate(2024, 5, day), QTime(hour, 0), Qt::UTC);
}

TFileSyncStatus Local(const char* name, const char* hash, QDateTime saved) {
  return {0,     QStringLiteral("ops"),     QString::fromLatin1(name),
          saved, QString::fromLatin1(hash), {}};
}

TFileSyncStatus Portal(int id, const char* name, const char* hash, QDateTime updated) {
  return {id,      QStringLiteral("portal"),  QString::fromLatin1(name),
          updated, QString::fromLatin1(hash), {}};
}

QStringList Names(const QList<TFileSyncStatus>& records) {
  QStringList names;
  for (const TFileSyncStatus& record : records)
    names.append(record.file_name);
  return names;
}

struct TCase {
  const char* Name;
  TFileSyncStatus LocalFile;
  TFileSyncStatus PortalRecord;
  bool Upload;
  bool Download;
  bool UpToDate;
};

TEST(SyncComparison, OneFileAgainstOneRecord) {
  const TCase cases[] = {
      {"same hash, local newer", Local("A.ZQL", "h1", At(9, 12)),
       Portal(1, "A.ZQL", "h1", At(1, 8)), false, false, true},
      {"same hash, portal newer", Local("A.ZQL", "h1", At(1, 8)),
       Portal(1, "A.ZQL", "h1", At(9, 12)), false, false, true},
      {"other hash, local newer", Local("A.ZQL", "h1", At(9, 12)),
       Portal(1, "A.ZQL", "h2", At(9, 11)), true, false, false},
      {"other hash, portal newer", Local("A.ZQL", "h1", At(9, 11)),
       Portal(1, "A.ZQL", "h2", At(9, 12)), false, true, false},
      {"other hash, same time", Local("A.ZQL", "h1", At(9, 12)),
       Portal(1, "A.ZQL", "h2", At(9, 12)), false, true, false},
      {"other hash, local time unknown", Local("A.ZQL", "h1", QDateTime()),
       Portal(1, "A.ZQL", "h2", At(9, 12)), false, true, false},
      {"other hash, portal time unknown", Local("A.ZQL", "h1", At(9, 12)),
       Portal(1, "A.ZQL", "h2", QDateTime()), true, false, false},
  };
  for (const TCase& c : cases) {
    const TSyncComparison result = CompareStatusLists({c.LocalFile}, {c.PortalRecord});
    EXPECT_EQ(result.FilesToUpload.size(), c.Upload ? 1 : 0) << c.Name;
    EXPECT_EQ(result.FilesToDownload.size(), c.Download ? 1 : 0) << c.Name;
    EXPECT_EQ(result.UpToDate.size(), c.UpToDate ? 1 : 0) << c.Name;
    EXPECT_EQ(result.MappedServerStatusList, QList<TFileSyncStatus>{c.PortalRecord}) << c.Name;
    EXPECT_TRUE(result.ServerOnly.isEmpty()) << c.Name;
  }
}

TEST(SyncComparison, NamesDifferingInCaseAreDifferentFiles) {
  const TSyncComparison result = CompareStatusLists({Local("voyage.ZQL", "h1", At(9, 12))},
                                                    {Portal(4, "VOYAGE.ZQL", "h1", At(1, 8))});
  EXPECT_EQ(Names(result.FilesToUpload), QStringList{"voyage.ZQL"});
  EXPECT_EQ(Names(result.FilesToDownload), QStringList{"VOYAGE.ZQL"});
  EXPECT_EQ(Names(result.ServerOnly), QStringList{"VOYAGE.ZQL"});
  EXPECT_TRUE(result.MappedServerStatusList.isEmpty());
}

TEST(SyncComparison, ListsInOrder) {
  const QList<TFileSyncStatus> local = {
      Local("New.ZQL", "n", At(9, 12)), Local("Older.ZQL", "o1", At(1, 8)),
      Local("Same.ZQL", "s", At(9, 12)), Local("Newer.ZQL", "w1", At(9, 12))};
  const QList<TFileSyncStatus> portal = {
      Portal(1, "PortalOnly1.ZQL", "p1", At(2, 8)), Portal(2, "Newer.ZQL", "w2", At(2, 8)),
      Portal(3, "Same.ZQL", "s", At(2, 8)), Portal(4, "Older.ZQL", "o2", At(2, 8)),
      Portal(5, "PortalOnly2.ZQL", "p2", At(2, 8)),
      // Only the first record of a name is compared; a second one counts as the portal's own.
      Portal(6, "Same.ZQL", "other", At(3, 8))};
  const TSyncComparison result = CompareStatusLists(local, portal);
  EXPECT_EQ(Names(result.FilesToUpload), (QStringList{"New.ZQL", "Newer.ZQL"}));
  EXPECT_EQ(Names(result.UpToDate), QStringList{"Same.ZQL"});
  EXPECT_EQ(Names(result.MappedServerStatusList),
            (QStringList{"Older.ZQL", "Same.ZQL", "Newer.ZQL"}));
  EXPECT_EQ(Names(result.FilesToDownload),
            (QStringList{"Older.ZQL", "PortalOnly1.ZQL", "PortalOnly2.ZQL", "Same.ZQL"}));
  EXPECT_EQ(result.ServerOnly.size(), 3);
  EXPECT_EQ(result.ServerOnly[2].id, 6);
}

} // namespace
} // namespace laytime
