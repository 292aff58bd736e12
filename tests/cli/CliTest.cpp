// The command-line tool end to end: every command through RunCli with the built-in program
// settings, on the shipped examples and on small documents made here.
#include "cli/CliApp.h"

#include "cli/CliSettings.h"
#include "cli/Json.h"
#include "cli/TextAccount.h"
#include "core/EnumNames.h"
#include "core/Locale.h"
#include "files/FileErrors.h"
#include "model/TCalculation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

namespace laytime::cli {
namespace {

namespace fs = std::filesystem;

// Exit status and both output streams of one run, each captured in full.
struct TRun {
  int Code = 0;
  std::string Out;
  std::string Err;
};

// Reads a whole file as bytes; a file that cannot be opened reads as an empty string, so the
// comparisons that use it fail instead of throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before the next line reads or runs the tool on it.
  std::ofstream(path, std::ios::binary) << text;
}

class CliTest : public ::testing::Test {
protected:
  // Each test gets its own folder named after suite and test. The slash in a parameterized suite
  // name becomes a subfolder, which create_directories makes. Leftovers from an earlier run are
  // removed first.
  CliTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = fs::temp_directory_path() / "laytime-cli-tests" /
          (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  // The folder and all files the test made are removed when the fixture is destroyed, whether the
  // test passed or not.
  ~CliTest() override { fs::remove_all(Dir); }

  /// Runs the tool with the built-in settings and without informational messages.
  static TRun Run(std::vector<std::string> arguments) {
    // Both options are appended after the caller's arguments, so every command must accept options
    // after its file; tests that need stored settings or informational messages call RunCli
    // directly.
    arguments.push_back("--defaults");
    arguments.push_back("--quiet");
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    run.Code = RunCli(arguments, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
  }

  static std::string Example(const std::string& name) {
    // LAYTIME_EXAMPLES_DIR must be defined when the tests are built; the examples are JSON
    // documents that `make` turns into calculation files.
    return std::string(LAYTIME_EXAMPLES_DIR) + "/" + name + ".json";
  }

  /// Makes the .ZQL of an example in the test folder.
  std::string MakeExample(const std::string& name) {
    // The .ZQL file is named after the example, so examples made in one test do not overwrite each
    // other.
    const std::string target = (Dir / (name + ".ZQL")).string();
    const TRun run = Run({"make", Example(name), "-o", target});
    // EXPECT rather than ASSERT: this helper returns a value, and the caller's later steps fail on
    // their own if the file was not made.
    EXPECT_EQ(run.Code, 0) << run.Err;
    return target;
  }

  fs::path Dir;
};

// The three shipped examples; several tests loop over all of them, so a new example is covered by
// adding its name here.
const char* const ExampleNames[] = {"drybulk-nonreversible", "reversible-all-time-saved",
                                    "tanker-prorata-tiered"};

/// The settings an example is calculated under.
std::vector<std::string> ExampleSettings(const std::string& name) {
  // Only the tanker example is calculated with pro rata on time; the expected figures of
  // ExpectedPorts hold only under these settings.
  if (name == "tanker-prorata-tiered")
    return {"--set", "ProRataCalculation=1"};
  return {};
}

TEST_F(CliTest, DumpThenMakeGivesBackTheSameBytes) {
  // Each const char* becomes a std::string per iteration, so SCOPED_TRACE and MakeExample get
  // strings.
  for (const std::string name : ExampleNames) {
    SCOPED_TRACE(name);
    const std::string original = MakeExample(name);
    const TRun dump = Run({"dump", original});
    ASSERT_EQ(dump.Code, 0) << dump.Err;
    WriteFile(Dir / "dumped.json", dump.Out);
    const std::string again = (Dir / "again.ZQL").string();
    const TRun make = Run({"make", (Dir / "dumped.json").string(), "-o", again});
    ASSERT_EQ(make.Code, 0) << make.Err;
    // Dump followed by make must reproduce the file byte for byte, so the JSON dump must carry
    // every stored field, including those the calculation does not use.
    EXPECT_EQ(ReadFile(again), ReadFile(original));
  }
}

/// Expected figures of one port of an example after calculation.
struct TPortFigures {
  // Name of the example, as in ExampleNames.
  const char* Example;
  // Index of the port in the document's "ports" array, counted from 0.
  int Port;
  int TimeAllowed;
  int TimeUsed;
  // M1 is time allowed less time used, in minutes: negative on demurrage, positive when time is
  // saved.
  int M1;
  double Demurrage;
  double Despatch;
  double Commission;
};

// Times are in minutes. For example, 2.2 days × 1440 = 3168 allowed, and 3168 − 3585 = −417, the 6
// h 57 min lost that CalcPrintsTheAccount expects.
const TPortFigures ExpectedPorts[] = {
    // 55,000 mts at 25,000/day: 2.2 days. Counted from the end of the pre-advice (Thursday
    // 18:00), without shifting, rain and the weekend from Saturday 12:00 until Monday 08:00.
    {"drybulk-nonreversible", 0, 3168, 3585, -417, 5212.5, 0.0, 195.46875},
    // 55,000 mts at 30,000/day: 44 hours; 40 hours used, 4 hours saved at 9,000/day.
    {"drybulk-nonreversible", 1, 2640, 2400, 240, 0.0, 1500.0, 0.0},
    // Loading ports pooled: 3 + 2 days; the second port starts with what the first left and
    // the group's amounts stay with the group.
    {"reversible-all-time-saved", 0, 7200, 3240, 3960, 0.0, 0.0, 0.0},
    {"reversible-all-time-saved", 1, 3960, 2160, 1800, 0.0, 0.0, 0.0},
    // Discharging ports pooled: 4 + 3.5 days; six hours at half count three.
    {"reversible-all-time-saved", 2, 10800, 4860, 5940, 0.0, 0.0, 0.0},
    {"reversible-all-time-saved", 3, 5940, 3600, 2340, 0.0, 0.0, 0.0},
    // 36 hours each; shifting before demurrage does not count, after it it does.
    {"tanker-prorata-tiered", 0, 2160, 2670, -510, 13458.333333333334, 0.0, 168.22916666666669},
    // Four days on demurrage: three at 38,000 and one at 45,000.
    {"tanker-prorata-tiered", 1, 2160, 7920, -5760, 159000.0, 0.0, 1987.5},
};

// Throwing instead of returning null makes a missing member end the test with its name, because
// gtest catches the exception and fails the test.
const TJsonValue& Member(const TJsonValue& object, const char* name) {
  const TJsonValue* member = object.Find(name);
  if (member == nullptr)
    throw std::runtime_error(std::string("missing member ") + name);
  return *member;
}

TEST_F(CliTest, CalcJsonOfTheExamplesGivesTheExpectedFigures) {
  for (const TPortFigures& expected : ExpectedPorts) {
    SCOPED_TRACE(std::string(expected.Example) + " port " + std::to_string(expected.Port));
    // The example is made again for every expected port; all ports of one example come from
    // identical files.
    const std::string file = MakeExample(expected.Example);
    std::vector<std::string> arguments{"calc", file, "--json"};
    for (const std::string& option : ExampleSettings(expected.Example))
      arguments.push_back(option);
    const TRun run = Run(arguments);
    ASSERT_EQ(run.Code, 0) << run.Err << run.Out;
    // ParseJson is given the whole of standard output, so `calc --json` may write nothing to
    // stdout besides the document.
    const TJsonValue document = ParseJson(run.Out);
    EXPECT_TRUE(Member(document, "valid").AsBoolean());
    // at() throws if the document has fewer ports than expected, and the test fails with that
    // exception.
    const TJsonValue& port = Member(document, "ports").Items().at(expected.Port);
    EXPECT_EQ(Member(port, "TimeAllowed").AsInteger(), expected.TimeAllowed);
    EXPECT_EQ(Member(port, "TimeUsed").AsInteger(), expected.TimeUsed);
    EXPECT_EQ(Member(port, "M1").AsInteger(), expected.M1);
    EXPECT_DOUBLE_EQ(Member(port, "Demurrage").AsNumber(), expected.Demurrage);
    EXPECT_DOUBLE_EQ(Member(port, "Despatch").AsNumber(), expected.Despatch);
    EXPECT_DOUBLE_EQ(Member(port, "Commission").AsNumber(), expected.Commission);
    // Every port must also list its counted statement-of-facts lines, not only the totals.
    EXPECT_FALSE(Member(port, "sofResult").Items().empty());
  }
}

TEST_F(CliTest, CalcJsonCarriesGroupsSharesAndNotices) {
  // Calculated under the built-in settings only, without the pro rata option the tanker example
  // needs.
  TRun run = Run({"calc", MakeExample("reversible-all-time-saved"), "--json"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  TJsonValue document = ParseJson(run.Out);
  const TJsonValue& voyage = Member(document, "voyage");
  // All time saved: 30 hours at the loading ports and 39 at the discharging ports, 8,000/day.
  EXPECT_DOUBLE_EQ(Member(voyage, "DespatchLoading").AsNumber(), 10000.0);
  EXPECT_DOUBLE_EQ(Member(voyage, "DespatchDischarging").AsNumber(), 13000.0);
  // A voyage without shifting carries its notice as JSON null, not as an absent member.
  EXPECT_TRUE(Member(Member(document, "notices"), "shifting").IsNull());

  run = Run(
      {"calc", MakeExample("tanker-prorata-tiered"), "--json", "--set", "ProRataCalculation=1"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  document = ParseJson(run.Out);
  const TJsonValue& rotterdam = Member(document, "ports").Items().at(1);
  // Rotterdam's tier times: 4320 minutes (3 days) in the first tier and 1440 (1 day) in the
  // second, the four days of ExpectedPorts.
  EXPECT_EQ(Member(Member(rotterdam, "tieredTimes"), "0").AsInteger(), 4320);
  EXPECT_EQ(Member(Member(rotterdam, "tieredTimes"), "1").AsInteger(), 1440);
  const TJsonValue& partners = Member(document, "proRata");
  ASSERT_EQ(partners.Items().size(), 2U);
  // Each partner carries its share of the time: 60 % of the allowance against 60 % of the
  // time used, priced through the tiers.
  const TJsonValue& first = Member(partners.Items().at(0), "portDetails").Items().at(1);
  // 60 % of 2160 allowed is 1296 and 60 % of 7920 used is 4752. The 3456 minutes between them are
  // 2.4 days at 38,000 = 91,200, all within the first tier, and 1.25 % of that is 1,140.
  EXPECT_EQ(Member(first, "PortTimeAllowanceInMinutes").AsInteger(), 1296);
  EXPECT_EQ(Member(first, "SharedMinutes").AsInteger(), 4752);
  // NumberLiteral compares the number as the document spells it, so the output format of amounts
  // is checked as well as their value.
  EXPECT_EQ(Member(first, "DemurrageAmount").NumberLiteral(), "91200");
  EXPECT_EQ(Member(first, "CommissionAmount").NumberLiteral(), "1140");
  EXPECT_EQ(Member(partners.Items().at(1), "NetAmountDue").NumberLiteral(), "65356.04");
  const TJsonValue& shifting = Member(Member(document, "notices"), "shifting");
  // The shifting notice gives the date and time of the shifting as separate ISO strings.
  EXPECT_EQ(Member(shifting, "Date").AsString(), "2024-08-04");
  EXPECT_EQ(Member(shifting, "Time").AsString(), "08:00");
}

TEST_F(CliTest, CalcPrintsTheAccount) {
  const std::string file = MakeExample("drybulk-nonreversible");
  const TRun run = Run({"calc", file});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The text account labels each port with its number from 1, its name and its operation.
  EXPECT_NE(run.Out.find("Port 1: Richards Bay (loading)"), std::string::npos) << run.Out;
  // 417 minutes lost: 3585 used less 3168 allowed.
  EXPECT_NE(run.Out.find("  Time lost:      0 d 06:57\n"), std::string::npos) << run.Out;
  // The voyage of ports counted alone: the time saved at one and lost at the other, each as
  // its money is paid, rather than their difference.
  EXPECT_NE(run.Out.find("Voyage:\n"
                         "  Time allowed:   4 d 00:48\n"
                         "  Time used:      4 d 03:45\n"
                         "  Time saved:     0 d 04:00\n"
                         "  Time lost:      0 d 06:57\n"),
            std::string::npos)
      << run.Out;
  // 1,500.00 despatch less the 5,212.50 demurrage net of its 195.47 commission: 1500 − 5017.03 =
  // −3517.03, due to owners.
  EXPECT_NE(run.Out.find("Net balance:     -3,517.03 USD (due to owners)"), std::string::npos)
      << run.Out;
}

TEST_F(CliTest, AVoyageBeyondTheYear5983IsCalculatedAsInAnyOtherYear) {
  // The same voyage 4000 years later, with the same weekdays: only the years change.
  std::string document = ReadFile(Example("drybulk-nonreversible"));
  // Each match starts at the quote; ++at skips the quote so that only the four digits of the year
  // are replaced. The next search starts after the quote, so a replaced date is not found again.
  for (std::size_t at = document.find("\"2024-"); at != std::string::npos;
       at = document.find("\"2024-", at))
    document.replace(++at, 4, "6024");
  WriteFile(Dir / "voyage-6024.json", document);
  const std::string file = (Dir / "voyage-6024.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "voyage-6024.json").string(), "-o", file}).Code, 0);
  const TRun run = Run({"calc", file});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // Only the year of the demurrage moment differs; the net balance matches the 2024 voyage to the
  // cent.
  EXPECT_NE(run.Out.find("On demurrage:   6024-03-12 03:03"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Net balance:     -3,517.03 USD (due to owners)"), std::string::npos)
      << run.Out;
}

TEST_F(CliTest, ReportWritesTextRtfAndPdf) {
  const std::string file = MakeExample("tanker-prorata-tiered");
  const std::vector<std::string> onTime{"--set", "ProRataCalculation=1"};
  // Each report call puts "report FILE" first and the pro rata setting last, around the case's own
  // options.
  auto report = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"report", file});
    arguments.insert(arguments.end(), onTime.begin(), onTime.end());
    return Run(arguments);
  };
  const fs::path text = Dir / "result.txt";
  // Partners are numbered from 0, so `--partner 1` is the second of the two partners.
  TRun run = report({"--text", text.string(), "--partner", "1"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(ReadFile(text).find("Aegean Spirit"), std::string::npos);
  EXPECT_NE(ReadFile(text).find("Nordsee Energie GmbH"), std::string::npos);

  const fs::path rtf = Dir / "result.rtf";
  run = report({"--rtf", rtf.string(), "--all"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // Only the format's signature is checked: an RTF document starts with "{\rtf" and a PDF with
  // "%PDF-".
  EXPECT_EQ(ReadFile(rtf).substr(0, 5), "{\\rtf");

  const fs::path pdf = Dir / "result.pdf";
  run = report({"--pdf", pdf.string()});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");

  // There is no third partner: the error names the number asked for and how many partners there
  // are.
  run = report({"--text", text.string(), "--partner", "2"});
  EXPECT_EQ(run.Code, 2);
  EXPECT_NE(run.Err.find("--partner 2: the calculation has 2 partner(s)"), std::string::npos);
}

TEST_F(CliTest, TransferFilesAreMadeAndReadByTheirExtension) {
  const std::string zqa = (Dir / "voyage.ZQA").string();
  // The extension of the output chooses the format; the transfer file must calculate to the same
  // balance as the .ZQL.
  TRun run = Run({"make", Example("drybulk-nonreversible"), "-o", zqa});
  ASSERT_EQ(run.Code, 0) << run.Err;
  run = Run({"calc", zqa});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("Net balance:     -3,517.03 USD"), std::string::npos) << run.Out;

  // A statement-of-facts file holds one port.
  run = Run({"make", Example("drybulk-nonreversible"), "-o", (Dir / "port.ZQS").string()});
  // Exit status 2: a document with two ports cannot go to a .ZQS file, and this is a usage error,
  // not a file error.
  EXPECT_EQ(run.Code, 2);
  EXPECT_NE(run.Err.find("a .ZQS file takes the only port of a document, and this one has 2 "
                         "ports"),
            std::string::npos);
  // A minimal document of one port with one statement-of-facts line, which a .ZQS file can take.
  WriteFile(Dir / "one-port.json", R"({"format": "laytime-calculation/1", "ports": [
    {"PortName": "Santos", "sof": [{"UntilDate": "2024-05-08", "UntilTime": "12:00",
      "Condition": "full_tfact", "Pct": 100, "PctDisplayString": "100.00"}]}]})");
  const std::string zqs = (Dir / "port.ZQS").string();
  ASSERT_EQ(Run({"make", (Dir / "one-port.json").string(), "-o", zqs}).Code, 0);
  run = Run({"dump", zqs});
  ASSERT_EQ(run.Code, 0) << run.Err;
  const TJsonValue port = Member(ParseJson(run.Out), "ports").Items().at(0);
  EXPECT_EQ(Member(port, "PortName").AsString(), "Santos");
  EXPECT_EQ(Member(Member(port, "sof").Items().at(0), "UntilTime").AsString(), "12:00");

  // A transfer file that is not one is refused, and nothing is asked of anybody.
  WriteFile(Dir / "bad.ZQA", "garbage");
  run = Run({"dump", (Dir / "bad.ZQA").string()});
  // Exit status 3 is the status of a file that cannot be read.
  EXPECT_EQ(run.Code, 3);
}

/// The figures of a `calc --json` document: everything but the file's history (status) and the
/// hints of the settings it was saved under, which a transfer file does not carry.
std::vector<std::string> CalculatedFigures(const std::string& calcJson) {
  // Collects "name: value" lines in the order the document lists its members, so two documents
  // compare equal only if they list the same figures in the same order.
  std::vector<std::string> figures;
  const TJsonValue document = ParseJson(calcJson);
  for (const auto& [name, value] : document.Members()) {
    // The status block is left out because a transfer file does not keep the file's history.
    if (name == "status")
      continue;
    if (name != "voyage") {
      figures.push_back(name + ": " + WriteJson(value));
      continue;
    }
    for (const auto& [field, figure] : value.Members())
      if (field.rfind("Hint", 0) != 0)
        figures.push_back("voyage." + field + ": " + WriteJson(figure));
  }
  return figures;
}

// A change that finds nothing to replace throws, so the test cannot quietly run on the unchanged
// example.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos)
    throw std::runtime_error("no " + from + " in the example");
  return text.replace(at, from.size(), to);
}

TEST_F(CliTest, TransferFilesCalculateToTheFiguresOfTheCalculationFiles) {
  // The tanker example with the lock and quantities per port (rather than per voyage).
  const std::string tanker = ReadFile(Example("tanker-prorata-tiered"));
  // Adds the lock and the per-port pro rata switch to the voyage block of the tanker example.
  std::string perPort = ReplaceOnce(tanker, "\"AlwaysOnDemurrage\": true,",
                                    "\"AlwaysOnDemurrage\": true, \"Locked\": true, "
                                    "\"ProRataPerPort\": true,");
  // Gives the partner with 600,000 quantities per port (700,000 and 450,000) in place of a voyage
  // quantity alone.
  perPort = ReplaceOnce(perPort, "\"Quantity\": 600000}",
                        "\"Quantity\": 600000, \"portDetails\": [{\"Quantity\": 700000}, "
                        "{\"Quantity\": 450000}]}");
  perPort = ReplaceOnce(perPort, "\"Quantity\": 400000}",
                        "\"Quantity\": 400000, \"portDetails\": [{\"Quantity\": 300000}, "
                        "{\"Quantity\": 550000}]}");
  WriteFile(Dir / "tanker-per-port.json", perPort);

  // The three examples plus the per-port variant, each made as .ZQL and as .ZQA and calculated
  // under both pro rata methods.
  std::vector<std::string> documents;
  for (const std::string name : ExampleNames)
    documents.push_back(Example(name));
  documents.push_back((Dir / "tanker-per-port.json").string());
  for (const std::string& document : documents) {
    // The same two file names are reused for every document, each overwritten by the next make.
    const std::string zql = (Dir / "voyage.ZQL").string();
    const std::string zqa = (Dir / "voyage.ZQA").string();
    ASSERT_EQ(Run({"make", document, "-o", zql}).Code, 0) << document;
    ASSERT_EQ(Run({"make", document, "-o", zqa}).Code, 0) << document;
    // Both pro rata methods are run on every file, including examples that do not use pro rata.
    for (const char* method : {"ProRataCalculation=0", "ProRataCalculation=1"}) {
      SCOPED_TRACE(document + " " + method);
      const TRun fromZql = Run({"calc", zql, "--json", "--set", method});
      const TRun fromZqa = Run({"calc", zqa, "--json", "--set", method});
      // Pro rata on time does not apply to every example; a finding must then be the same.
      ASSERT_LE(fromZql.Code, 1) << fromZql.Err;
      EXPECT_EQ(fromZqa.Code, fromZql.Code) << fromZqa.Err;
      EXPECT_EQ(CalculatedFigures(fromZqa.Out), CalculatedFigures(fromZql.Out));
    }
  }

  // The transfer file of the tanker example used to lose its tiers: 163,390.10 instead of
  // 170,302.60.
  const std::string zqa = (Dir / "tanker.ZQA").string();
  // Made and calculated with pro rata on time, the tanker example's transfer file must keep its
  // tiers and give the net balance of the .ZQL.
  ASSERT_EQ(Run({"make", Example("tanker-prorata-tiered"), "-o", zqa}).Code, 0);
  const TRun run = Run({"calc", zqa, "--set", "ProRataCalculation=1"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("Net balance:     -170,302.60 USD (due to owners)"), std::string::npos)
      << run.Out;
}

TEST_F(CliTest, PartialDocumentTakesTheClearedDefaults) {
  // Only a vessel name, a port mode and one port with one statement-of-facts line without a
  // condition: everything else must take the defaults a cleared calculation has.
  WriteFile(Dir / "partial.json", R"({
    "format": "laytime-calculation/1",
    "kind": "calculation",
    "voyage": {"VesselName": "MV Partial", "PortMode": "AllReversible"},
    "ports": [{"PortName": "Santos", "sof": [{"UntilDate": "2024-05-01", "UntilTime": "24:00"}]}]
  })");
  const std::string file = (Dir / "partial.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "partial.json").string(), "-o", file}).Code, 0);
  const TRun dump = Run({"dump", file});
  ASSERT_EQ(dump.Code, 0) << dump.Err;
  const TJsonValue document = ParseJson(dump.Out);
  const TJsonValue& voyage = Member(document, "voyage");
  EXPECT_EQ(Member(voyage, "VesselName").AsString(), "MV Partial");
  EXPECT_EQ(Member(voyage, "PortMode").AsString(), "AllReversible");
  // Dates, rates and figures that were not given stay JSON null rather than 0, and the stored
  // status holds no total either.
  EXPECT_TRUE(Member(voyage, "CPDate").IsNull());
  EXPECT_TRUE(Member(voyage, "AlwaysOnDemurrage").AsBoolean());
  EXPECT_EQ(Member(voyage, "DespatchModeAllPorts").AsString(), "calcUndef");
  EXPECT_TRUE(Member(voyage, "DemurrageRateAllPorts").IsNull());
  EXPECT_TRUE(Member(Member(document, "status"), "TotalDemurrage").IsNull());
  const TJsonValue& port = Member(document, "ports").Items().at(0);
  EXPECT_EQ(Member(port, "PortName").AsString(), "Santos");
  EXPECT_EQ(Member(port, "CargoUnits").AsString(), "mts");
  EXPECT_EQ(Member(port, "PortLoadUnits").AsString(), "load_units_p_day");
  // −1 is the value the dump writes for an unset weekday of the excepted period.
  EXPECT_EQ(Member(port, "ShexStartDay").AsInteger(), -1);
  EXPECT_TRUE(Member(port, "TankerMinTimeAllowance").IsNull());
  EXPECT_TRUE(Member(Member(port, "LayTimeCountFrom"), "Date").IsNull());
  const TJsonValue& line = Member(port, "sof").Items().at(0);
  EXPECT_EQ(Member(line, "UntilTime").AsString(), "24:00");
  // A line given without a condition is stored with the undefined condition and a null percentage;
  // make accepts it, and only calc refuses it.
  EXPECT_EQ(Member(line, "Condition").AsString(), "undef_tfact");
  EXPECT_TRUE(Member(line, "Pct").IsNull());
  // A cleared port holds one tier even when the document names none.
  EXPECT_EQ(Member(port, "tiers").Items().size(), 1U);
}

// One table row of a "ports" member the JSON reader must refuse, with the error text it must
// contain.
struct TBadDocument {
  const char* Name;
  const char* Ports; ///< the "ports" member of an otherwise valid document
  const char* Message;
};

// Derives from CliTest so that each case has its own folder for the document and the target.
class BadDocumentTable : public CliTest, public ::testing::WithParamInterface<TBadDocument> {};

TEST_P(BadDocumentTable, IsAUsageErrorNamingTheKeyAndWritesNothing) {
  // The row's text is put in as the "ports" member of an otherwise valid document, so the error
  // comes from that member alone.
  WriteFile(Dir / "bad.json", std::string(R"({"format": "laytime-calculation/1", "ports": )") +
                                  GetParam().Ports + "}");
  const fs::path target = Dir / "bad.ZQL";
  const TRun run = Run({"make", (Dir / "bad.json").string(), "-o", target.string()});
  EXPECT_EQ(run.Code, 2);
  // The error names the path of the key, such as ports[0].sof[1].UntilTime, with indexes counted
  // from 0.
  EXPECT_NE(run.Err.find(GetParam().Message), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("Usage: laytime-cli"), std::string::npos);
  // A refused document must leave no output file behind, not even a partly written one.
  EXPECT_FALSE(fs::exists(target));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDocumentTable,
    ::testing::Values(
        TBadDocument{"UnknownKey", R"([{"PortNmae": "x"}])", "ports[0].PortNmae: unknown key"},
        TBadDocument{"Month13", R"([{"PreAdvDate": "2024-13-01"}])",
                     "ports[0].PreAdvDate: \"2024-13-01\" is not a valid date"},
        TBadDocument{"Time25", R"([{"sof": [{}, {"UntilTime": "25:00"}]}])",
                     "ports[0].sof[1].UntilTime: \"25:00\" is not a valid time (00:00..24:00)"},
        TBadDocument{"UnknownIdentifier", R"([{"PortLoadUnits": "tons_per_day"}])",
                     "ports[0].PortLoadUnits: \"tons_per_day\" is not a known identifier"},
        TBadDocument{"WrongType", R"([{"OpLoading": 1}])",
                     "ports[0].OpLoading: 1 is not true or false"},
        TBadDocument{"NestedObject", R"([{"LayTimeCountFrom": {"Date": "2024-01-01", "When": 1}}])",
                     "ports[0].LayTimeCountFrom.When: unknown key"},
        TBadDocument{"NoPorts", "[]", "ports: a calculation holds at least one port"},
        // Each value has one form: a number stands only for what has no identifier, date or
        // time, as in a damaged file.
        TBadDocument{"EnumerationByNumber", R"([{"PortLoadUnits": 1}])",
                     "ports[0].PortLoadUnits: 1 is not an identifier"},
        TBadDocument{"DayByNumber", R"([{"PreAdvDate": 45000}])",
                     "ports[0].PreAdvDate: 45000 is not a date YYYY-MM-DD"},
        TBadDocument{"TimeByNumber", R"([{"PreAdvTime": 600}])",
                     "ports[0].PreAdvTime: 600 is not a time hh:mm"},
        TBadDocument{"Syntax", "[", "JSON error at line 1"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TBadArguments {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Message;
};

class BadArgumentsTable : public CliTest, public ::testing::WithParamInterface<TBadArguments> {};

// Each invalid command line exits with 2, names the reason after the tool's prefix, adds the
// general usage text and writes nothing to standard output.
TEST_P(BadArgumentsTable, ExitTwoWithUsageText) {
  // Run still appends --defaults and --quiet, so even an empty table row has arguments, yet no
  // command.
  const TRun run = Run(GetParam().Arguments);
  EXPECT_EQ(run.Code, 2);
  EXPECT_NE(run.Err.find(std::string("laytime-cli: ") + GetParam().Message), std::string::npos)
      << run.Err;
  EXPECT_NE(run.Err.find("Usage: laytime-cli COMMAND"), std::string::npos);
  EXPECT_TRUE(run.Out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTable,
    ::testing::Values(
        TBadArguments{"NoCommand", {}, "no command given"},
        TBadArguments{"UnknownCommand", {"print", "a.ZQL"}, "unknown command \"print\""},
        TBadArguments{"UnknownOption", {"calc", "a.ZQL", "--fast"}, "unknown option --fast"},
        TBadArguments{"TwoFiles", {"calc", "a.ZQL", "b.ZQL"}, "calc expects exactly one file"},
        TBadArguments{"MakeWithoutOutput", {"make", "a.json"}, "make needs -o FILE"},
        TBadArguments{
            "JsonOnDump", {"dump", "a.ZQL", "--json"}, "the option --json does not belong to dump"},
        TBadArguments{"ReportWithoutFormat",
                      {"report", "a.ZQL"},
                      "report needs --pdf, --rtf or --text with the output file"},
        TBadArguments{"PartnerAndAll",
                      {"report", "a.ZQL", "--text", "o.txt", "--partner", "1", "--all"},
                      "--partner and --all exclude each other"},
        TBadArguments{"UnknownSetting",
                      {"calc", "a.ZQL", "--set", "Colour=red"},
                      "unknown setting \"Colour\""},
        TBadArguments{"SettingOutOfRange",
                      {"calc", "a.ZQL", "--set", "PctDecimals=1"},
                      "setting PctDecimals: \"1\" is not a whole number of 2..7"},
        TBadArguments{
            "YesAndNo", {"calc", "a.ZQL", "--yes", "--no"}, "--yes and --no exclude each other"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, StoredSettingsAreReadUnlessDefaultsAreAsked) {
  // The app's settings store of the user, as Qt keeps it on this platform.
  const fs::path config = Dir / "config";
  // The stored settings are written where the settings store is looked for under XDG_CONFIG_HOME,
  // which the next lines point at this test's folder.
  fs::create_directories(config / "Quillmark");
  WriteFile(config / "Quillmark" / "Laytime Calculation.conf",
            "[General]\nProRataCalculation=1\nDateFormat=9\n");
  // The third argument 1 replaces any value of the variable already set; the variable is unset at
  // the end so that later tests see the user's own configuration again.
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", config.c_str(), 1), 0);
  const std::string file = MakeExample("tanker-prorata-tiered");
  // RunCli is called directly, without Run's --defaults, so that the first call reads the stored
  // settings. The lambda returns the first partner's demurrage at the second port.
  auto firstShare = [&](std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(arguments, out, err), 0) << err.str();
    const TJsonValue document = ParseJson(out.str());
    // The first partner's portDetails[1] is Rotterdam, whose share of 91,200
    // CalcJsonCarriesGroupsSharesAndNotices derives.
    const TJsonValue& partner = Member(document, "proRata").Items().at(0);
    return Member(Member(partner, "portDetails").Items().at(1), "DemurrageAmount").NumberLiteral();
  };
  // Stored: pro rata on time (the stored date format 9 is ignored as the app ignores it).
  EXPECT_EQ(firstShare({"calc", file, "--json", "--quiet"}), "91200");
  // Built-in: pro rata on cargo quantity, where a tiered port's share without quantities per
  // port is left to the report's split of the voyage totals.
  EXPECT_EQ(firstShare({"calc", file, "--json", "--quiet", "--defaults"}), "0");
  // Not reached if an ASSERT above fails, but the only ASSERT is the setenv itself.
  unsetenv("XDG_CONFIG_HOME");
}

TEST_F(CliTest, HelpGoesToStandardOutput) {
  // Run adds --defaults and --quiet here as well, so help is accepted with options after it.
  const TRun run = Run({"--help"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_NE(run.Out.find("Usage: laytime-cli COMMAND"), std::string::npos);
}

TEST_F(CliTest, FilesThatCannotBeReadExitThreeWithTheFileLayersMessage) {
  const std::string good = MakeExample("drybulk-nonreversible");
  std::string bytes = ReadFile(good);
  // Changing the bits of one byte inside the file makes its checksum fail, which the file layer
  // reports before anything is calculated.
  bytes[40] = static_cast<char>(bytes[40] ^ 0x5A);
  const std::string damaged = (Dir / "damaged.ZQL").string();
  WriteFile(damaged, bytes);
  TRun run = Run({"calc", damaged});
  EXPECT_EQ(run.Code, 3);
  // The whole standard error is compared: a file error prints the file layer's message alone,
  // without the tool's prefix or usage text.
  EXPECT_EQ(run.Err, "file CRC checksum error. " + damaged +
                         " is corrupt or has been damaged during a transfer\n");

  run = Run({"dump", (Dir / "missing.ZQL").string()});
  EXPECT_EQ(run.Code, 3);
  // A file that does not exist gives the file layer's I/O error text, with no path in it.
  EXPECT_EQ(run.Err, "I/O Error 2: The system cannot find the file specified.\n");

  // A template read through a calculation's extension fails the type check.
  WriteFile(Dir / "template.json", R"({"format": "laytime-calculation/1", "kind": "template"})");
  const std::string zqt = (Dir / "office.ZQT").string();
  // A template made from JSON goes to .ZQT; the copy under a .ZQL name must then fail the check of
  // the file type stored in it.
  ASSERT_EQ(Run({"make", (Dir / "template.json").string(), "-o", zqt}).Code, 0);
  const std::string renamed = (Dir / "office.ZQL").string();
  fs::copy_file(zqt, renamed);
  run = Run({"dump", renamed});
  EXPECT_EQ(run.Code, 3);
  EXPECT_EQ(run.Err, "Data file type ID check failed. " + renamed +
                         " is not a valid laytime calculation file\n");
}

TEST_F(CliTest, VersionSixFilesAreRecognisedByTheirIdentifier) {
  // Whatever its extension, a file that starts with a version-6 identifier goes to the import,
  // whose finding on a damaged file is the tool's message.
  WriteFile(Dir / "OLD.DAT", std::string("\x05NVR52\0\0garbage", 16));
  const TRun run =
      Run({"dump", (Dir / "OLD.DAT").string(), "--ini", (Dir / "NVRWIN.INI").string()});
  EXPECT_EQ(run.Code, 3);
  EXPECT_EQ(run.Err,
            "The file is damaged or too short. The version 6 calculation could not be imported.\n");
}

TEST_F(CliTest, TemplateRoundTripKeepsTheSettingsBlock) {
  // The settings block holds a title, a default port mode, a list of commencement texts, remark
  // lists by condition and one excepted-period preset.
  WriteFile(Dir / "template.json", R"({"format": "laytime-calculation/1", "kind": "template",
    "settings": {"ReportTitle": "Office terms", "DefaultPortMode": "AllAverage",
                 "LaytimeCommencesTexts": ["NOR + 6 hours"],
                 "RemarkLists": {"rain_tfact": ["Rain", "Heavy rain"]},
                 "ShexPresets": [{"FromDay": 5, "FromTime": "17:00", "UntilDay": 8,
                                  "UntilTime": "08:00", "Remark": "Fri 17:00 - Mon 08:00"}]}})");
  const std::string zqt = (Dir / "office.ZQT").string();
  ASSERT_EQ(Run({"make", (Dir / "template.json").string(), "-o", zqt}).Code, 0);
  const TRun dump = Run({"dump", zqt});
  ASSERT_EQ(dump.Code, 0) << dump.Err;
  const TJsonValue document = ParseJson(dump.Out);
  EXPECT_EQ(Member(document, "kind").AsString(), "template");
  const TJsonValue& settings = Member(document, "settings");
  EXPECT_EQ(Member(settings, "ReportTitle").AsString(), "Office terms");
  EXPECT_EQ(Member(settings, "DefaultPortMode").AsString(), "AllAverage");
  EXPECT_EQ(Member(Member(settings, "RemarkLists"), "rain_tfact").Items().size(), 2U);
  EXPECT_EQ(Member(Member(settings, "ShexPresets").Items().at(0), "UntilDay").AsInteger(), 8);
  // The cleared voyage and port of a template follow its settings.
  EXPECT_EQ(Member(Member(document, "voyage"), "PortMode").AsString(), "AllAverage");
  const TJsonValue& port = Member(document, "ports").Items().at(0);
  EXPECT_EQ(Member(Member(port, "LayTimeCountFrom"), "Text").AsString(), "NOR + 6 hours");

  WriteFile(Dir / "again.json", dump.Out);
  const std::string again = (Dir / "again.ZQT").string();
  ASSERT_EQ(Run({"make", (Dir / "again.json").string(), "-o", again}).Code, 0);
  // A template dumped and made again must give back the same bytes, as a calculation does in
  // DumpThenMakeGivesBackTheSameBytes.
  EXPECT_EQ(ReadFile(again), ReadFile(zqt));
}

TEST_F(CliTest, CalcFindingIsReportedAsJsonWithExitOne) {
  // A non-reversible loading port without a despatch mode: make accepts it, and calc finds the
  // missing saved-time clause.
  WriteFile(Dir / "invalid.json", R"({"format": "laytime-calculation/1",
    "voyage": {"PortMode": "NonReversible"},
    "ports": [{"PortName": "Santos", "OpLoading": true}]})");
  const std::string file = (Dir / "invalid.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "invalid.json").string(), "-o", file}).Code, 0);
  const TRun run = Run({"calc", file, "--json"});
  EXPECT_EQ(run.Code, 1);
  // The exact document: the error text with its quotes escaped, the port index from 0, null for no
  // statement-of-facts line, and the name of the field to go to.
  EXPECT_EQ(run.Out, "{\n"
                     "  \"valid\": false,\n"
                     "  \"error\": \"No \\\"saved time\\\" clause selected\",\n"
                     "  \"port\": 0,\n"
                     "  \"line\": null,\n"
                     "  \"field\": \"TimeSavedClause\"\n"
                     "}\n");
}

/// A calculation with one loading port that calculates: the members of the voyage and of the
/// port are raw JSON values by key, so that a case replaces or adds what it tests.
struct TSmallCalculation {
  // The values are raw JSON text, so strings carry their quotes; a case sets a key to "null" to
  // clear it.
  std::map<std::string, std::string> Voyage{{"PortMode", R"("NonReversible")"}};
  // 30,000 mts at 10,000/day give three days of laytime between the commencement and the
  // completion.
  std::map<std::string, std::string> Port{
      {"PortName", R"("Santos")"},
      {"OpLoading", "true"},
      {"PortLoadUnits", R"("load_units_p_day")"},
      {"PortLoadRate", "10000"},
      {"PortDespatchMode", R"("calcWorktime")"},
      {"PortDemurrageRate", "12000"},
      {"PortDespatchRate", "6000"},
      {"CargoQuantity", "30000"},
      {"LayTimeCountFrom", R"({"Date": "2024-05-06", "Time": "08:00"})"},
      {"LayTimeOpCompleted", R"({"Date": "2024-05-09", "Time": "20:00"})"},
  };
  // Raw JSON of the pro rata partners; an empty array means none.
  std::string ProRata = "[]";

  // A std::map writes the members in key order; the test `text.size() > 1` puts a comma before
  // every member after the first.
  static std::string Object(const std::map<std::string, std::string>& members) {
    std::string text = "{";
    for (const auto& [key, value] : members)
      text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
    return text + "}";
  }

  // The port map becomes the only port of the document; the voyage and partners are spliced in as
  // they stand.
  std::string Json() const {
    return R"({"format": "laytime-calculation/1", "voyage": )" + Object(Voyage) +
           R"(, "proRata": )" + ProRata + R"(, "ports": [)" + Object(Port) + "]}";
  }
};

// One case of the finding table: a change to the small calculation and the finding calc must
// report.
struct TCliFinding {
  const char* Name;
  std::function<void(TSmallCalculation&)> Change;
  const char* Error; ///< nullptr: the calculation is valid
  const char* Port;  ///< the JSON values of "port", "line" and "field"
  const char* Line;
  // Null in JSON where a finding has no statement-of-facts or partner line.
  const char* Field;
};

class CliFindingTable : public CliTest, public ::testing::WithParamInterface<TCliFinding> {};

TEST_P(CliFindingTable, CalcJsonGivesTextPortLineAndField) {
  TSmallCalculation calculation;
  // The change runs on a fresh calculation, so no case sees another case's changes.
  GetParam().Change(calculation);
  WriteFile(Dir / "case.json", calculation.Json());
  const std::string file = (Dir / "case.ZQL").string();
  const TRun make = Run({"make", (Dir / "case.json").string(), "-o", file});
  // Make must accept every case; the findings come only from calc.
  ASSERT_EQ(make.Code, 0) << make.Err;
  const TRun run = Run({"calc", file, "--json"});
  const TJsonValue answer = ParseJson(run.Out);
  // For a valid case the Port, Line and Field of the row are not read.
  if (GetParam().Error == nullptr) {
    EXPECT_EQ(run.Code, 0) << run.Out;
    EXPECT_TRUE(Member(answer, "valid").AsBoolean());
    return;
  }
  EXPECT_EQ(run.Code, 1);
  EXPECT_FALSE(Member(answer, "valid").AsBoolean());
  EXPECT_EQ(Member(answer, "error").AsString(), GetParam().Error);
  // WriteJson ends its text with a newline, so the expected JSON values get one appended.
  EXPECT_EQ(WriteJson(Member(answer, "port")), std::string(GetParam().Port) + "\n");
  EXPECT_EQ(WriteJson(Member(answer, "line")), std::string(GetParam().Line) + "\n");
  EXPECT_EQ(WriteJson(Member(answer, "field")), std::string(GetParam().Field) + "\n");
}

using TSC = TSmallCalculation;

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFindingTable,
    ::testing::Values(
        TCliFinding{"Valid", [](TSC&) {}, nullptr, "", "", ""},
        TCliFinding{"CompletionBeforeTheStart",
                    [](TSC& c) {
                      // Completion at 06:00 on the same day the count starts at 08:00.
                      c.Port["LayTimeOpCompleted"] = R"({"Date": "2024-05-06", "Time": "06:00"})";
                    },
                    "Laytime counting ends before it begins", "0", "null", R"("CompletionDate")"},
        TCliFinding{"Commission500", [](TSC& c) { c.Port["PortCommissionPct"] = "500"; },
                    "Commission percentage invalid", "0", "null", R"("Commission")"},
        TCliFinding{"NegativeTier",
                    [](TSC& c) {
                      // Tiers are only checked when the port uses tiered demurrage; the second
                      // tier from day 2 has a negative rate.
                      c.Port["UseTieredDemurrage"] = "true";
                      c.Port["tiers"] = R"([{"FromDay": 0, "FromTimeInMinutes": 0, "Rate": 12000},
                                           {"FromDay": 2, "FromTimeInMinutes": 0, "Rate": -5}])";
                    },
                    "Tiered demurrage rates invalid", "0", "null", R"("TiersButton")"},
        TCliFinding{"RatePerUnitEmpty", [](TSC& c) { c.Port["PortLoadRate"] = "null"; },
                    "Loading rate rsp. time allowed for this port missing", "0", "null",
                    R"("LoadRate")"},
        TCliFinding{"RatePerUnitZero", [](TSC& c) { c.Port["PortLoadRate"] = "0"; },
                    "Loading rate rsp. time allowed for this port missing", "0", "null",
                    R"("LoadRate")"},
        TCliFinding{"RatePerUnitNotANumber", [](TSC& c) { c.Port["PortLoadRate"] = R"("NaN")"; },
                    "Loading rate rsp. time allowed for this port missing", "0", "null",
                    R"("LoadRate")"},
        TCliFinding{"QuantityZero", [](TSC& c) { c.Port["CargoQuantity"] = "0"; },
                    "Cargo quantity for this port missing or possibly invalid "
                    "Loading/Discharging rate definition",
                    "0", "null", R"("CargoQuantity")"},
        TCliFinding{"QuantityNotANumber", [](TSC& c) { c.Port["CargoQuantity"] = R"("NaN")"; },
                    "Cargo quantity for this port missing or possibly invalid "
                    "Loading/Discharging rate definition",
                    "0", "null", R"("CargoQuantity")"},
        TCliFinding{"AdditionalDaysNegative", [](TSC& c) { c.Port["PortAddAllowanceDays"] = "-5"; },
                    "Additional time allowance invalid", "0", "null", R"("AddAllowanceDays")"},
        TCliFinding{"GroupCommission",
                    [](TSC& c) {
                      // In a reversible loading group the commission is the group's, so the
                      // finding names the loading ports and still points at port 0's Commission
                      // field.
                      c.Voyage["PortMode"] = R"("LoadingReversible")";
                      c.Voyage["DemurrageRateLoading"] = "20000";
                      c.Voyage["DespatchRateLoading"] = "10000";
                      c.Voyage["CommissionPctLoading"] = "-1.25";
                    },
                    "Commission percentage for loading ports invalid", "0", "null",
                    R"("Commission")"},
        TCliFinding{"GroupDemurrageMissingBeforeItsCommission",
                    [](TSC& c) {
                      // The commission of 500 % is invalid too, but the missing demurrage rate of
                      // the group is found first; as a voyage field it has no port (null).
                      c.Voyage["PortMode"] = R"("AllReversible")";
                      c.Voyage["DespatchRateAllPorts"] = "10000";
                      c.Voyage["CommissionPctAllPorts"] = "500";
                    },
                    "Demurrage rate (for all ports) missing or invalid", "null", "null",
                    R"("DemurrageRate")"},
        // The calculation's own despatch switch decides, not the template's default.
        TCliFinding{"NoGroupDespatchRateWithDespatchDisabled",
                    [](TSC& c) {
                      // No group despatch rate is given, which is accepted only because despatch
                      // is switched off in the calculation itself.
                      c.Voyage["PortMode"] = R"("AllReversible")";
                      c.Voyage["DemurrageRateAllPorts"] = "20000";
                      c.Voyage["DespatchDisabled"] = "true";
                    },
                    nullptr, "", "", ""},
        TCliFinding{"UntilTimeOf1500Minutes",
                    [](TSC& c) {
                      c.Port["sof"] = R"([{"UntilDate": "2024-05-07", "UntilTime": 1500,
                                          "Condition": "full_tfact", "Pct": 100,
                                          "PctDisplayString": "100.00"}])";
                    },
                    "Invalid SoF entry: Until-Time is missing", "0", "0", R"("SoFUntilTime")"},
        // Customary quick despatch only counts in the non-reversible mode; elsewhere a
        // detention line at such a port is refused.
        TCliFinding{"DetentionWhereTheCQDFlagHasNoEffect",
                    [](TSC& c) {
                      c.Voyage["PortMode"] = R"("AllReversible")";
                      c.Voyage["DemurrageRateAllPorts"] = "20000";
                      c.Voyage["DespatchRateAllPorts"] = "10000";
                      c.Port["PortCalcCQD"] = "true";
                      c.Port["sof"] = R"([{"UntilDate": "2024-05-07", "UntilTime": "10:00",
                                          "Condition": "full_tfact", "Pct": 100,
                                          "PctDisplayString": "100.00"},
                                         {"UntilDate": "2024-05-08", "UntilTime": "10:00",
                                          "Condition": "FullDetention_tfact", "Pct": 100,
                                          "PctDisplayString": "100.00"}])";
                    },
                    "Invalid SoF entry: Condition is invalid for this port", "0", "1",
                    R"("SoFCondition")"},
        TCliFinding{"DetentionAtACQDPort",
                    [](TSC& c) {
                      // In the default non-reversible mode the CQD flag counts, so a detention
                      // line is accepted.
                      c.Port["PortCalcCQD"] = "true";
                      c.Port["sof"] = R"([{"UntilDate": "2024-05-07", "UntilTime": "10:00",
                                          "Condition": "FullDetention_tfact", "Pct": 100,
                                          "PctDisplayString": "100.00"}])";
                    },
                    nullptr, "", "", ""},
        TCliFinding{"PartnerQuantityNotANumber",
                    [](TSC& c) { c.ProRata = R"([{"Charterer": "Alpha", "Quantity": "NaN"}])"; },
                    "Invalid ProRata entry: Invalid cargo quantity", "null", "0",
                    R"("ProRataQuantity")"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, CalcAndReportWarnOfALongPortTimeAndGoOn) {
  TSmallCalculation calculation;
  // A mistyped year: counting from 1899.
  calculation.Port["LayTimeCountFrom"] = R"({"Date": "1899-12-30", "Time": "08:00"})";
  WriteFile(Dir / "long.json", calculation.Json());
  const std::string file = (Dir / "long.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "long.json").string(), "-o", file}).Code, 0);
  const std::string warning = "Port 1 (Santos): Possibly invalid end date (port time too long)\n";

  TRun run = Run({"calc", file});
  EXPECT_EQ(run.Code, 0);
  // Exactly the warning, with the port numbered from 1 and named, reaches standard error despite
  // Run's --quiet, and the result is still printed with status 0.
  EXPECT_EQ(run.Err, warning);
  EXPECT_NE(run.Out.find("Port 1: Santos"), std::string::npos) << run.Out;

  run = Run({"calc", file, "--json"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, warning);
  // The warning leaves the JSON document valid.
  EXPECT_TRUE(Member(ParseJson(run.Out), "valid").AsBoolean());

  const fs::path text = Dir / "long.txt";
  run = Run({"report", file, "--text", text.string()});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, warning);
  // The report is written despite the warning.
  EXPECT_TRUE(fs::exists(text));

  // A port time within the limit says nothing.
  run = Run({"calc", MakeExample("drybulk-nonreversible")});
  EXPECT_EQ(run.Code, 0);
  // A normal port time prints nothing to standard error.
  EXPECT_EQ(run.Err, "");
}

TEST_F(CliTest, ResultListThenCompareFindsNoDifferences) {
  const fs::path data = Dir / "data";
  fs::create_directories(data);
  // Two examples are made in a folder of their own, which result-list then reads.
  for (const std::string name : {"drybulk-nonreversible", "reversible-all-time-saved"})
    ASSERT_EQ(Run({"make", Example(name), "-o", (data / (name + ".ZQL")).string()}).Code, 0);
  const std::string list = (Dir / "ResultList.TXT").string();
  TRun run = Run({"result-list", data.string(), "-o", list});
  ASSERT_EQ(run.Code, 0) << run.Err;
  const std::string text = ReadFile(list);
  // The list opens with "; ", its own path and CR LF: 2 + path + 2 characters.
  EXPECT_EQ(text.substr(0, 2 + list.size() + 2), "; " + list + "\r\n");
  const std::string first = (data / "drybulk-nonreversible.ZQL").string();
  // The value is right-aligned with three decimals; −3517.030 is the net balance of
  // CalcPrintsTheAccount.
  EXPECT_NE(text.find(first + ";           -3517.030\r\n"), std::string::npos) << text;
  // Reversible at both groups: the despatch of the loading and the discharging ports.
  EXPECT_NE(
      text.find((data / "reversible-all-time-saved.ZQL").string() + ";           23000.000\r\n"),
      std::string::npos)
      << text;

  // `--folder` chooses where LAY7OK.TXT and LAY7ERROR.TXT are written.
  run = Run({"compare", list, "--folder", Dir.string()});
  EXPECT_EQ(run.Code, 0) << run.Out << run.Err;
  EXPECT_EQ(ReadFile(Dir / "LAY7OK.TXT"), "OK - " + first + "\r\nOK - " +
                                              (data / "reversible-all-time-saved.ZQL").string() +
                                              "\r\n");
  // With no differences LAY7ERROR.TXT is still written, empty.
  EXPECT_EQ(ReadFile(Dir / "LAY7ERROR.TXT"), "");

  // A changed value is a difference.
  WriteFile(list, "; old list\r\n" + first + ";  -3517.04\r\n");
  run = Run({"compare", list, "--folder", Dir.string()});
  // A difference exits with 1, and the error file gives old and new value with three decimals
  // each.
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(ReadFile(Dir / "LAY7ERROR.TXT"),
            "!!! *** Different results *** !!! - old: -3517.040 new: -3517.030 - " + first +
                "\r\n");
  EXPECT_NE(run.Out.find("CALCUALTION DIFFERCES FOUND !!!."), std::string::npos);
}

TEST_F(CliTest, ResultListGivesTheReasonOfEveryFileThatCannotBeUsedAndGoesOn) {
  const fs::path data = Dir / "data";
  fs::create_directories(data);
  const std::string good = (data / "b-good.ZQL").string();
  ASSERT_EQ(Run({"make", Example("drybulk-nonreversible"), "-o", good}).Code, 0);
  // Changes a byte as in FilesThatCannotBeReadExitThreeWithTheFileLayersMessage, so the file fails
  // its checksum.
  std::string bytes = ReadFile(good);
  bytes[40] = static_cast<char>(bytes[40] ^ 0x5A);
  const std::string damaged = (data / "a-damaged.ZQL").string();
  WriteFile(damaged, bytes);
  // The same document without a saved-time clause as in CalcFindingIsReportedAsJsonWithExitOne.
  WriteFile(Dir / "invalid.json", R"({"format": "laytime-calculation/1",
    "voyage": {"PortMode": "NonReversible"},
    "ports": [{"PortName": "Santos", "OpLoading": true}]})");
  const std::string invalid = (data / "c-invalid.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "invalid.json").string(), "-o", invalid}).Code, 0);

  const std::string list = (Dir / "ResultList.TXT").string();
  // The expected list is in the order of the names a-, b- and c-.
  TRun run = Run({"result-list", data.string(), "-o", list});
  // The files without a value are findings.
  ASSERT_EQ(run.Code, 1) << run.Err;
  // A file that cannot be read gets the file layer's message, and one with a finding gets the
  // finding followed by ": " and its path; the readable file between them keeps its value.
  EXPECT_EQ(ReadFile(list), "; " + list + "\r\n" + damaged + ";file CRC checksum error. " +
                                damaged + " is corrupt or has been damaged during a transfer\r\n" +
                                good + ";           -3517.030\r\n" + invalid +
                                ";No \"saved time\" clause selected: " + invalid + "\r\n");

  // A listed file that is gone is reported as such, and the others are still compared.
  const std::string missing = (data / "missing.ZQL").string();
  // An edited list that names a file that does not exist ahead of the good one.
  WriteFile(list, "; old list\r\n" + missing + ";  12.000\r\n" + good + ";  -3517.030\r\n");
  run = Run({"compare", list, "--folder", Dir.string()});
  EXPECT_EQ(run.Code, 1) << run.Out << run.Err;
  // The file that is gone is reported in the error file, and the good one after it is still
  // compared.
  EXPECT_EQ(ReadFile(Dir / "LAY7ERROR.TXT"), "File not found: " + missing + "\r\n");
  EXPECT_EQ(ReadFile(Dir / "LAY7OK.TXT"), "OK - " + good + "\r\n");
}

TEST_F(CliTest, ResultListOfAFolderWithoutCalculationsSaysSo) {
  const fs::path data = Dir / "empty";
  fs::create_directories(data);
  const std::string list = (Dir / "ResultList.TXT").string();
  const TRun run = Run({"result-list", data.string(), "-o", list});
  EXPECT_EQ(run.Code, 0) << run.Err;
  // With no calculation files the tool says so on standard output and exits with 0.
  EXPECT_EQ(run.Out, "No file found " + (data / "*.ZQL").string() + " DosErr= 2\n");
  // The list is still written, holding only its header line.
  EXPECT_EQ(ReadFile(list), "; " + list + "\r\n");
}

TEST_F(CliTest, CalcJsonWritesTheMarkerOfInsertedLinesAsThreeCharacters) {
  const TRun run = Run({"calc", MakeExample("drybulk-nonreversible"), "--json"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("\"\xC3\xBF\\u0001\xC3\xBF"), std::string::npos);
  const TJsonValue document = ParseJson(run.Out);
  const TJsonValue& counted = Member(Member(document, "ports").Items().at(0), "sofResult");
  bool found = false;
  for (const TJsonValue& line : counted.Items())
    found = found || Member(line, "Remark").AsString().starts_with("\xC3\xBF\x01\xC3\xBF");
  EXPECT_TRUE(found);
}

TEST_F(CliTest, ReadingWarnsOfAFileMadeUnderOtherSettings) {
  // A file marked as made under pro rata method 1, with nothing else of the voyage given.
  WriteFile(Dir / "hint.json", R"({"format": "laytime-calculation/1",
    "voyage": {"HintProRataCalcMethod": 1}})");
  const std::string file = (Dir / "hint.ZQL").string();
  ASSERT_EQ(Run({"make", (Dir / "hint.json").string(), "-o", file}).Code, 0);
  std::ostringstream out;
  std::ostringstream err;
  // RunCli is called directly, without Run's --quiet, so that the informational warning is
  // printed.
  RunCli({"dump", file, "--defaults"}, out, err);
  EXPECT_NE(err.str().find("This ZQL file was made in combination with a different Pro Rata "
                           "Calculation method ("),
            std::string::npos)
      << err.str();
  // Under the settings the file was made with there is nothing to say.
  std::ostringstream sameOut;
  std::ostringstream sameErr;
  // The same file read with pro rata set to 1 prints no warning.
  RunCli({"dump", file, "--defaults", "--set", "ProRataCalculation=1"}, sameOut, sameErr);
  EXPECT_EQ(sameErr.str().find("This ZQL file"), std::string::npos) << sameErr.str();
}

TEST_F(CliTest, TheIniFileGivenOnTheCommandLineIsReadWhateverTheFileNames) {
  // A version-6 file without ports whose header names the INI file OFFICE.INI.
  std::string header(288, '\0');
  header.replace(216, 11, "\x0AOFFICE.INI");
  WriteFile(Dir / "OLD.DAT", std::string("\x05NVR65\0\0", 8) + header + std::string(716, '\0'));
  // The INI file given on the command line; the expected DespatchDisabled true shows it was read.
  WriteFile(Dir / "mine.ini", "[Global]\r\nDISABLE DESPATCH=Ja\r\n");
  // The folder also holds the INI file the header names, which must not be read.
  WriteFile(Dir / "OFFICE.INI", "[Global]\r\nDISABLE DESPATCH=No\r\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCli({"dump", (Dir / "OLD.DAT").string(), "--defaults", "--ini",
                    (Dir / "mine.ini").string()},
                   out, err),
            0)
      << err.str();
  EXPECT_TRUE(Member(Member(ParseJson(out.str()), "voyage"), "DespatchDisabled").AsBoolean());
}

// ---------------------------------------------------------------------------------------------
// What the tool says must be what happened.

/// A port that loads 30,000 mts in three days (10,000/day) and takes 3 days 20 hours: 20 hours
/// lost at 10,000/day are 8,333.33, less 1.25 % commission 104.17, leaving 8,229.16.
std::string PortWithCommission(const std::string& commission = "1.25",
                               const std::string& extraMembers = "") {
  // extraMembers must end with a comma, since it is spliced in ahead of "PortCommissionPct".
  return R"({"PortName": "Santos", "OpLoading": true, "PortLoadUnits": "load_units_p_day",
    "PortLoadRate": 10000, "PortDespatchMode": "calcWorktime", "PortDemurrageRate": 10000,
    "PortDespatchRate": 5000, "CargoName": "Soya beans", "CargoQuantity": 30000, )" +
         extraMembers + R"("PortCommissionPct": )" + commission + R"(,
    "LayTimeCountFrom": {"Date": "2024-05-06", "Time": "08:00", "Text": "NOR accepted"},
    "LayTimeOpCompleted": {"Date": "2024-05-10", "Time": "04:00", "Text": "Loading completed"},
    "sof": [{"UntilDate": "2024-05-10", "UntilTime": "04:00", "Condition": "full_tfact",
             "Pct": 100, "PctDisplayString": "100.00", "Remark": "Loading"}]})";
}

