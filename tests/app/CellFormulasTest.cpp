/*
 * Checks how typed percentage text becomes a stored percentage and a display text, and what start
 * value the calculator takes from a cell's text. Each case builds a TFormatContext from a locale,
 * a zero and the same fixed clock, so results don't depend on the machine's locale or time.
 */
#include "app/logic/CellFormulas.h"

#include "core/Clock.h"
#include "core/Locale.h"
#include "core/ZQTypes.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

// One fixed clock shared by every case, so any reading that consults the clock gives the same
// answer on each run.
const TFixedClock Clock(45379);

// One parameter row. Name becomes the suffix of the gtest case name through the lambda in
// INSTANTIATE_TEST_SUITE_P, so it must be unique and use only letters, digits and underscores.
struct TPercentageCase {
  const char* Name;
  const char* Text;
  int Decimals;
  double Pct;
  const char* DisplayText;
};

class ReadPercentageTextTest : public testing::TestWithParam<TPercentageCase> {};

TEST_P(ReadPercentageTextTest, StoresNumberFormulaOrNothing) {
  const TPercentageCase& row = GetParam();
  const TFormatContext context{EnglishUSLocale(), 0, Clock};
  const TPercentageEntry entry = ReadPercentageText(row.Text, row.Decimals, context);
  EXPECT_DOUBLE_EQ(entry.Pct, row.Pct);
  EXPECT_EQ(entry.DisplayText, row.DisplayText);
}

// Plain numbers are re-formatted to Decimals places, with group separators dropped ("1,000" with 3
// gives "1000.000"). A fraction keeps its typed text, trailing space included, while Pct is its
// value times 100 (3/4 gives 75). Unreadable, division-by-zero and empty text all give EmptyReal
// and no display text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPercentageTextTest,
    testing::Values(TPercentageCase{"Number", "50", 2, 50.0, "50.00"},
                    TPercentageCase{"NumberWithDecimals", " 33.333 ", 2, 33.333, "33.33"},
                    TPercentageCase{"NumberWithGroups", "1,000", 3, 1000.0, "1000.000"},
                    TPercentageCase{"Fraction", "4/5", 2, 80.0, "4/5"},
                    TPercentageCase{"FormulaKeepsItsText", "3/4 ", 2, 75.0, "3/4 "},
                    TPercentageCase{"Garbage", "5+", 2, EmptyReal, ""},
                    TPercentageCase{"ValueError", "4/0", 2, EmptyReal, ""},
                    TPercentageCase{"Empty", "", 2, EmptyReal, ""}),
    [](const testing::TestParamInfo<TPercentageCase>& info) { return info.param.Name; });

// Under the German locale the comma is the decimal separator: "12,5" reads as 12.5 and displays as
// "12,50".
TEST(ReadPercentageTextTest, ReadsTheLocaleDecimalSeparator) {
  const TFormatContext context{GermanLocale(), 0, Clock};
  const TPercentageEntry entry = ReadPercentageText("12,5", 2, context);
  EXPECT_DOUBLE_EQ(entry.Pct, 12.5);
  EXPECT_EQ(entry.DisplayText, "12,50");
}

// A plain number is taken as is (12.5 is not scaled), a formula's value is multiplied by the
// factor (4/5 × 100 = 80, 1200+800 × 1 = 2000), and unreadable or empty text gives 0.
TEST(CalculatorStartValueTest, NumberThenFormulaTimesFactorThenZero) {
  const TFormatContext context{EnglishUSLocale(), 0, Clock};
  EXPECT_DOUBLE_EQ(CalculatorStartValue("12.5", 100.0, context), 12.5);
  EXPECT_DOUBLE_EQ(CalculatorStartValue("4/5", 100.0, context), 80.0);
  EXPECT_DOUBLE_EQ(CalculatorStartValue("1200+800", 1.0, context), 2000.0);
  EXPECT_DOUBLE_EQ(CalculatorStartValue("5+", 100.0, context), 0.0);
  EXPECT_DOUBLE_EQ(CalculatorStartValue("", 1.0, context), 0.0);
}

} // namespace
} // namespace laytime
