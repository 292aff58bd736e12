// The result report on the printer: the print dialog and the print preview.
#pragma once

#include "core/FormatContext.h"
#include "report/ReportDocument.h"
#include "report/qt/ReportOutput.h"

#include <string>

class QPrinter;
class QWidget;

namespace laytime {

class TCalculation;

/// Prints the pages of a paginated report that `printer` names (its page range as the print
/// dialog left it, or every page) on `printer`, which is set to A4 portrait in full page mode.
/// Returns false when the printer could not be started.
bool PrintReportPages(const TReportDocument& doc, QPrinter& printer);

/// Shows the print dialog for `printer` (printer, pages, copies) and prints the report of the
/// calculation unless the user cancels. Returns false when the dialog was cancelled.
bool PrintReportWithDialog(const TQtResultReport& report, const TCalculation& calculation,
                           const TFormatContext& format, const std::string& calcDisplayName,
                           QPrinter& printer, QWidget* parent);

/// Shows the report of the calculation in a modal print preview on `printer`. The preview
/// offers no page setup: the report is always A4 portrait.
void PreviewReport(const TQtResultReport& report, const TCalculation& calculation,
                   const TFormatContext& format, const std::string& calcDisplayName,
                   QPrinter& printer, QWidget* parent);

} // namespace laytime
