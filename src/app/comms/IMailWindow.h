// What the mail commands need from the main window: its pages, its validation and result
// choices, its report and its status bar.
#pragma once

#include <optional>
#include <string>

namespace laytime {

class IMailWindow {
public:
  virtual ~IMailWindow() = default;
  /// Stores the active page into the records, committing a pending edit.
  virtual void ExitActivePage() = 0;
  /// Validation and calculation as before every result; true when the result is valid. When
  /// it gives false the finding has been shown (status bar, error dialog, focus).
  virtual bool PrepareResult() = 0;
  /// The pro-rata share choice of the PDF export ("All" not offered): the partner's index (0
  /// without asking for at most one partner), or nothing when the user cancelled.
  virtual std::optional<int> ChooseProRataShare() = 0;
  /// Writes the result report of share `proRataIndex` as PDF to `path` (text on top). Throws
  /// ELaytimeError when it cannot.
  virtual void ExportResultPdf(const std::string& path, int proRataIndex) = 0;
  /// The port shown on the port pages (0-based); the result and calculation texts name it.
  virtual int CurrentPort() const = 0;
  /// An error in the status bar's message panel, bold red.
  virtual void DispErrMsg(const std::string& text) = 0;
};

} // namespace laytime
