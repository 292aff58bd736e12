// The program settings through a settings file of the test's own: every value survives a
// round trip, and a value of the wrong kind or outside its range keeps the default.
#include "app/session/SettingsStore.h"
#include "app/session/ProgramSettingsTable.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace laytime::test {
namespace {

/// Every value of the settings as name and text, in the store's order.
class TDump {
public:
  // WholeSettingValue turns the field, whatever its type T, into a number; the dump has no use for
  // the range limits.
  template <class T> void Integer(const std::string& name, const T& field, long long, long long) {
    Values.emplace_back(name, std::to_string(WholeSettingValue(field)));
  }
  void Boolean(const std::string& name, const bool& field) {
    // Switches print as words, so the expected switch values below read "true" or "false".
    Values.emplace_back(name, field ? "true" : "false");
  }
  void Text(const std::string& name, const std::string& field) { Values.emplace_back(name, field); }
  void Real(const std::string& name, const double& field, double, double) {
    // std::to_string prints six decimals, so 1.25 appears as "1.250000".
    Values.emplace_back(name, std::to_string(field));
  }
  std::vector<std::pair<std::string, std::string>> Values;
};

// VisitProgramSettings calls the visitor's method for each field's kind, in the store's order,
// passing name, field and, for numbers, the limits.
std::vector<std::pair<std::string, std::string>> Dump(const TProgramSettings& settings) {
  TDump dump;
  VisitProgramSettings(settings, dump);
  return dump.Values;
}

/// Gives every value something other than its default: the top of each range, the other
/// switch position, a text with its name and characters beyond ASCII, and a scale of 1.75.
class TChangeAll {
public:
  template <class T> void Integer(const std::string&, T& field, long long low, long long high) {
    // Takes the top of the range, or the bottom when the field already sits at the top, so the
    // value changes whenever low and high differ.
    SetWholeSetting(field, WholeSettingValue(field) == high ? low : high);
  }
  void Boolean(const std::string&, bool& field) { field = !field; }
  void Text(const std::string& name, std::string& field) {
    // The text mixes non-ASCII bytes, a percent sign, quotes and a line break, which a settings
    // file must escape for them to survive.
    field = name + " \xC3\xA9t\xC3\xA9, 50% \"quoted\"\r\nsecond line";
  }
  void Real(const std::string&, double& field, double, double) { field = 1.75; }
};

class SettingsStoreTest : public ::testing::Test {
protected:
  // QTemporaryDir removes its folder with the fixture, so each test starts with no store file.
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

  QString File() const { return Dir.filePath(QStringLiteral("settings.ini")); }

  void WriteRaw(const std::string& text) const {
    // QSettings' INI format reads keys without a group from [General], so the raw lines go under
    // that header.
    std::ofstream(File().toStdString()) << "[General]\n" << text;
  }

