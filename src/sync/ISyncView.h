// What the synchronisation dialog shows while a run goes on; the window implements it with its
// status line, progress bar and Cancel and Close buttons, the command-line tool with lines of
// text.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace laytime {

/// What became of one file in a synchronisation.
enum class TSyncFileOutcome {
  /// Uploaded as a new portal record.
  Created,
  /// Uploaded into the portal's record of the same name.
  Updated,
  /// The portal holds the same bytes.
  UpToDate,
  /// The portal's record is newer than the local file: listed for download, not fetched.
  PortalNewer,
  /// The file exists only on the portal: listed for download, not fetched.
  PortalOnly,
  /// The local file could not be read; `Message` says why. It was not uploaded.
  Failed,
};

struct TSyncFileReport {
  QString FileName;
  TSyncFileOutcome Outcome = TSyncFileOutcome::UpToDate;
  /// The portal's record; 0 when there is none or the portal did not say.
  std::int32_t RecordId = 0;
  std::string Message;
};

class ISyncView {
public:
  virtual ~ISyncView() = default;
  /// The status line ("Getting server information", "Synchronization complete", ...).
  virtual void ShowStatus(const QString& text) = 0;
  /// The progress bar, at `position` of 0..`maximum`.
  virtual void ShowProgress(int position, int maximum) = 0;
  /// True when a run starts (Cancel shown, Close hidden); false when it ends in any way
  /// (Cancel hidden, Close shown).
  virtual void ShowRunning(bool running) = 0;
  /// A file whose outcome is known: compared, uploaded, or failed.
  virtual void ShowFile(const TSyncFileReport& report) = 0;
};

} // namespace laytime
