// The report on a printer, read back from the printer's PDF output with real readers.
#include "../../report/ToolOutput.h"
#include "../../report/TwoLoadingPortsReport.h"

#include "app/results/ReportPrinting.h"
#include "report/qt/ReportOutput.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

namespace laytime::test {
namespace {

// Registered during static initialisation, before any test runs; the variable exists only to make
// that call.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TOffscreenGuiEnvironment);

// Qt, Calc and Format come from the two-loading-ports fixture this class derives from.
class ReportPrintingTest : public TTwoLoadingPortsReport {};

TEST_F(ReportPrintingTest, PrinterPrintsThePagesChosenInThePrintDialog) {
  // Page counts and text are read back with the poppler tools, so the test is skipped rather than
  // failed when they are absent.
  if (!ToolPresent("pdfinfo") || !ToolPresent("pdftotext")) {
    GTEST_SKIP() << "poppler-utils are not installed";
  }
  const TReportDocument doc = Qt.Build(Calc, Format, "Voyage 12");
  ASSERT_EQ(doc.Pages.size(), 2u);
  const std::string path = PathOf("Printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setPrintRange(QPrinter::PageRange);
  // The report has two pages, so a range of 2..5 prints only page 2: pdfinfo reports one page, its
  // text carries "Page: 2", and it lacks the first port's name.
  printer.setFromTo(2, 5); // a range beyond the last page ends with it
  ASSERT_TRUE(PrintReportPages(doc, printer));
  EXPECT_TRUE(std::regex_search(Output("pdfinfo '" + path + "'"), std::regex("Pages:\\s+1\\n")));
  const std::string text = Output("pdftotext -layout '" + path + "' -");
  EXPECT_NE(text.find("Page: 2"), std::string::npos) << text;
  EXPECT_EQ(text.find("Rouen"), std::string::npos) << text;

  // The same printer and file are reused; AllPages writes the file again, this time with both
  // pages.
  printer.setPrintRange(QPrinter::AllPages);
  ASSERT_TRUE(PrintReportPages(doc, printer));
  EXPECT_TRUE(std::regex_search(Output("pdfinfo '" + path + "'"), std::regex("Pages:\\s+2\\n")));
}

TEST_F(ReportPrintingTest, PrinterThatCannotStartIsReported) {
  const TReportDocument doc = Qt.Build(Calc, Format, "Voyage 12");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the printer cannot open its output, and PrintReportPages reports
  // this by returning false.
  printer.setOutputFileName(QString::fromStdString(PathOf("no such folder/Printed.pdf")));
  EXPECT_FALSE(PrintReportPages(doc, printer));
}

} // namespace
} // namespace laytime::test
