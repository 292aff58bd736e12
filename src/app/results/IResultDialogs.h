// The dialogs of the result commands: the notices before printing, the choice of a pro-rata
// share, and the printer with its preview, print and setup dialogs. The window uses Qt's
// (TQtResultDialogs); tests answer from a script.
#pragma once

#include "core/Environment.h"
#include "report/ReportDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace laytime {

/// How a notice before printing was closed.
struct TNoticeAnswer {
  bool Ok = true;
  /// The tick box "Do not show this message again".
  bool DoNotShowAgain = false;
};

/// Whether the share choice offers "All" (preview and print) or only one partner (exports).
enum class TShareOffer { AllOrSelected, SelectedOnly };

/// What the share choice ended with OK: every share, or the partner at an index of the list.
struct TProRataShare {
  bool AllSelected = false;
  int SelectedProRata = 0;
};

enum class TPrintOutcome { Printed, Cancelled };

class IResultDialogs : public IPrinterInfo {
public:
  /// The weekend-entry notice: the beginning of the period (date and time) and the name of
  /// its condition.
  virtual TNoticeAnswer ShexWarning(const std::string& periodBegin,
                                    const std::string& conditionName) = 0;
  /// The shifting notice: the beginning of the shifting period (date and time).
  virtual TNoticeAnswer ShiftingWarning(const std::string& periodBegin) = 0;
  /// The share choice over the partner names; nothing when it was cancelled.
  virtual std::optional<TProRataShare> SelectProRata(const std::vector<std::string>& partners,
                                                     TShareOffer offer) = 0;

  /// Shows the pages in a modal preview.
  virtual void Preview(const TReportDocument& doc) = 0;
  /// The print dialog (printer, pages, copies), then printing with its choices. Throws
  /// ELaytimeError when the printer cannot be started.
  virtual TPrintOutcome Print(const TReportDocument& doc) = 0;
  /// The print dialog alone; its choices are kept for later printing.
  virtual void PrintSetup() = 0;
};

} // namespace laytime