/// A calculation of the ports given, made without a template.
std::string Document(const std::string& ports, const std::string& mode = "NonReversible") {
  // Currency USD, so the amounts of the text account end in "USD".
  return R"({"format": "laytime-calculation/1", "voyage": {"PortMode": ")" + mode +
         R"(", "Currency": "USD"}, "ports": [)" + ports + "]}";
}

// A free function taking the folder, so tests that keep documents in a subfolder can use it. Make
// runs with --defaults only, so its messages are not suppressed.
std::string MakeDocument(const fs::path& dir, const std::string& name, const std::string& json) {
  WriteFile(dir / (name + ".json"), json);
  const std::string target = (dir / (name + ".ZQL")).string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(
      RunCli({"make", (dir / (name + ".json")).string(), "-o", target, "--defaults"}, out, err), 0)
      << err.str();
  return target;
}

bool ToolPresent(const std::string& tool) {
  // `command -v` exits with 0 when the shell finds the tool; its output is discarded.
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

/// What a command writes to its standard output.
std::string Output(const std::string& command) {
  std::string out;
  // pclose is the deleter, so the pipe is closed on every return; if popen fails the output is
  // empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe)
    return out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
    out.append(buffer, n);
  return out;
}

/// The text of a PDF as pdftotext reads it, every run of blanks and line breaks one blank.
std::string PdfWords(const std::string& pdf) {
  std::string words;
  for (const char c : Output("pdftotext '" + pdf + "' -")) {
    // Only space, line feed and form feed count as blanks; leading blanks are dropped and one
    // trailing blank may remain.
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (!blank)
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  }
  return words;
}

TEST_F(CliTest, FindingInTextNamesThePortAndTheLine) {
  // Qingdao's third line has no condition, which is the finding expected below.
  const std::string qingdao = R"({"PortName": "Qingdao", "OpDischarging": true,
    "PortLoadUnits": "load_days", "PortLoadRate": 3, "PortDespatchMode": "calcWorktime",
    "PortDemurrageRate": 10000, "PortDespatchRate": 5000,
    "LayTimeCountFrom": {"Date": "2024-06-03", "Time": "08:00", "Text": "NOR accepted"},
    "LayTimeOpCompleted": {"Date": "2024-06-04", "Time": "20:00", "Text": "Completed"},
    "sof": [{"UntilDate": "2024-06-03", "UntilTime": "12:00", "Condition": "full_tfact",
             "Pct": 100, "PctDisplayString": "100.00"},
            {"UntilDate": "2024-06-03", "UntilTime": "18:00", "Condition": "full_tfact",
             "Pct": 100, "PctDisplayString": "100.00"},
            {"UntilDate": "2024-06-04", "UntilTime": "20:00", "Pct": 100,
             "PctDisplayString": "100.00"}]})";
  const std::string file =
      MakeDocument(Dir, "finding", Document(PortWithCommission() + ", " + qingdao));
  const std::string expected = "Port 2 (Qingdao), line 3: Invalid SoF entry: Condition is missing. "
                               "Please specify how this period is to count\n";
  TRun run = Run({"calc", file});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Err, expected);
  run = Run({"report", file, "--text", (Dir / "report.txt").string()});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Err, expected);

  // A port's own finding names the port; one of the voyage is the message alone.
  const std::string unnamed =
      MakeDocument(Dir, "unnamed", Document(PortWithCommission() + R"(, {"OpDischarging": true})"));
  // A port without a name is named by its number alone, with no name in parentheses.
  EXPECT_EQ(Run({"calc", unnamed}).Err.substr(0, 8), "Port 2: ");
  const std::string voyage =
      MakeDocument(Dir, "voyage", Document(PortWithCommission(), "Undef_PortMode"));
  // A finding of the voyage carries no port prefix.
  EXPECT_EQ(Run({"calc", voyage}).Err, "Port calculation mode undefined.\n");
}

