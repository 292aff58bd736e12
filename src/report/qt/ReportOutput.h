// The file outputs of the result report: PDF and RTF files, drawn with Qt's GUI module only.
// The printer and the print preview belong to the app (ReportPrinting in the shell).
#pragma once

#include "core/Errors.h"
#include "core/FormatContext.h"
#include "report/ReportDocument.h"
#include "report/ResultReport.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace laytime {

class TCalculation;

/// A report file that could not be written; the text names the file.
class EReportOutputError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// A paginated report as a PDF document: A4 portrait, text as real text in embedded fonts.
/// Throws EReportOutputError when the document cannot be completed.
QByteArray RenderReportPdf(const TReportDocument& doc);

/// Writes the PDF document of the report as the file `path`, replacing it atomically (see
/// ReplaceFileAtomically): a failure leaves the previous file as it was and throws
/// EReportOutputError "Report module cannot create {file}: {reason}".
void WriteReportPdf(const TReportDocument& doc, const QString& path);

/// Writes the report as an RTF file (see RenderReportRtf) in the same way as WriteReportPdf.
void WriteReportRtf(const TReportDocument& doc, const QString& path);

/// The result report as the app and the command-line tool use it: the report object with its
/// settings, and the runs that build it over the open calculation with Qt's text metrics and
/// send it to a file. Every run builds the report afresh from the calculation.
class TQtResultReport {
public:
  TResultReport Report;

  /// Builds the report with the real metrics of the fonts it is drawn with.
  TReportDocument Build(const TCalculation& calculation, const TFormatContext& format,
                        const std::string& calcDisplayName) const;

  void ExportPDF(const TCalculation& calculation, const TFormatContext& format,
                 const std::string& calcDisplayName, const QString& path) const;
  void ExportRTFFile(const TCalculation& calculation, const TFormatContext& format,
                     const std::string& calcDisplayName, const QString& path) const;
};

} // namespace laytime
