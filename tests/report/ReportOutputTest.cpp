// The PDF and RTF files of a report, read back with real readers (pdftotext, pdffonts, unrtf).
#include "ToolOutput.h"
#include "TwoLoadingPortsReport.h"

#include "report/qt/QtFontMetrics.h"
#include "report/qt/ReportOutput.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

namespace laytime::test {
namespace {

// Registers the offscreen GUI environment with GoogleTest once for the whole program, so the Qt
// export and font calls in every test below run inside it.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TOffscreenGuiEnvironment);

class ReportOutputTest : public TTwoLoadingPortsReport {};

TEST_F(ReportOutputTest, PdfHoldsTheReportAsTextInEmbeddedFonts) {
  // A missing reader skips the test instead of failing it, because the check needs these
  // command-line tools to read the PDF back.
  if (!ToolPresent("pdftotext") || !ToolPresent("pdffonts")) {
    GTEST_SKIP() << "poppler-utils are not installed";
  }
  const std::string path = PathOf("Result.pdf");
  Qt.ExportPDF(Calc, Format, "Voyage 12", QString::fromStdString(path));

  // With -layout, pdftotext keeps the columns on their lines, and the trailing "-" writes the text
  // to standard output, which Output captures for the searches below.
  const std::string text = Output("pdftotext -layout '" + path + "' -");
  for (const char* expected : {"Navarune: Laytime Calculation", "Page: 1", "Page: 2", "Nordic Star",
                               "Rouen", "Antwerp", "Remarks/Description", "Loading resumed",
                               "Despatch due:", "7,916.67", "Voyage 12", "2024-03-20"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // Each port's block ends a page.
  EXPECT_TRUE(std::regex_search(Output("pdfinfo '" + path + "'"), std::regex("Pages:\\s+2\\n")));
  // Every font is embedded: the column "emb" reads yes on every line of the font list.
  std::istringstream fonts(Output("pdffonts '" + path + "'"));
  std::string header;
  std::getline(fonts, header);
  // pdffonts prints its columns aligned under the header, so the offset of "emb" in the header
  // also finds that column in every font row.
  const std::size_t emb = header.find("emb");
  ASSERT_NE(emb, std::string::npos);
  std::string line;
  std::getline(fonts, line); // the rule under the header
  int fontCount = 0;
  while (std::getline(fonts, line)) {
    EXPECT_EQ(line.substr(emb, 3), "yes") << line;
    ++fontCount;
  }
  // Without this check an empty font list would pass, because the loop above would never run an
  // expectation.
  EXPECT_GT(fontCount, 0);
}

TEST_F(ReportOutputTest, RtfReadsBackWithItsTexts) {
  if (!ToolPresent("unrtf")) {
    GTEST_SKIP() << "unrtf is not installed";
  }
  const std::string path = PathOf("Result.rtf");
  Qt.ExportRTFFile(Calc, Format, "Voyage 12", QString::fromStdString(path));
  const std::string text = Output("unrtf --text '" + path + "' 2>/dev/null");
  // The reader leaves out page header and footer, which hold the vessel line.
  for (const char* expected : {"Rouen", "Antwerp", "Time allowed:", "Despatch due:", "7,916.67",
                               "Loading resumed", "Remarks/Description"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST_F(ReportOutputTest, UnwritableFileIsReportedWithItsName) {
  // The parent folders do not exist, so creating the file fails, and the message must carry the
  // full path and the system's error text.
  const QString path = Dir.filePath("missing/folder/Result.pdf");
  try {
    Qt.ExportPDF(Calc, Format, "", path);
    FAIL() << "no error";
  } catch (const EReportOutputError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Report module cannot create " + path.toStdString() + ": No such file or directory");
  }
  // RTF export to the same path must fail too; here only the exception type is checked.
  EXPECT_THROW(Qt.ExportRTFFile(Calc, Format, "", path), EReportOutputError);
}

TEST(QtFontMetricsTest, ArialWidthsMatchTheApproximation) {
  const TQtFontMetrics qt;
  const TApproxFontMetrics approx;
  const TReportFont font{"Arial", 10.0};
  const std::string text = "Total time remaining for loading 1,234.56";
  // Qt's measured width must stay within 2 points of the approximation, and the line height must
  // be above the 10-point size.
  EXPECT_NEAR(qt.TextWidth(font, text), approx.TextWidth(font, text), 2.0);
  EXPECT_GT(qt.LineHeight(font), 10.0);
}

} // namespace
} // namespace laytime::test