TEST_F(CliTest, CalcShowsTheTimeSavedTheMoneyIsPaidOnAndTheTimeRemaining) {
  // All time saved with a weekend excepted: 12 hours used of 3 days, so 2 days 12:00 of
  // laytime remain, but despatch is paid on the 4 days 12:00 from completion to the moment
  // laytime would have expired.
  const std::string file = MakeDocument(Dir, "saved", Document(R"({"PortName": "Santos",
    "OpLoading": true, "PortLoadUnits": "load_days", "PortLoadRate": 3,
    "PortDespatchMode": "calcSavedtime", "PortDemurrageRate": 10000, "PortDespatchRate": 5000,
    "ShexStartDay": 6, "ShexStartTime": "00:00", "ShexEndDay": 1, "ShexEndTime": "00:00",
    "LayTimeCountFrom": {"Date": "2024-05-10", "Time": "08:00", "Text": "NOR accepted"},
    "LayTimeOpCompleted": {"Date": "2024-05-10", "Time": "20:00", "Text": "Completed"},
    "sof": [{"UntilDate": "2024-05-10", "UntilTime": "20:00", "Condition": "full_tfact",
             "Pct": 100, "PctDisplayString": "100.00"}]})"));
  // 2 d 12:00 of laytime remain, and the excepted weekend adds 2 days to the time saved: 4.5 days
  // × 5,000/day = 22,500.00.
  TRun run = Run({"calc", file});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("  Time used:      0 d 12:00\n"
                         "  Time saved:     4 d 12:00\n"
                         "  Time remaining: 2 d 12:00\n"
                         "  Despatch:       22,500.00 USD\n"),
            std::string::npos)
      << run.Out;

  // Inside a reversible group a port only leaves time to the next; the group saves it.
  run = Run({"calc", MakeExample("reversible-all-time-saved")});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The first loading port uses 3240 of its group's 7200 minutes and passes on 3960 (2 d 18:00),
  // with no Time saved line of its own.
  EXPECT_NE(run.Out.find("  Time used:      2 d 06:00\n"
                         "  Time remaining: 2 d 18:00\n\n"),
            std::string::npos)
      << run.Out;
  // The group: 3 + 2 days allowed, 3240 + 2160 = 5400 minutes used (3 d 18:00), 30 hours saved at
  // 8,000/day = 10,000.00.
  EXPECT_NE(run.Out.find("Loading ports:\n"
                         "  Time allowed:   5 d 00:00\n"
                         "  Time used:      3 d 18:00\n"
                         "  Time saved:     1 d 06:00\n"
                         "  Despatch:       10,000.00 USD\n"),
            std::string::npos)
      << run.Out;
}

