/*
 * Builds result lists of calculation files and compares a stored list with fresh results. A
 * fixture gives each test its own temporary folder with a data subfolder and a result source that
 * looks values up by file name, so MakeResultList and CompareResultLists run without real
 * calculations. The last test wires the source to a real session that saves and loads files. A
 * list is a header line starting with "; " and the list's path, then one "path;value" line per
 * file, each ending in CRLF.
 */
#include "app/session/ResultList.h"

#include "../../calc/ScenarioBuilder.h"
#include "app/session/FilesByExtension.h"
#include "app/session/TAppSession.h"
#include "app/session/UnattendedDialogs.h"
#include "core/Locale.h"
#include "files/FileErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace laytime {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file yields an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes bytes without newline translation, so the CRLF and LF lines of the cases reach the reader
// as given.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ResultListTest : public ::testing::Test {
protected:
  // The folder is named after the running test and cleared first, so leftovers of an earlier run
  // cannot change the outcome.
  ResultListTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = fs::temp_directory_path() / "laytime-result-list-tests" / info->name();
    fs::remove_all(Dir);
    fs::create_directories(Dir / "data");
  }
  ~ResultListTest() override { fs::remove_all(Dir); }

  /// The net results the files have now, by file name; a name not given has none.
  TNetResultSource Source() const {
    // Captures this, so values put in Values after Source() is called are still seen; the key is
    // the file name alone, not the path.
    return [this](const std::string& path) {
      const auto value = Values.find(fs::path(path).filename().string());
      if (value == Values.end())
        return TNetResult{false, 0.0, "Unable to calculate: " + path};
      return TNetResult{true, value->second, {}};
    };
  }

  std::string Data(const std::string& name) const { return (Dir / "data" / name).string(); }

  fs::path Dir;
  std::map<std::string, double> Values;
};

TEST_F(ResultListTest, ListsEveryCalculationFileInNameOrderWithItsValueOrReason) {
  // The TXT file must be left out of the list, and the lower-case ".zql" kept in.
  for (const char* name : {"b.ZQL", "a.zql", "c.ZQL", "notes.TXT"})
    WriteFile(Dir / "data" / name, "");
  Values = {{"a.zql", -3517.03}, {"b.ZQL", 23000.0}};
  const std::string list = (Dir / "list.TXT").string();
  const TResultListRun run = MakeResultList((Dir / "data").string(), list, Source());
  // c.ZQL has no value, so the run is not fully computed.
  EXPECT_FALSE(run.AllComputed);
  EXPECT_EQ(NoFileFoundText(run), "");
  EXPECT_EQ(FinishedListText(run), "Finish proceding " + Data("*.ZQL"));
  // Files come in name order; a value is right-aligned in 20 characters with three decimals, as in
  // "           -3517.030", and a file without one gets the source's reason instead.
  EXPECT_EQ(ReadFile(list), "; " + list + "\r\n" + Data("a.zql") + ";           -3517.030\r\n" +
                                Data("b.ZQL") + ";           23000.000\r\n" + Data("c.ZQL") +
                                ";Unable to calculate: " + Data("c.ZQL") + "\r\n");
}

TEST_F(ResultListTest, AFolderWithoutCalculationsOrNoFolderSaysSo) {
  // With no list path given, the list goes into the data folder under a generated name beginning
  // "ResultList Lay ".
  TResultListRun run = MakeResultList((Dir / "data").string(), std::nullopt, Source());
  EXPECT_EQ(NoFileFoundText(run), "No file found " + Data("*.ZQL") + " DosErr= 2");
  EXPECT_EQ(fs::path(run.ListFile).parent_path(), Dir / "data");
  EXPECT_EQ(fs::path(run.ListFile).filename().string().rfind("ResultList Lay ", 0), 0u);
  // A folder with no calculation files still counts as all computed, since no file failed.
  EXPECT_TRUE(run.AllComputed);

  const std::string list = (Dir / "list.TXT").string();
  // A folder that does not exist gives error code 3, unlike the 2 of a folder without matching
  // files.
  run = MakeResultList((Dir / "gone").string(), list, Source());
  EXPECT_EQ(run.DosError, 3);
}

TEST_F(ResultListTest, AListThatCannotBeWrittenSaysWhich) {
  WriteFile(Dir / "data" / "a.ZQL", "");
  Values = {{"a.ZQL", 1.0}};
  const std::string list = (Dir / "gone" / "list.TXT").string();
  try {
    // The list's folder does not exist, so creating the list throws EFileError whose message
    // starts with the list's path.
    MakeResultList((Dir / "data").string(), list, Source());
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    // rfind from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(std::string(error.what()).rfind("Could not create file " + list + ": ", 0), 0u)
        << error.what();
  }
}

