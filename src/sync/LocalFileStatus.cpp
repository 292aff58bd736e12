/*
 * Builds the local side of a sync comparison. A calculation file's bytes and last-write time are
 * read first, its version prefix is checked, and it is loaded into a throwaway calculation with
 * silent messages to reach its status record. The record's name, hash, author and last save then
 * form a portal-style record.
 */
#include "sync/LocalFileStatus.h"

#include "core/Locale.h"
#include "files/FileEnvironment.h"
#include "files/FileErrors.h"
#include "files/FileFormat.h"
#include "files/HostFiles.h"
#include "files/TCalcFiles.h"
#include "model/TCalculation.h"
#include "sync/SyncWire.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <span>
#include <string>

namespace laytime {

namespace {

/// Reading for the comparison shows nothing: the template a file names, found or not, does not
/// matter to its status record.
class TQuietMessages final : public IFileMessages {
public:
  void Inform(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

// The file must start with a length byte equal to the size of CurrentVersionId, then exactly those
// bytes, then at least one more byte; a file holding only the prefix fails.
bool HasCurrentVersionId(const QByteArray& bytes) {
  const auto length = static_cast<qsizetype>(CurrentVersionId.size());
  return bytes.size() > length && static_cast<unsigned char>(bytes[0]) == length &&
         bytes.mid(1, length) == QByteArray(CurrentVersionId.data(), length);
}

/// The moment of a day number and minute of day, in local time (1440 is 24:00).
QDateTime LocalMoment(TDayNumber day, TMinuteOfDay minute) {
  // Day numbers count from 30 December 1899, so day 0 is that date.
  const QDate date = QDate(1899, 12, 30).addDays(day);
  // An empty time counts as midnight. Whole days in the minute carry into the date, so minute 1440
  // gives the next day at 00:00 and minute 390 gives 06:30.
  const int clamped = minute == EmptyTime ? 0 : minute;
  return QDateTime(date.addDays(clamped / MinutesPerDay),
                   QTime(0, 0).addSecs((clamped % MinutesPerDay) * 60));
}

TStatusRec ReadStatusRecord(const QByteArray& bytes, const std::string& name,
                            const TProgramSettings& settings) {
  if (!HasCurrentVersionId(bytes))
    throw EFileError("File version check failed. " + name +
                     " is not a valid laytime calculation file");
  // The messages go nowhere, so a comparison never raises a dialog.
  TQuietMessages messages;
  TCalculation calculation(settings);
  TCalcFiles files(calculation, TFileEnvironment(messages, IsoLocale()));
  const std::span<const std::uint8_t> image(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size()));
  // Loads everything, as opening does, into this fresh calculation; only its Status is kept.
  files.LoadFile(image, name, TFileKind::Calculation, TFileScope::Everything);
  return calculation.Status;
}

} // namespace

TLocalFile ReadLocalFile(const QString& path) {
  const std::string name = path.toStdString();
  // Opening comes first, so a missing or unreadable file fails here before its size is checked.
  THostFile file = THostFile::Open(name, TFileAccess::ReadShared);
  const QFileInfo info(path);
  if (info.size() > MaxSyncFileSize)
    throw EFileError("The file " + name + " is too large to be synchronised");
  // The read is capped at the same limit in case the file grew after the size check.
  const std::vector<std::uint8_t> bytes = file.ReadAll(static_cast<std::size_t>(MaxSyncFileSize));
  file.Close();
  TLocalFile local;
  local.Bytes =
      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  local.LastWrite = info.lastModified();
  return local;
}

TFileSyncStatus LocalFileSyncStatus(const QString& path, const TProgramSettings& settings) {
  const TLocalFile local = ReadLocalFile(path);
  const TStatusRec status = ReadStatusRecord(local.Bytes, path.toStdString(), settings);
  TFileSyncStatus record;
  record.file_name = QFileInfo(path).fileName();
  record.file_hash = FileHash(local.Bytes);
  record.created_by = QString::fromStdString(status.LastSavedBy);
  // Without a save date, the file system's last-write time is used instead.
  record.updated_at = status.LastSaveDate == EmptyDay
                          ? local.LastWrite
                          : LocalMoment(status.LastSaveDate, status.LastSaveTime);
  return record;
}

} // namespace laytime
