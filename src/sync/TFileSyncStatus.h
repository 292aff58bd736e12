// One calculation file as the analytics portal records it, or as the data folder holds it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace laytime {

/// A portal record of a calculation file, also used for the local side of the comparison.
struct TFileSyncStatus {
  /// The portal's record number; 0 for a local file.
  std::int32_t id = 0;
  /// Portal: the uploader as the portal reports it; local: the status record's LastSavedBy.
  QString created_by;
  /// The file name with extension, without folder ("Voyage 117.ZQL").
  QString file_name;
  /// Portal: its record time; local: the last save of the status record. Invalid when unknown.
  QDateTime updated_at;
  /// SHA-1 of the file's bytes, 40 lower-case hexadecimal digits.
  QString file_hash;
  /// The file's bytes in base64; only in a portal record that carries them.
  QByteArray base64;

  bool operator==(const TFileSyncStatus&) const = default;
};

} // namespace laytime
