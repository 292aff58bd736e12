#include "report/qt/ReportOutput.h"

#include "report/RtfWriter.h"
#include "report/qt/QtFontMetrics.h"
#include "report/qt/ReportPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace laytime {
namespace {

// Enough for sharp rules and exact text positions; fonts are embedded whatever the resolution.
constexpr int PdfResolution = 1200;

[[noreturn]] void CannotCreate(const QString& path) {
  throw EReportOutputError("Report module cannot create " + path.toStdString());
}

QPageLayout A4FullPage() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point);
}

// Paints the pages first..last-1 of the report.
void PaintPages(QPainter& painter, const TReportDocument& doc, double dotsPerPoint,
                const std::function<bool()>& newPage, std::size_t first, std::size_t last) {
  TReportPainter pages(doc);
  for (std::size_t i = first; i < last; ++i) {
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

void WriteReportPdf(const TReportDocument& doc, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(PdfResolution);
  writer.setPageLayout(A4FullPage());
  writer.setCreator(QStringLiteral("Quillmark Laytime Calculation"));
  writer.setTitle(QStringLiteral("Laytime Calculation"));
  QPainter painter;
  if (!painter.begin(&writer)) {
    CannotCreate(path);
  }
  PaintAllPages(painter, doc, PdfResolution / 72.0, [&writer] { return writer.newPage(); });
  if (!painter.end()) {
    CannotCreate(path);
  }
}

void WriteReportRtf(const TReportDocument& doc, const QString& path) {
  const std::string rtf = RenderReportRtf(doc);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    CannotCreate(path);
  }
  if (file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()) ||
      !file.flush()) {
    CannotCreate(path);
  }
}

TReportDocument TQtResultReport::Build(const TCalculation& calculation,
                                       const TFormatContext& format,
                                       const std::string& calcDisplayName) const {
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