TEST_F(CliTest, PrintedMoneyOfAPortWithCommissionAddsUp) {
  const std::string data = (Dir / "data").string();
  fs::create_directories(data);
  // The document is made in its own folder so that result-list below finds only this file.
  const std::string file = MakeDocument(data, "santos", Document(PortWithCommission()));

  // calc: 8,333.33 less 104.17 is 8,229.16.
  TRun run = Run({"calc", file});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("  Demurrage:      8,333.33 USD\n"
                         "  Commission:     104.17 USD\n"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("Net demurrage:   8,229.16 USD\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Net balance:     -8,229.16 USD (due to owners)\n"), std::string::npos)
      << run.Out;

  // The result list agrees to the cent.
  const std::string list = (Dir / "ResultList.TXT").string();
  run = Run({"result-list", data, "-o", list});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The result list gives the same net amount as the text account, with three decimals.
  EXPECT_NE(ReadFile(list).find(file + ";           -8229.160\r\n"), std::string::npos)
      << ReadFile(list);

  // And so does the printed report.
  if (!ToolPresent("pdftotext"))
    GTEST_SKIP() << "poppler-utils are not installed";
  const std::string pdf = (Dir / "santos.pdf").string();
  run = Run({"report", file, "--pdf", pdf});
  ASSERT_EQ(run.Code, 0) << run.Err;
  const std::string words = PdfWords(pdf);
  // The blanks around each amount make sure it is matched as a whole word of the PDF text.
  for (const char* amount : {" 8,333.33 ", " 104.17 ", " 8,229.16 "})
    EXPECT_NE(words.find(amount), std::string::npos) << amount << "\n" << words;
  // The unrounded 8,333.333 − 104.167 = 8,229.167 would print as 8,229.17; the report must
  // subtract the printed figures.
  EXPECT_EQ(words.find("8,229.17"), std::string::npos) << words;
}

