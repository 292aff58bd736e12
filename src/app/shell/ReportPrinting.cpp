#include "app/shell/ReportPrinting.h"

#include "report/qt/ReportPainter.h"

#include <QAction>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace laytime {

namespace {

// Paints pages first..last-1 on a printer set to A4 portrait in full page mode.
bool PrintPages(const TReportDocument& doc, QPrinter& printer, std::size_t first,
                std::size_t last) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  TReportPainter pages(doc);
  const double dotsPerPoint = printer.resolution() / 72.0;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first && !printer.newPage())
      break;
    pages.PaintPage(painter, i, dotsPerPoint);
  }
  return painter.end();
}

} // namespace

bool PrintReportPages(const TReportDocument& doc, QPrinter& printer) {
  // A printer draws every page it is given, so the range chosen in the print dialog is kept
  // here; a range reaching beyond the report ends with its last page.
  std::size_t first = 0;
  std::size_t last = doc.Pages.size();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = static_cast<std::size_t>(printer.fromPage() - 1);
    last = std::min(last, static_cast<std::size_t>(std::max(printer.toPage(), printer.fromPage())));
  }
  if (first >= last)
    return true;
  return PrintPages(doc, printer, first, last);
}

bool PrintReportWithDialog(const TQtResultReport& report, const TCalculation& calculation,
                           const TFormatContext& format, const std::string& calcDisplayName,
                           QPrinter& printer, QWidget* parent) {
  const TReportDocument doc = report.Build(calculation, format, calcDisplayName);
  printer.setFromTo(1, static_cast<int>(doc.Pages.size()));
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, static_cast<int>(doc.Pages.size()));
  if (dialog.exec() != QDialog::Accepted)
    return false;
  PrintReportPages(doc, printer);
  return true;
}

void PreviewReport(const TQtResultReport& report, const TCalculation& calculation,
                   const TFormatContext& format, const std::string& calcDisplayName,
                   QPrinter& printer, QWidget* parent) {
  const TReportDocument doc = report.Build(calculation, format, calcDisplayName);
  QPrintPreviewDialog dialog(&printer, parent);
  // The report is always A4 portrait, so the preview offers no page setup or orientation.
  for (QAction* action : dialog.findChildren<QAction*>()) {
    const QString text = action->text().remove(QLatin1Char('&'));
    if (text.compare(QLatin1String("Page setup"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("Portrait"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0)
      action->setVisible(false);
  }
  // The preview shows every page, whatever range an earlier print dialog left on the printer.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&doc](QPrinter* target) { PrintPages(doc, *target, 0, doc.Pages.size()); });
  dialog.exec();
}

} // namespace laytime