  QTemporaryDir Dir;
};

TEST_F(SettingsStoreTest, EveryValueSurvivesTheRoundTrip) {
  TProgramSettings changed;
  VisitProgramSettings(changed, TChangeAll());
  // Makes sure TChangeAll really changed something, or the round trip below would prove nothing.
  ASSERT_NE(Dump(changed), Dump(TProgramSettings()));
  // Writing and reading use separate store objects, so the values read come from the file.
  TSettingsStore(File()).Write(changed);

  TProgramSettings read;
  TSettingsStore(File()).Read(read);
  EXPECT_EQ(Dump(read), Dump(changed));
}

TEST_F(SettingsStoreTest, AnEmptyStoreGivesTheDefaultsAndWritingFillsEveryValue) {
  TProgramSettings read;
  TSettingsStore(File()).Read(read);
  EXPECT_EQ(Dump(read), Dump(TProgramSettings()));

  // Writing the defaults must add one key for each setting, no more and no fewer: the sorted keys
  // must equal the dump's names, 71 of them.
  TSettingsStore(File()).Write(read);
  const QSettings written(File(), QSettings::IniFormat);
  std::vector<std::string> keys;
  for (const QString& key : written.allKeys())
    keys.push_back(key.toStdString());
  std::vector<std::string> names;
  for (const auto& [name, value] : Dump(read))
    names.push_back(name);
  std::sort(keys.begin(), keys.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(keys, names);
  EXPECT_EQ(names.size(), 71u);
  // Switches are whole numbers, as the registry keeps them.
  EXPECT_EQ(written.value(QStringLiteral("ShowErrMsgAsDlg")).toString(), QStringLiteral("1"));
  // A switch that is off is written as 0.
  EXPECT_EQ(written.value(QStringLiteral("PrintSHINC")).toString(), QStringLiteral("0"));
}

struct TStoredCase {
  const char* Name;
  const char* Stored;   ///< the line in the store
  const char* Setting;  ///< the value name whose reading is checked
  const char* Expected; ///< the value read, as the dump writes it
};

class StoredValueTest : public SettingsStoreTest,
                        public ::testing::WithParamInterface<TStoredCase> {};

TEST_P(StoredValueTest, IsTakenOnlyWhenItFits) {
  // The single line is the store's only value, so every other setting reads as its default.
  WriteRaw(std::string(GetParam().Stored) + "\n");
  TProgramSettings read;
  TSettingsStore(File()).Read(read);
  // found proves the setting name exists in the dump, so a misspelled name cannot pass unseen.
  bool found = false;
  for (const auto& [name, value] : Dump(read)) {
    if (name != GetParam().Setting)
      continue;
    found = true;
    EXPECT_EQ(value, GetParam().Expected);
  }
  EXPECT_TRUE(found);
}

// An out-of-range or non-whole value keeps the default: 0 for DateFormat, 3 for NumDecimals and
// DayDecimals, 2 for PctDecimals. A switch reads any non-zero number or "true" as on, and an
// unreadable word keeps the default. A quoted comma list is not text, so DataPath stays empty, and
// a scale keeps 1 unless it reads as a number in range.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        TStoredCase{"DateFormatInRange", "DateFormat=3", "DateFormat", "3"},
        TStoredCase{"DateFormatAboveRange", "DateFormat=9", "DateFormat", "0"},
        TStoredCase{"DateFormatNegative", "DateFormat=-1", "DateFormat", "0"},
        TStoredCase{"NumDecimalsWord", "NumDecimals=seven", "NumDecimals", "3"},
        TStoredCase{"NumDecimalsFraction", "NumDecimals=2.5", "NumDecimals", "3"},
        TStoredCase{"NumDecimalsTop", "NumDecimals=7", "NumDecimals", "7"},
        TStoredCase{"DayDecimalsBelowRange", "DayDecimals=1", "DayDecimals", "3"},
        TStoredCase{"PctDecimalsAboveRange", "PctDecimals=8", "PctDecimals", "2"},
        TStoredCase{"PctDecimalsLow", "PctDecimals=2", "PctDecimals", "2"},
        TStoredCase{"DetentionOutOfRange", "DetentionTerminology=2", "DetentionTerminology", "0"},
        TStoredCase{"ProRataOnTime", "ProRataCalculation=1", "ProRataCalculation", "1"},
        TStoredCase{"ProRataOutOfRange", "ProRataCalculation=5", "ProRataCalculation", "0"},
        TStoredCase{"RoundingUp", "ProRataRoundingMethod=2", "ProRataRoundingMethod", "2"},
        TStoredCase{"RoundingOutOfRange", "ProRataRoundingMethod=4", "ProRataRoundingMethod", "0"},
        TStoredCase{"RateUnitPerHour", "DemurrageRateUnit=1", "DemurrageRateUnit", "1"},
        TStoredCase{"RateUnitOutOfRange", "DemurrageRateUnit=3", "DemurrageRateUnit", "0"},
        TStoredCase{"SwitchOff", "ShowErrMsgAsDlg=0", "ShowErrMsgAsDlg", "false"},
        TStoredCase{"SwitchWordTrue", "PrintSHINC=true", "PrintSHINC", "true"},
        TStoredCase{"SwitchOtherNumber", "PrintSHINC=2", "PrintSHINC", "true"},
        TStoredCase{"SwitchWrongWord", "ShowErrMsgAsDlg=maybe", "ShowErrMsgAsDlg", "true"},
        TStoredCase{"TextList", "DataPath=\"a\", \"b\"", "DataPath", ""},
        TStoredCase{"TextNumber", "Zip=12345", "Zip", "12345"},
        TStoredCase{"ScaleMenuValue", "UIScale=1.25", "UIScale", "1.250000"},
        TStoredCase{"ScaleZero", "UIScale=0", "UIScale", "1.000000"},
        TStoredCase{"ScaleHuge", "UIScale=40", "UIScale", "1.000000"},
        TStoredCase{"ScaleWord", "UIScale=large", "UIScale", "1.000000"},
        TStoredCase{"ScaleNotANumber", "UIScale=nan", "UIScale", "1.000000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SettingsStoreTest, TheScaleIsWrittenOnItsOwn) {
  WriteRaw("DataPath=/srv/laytime\n");
  // Only the scale is written: DataPath stays as the file had it and no other key appears.
  TSettingsStore(File()).WriteUIScale(1.5);
  const QSettings written(File(), QSettings::IniFormat);
  EXPECT_EQ(written.allKeys(),
            (QStringList{QStringLiteral("DataPath"), QStringLiteral("UIScale")}));
  EXPECT_EQ(written.value(QStringLiteral("UIScale")).toDouble(), 1.5);
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsReported) {
  // /dev/null is not a folder, so no file can be created under it.
  const QString file = QStringLiteral("/dev/null/settings.ini");
  try {
    TSettingsStore(file).Write(TProgramSettings());
    FAIL() << "no error";
  } catch (const ESettingsStoreError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The program settings could not be saved to /dev/null/settings.ini.");
  }
}

} // namespace
} // namespace laytime::test