TEST_F(CliTest, ReportOfPartnersOnTimeShowsThePortsOwnTieredDemurrage) {
  const std::string text = (Dir / "result.txt").string();
  const TRun run = Run({"report", MakeExample("tanker-prorata-tiered"), "--text", text, "--set",
                        "ProRataCalculation=1"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  const std::string report = ReadFile(text);
  // Rotterdam: 3 days at 38,000 and 1 day at 45,000 add up to the 159,000.00 its commission
  // is taken from; the first partner's 91,200.00 stays in the partner's band.
  const std::size_t rows = report.find("114,000.00");
  ASSERT_NE(rows, std::string::npos) << report;
  const std::size_t total = report.find("159,000.00", rows);
  ASSERT_NE(total, std::string::npos) << report;
  EXPECT_NE(report.find("1,987.50", total), std::string::npos) << report;
  EXPECT_NE(report.find("157,012.50", total), std::string::npos) << report;
  EXPECT_NE(report.find("91,200.00", total), std::string::npos) << report;
  // Ras Tanura has no tiers: its demurrage is printed above its commission line.
  EXPECT_NE(report.find("13,458.33"), std::string::npos) << report;
}

TEST_F(CliTest, ReportPdfKeepsLongTextsWholeWithinTheMargins) {
  if (!ToolPresent("pdftotext"))
    GTEST_SKIP() << "poppler-utils are not installed";
  const std::string pdf = (Dir / "reversible.pdf").string();
  const TRun run = Run({"report", MakeExample("reversible-all-time-saved"), "--pdf", pdf});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(PdfWords(pdf).find("Loading ports: Reversible, All time saved; Discharging ports: "
                               "reversible, All time saved; Once on demurrage, always on "
                               "demurrage"),
            std::string::npos)
      << PdfWords(pdf);
  // No word ends beyond the right margin of 10 mm (a point of tolerance for the rendering).
  const double rightMargin = 210.0 / 25.4 * 72.0 - 10.0 / 25.4 * 72.0;
  std::istringstream words(Output("pdftotext -bbox '" + pdf + "' -"));
  int count = 0;
  for (std::string line; std::getline(words, line);) {
    // Lines of the bounding-box output that are words carry an xMax attribute; other lines are
    // skipped.
    const std::size_t at = line.find("xMax=\"");
    if (line.find("<word") == std::string::npos || at == std::string::npos)
      continue;
    ++count;
    // stod reads the number after `xMax="` and stops at the closing quote.
    EXPECT_LE(std::stod(line.substr(at + 6)), rightMargin + 1.0) << line;
  }
  // More than 100 words make sure the bounding boxes were read at all, so the margin check is not
  // passed by an empty output.
  EXPECT_GT(count, 100);
}

TEST_F(CliTest, ADamagedAdditionalAllowanceIsAFinding) {
  // An additional allowance of minus 1,491,308 days, as a changed byte can leave it, is refused
  // with the finding of its field before anything is calculated or printed.
  const std::string file = MakeDocument(
      Dir, "damaged", Document(PortWithCommission("1.25", R"("PortAddAllowanceDays": -1491308,)")));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"calc", file},
        std::vector<std::string>{"report", file, "--text", (Dir / "damaged.txt").string()}}) {
    const TRun run = Run(command);
    EXPECT_EQ(run.Code, 1) << run.Err;
    EXPECT_NE(run.Err.find("Port 1 (Santos): Additional time allowance invalid"), std::string::npos)
        << run.Err;
  }
}

