/*
 * Checks that SetProgramSettingText parses a value's text by the kind of the named setting and
 * sets that field, or throws ESettingTextError naming the setting and the value when the text does
 * not fit. The table covers whole numbers with ranges, switches, text, a real scale and an unknown
 * name; the last test checks that each kind reaches its field.
 */
#include "app/session/SettingText.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

// One row: the test's name, the setting and value texts, and the expected error.
struct TSettingCase {
  const char* Name;
  const char* Setting;
  const char* Value;
  /// The error's text; empty when the value is taken.
  std::string Error;
};

class SettingTextTable : public ::testing::TestWithParam<TSettingCase> {};

TEST_P(SettingTextTable, TakesWhatTheSettingCanHoldAndNamesTheRest) {
  const TSettingCase& c = GetParam();
  TProgramSettings settings;
  // A copy from before the call, to show that a rejected value leaves the fields unchanged.
  const TProgramSettings before = settings;
  try {
    SetProgramSettingText(settings, c.Setting, c.Value);
    // Reached only when nothing was thrown, so it fails any case that expects an error.
    EXPECT_EQ(c.Error, "") << "taken";
  } catch (const ESettingTextError& error) {
    EXPECT_EQ(std::string(error.what()), c.Error);
    EXPECT_EQ(settings.DateFormat, before.DateFormat);
    EXPECT_EQ(settings.PctDecimals, before.PctDecimals);
    EXPECT_EQ(settings.ShowErrMsgAsDlg, before.ShowErrMsgAsDlg);
    EXPECT_EQ(settings.UIScale, before.UIScale);
  }
}

// Whole numbers are trimmed of spaces and must lie in the setting's range, 0..3 for DateFormat and
// 2..7 for PctDecimals; switches take 0, 1, false or true; text is taken as it stands; a real must
// be positive and within 0.5..4, and "nan" counts as not positive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingTextTable,
    ::testing::Values(TSettingCase{"Whole", "DateFormat", " 3 ", ""},
                      TSettingCase{"WholeOutOfRange", "PctDecimals", "1",
                                   "setting PctDecimals: \"1\" is not a whole number of 2..7"},
                      TSettingCase{"WholeNotANumber", "DateFormat", "1.5",
                                   "setting DateFormat: \"1.5\" is not a whole number of 0..3"},
                      TSettingCase{"SwitchWord", "ShowErrMsgAsDlg", "true", ""},
                      TSettingCase{"SwitchOther", "ShowErrMsgAsDlg", "yes",
                                   "setting ShowErrMsgAsDlg: \"yes\" is not 0, 1, false or true"},
                      TSettingCase{"Text", "DataPath", "/data/laytime", ""},
                      TSettingCase{"Real", "UIScale", "1.25", ""},
                      TSettingCase{"RealZero", "UIScale", "0",
                                   "setting UIScale: \"0\" is not a positive number"},
                      TSettingCase{"RealBelowTheRange", "UIScale", "0.25",
                                   "setting UIScale: \"0.25\" is less than 0.5"},
                      TSettingCase{"RealAboveTheRange", "UIScale", "4.5",
                                   "setting UIScale: \"4.5\" is more than 4"},
                      TSettingCase{"RealNotANumber", "UIScale", "nan",
                                   "setting UIScale: \"nan\" is not a positive number"},
                      TSettingCase{"Unknown", "Colour", "1", "unknown setting \"Colour\""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SettingTextTest, SetsTheNamedField) {
  TProgramSettings settings;
  SetProgramSettingText(settings, "DateFormat", "2");
  SetProgramSettingText(settings, "ShowErrMsgAsDlg", "1");
  // Text keeps its surrounding spaces, unlike the trimmed whole number " 3 " in the table.
  SetProgramSettingText(settings, "DataPath", " spaced ");
  SetProgramSettingText(settings, "UIScale", "1.5");
  EXPECT_EQ(settings.DateFormat, 2);
  EXPECT_TRUE(settings.ShowErrMsgAsDlg);
  EXPECT_EQ(settings.DataPath, " spaced ");
  EXPECT_DOUBLE_EQ(settings.UIScale, 1.5);
}

} // namespace
} // namespace laytime
