/*
 * Turns a paginated report into PDF bytes in memory or into RTF text. Either is then written
 * through ReplaceFileAtomically, whose EFileWriteError becomes EReportOutputError. TQtResultReport
 * builds the report document afresh with Qt font metrics on each export and passes it to these
 * writers. One TReportPainter paints the PDF pages in order, and the writer's newPage is called
 * between them.
 */
#include "report/qt/ReportOutput.h"

#include "files/AtomicReplace.h"
#include "files/FileErrors.h"
#include "report/RtfWriter.h"
#include "report/qt/QtFontMetrics.h"
#include "report/qt/ReportPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <string_view>

namespace laytime {
namespace {

// Enough for sharp rules and exact text positions; fonts are embedded whatever the resolution.
constexpr int PdfResolution = 1200;

// The previous file stays whole unless the new one is written completely.
void WriteReportFile(const QString& path, std::string_view content) {
  try {
    ReplaceFileAtomically(path.toStdString(), content);
  } catch (const EFileWriteError& error) {
    throw EReportOutputError("Report module cannot create " + path.toStdString() + ": " +
                             error.Reason());
  }
}

QPageLayout A4FullPage() {
  // Zero margins in points make the device origin the paper's corner, so the report's own
  // Page.Margin is the only margin applied.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point);
}

// Paints the pages first..last-1 of the report.
void PaintPages(QPainter& painter, const TReportDocument& doc, double dotsPerPoint,
                const std::function<bool()>& newPage, std::size_t first, std::size_t last) {
  // One painter serves the whole range, so its fonts and metrics are made once per run, not once
  // per page.
  TReportPainter pages(doc);
  for (std::size_t i = first; i < last; ++i) {
    // newPage comes before each page after the first: pages 0 to 3 call it twice. If it fails, the
    // remaining pages are left out.
    if (i > first && !newPage()) {
      return;
    }
    pages.PaintPage(painter, i, dotsPerPoint);
  }
}

void PaintAllPages(QPainter& painter, const TReportDocument& doc, double dotsPerPoint,
                   const std::function<bool()>& newPage) {
  PaintPages(painter, doc, dotsPerPoint, newPage, 0, doc.Pages.size());
}

} // namespace

QByteArray RenderReportPdf(const TReportDocument& doc) {
  // Drawn in memory: the painter then never meets a file it cannot open, and the file is only
  // written once the document is complete.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(PdfResolution);
  writer.setPageLayout(A4FullPage());
  writer.setCreator(QStringLiteral("Quillmark Laytime Calculation"));
  writer.setTitle(QStringLiteral("Laytime Calculation"));
  QPainter painter;
  if (!painter.begin(&writer)) {
    throw EReportOutputError("Report module cannot draw the PDF document");
  }
  // 1200 / 72 gives about 16.67 device dots per report point.
  PaintAllPages(painter, doc, PdfResolution / 72.0, [&writer] { return writer.newPage(); });
  // An empty buffer counts as a failure even when end() succeeds.
  if (!painter.end() || buffer.size() == 0) {
    throw EReportOutputError("Report module cannot complete the PDF document");
  }
  return buffer.data();
}

void WriteReportPdf(const TReportDocument& doc, const QString& path) {
  const QByteArray pdf = RenderReportPdf(doc);
  // The view points into pdf, which lives until the write returns.
  WriteReportFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void WriteReportRtf(const TReportDocument& doc, const QString& path) {
  WriteReportFile(path, RenderReportRtf(doc));
}

TReportDocument TQtResultReport::Build(const TCalculation& calculation,
                                       const TFormatContext& format,
                                       const std::string& calcDisplayName) const {
  // The metrics object is made for each build and lives only for this call.
  const TQtFontMetrics metrics;
  return Report.Build(calculation, {format, metrics, calcDisplayName});
}

void TQtResultReport::ExportPDF(const TCalculation& calculation, const TFormatContext& format,
                                const std::string& calcDisplayName, const QString& path) const {
  WriteReportPdf(Build(calculation, format, calcDisplayName), path);
}

void TQtResultReport::ExportRTFFile(const TCalculation& calculation, const TFormatContext& format,
                                    const std::string& calcDisplayName, const QString& path) const {
  WriteReportRtf(Build(calculation, format, calcDisplayName), path);
}

} // namespace laytime