TEST(TextAccount, StoredFiguresNearTheEndsOfTheRangeDoNotOverflow) {
  // Allowed less used of a group no longer fits 32 bits: the balance is held at the largest
  // duration, as the calculation holds it.
  TProgramSettings settings;
  TCalculation calculation(settings);
  calculation.Voyage.PortMode = TPortMode::AllReversible;
  // Allowed less used is −2147480478 − 6225 = −2147486703, below the 32-bit range.
  calculation.Voyage.TimeAllowedAllPorts = -2147480478;
  calculation.Voyage.TimeUsedAllPorts = 6225;
  TPortRec& port = calculation.Ports.GetItem(0).PortData;
  port.PortName = "Santos";
  port.OpLoading = true;
  port.TimeAllowed = -2147480478;
  port.TimeUsed = 6225;
  // M1 is the most negative duration; its negation would not fit the type either.
  port.M1 = std::numeric_limits<TDuration>::min();
  const std::string account =
      TextAccount(calculation, TFormatContext{IsoLocale(), 1}, TCalcNotices{});
  // The largest duration, 2,147,483,647 minutes, is 1,491,308 days and 127 minutes, which prints
  // as 1491308 d 02:07.
  EXPECT_NE(account.find("Time lost:      1491308 d 02:07"), std::string::npos) << account;
  // The held value must print as time lost, never as a negative figure.
  EXPECT_EQ(account.find("Time lost:      -"), std::string::npos) << account;
}

