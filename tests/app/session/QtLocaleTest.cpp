// The user's locale taken from Qt's: the text forms of dates under the system format agree with
// Qt's own short dates and read back, and the separators and names are Qt's.
#include "app/session/QtLocale.h"

#include "core/DateText.h"
#include "core/Locale.h"

#include <QDate>

#include <gtest/gtest.h>

namespace laytime::test {
namespace {

/// Wednesday 20 March 2024.
constexpr TDayNumber March20 = 45371;

// Turns a day number into a QDate by counting days from 30 December 1899, day zero, so Qt can
// format the same day the code under test formats.
QDate DateOf(TDayNumber day) {
  return QDate(1899, 12, 30).addDays(day);
}

// Parameterised by a Qt locale name, so each locale listed below runs the same checks.
class QtLocaleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(QtLocaleTest, SystemDatesAreQtsShortDatesAndReadBack) {
  const QLocale qt(QString::fromLatin1(GetParam()));
  // The locale under test holds a fixed copy of the data taken from Qt's locale, so both sides
  // describe the same conventions.
  const TFixedLocale locale(LocaleDataOf(qt));
  const TFormatContext context{locale, 0};
  for (const TDayNumber day : {March20, March20 + 250, TDayNumber(36526)}) {
    // Each day goes both ways: the text made with the flag off must equal Qt's short date, and the
    // text made with the flag on must parse back to the same day.
    const std::string text = ZQDateToStr(day, false, context);
    EXPECT_EQ(text, qt.toString(DateOf(day), QLocale::ShortFormat).toStdString());
    // Starts at EmptyDay, so a parse that reports success without writing a day cannot pass by
    // chance.
    TDayNumber read = EmptyDay;
    EXPECT_TRUE(StrToZQDate(ZQDateToStr(day, true, context), EmptyDay, read, false, context))
        << text;
    EXPECT_EQ(read, day) << text;
  }
  EXPECT_EQ(locale.DecimalSeparator(), QString(qt.decimalPoint()).toStdString());
  EXPECT_EQ(locale.ThousandSeparator(), QString(qt.groupSeparator()).toStdString());
  // Month numbers here count from 1, as Qt's do, so 3 and 12 ask for the same months on both
  // sides.
  EXPECT_EQ(locale.LongMonthName(3), qt.monthName(3, QLocale::LongFormat).toStdString());
  EXPECT_EQ(locale.ShortMonthName(12), qt.monthName(12, QLocale::ShortFormat).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Locales, QtLocaleTest,
                         ::testing::Values("en_US", "en_GB", "de_DE", "fr_FR", "sv_SE", "nl_NL",
                                           "ja_JP", "hu_HU"));

TEST(QtLocale, GermanValues) {
  // The stored format uses '/' where the locale's own '.' stands, and DateSeparator carries the
  // real one, as the DateFormatFromQt cases at the end show.
  const TLocaleData data = LocaleDataOf(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(data.ShortDateFormat, "dd/MM/yy");
  EXPECT_EQ(data.DateSeparator, ".");
  EXPECT_EQ(data.DecimalSeparator, ",");
  EXPECT_EQ(data.ThousandSeparator, ".");
  // LongMonthNames counts from zero, so index 2 is the third month; the expected text is UTF-8.
  EXPECT_EQ(data.LongMonthNames[2], "M\xC3\xA4rz");
  EXPECT_EQ(data.TimeSeparator, ":");
}

TEST(QtLocale, EnglishUsReadsTwelveHourTimes) {
  const TFixedLocale locale(LocaleDataOf(QLocale(QLocale::English, QLocale::UnitedStates)));
  EXPECT_EQ(locale.DateSeparator(), "/");
  EXPECT_EQ(locale.TimeAMString(), "AM");
  // ReadTime gives a fraction of a day, so multiplying by 1440 gives minutes: 2:30 PM reads as 14
  // × 60 + 30 = 870.
  const std::optional<double> time = locale.ReadTime("2:30 PM");
  ASSERT_TRUE(time.has_value());
  EXPECT_DOUBLE_EQ(*time * 1440.0, 14 * 60 + 30);
}

// One row: a Qt date pattern, the locale's date separator, and the format DateFormatFromQt must
// return.
struct TFormatCase {
  const char* Qt;
  const char* Separator;
  const char* Expected;
};

class DateFormatFromQtTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(DateFormatFromQtTest, KeepsLettersAndLiteralsAndMarksTheSeparator) {
  EXPECT_EQ(
      DateFormatFromQt(QString::fromUtf8(GetParam().Qt), QString::fromUtf8(GetParam().Separator)),
      GetParam().Expected);
}

// Each separator becomes '/', a '/' that is not the separator is quoted, single-quoted text
// becomes double-quoted, and a doubled single quote becomes a quoted single quote.
INSTANTIATE_TEST_SUITE_P(Cases, DateFormatFromQtTest,
                         ::testing::Values(TFormatCase{"dd.MM.yy", ".", "dd/MM/yy"},
                                           TFormatCase{"M/d/yy", "/", "M/d/yy"},
                                           TFormatCase{"yyyy-MM-dd", "-", "yyyy/MM/dd"},
                                           TFormatCase{"y. MM. dd.", ".", "y/ MM/ dd/"},
                                           TFormatCase{"dd-MM 'of' yyyy", "-", "dd/MM \"of\" yyyy"},
                                           TFormatCase{"d/M ''yy", "/", "d/M \"'\"yy"},
                                           TFormatCase{"dd.MM/yy", ".", "dd/MM\"/\"yy"}));

} // namespace
} // namespace laytime::test
