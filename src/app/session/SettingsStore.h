// The store of the program settings: per user, under the organisation "Quillmark" and the
// application "Laytime Calculation" (on Windows the registry key
// \Software\Quillmark\Laytime Calculation of the current user, elsewhere Qt's settings file).
#pragma once

#include "core/Errors.h"
#include "core/Settings.h"

#include <QString>

#include <memory>

class QSettings;

namespace laytime {

/// The store could not be written; the text names where it is kept.
class ESettingsStoreError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// Reads and writes every value of the program settings (VisitProgramSettings) in one go. The
/// program reads at start and writes at its end; only the display scale is written on its own,
/// whenever a scale is applied.
class TSettingsStore {
public:
  /// The user's store.
  TSettingsStore();
  /// A store kept in the INI file `fileName` (tests; a copy of the program on a stick).
  explicit TSettingsStore(const QString& fileName);
  TSettingsStore(const TSettingsStore&) = delete;
  TSettingsStore& operator=(const TSettingsStore&) = delete;
  ~TSettingsStore();

  /// Takes every stored value over `settings`. A value that is absent, of the wrong kind (a
  /// word where a number belongs) or outside its range leaves the field as it is, so each
  /// setting keeps its default until a good value has been written.
  void Read(TProgramSettings& settings) const;

  /// Writes every value. Throws ESettingsStoreError when the store cannot be written.
  void Write(const TProgramSettings& settings);

  /// Writes "UIScale" alone; throws as Write does.
  void WriteUIScale(double scale);

  /// Where the values are kept: a file path or, on Windows, the registry key.
  QString Location() const;

private:
  void Commit();

  std::unique_ptr<QSettings> FStore;
};

} // namespace laytime