TEST_F(CliTest, CompareSaysWhatItCompared) {
  const fs::path data = Dir / "data";
  fs::create_directories(data);
  const std::string kept = MakeDocument(data, "a-kept", Document(PortWithCommission()));
  const std::string changed = MakeDocument(data, "b-changed", Document(PortWithCommission()));
  const std::string gone = MakeDocument(data, "c-gone", Document(PortWithCommission()));

  // Made from a folder named relative to the working folder, the list names absolute paths.
  const std::string list = (Dir / "ResultList.TXT").string();
  // The folder is given relative to the working folder; the expected list still holds absolute
  // paths, and the three files are listed in name order.
  TRun run = Run({"result-list", fs::relative(data, fs::current_path()).string(), "-o", list});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(ReadFile(list), "; " + list + "\r\n" + kept + ";           -8229.160\r\n" + changed +
                                ";           -8229.160\r\n" + gone + ";           -8229.160\r\n");

  // One file is calculated otherwise now, one is gone: compared from another folder.
  MakeDocument(data, "b-changed", Document(PortWithCommission("2.5")));
  fs::remove(gone);
  const fs::path previous = fs::current_path();
  fs::create_directories(Dir / "elsewhere");
  // The working folder is changed for the comparison alone and restored before any check, so a
  // failing check cannot leave it changed for later tests.
  fs::current_path(Dir / "elsewhere");
  // Without --folder, the result files are written next to the list, which is in Dir.
  run = Run({"compare", list});
  fs::current_path(previous);
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Out.find("Files compared: 3, equal: 1, different: 1, failed: 1\n"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("CALCUALTION DIFFERCES FOUND !!!."), std::string::npos) << run.Out;
  EXPECT_EQ(ReadFile(Dir / "LAY7OK.TXT"), "OK - " + kept + "\r\n");
  EXPECT_EQ(ReadFile(Dir / "LAY7ERROR.TXT"),
            "!!! *** Different results *** !!! - old: -8229.160 new: -8125.000 - " + changed +
                "\r\nFile not found: " + gone + "\r\n");

  // A failed file alone is not "no differences".
  WriteFile(list, "; old list\r\n" + kept + ";  -8229.160\r\n" + gone + ";  -8229.160\r\n");
  // One equal and one missing file: the missing file alone makes the exit status 1, with the
  // summary naming both result files.
  run = Run({"compare", list});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Out,
            "Files compared: 2, equal: 1, different: 0, failed: 1\n"
            "Version compare finished. 1 of 2 files could not be calculated. Check files " +
                (Dir / "LAY7ERROR.TXT").string() + " and " + (Dir / "LAY7OK.TXT").string() +
                " for the results.\n");

  // Nor is a list that names no file.
  WriteFile(list, "; old list\r\n");
  // A list with its header and no file line is not a success either.
  run = Run({"compare", list});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Out, "Files compared: 0, equal: 0, different: 0, failed: 0\n"
                     "Version compare finished. The list names no file to compare.\n");

  // Something that is no result list is a usage error, and nothing is written.
  fs::remove(Dir / "LAY7OK.TXT");
  WriteFile(list, "garbage\nwithout the list format\n");
  run = Run({"compare", list});
  EXPECT_EQ(run.Code, 2);
  EXPECT_NE(run.Err.find("laytime-cli: " + list +
                         " is not a result list: it has no line \"{file};{value}\""),
            std::string::npos)
      << run.Err;
  EXPECT_FALSE(fs::exists(Dir / "LAY7OK.TXT"));
}

