// The result report on the printer: the print dialog and the print preview.
#pragma once

#include "app/results/IResultDialogs.h"
#include "report/ReportDocument.h"

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace laytime {

/// Prints the pages of a paginated report that `printer` names (its page range as the print
/// dialog left it, or every page) on `printer`, which is set to A4 portrait in full page mode.
/// Returns false when the printer could not be started.
bool PrintReportPages(const TReportDocument& doc, QPrinter& printer);

/// Shows the print dialog for `printer` (printer, pages, copies) and prints the report unless
/// the user cancels. Throws ELaytimeError "The report could not be printed on {printer}." when
/// the printer cannot be started.
TPrintOutcome PrintReportWithDialog(const TReportDocument& doc, QPrinter& printer, QWidget* parent);

/// The print preview over the report's pages on `printer`, without page setup and orientation
/// (the report is always A4 portrait); `doc` must outlive the dialog.
std::unique_ptr<QPrintPreviewDialog> ReportPreviewDialog(const TReportDocument& doc,
                                                         QPrinter& printer, QWidget* parent);

/// Shows the report in a modal print preview on `printer`. The preview offers no page setup
/// and no orientation: the report is always A4 portrait.
void PreviewReport(const TReportDocument& doc, QPrinter& printer, QWidget* parent);

} // namespace laytime
