#include "app/results/ReportPrinting.h"

#include "core/Errors.h"
#include "report/qt/ReportPainter.h"

#include <QAction>
#include <QActionGroup>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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

// The preview's page setup and orientation actions, found by their place rather than their
// (translated) texts: the preview groups its actions by role in a fixed order; orientation is
// the one group of two checkable actions without object names, and the last group of two plain
// actions holds print and then page setup.
void HidePageSetup(QPrintPreviewDialog& dialog) {
  QAction* pageSetup = nullptr;
  for (QActionGroup* group : dialog.findChildren<QActionGroup*>()) {
    const QList<QAction*> actions = group->actions();
    if (actions.size() != 2 || !group->isExclusive())
      continue;
    const bool unnamed = actions[0]->objectName().isEmpty() && actions[1]->objectName().isEmpty();
    if (!unnamed)
      continue;
    if (actions[0]->isCheckable() && actions[1]->isCheckable()) {
      actions[0]->setVisible(false);
      actions[1]->setVisible(false);
    } else if (!actions[0]->isCheckable() && !actions[1]->isCheckable()) {
      pageSetup = actions[1];
    }
  }
  if (pageSetup != nullptr)
    pageSetup->setVisible(false);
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

TPrintOutcome PrintReportWithDialog(const TReportDocument& doc, QPrinter& printer,
                                    QWidget* parent) {
  const int pageCount = static_cast<int>(doc.Pages.size());
  printer.setFromTo(1, pageCount);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pageCount);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted)
    return TPrintOutcome::Cancelled;
  if (!PrintReportPages(doc, printer))
    throw ELaytimeError("The report could not be printed on " +
                        printer.printerName().toStdString() + ".");
  return TPrintOutcome::Printed;
}

std::unique_ptr<QPrintPreviewDialog> ReportPreviewDialog(const TReportDocument& doc,
                                                         QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
  HidePageSetup(*dialog);
  // The preview shows every page, whatever range an earlier print dialog left on the printer.
  QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
                   [&doc](QPrinter* target) { PrintPages(doc, *target, 0, doc.Pages.size()); });
  return dialog;
}

void PreviewReport(const TReportDocument& doc, QPrinter& printer, QWidget* parent) {
  const auto dialog = ReportPreviewDialog(doc, printer, parent);
  // Large enough to read a page, on the screen of the window.
  if (const QScreen* screen = dialog->screen())
    dialog->resize(screen->availableSize() * 4 / 5);
  dialog->exec();
}

} // namespace laytime