TEST_F(CliTest, OnlyANamedTemplateThatIsMissingIsWarnedOf) {
  const std::string file = MakeDocument(Dir, "santos", Document(PortWithCommission()));
  std::ostringstream out;
  std::ostringstream err;
  // With the built-in settings and no template named, nothing is printed to standard error.
  ASSERT_EQ(RunCli({"calc", file, "--defaults"}, out, err), 0);
  EXPECT_EQ(err.str(), "");

  std::ostringstream namedOut;
  std::ostringstream namedErr;
  // Naming a template the template folder does not hold gives the warning, with the full path; the
  // calculation still exits with 0.
  ASSERT_EQ(RunCli({"calc", file, "--defaults", "--template-dir", Dir.string(),
                    "--default-template", "Office"},
                   namedOut, namedErr),
            0);
  EXPECT_NE(namedErr.str().find("WARNING: Required template file " + (Dir / "Office.ZQT").string() +
                                " not found. Some options may be not available or invalid."),
            std::string::npos)
      << namedErr.str();
}

TEST(CliGuardTest, EachKindOfErrorHasItsExitStatus) {
  struct TCase {
    const char* Name;
    std::function<int()> Command;
    int Code;
    std::string Err;
  };
  // Each kind of exception maps to one exit status: 0 on return, 3 for file errors, 1 for
  // findings, 4 for anything else. Only the last gets the tool's prefix and the words "internal
  // error".
  const TCase cases[] = {
      {"Done", [] { return 0; }, 0, ""},
      {"File", []() -> int { throw EFileError("cannot read x"); }, 3, "cannot read x\n"},
      {"Finding", []() -> int { throw ERangeError("out of range"); }, 1, "out of range\n"},
      {"Internal", []() -> int { throw std::logic_error("vector index"); }, 4,
       "laytime-cli: internal error: vector index\n"},
  };
  for (const TCase& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(RunGuarded(c.Command, err), c.Code) << c.Name;
    EXPECT_EQ(err.str(), c.Err) << c.Name;
  }
  std::ostringstream err;
  // A usage error gets the tool's prefix, a blank line and then the usage text; 31 characters
  // cover the message and the start of the usage line.
  EXPECT_EQ(RunGuarded([]() -> int { throw EUsageError("bad"); }, err), 2);
  EXPECT_EQ(err.str().substr(0, 31), "laytime-cli: bad\n\nUsage: laytim");
}

TEST_F(CliTest, EachCommandHasItsHelp) {
  // Each command's help must start with its usage line and contain one option or format of that
  // command.
  const std::vector<std::pair<std::string, std::string>> commands = {
      {"dump", "Usage: laytime-cli dump FILE"},
      {"make", "  -o FILE"},
      {"calc", "  --json"},
      {"report", "  --partner N"},
      {"result-list", "\"{path};{value}\""},
      {"compare", "  --folder DIR"},
  };
  for (const auto& [command, expected] : commands) {
    // Help is asked for both after and before the command name.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{command, "--help"}, {"--help", command}}) {
      const TRun run = Run(arguments);
      EXPECT_EQ(run.Code, 0) << command;
      // "Usage: laytime-cli " is 19 characters; with the command and the blank after it that makes
      // 20 + size.
      EXPECT_EQ(run.Out.substr(0, 20 + command.size()), "Usage: laytime-cli " + command + " ")
          << run.Out;
      EXPECT_NE(run.Out.find(expected), std::string::npos) << run.Out;
      EXPECT_EQ(run.Err, "");
    }
  }
}

TEST(JsonFormatDocTest, NamesEveryIdentifierAndTheListFiles) {
  const std::string doc = ReadFile(fs::path(LAYTIME_DOCS_DIR) / "json-format.md");
  ASSERT_FALSE(doc.empty());
  std::vector<std::string_view> identifiers;
  // A template lambda: E is deduced from the value passed, and count values from 0 are cast to the
  // enumeration, so each count must match the enumeration's number of members.
  auto add = [&]<typename E>(E, int count) {
    for (int i = 0; i < count; ++i)
      identifiers.push_back(Identifier(static_cast<E>(i)));
  };
  add(TPortMode{}, 7);
  add(TCalcDespatch{}, 3);
  add(TLoadUnits{}, 5);
  // FactCodeCount gives the number of conditions, so a new condition is checked without changing
  // this line.
  add(TFactCode{}, FactCodeCount);
  for (const std::string_view identifier : identifiers) {
    ASSERT_FALSE(identifier.empty());
    // Each identifier must appear in backquotes, as the documentation writes identifiers.
    EXPECT_NE(doc.find("`" + std::string(identifier) + "`"), std::string::npos) << identifier;
  }
  // Beyond the identifiers, the documentation must name these keys and the files of result-list
  // and compare.
  for (const char* text : {"`VoyInfo1`", "`VoyInfo2`", "`VoyInfo3`", "`LayTimeCountFrom`",
                           "`PreAdvOffsDays`", "LAY7OK.TXT", "LAY7ERROR.TXT", "ResultList Lay"})
    EXPECT_NE(doc.find(text), std::string::npos) << text;
}

} // namespace
} // namespace laytime::cli
