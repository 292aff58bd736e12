/*
 * Tests saving and loading the session's document through files whose extension picks the format:
 * calculation (.ZQL), transfer (.ZQA), statement of facts (.ZQS) and template (.ZQT). Each test
 * gets its own temporary folder. The fixture writes the scenario there as source.ZQL and loads it,
 * so the session holds the scenario the way a file that was opened would. Round trips must give
 * the same net amounts. Refused saves must throw EDocumentKindError with a set message and leave
 * no file, and unreadable input must throw a file or transfer error. Dialog text goes to Log,
 * where tests can read it.
 */
#include "app/session/FilesByExtension.h"

#include "../../calc/ScenarioBuilder.h"
#include "app/session/CalculateQuietly.h"
#include "app/session/TAppSession.h"
#include "app/session/UnattendedDialogs.h"
#include "core/Locale.h"
#include "files/AtomicReplace.h"
#include "files/FileImage.h"
#include "files/LayItemIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace laytime {
namespace {

namespace fs = std::filesystem;

// One loading and one discharging port, each saving or losing time.
constexpr const char* TwoPorts = R"(
  port "Santos" load 10000 at 5000/day dem 14400 des 7200 comm 5 from 2024-03-04 00:00 to 2024-03-06 18:00
  port "Qingdao" disch 10000 at 5000/day dem 14400 des 7200 from 2024-04-01 00:00 to 2024-04-02 12:00
)";

