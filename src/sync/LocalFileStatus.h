// The local side of the comparison: a calculation file of the data folder with its hash and the
// last save its status record names.
#pragma once

#include "core/Settings.h"
#include "sync/TFileSyncStatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace laytime {

/// The largest file synchronised; a calculation file is far smaller.
inline constexpr qint64 MaxSyncFileSize = 16 * 1024 * 1024;

/// A file's bytes and its last-write time.
struct TLocalFile {
  QByteArray Bytes;
  QDateTime LastWrite;
};

/// Reads the file at `path`. Throws EInOutError when it is missing or cannot be read, and
/// EFileError when it is larger than MaxSyncFileSize.
TLocalFile ReadLocalFile(const QString& path);

/// The local record of the calculation file at `path`: its name, its hash, and from its status
/// record the last save (`updated_at`, local time) and who saved (`created_by`); a status
/// without a save date gives the file's last-write time. The file is read with every check of
/// opening it, into a calculation of its own (the open calculation is not touched); `settings`
/// are the program settings that reading uses. Throws ELaytimeError with the file layer's
/// message when the file cannot be read or is not a sound calculation file.
TFileSyncStatus LocalFileSyncStatus(const QString& path, const TProgramSettings& settings);

} // namespace laytime