// One comparison case: the stored list text, the expected counts, the texts of the OK and error
// files, whether the comparison passes and how its message starts.
struct TCompareCase {
  const char* Name;
  std::string List;
  int Equal, Different, Failed;
  std::string OkText, ErrorText;
  bool Passed;
  const char* MessageStart;
};

class CompareTable : public ResultListTest, public ::testing::WithParamInterface<TCompareCase> {};

TEST_P(CompareTable, CountsWritesAndSays) {
  const TCompareCase& c = GetParam();
  // The values the source gives now; a file not named here cannot be calculated.
  Values = {{"kept.ZQL", -8229.16}, {"changed.ZQL", -8125.0}};
  const std::string list = (Dir / "list.TXT").string();
  WriteFile(list, c.List);
  // With no output folder given, LAY7OK.TXT and LAY7ERROR.TXT go next to the list.
  const TResultListComparison comparison = CompareResultLists(list, std::nullopt, Source());
  EXPECT_EQ(comparison.Equal, c.Equal);
  EXPECT_EQ(comparison.Different, c.Different);
  EXPECT_EQ(comparison.Failed, c.Failed);
  EXPECT_EQ(comparison.Passed(), c.Passed);
  EXPECT_EQ(comparison.OkFile, (Dir / "LAY7OK.TXT").string());
  EXPECT_EQ(comparison.ErrorFile, (Dir / "LAY7ERROR.TXT").string());
  EXPECT_EQ(ReadFile(Dir / "LAY7OK.TXT"), c.OkText);
  EXPECT_EQ(ReadFile(Dir / "LAY7ERROR.TXT"), c.ErrorText);
  EXPECT_EQ(ComparisonMessage(comparison).rfind(c.MessageStart, 0), 0u)
      << ComparisonMessage(comparison);
}

// Equal: a stored -8229.164 against a new -8229.16 still counts as equal, names are trimmed, and
// lines starting with ';' or lacking one are skipped. Changed: LF endings are read too.
// NotANumber: a stored reason counts as different. Failed: a file the source cannot calculate
// counts as failed. NoFile: a list naming no file does not pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTable,
    ::testing::Values(
        TCompareCase{"Equal", "; list\r\n  kept.ZQL;  -8229.164 \r\n;skipped\r\nno separator\r\n",
                     1, 0, 0, "OK - kept.ZQL\r\n", "", true,
                     "Version compare finished. No differnces Found. For details review "},
        TCompareCase{"Changed", "kept.ZQL;-8229.16\nchanged.ZQL;-8229.16\n", 1, 1, 0,
                     "OK - kept.ZQL\r\n",
                     "!!! *** Different results *** !!! - old: -8229.160 new: -8125.000 - "
                     "changed.ZQL\r\n",
                     false, "CALCUALTION DIFFERCES FOUND !!!. Check files "},
        TCompareCase{"NotANumber", "kept.ZQL;Unable to calculate: kept.ZQL\n", 0, 1, 0, "",
                     "!!! *** Different results *** !!! - old: Unable to calculate: kept.ZQL "
                     "new: -8229.160 - kept.ZQL\r\n",
                     false, "CALCUALTION DIFFERCES FOUND"},
        TCompareCase{"Failed", "kept.ZQL;-8229.16\ngone.ZQL;1.00\n", 1, 0, 1, "OK - kept.ZQL\r\n",
                     "Unable to calculate: gone.ZQL\r\n", false,
                     "Version compare finished. 1 of 2 files could not be calculated."},
        TCompareCase{"NoFile", "; list\r\n", 0, 0, 0, "", "", false,
                     "Version compare finished. The list names no file to compare."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ResultListTest, AMissingListOrOneWithoutTheFormatWritesNothing) {
  const std::string list = (Dir / "list.TXT").string();
  try {
    // No list file exists yet, which throws EFileError with a fixed text.
    CompareResultLists(list, std::nullopt, Source());
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "No file list found. The list of files to test must be prepared by a specific test "
              "program available from Quillmark. Contact Quillmark for details.");
  }
  WriteFile(list, "garbage\nwithout the list format\n");
  // A file without the list format throws ENotAResultList; the checks below show neither call left
  // the output files behind.
  EXPECT_THROW(CompareResultLists(list, std::nullopt, Source()), ENotAResultList);
  EXPECT_FALSE(fs::exists(Dir / "LAY7OK.TXT"));
  EXPECT_FALSE(fs::exists(Dir / "LAY7ERROR.TXT"));
}