class FilesByExtensionTest : public ::testing::Test {
protected:
  FilesByExtensionTest() {
    // The suite and test names, which include the case name of a parameterised test, make each
    // folder unique. remove_all first clears anything left by an earlier run that stopped part
    // way.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = fs::temp_directory_path() / "laytime-files-by-extension-tests" /
          (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    // The scenario's calculation becomes the session's through a file, as a user opens it.
    const std::string source = File("source.ZQL");
    // The scenario's calculation is rendered as a file image in the default record format and put
    // at source before it is loaded into the session.
    ReplaceFileAtomically(source, WriteFileImage(Scenario.Calc, TRecordFormat{}, "."));
    LoadFileByExtension(Document(), source);
  }
  // Every test's files go with the folder, whether the test passed or not.
  ~FilesByExtensionTest() override { fs::remove_all(Dir); }

  // Each call asks the session for its document, so saves and loads always act on the session's
  // current calculation.
  TDocumentFiles Document() { return FSession.Document(); }
  std::string File(const std::string& name) const { return (Dir / name).string(); }

  fs::path Dir;
  // Members are built in the order they are declared: Log exists before Dialogs writes to it, and
  // Dialogs and Scenario exist before FSession and the constructor body use them.
  std::ostringstream Log;
  TUnattendedDialogs Dialogs{Log};
  scenario::TScenario Scenario{TwoPorts};
  TAppSession FSession{Dialogs, IsoLocale()};
};

TEST_F(FilesByExtensionTest, CalculationAndTransferFilesReadBackToTheSameResult) {
  const TCalculationOutcome before = CalculateQuietly(FSession.Calculation, TProRataCheck::Check);
  ASSERT_TRUE(before.Calculated()) << before.Finding.Message;
  // The two names differ in both extension and letter case, and each must load back as a
  // calculation with the same result.
  for (const char* name : {"voyage.ZQL", "voyage.zqa"}) {
    SaveFileByExtension(Document(), TFileKind::Calculation, File(name));
    // Clearing first means the values checked after the load can only have come from the file.
    FSession.Calculation.Clear();
    const TLoadedDocument loaded = LoadFileByExtension(Document(), File(name));
    EXPECT_EQ(loaded.Kind, TFileKind::Calculation) << name;
    EXPECT_EQ(loaded.SettingsWarnings, "") << name;
    // Loading by extension leaves the session's calculation file name empty.
    EXPECT_EQ(FSession.Files.CalcFileName(), "") << name;
    const TCalculationOutcome after = CalculateQuietly(FSession.Calculation, TProRataCheck::Check);
    ASSERT_TRUE(after.Calculated()) << name << ": " << after.Finding.Message;
    EXPECT_DOUBLE_EQ(after.Net.Despatch, before.Net.Despatch) << name;
    EXPECT_DOUBLE_EQ(after.Net.DemurrageNet, before.Net.DemurrageNet) << name;
    // Index 1 is the second port, so the ports keep their order through the file.
    EXPECT_EQ(FSession.Calculation.Ports.GetItem(1).PortData.PortName, "Qingdao") << name;
  }
}

TEST_F(FilesByExtensionTest, AStatementOfFactsFileTakesTheOnlyPortAndATemplateItsKind) {
  // Deleting index 1 leaves only Santos; as the TwoPortsAsSoF case shows, a .ZQS save refuses a
  // document with more than one port.
  FSession.Calculation.Ports.Delete(1);
  SaveFileByExtension(Document(), TFileKind::Calculation, File("santos.ZQS"));
  FSession.Calculation.Clear();
  EXPECT_EQ(LoadFileByExtension(Document(), File("santos.ZQS")).Kind, TFileKind::Calculation);
  EXPECT_EQ(FSession.Calculation.Ports.Count(), 1);
  EXPECT_EQ(FSession.Calculation.Ports.GetItem(0).PortData.PortName, "Santos");

  // The title is set before the save and cleared before the load, so finding it again proves that
  // it travelled through the .ZQT file.
  FSession.Calculation.TemplateSettings.ReportTitle = "Office terms";
  SaveFileByExtension(Document(), TFileKind::Template, File("office.ZQT"));
  FSession.Calculation.Clear();
  FSession.Calculation.TemplateSettings.ReportTitle.clear();
  EXPECT_EQ(LoadFileByExtension(Document(), File("office.ZQT")).Kind, TFileKind::Template);
  EXPECT_EQ(FSession.Calculation.TemplateSettings.ReportTitle, "Office terms");
}

// One refused save: Name is the case's name, Kind is the document kind passed to the save, Target
// is the file name whose extension is refused, and Message is the exact what() text.
struct TKindCase {
  const char* Name;
  TFileKind Kind;
  const char* Target;
  std::string Message;
};

class KindTable : public FilesByExtensionTest, public ::testing::WithParamInterface<TKindCase> {};

TEST_P(KindTable, IsRefusedAndWritesNothing) {
  const TKindCase& c = GetParam();
  // A save that returns instead of throwing is recorded as a failure. In either outcome the target
  // must not exist afterwards.
  try {
    SaveFileByExtension(Document(), c.Kind, File(c.Target));
    ADD_FAILURE() << "written";
  } catch (const EDocumentKindError& error) {
    EXPECT_EQ(std::string(error.what()), c.Message);
  }
  EXPECT_FALSE(fs::exists(File(c.Target)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KindTable,
    ::testing::Values(
        TKindCase{"TemplateAsTransfer", TFileKind::Template, "a.ZQA",
                  "a template cannot be written as .ZQA"},
        TKindCase{"TwoPortsAsSoF", TFileKind::Calculation, "a.zqs",
                  "a .ZQS file takes the only port of a document, and this one has 2 ports"},
        TKindCase{"CalculationAsTemplate", TFileKind::Calculation, "a.ZQT",
                  "a document of kind \"calculation\" cannot be written as .ZQT"},
        TKindCase{"TemplateAsCalculation", TFileKind::Template, "a.ZQL",
                  "a document of kind \"template\" cannot be written as .ZQL"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FilesByExtensionTest, WhatCannotBeReadIsAFileError) {
  // A file that is missing is an EFileError. A .ZQA file that holds plain text is an
  // ETransferNotImported, and the transfer layer also writes a dialog line to Log.
  EXPECT_THROW(LoadFileByExtension(Document(), File("missing.ZQL")), EFileError);
  std::ofstream(File("garbage.ZQA")) << "no transfer file";
  EXPECT_THROW(LoadFileByExtension(Document(), File("garbage.ZQA")), ETransferNotImported);
  // The transfer layer said why.
  EXPECT_NE(Log.str().find("dialog: "), std::string::npos);
}

} // namespace
} // namespace laytime
