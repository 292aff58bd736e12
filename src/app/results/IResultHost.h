// What the result commands need from the main window: its pages, its status bar and the flag
// that accepts long port times.
#pragma once

#include "calc/CanCalculate.h"

#include <string>

namespace laytime {

class IResultHost {
public:
  virtual ~IResultHost() = default;

  /// Stores the active page into the records, committing a grid cell being edited.
  virtual void ExitActivePage() = 0;
  /// Makes the finding's port current (when it names one), activates the page of its field
  /// (running that page's enter handler) and focuses the field or the cell of its line.
  virtual void FocusFinding(const TCalcFinding& finding) = 0;
  /// An error in status panel 2 in bold red, unless errors are shown as dialogs.
  virtual void DispErrMsg(const std::string& text) = 0;
  /// Empties status panel 2, resets its font and clears the error-shown mark.
  virtual void ClearStatus() = 0;

  /// While set, a port whose time from laytime start to completion exceeds the configured
  /// maximum is not reported. Starts false and lasts for the program run.
  virtual bool AcceptLongPortTime() const = 0;
  virtual void SetAcceptLongPortTime(bool accept) = 0;

  /// The save question with Yes, No and Cancel; true when the calculation is no longer
  /// modified afterwards, so that it may be replaced.
  virtual bool QuerySaveModifiedFile() = 0;
  /// After a file was loaded into the records: the calculation is unnamed and not modified,
  /// port 0 is current and all pages show the records.
  virtual void CalculationReplaced() = 0;
  /// Activates the C/P Details page.
  virtual void ShowCPDetailsPage() = 0;
};

} // namespace laytime