TEST_F(ResultListTest, TheCountsAndTheCaptionNameWhatWasCompared) {
  TResultListComparison comparison;
  comparison.Equal = 3;
  comparison.Different = 1;
  comparison.Failed = 2;
  // Files compared is the sum of the three counts: 3 + 1 + 2 = 6.
  EXPECT_EQ(ComparisonCountsText(comparison),
            "Files compared: 6, equal: 3, different: 1, failed: 2");
  EXPECT_EQ(CompareCaption().rfind("Compare this version ", 0), 0u);
  EXPECT_NE(CompareCaption().find(" with a previous one"), std::string::npos);
}

TEST_F(ResultListTest, TheNetResultOfAFileSaysWhyThereIsNone) {
  // Loading 10,000 at 5,000 a day allows two days; the stay from 4 March 00:00 to 6 March 18:00 is
  // 2.75 days, so 0.75 day runs over at 14,400 a day.
  scenario::TScenario s(R"(
    port "A" load 10000 at 5000/day dem 14400 des 7200 comm 5 from 2024-03-04 00:00 to 2024-03-06 18:00
  )");
  const std::string file = Data("a.ZQL");
  int loads = 0;
  // The loader only counts its calls; the calculation already sits in s.Calc.
  const TCalculationLoader load = [&](const std::string&) { ++loads; };
  // The file is not written yet, so the result fails before the loader is called.
  TNetResult result = NetResultOfFile(s.Calc, file, load);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Reason, "File not found: " + file);
  EXPECT_EQ(loads, 0);

  WriteFile(file, "");
  // An EFileError thrown by the loader becomes the reason.
  result = NetResultOfFile(
      s.Calc, file, [](const std::string&) { throw EFileError("file CRC checksum error."); });
  EXPECT_EQ(result.Reason, "file CRC checksum error.");

  // 1,080 minutes lost: demurrage 10,800 less 540 commission.
  result = NetResultOfFile(s.Calc, file, load);
  EXPECT_EQ(loads, 1);
  ASSERT_TRUE(result.Ok) << result.Reason;
  EXPECT_DOUBLE_EQ(result.Value, -10260.0);

  // Without cargo there is no net result; the reason ends with the file's path.
  s.Rec(0).CargoQuantity = 0.0;
  result = NetResultOfFile(s.Calc, file, load);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Reason.substr(result.Reason.size() - file.size() - 2), ": " + file);
}

TEST_F(ResultListTest, TheWindowsSessionListsAndComparesRealFiles) {
  std::ostringstream log;
  // The dialogs write to log, which must still be empty at the end.
  TUnattendedDialogs dialogs(log);
  TAppSession session(dialogs, IsoLocale());
  // Each file is loaded into the session's document by its extension, then its net result is read
  // from the session's calculation.
  const TNetResultSource source = [&](const std::string& path) {
    return NetResultOfFile(session.Calculation, path, [&](const std::string& file) {
      LoadFileByExtension(session.Document(), file);
    });
  };
  // Every save builds the same port and differs only in the commission given.
  auto save = [&](const char* name, const char* commission) {
    scenario::TScenario s(std::string(R"(
      port "A" load 10000 at 5000/day dem 14400 des 7200 comm )") +
                          commission + " from 2024-03-04 00:00 to 2024-03-06 18:00");
    SaveFileByExtension({s.Calc, session.Files, session.Transfer}, TFileKind::Calculation,
                        Data(name));
  };
  save("kept.ZQL", "5");
  save("changed.ZQL", "5");
  const std::string list = (Dir / "list.TXT").string();
  const TResultListRun run = MakeResultList((Dir / "data").string(), list, source);
  EXPECT_TRUE(run.AllComputed);
  // Both files hold 5 % commission, so both give -10,260.
  EXPECT_EQ(ReadFile(list), "; " + list + "\r\n" + Data("changed.ZQL") +
                                ";          -10260.000\r\n" + Data("kept.ZQL") +
                                ";          -10260.000\r\n");

  // 2.5 % commission: 10,800 less 270.
  save("changed.ZQL", "2.5");
  // The comparison recomputes from the files on disk: kept still matches, changed now gives
  // -10,530 against the stored -10,260.
  const TResultListComparison comparison = CompareResultLists(list, std::nullopt, source);
  EXPECT_EQ(comparison.Equal, 1);
  EXPECT_EQ(comparison.Different, 1);
  EXPECT_EQ(ReadFile(comparison.ErrorFile),
            "!!! *** Different results *** !!! - old: -10260.000 new: -10530.000 - " +
                Data("changed.ZQL") + "\r\n");
  EXPECT_EQ(log.str(), "");
}

} // namespace
} // namespace laytime
