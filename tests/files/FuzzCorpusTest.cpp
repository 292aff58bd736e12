// Runs the fuzz targets over damaged copies of valid files: every file cut short at many
// lengths, and with bytes flipped at random places. Nothing may crash or escape.
#include "fuzz/FuzzTargets.h"

#include "TransferTestSupport.h"
#include "files/FileImage.h"
#include "fuzz/DamagedCopies.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

using test::FillCalculation;
using test::ReadBytes;
using test::TLegacyFileBuilder;
using test::TTransferFixture;

using fuzz::DamagedCopies;
using fuzz::TBytes;

// Each test gets a fresh TTransferFixture, and the constructor points the fuzz targets' work
// folder at that fixture's temporary folder before the test body runs.
class FuzzCorpusTest : public testing::Test {
protected:
  FuzzCorpusTest() { fuzz::SetWorkFolder(Fixture.Folder.Path().string()); }

  TTransferFixture Fixture;
};

TEST_F(FuzzCorpusTest, TransferReaderSurvivesDamagedFiles) {
  FillCalculation(Fixture.Calc);
  Fixture.Calc.Voyage.VesselName = "Nordic Star";
  const std::string calculation = Fixture.Folder.File("valid.ZQA");
  const std::string sof = Fixture.Folder.File("valid.ZQS");
  // Both exported transfer kinds are used, and PlainText of the calculation transfer adds a third
  // valid input, each damaged in the same way.
  Fixture.Transfer->ExportCalculationTransfer(calculation);
  Fixture.Transfer->ExportSoFTransfer(sof, 1);
  const std::string plain = Fixture.PlainText(calculation);

  for (const TBytes& valid :
       {ReadBytes(calculation), ReadBytes(sof), TBytes(plain.begin(), plain.end())}) {
    // Every damaged copy must make the target return 0.
    for (const TBytes& input : DamagedCopies(valid, 60, 60))
      EXPECT_EQ(fuzz::FuzzTransferReader(input.data(), input.size()), 0);
  }
}

TEST_F(FuzzCorpusTest, CalculationReaderSurvivesDamagedFiles) {
  FillCalculation(Fixture.Calc);
  for (const TFileKind kind : {TFileKind::Calculation, TFileKind::Template}) {
    // WriteFileImage builds the image in memory for both file kinds at sub-version 32, so no file
    // is written for these inputs.
    const TBytes valid = WriteFileImage(Fixture.Calc, TRecordFormat{kind, 32}, ".");
    for (const TBytes& input : DamagedCopies(valid, 300, 300))
      EXPECT_EQ(fuzz::FuzzCalculationReader(input.data(), input.size()), 0);
  }
  // An older sub-version reads other fields at the same places.
  const TBytes older = WriteFileImage(Fixture.Calc, TRecordFormat{TFileKind::Calculation, 25}, ".");
  for (const TBytes& input : DamagedCopies(older, 100, 100))
    EXPECT_EQ(fuzz::FuzzCalculationReader(input.data(), input.size()), 0);
}

TEST_F(FuzzCorpusTest, LegacyReaderSurvivesDamagedFiles) {
  // For each of three legacy version identifiers, a file with one header, two ports and two lines
  // is built.
  for (const char* versionId : {"NVR52", "NVR64", "NVR69"}) {
    TLegacyFileBuilder file(versionId);
    file.Header().Str(0, "NORDIC STAR").I16(129, 2).U8(131, 2);
    for (int port = 0; port < 2; ++port)
      file.AddPort().Str(0, "SANTOS").F64(46, 25000).U8(114, 1).U8(115, 1).U8(121, 6).U8(122, 1);
    file.AddLine(1, 27826, 60, 100, TFactCode::full_tfact, "Working");
    file.AddLine(2, 27827, 1440, 12.5, TFactCode::part_tfact, "Partly");
    TBytes valid = file.Bytes();
    // The target takes the version from the first byte and the file after its identifier.
    const auto version = std::find(std::begin(LegacyVersionIds), std::end(LegacyVersionIds),
                                   std::string_view(versionId));
    // The first seven bytes are dropped, and the byte that is now first is overwritten with the
    // position std::find gives for versionId within LegacyVersionIds.
    valid.erase(valid.begin(), valid.begin() + 7);
    valid[0] = static_cast<std::uint8_t>(version - std::begin(LegacyVersionIds));
    for (const TBytes& input : DamagedCopies(valid, 400, 200))
      EXPECT_EQ(fuzz::FuzzLegacyReader(input.data(), input.size()), 0);
  }
}

TEST_F(FuzzCorpusTest, LegacyIniReaderSurvivesDamagedFiles) {
  // The INI text has CRLF line ends and a Global and a ShexTable section, so damage reaches both
  // section headers and key=value lines.
  const std::string ini = "[Global]\r\nDISABLE DESPATCH=Ja\r\nLOADDAYS LIMIT=49.5\r\n"
                          "CURRENCY STR=USD;EUR\r\nFULL 01=Working\r\nTIME FLD 02=berthed\r\n"
                          "[ShexTable]\r\nShexTitle 01=Weekend\r\nShexStartDay 01=6\r\n"
                          "ShexEndDay 01=1\r\nShexStartTime 01=17:00\r\nShexEndTime 01=08:00\r\n";
  for (const TBytes& input : DamagedCopies(TBytes(ini.begin(), ini.end()), 200, 200))
    EXPECT_EQ(fuzz::FuzzLegacyIni(input.data(), input.size()), 0);
}

} // namespace
} // namespace laytime
