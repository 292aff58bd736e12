/*
 * Tests the statement-of-facts collection of a port: how each line's start is derived from the
 * port's laytime start and the line before it, the order in which IsValidRec and AllRecsValid
 * report a failing rule, change notification, the byte limit and character set of texts, copying,
 * clearing and bounds checks, the error texts, and the defaults a condition brings. The fixture
 * owns a TCalculation and works on its port 0, so the lines it adds see that port's laytime start
 * and the calculation's template settings. AddLine fills a new line through its setters. Check
 * validates one line against a condition set, ordinary laytime unless a case asks for CQD.
 */
#include "model/TSoFCollection.h"

#include "model/TCalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace laytime {
namespace {

// Base day of every scenario; the tests use only offsets from it.
constexpr TDayNumber Day = 45000;

// Defaults give a line that counts in full at 100 % with display text "100.00", so a row states
// only its until date and time unless it tests the condition or the percentage. Pct and Display
// are set separately, which lets a row pair a valid number with an empty text or the reverse.
struct TLineData {
  TDayNumber UntilDate;
  TMinuteOfDay UntilTime;
  TFactCode Condition = TFactCode::full_tfact;
  double Pct = 100.0;
  const char* Display = "100.00";
};

/// A port whose laytime counts from 10:00 on Day, and its statement of facts.
class SoFTest : public ::testing::Test {
protected:
  // Laytime counts from minute 600 (10:00) on Day and the operation completes at minute 720
  // (12:00) two days later; the third field is the caption of the event.
  SoFTest() {
    Port().LayTimeCountFrom = {Day, 600, "NOR tendered"};
    Port().LayTimeOpCompleted = {Day + 2, 720, "Completed"};
  }

  // Both accessors return references into the calculation, so whatever a test sets on the port is
  // what the collection reads when it derives starts.
  TPortRec& Port() { return Calc.Ports.GetItem(0).PortData; }
  TSoFCollection& SoF() { return Calc.Ports.GetItem(0).SoFCollection; }

  // Setters run in this order: date, time, condition, percentage, display text. The returned
  // reference lets a test keep adjusting the line.
  TSoFLine& AddLine(const TLineData& d) {
    TSoFLine& line = SoF().Add();
    line.SetUntilDate(d.UntilDate);
    line.SetUntilTime(d.UntilTime);
    line.SetCondition(d.Condition);
    line.SetPct(d.Pct);
    line.SetPctDisplayString(d.Display);
    return line;
  }

  TSoFError Check(int index, TConditionSet set = TConditionSet::Laytime) {
    return SoF().IsValidRec(index, set);
  }

  // Members are built in declaration order, so Settings exists before Calc's constructor is handed
  // it.
  TProgramSettings Settings;
  TCalculation Calc{Settings};
};

// Neither a collection with no lines nor one whose only line holds just a remark counts as filled.
// AllRecsValid then succeeds and overwrites both outputs, turning the preset 7 into -1 and
// sofrPctInvalid into sofrOK.
TEST_F(SoFTest, OneEmptyLineIsAnEmptyValidStatement) {
  EXPECT_TRUE(SoF().IsEmptySoF());
  SoF().Add().SetRemark("a remark does not make a line");
  EXPECT_TRUE(SoF().IsEmptySoF());
  int errLine = 7;
  TSoFError code = TSoFError::sofrPctInvalid;
  EXPECT_TRUE(SoF().AllRecsValid(errLine, code, TConditionSet::Laytime));
  EXPECT_EQ(errLine, -1);
  EXPECT_EQ(code, TSoFError::sofrOK);
}

TEST_F(SoFTest, EmptyLineBeforeAFilledLineIsMissingItsDate) {
  SoF().Add();
  AddLine({Day, 1200});
  EXPECT_FALSE(SoF().IsEmptySoF());
  int errLine = -1;
  TSoFError code = TSoFError::sofrOK;
  EXPECT_FALSE(SoF().AllRecsValid(errLine, code, TConditionSet::Laytime));
  EXPECT_EQ(errLine, 0);
  EXPECT_EQ(code, TSoFError::sofrUntilDateMissing);
}

TEST_F(SoFTest, LinesStartWhereThePreviousEnds) {
  AddLine({Day, 1200});
  AddLine({Day + 1, 60});
  SoF().Add();
  EXPECT_EQ(SoF().GetItem(0).GetFrom(), (TDayTime{Day, 600}));
  EXPECT_EQ(SoF().GetItem(1).GetFromDate(), Day);
  EXPECT_EQ(SoF().GetItem(1).GetFromTime(), 1200);
  EXPECT_EQ(SoF().GetItem(2).GetFrom(), (TDayTime{Day + 1, 60}));

  // Inserting a line moves the start of the line after it.
  TSoFLine& inserted = SoF().Insert(1);
  inserted.SetUntilDate(Day);
  inserted.SetUntilTime(1320);
  EXPECT_EQ(SoF().GetItem(2).GetFrom(), (TDayTime{Day, 1320}));
  EXPECT_EQ(SoF().GetItem(2).Index(), 2);
}

// Pre-advice at 08:00 (480) plus an offset of 0 days 06:00 (360) gives 480 + 360 = 840, 14:00. The
// first line starts there, not at the 10:00 count-from time.
TEST_F(SoFTest, FirstLineStartsAtTheEffectiveStart) {
  Port().PreAdvDate = Day;
  Port().PreAdvTime = 480;
  Port().PreAdvOffsDays = 0;
  Port().PreAdvOffsTime = 360;
  AddLine({Day, 1200});
  EXPECT_EQ(SoF().GetItem(0).GetFrom(), (TDayTime{Day, 840}));
}

TEST_F(SoFTest, LineBeforeLaytimeHasNoStartAndIsValid) {
  AddLine({Day, 480, TFactCode::wait_tfact});
  AddLine({Day, 1200});
  EXPECT_EQ(SoF().GetItem(0).GetFrom(), (TDayTime{EmptyDay, EmptyTime}));
  EXPECT_EQ(SoF().GetItem(1).GetFrom(), (TDayTime{Day, 480}));
  EXPECT_EQ(Check(0), TSoFError::sofrOK);
  EXPECT_EQ(Check(1), TSoFError::sofrOK);
}

// A first line that ends exactly when laytime commences is time before laytime, not a
// period of no length that is out of sequence.
TEST_F(SoFTest, FirstLineEndingAtTheStartHasNoStart) {
  // Until time 600 is the very minute laytime commences.
  AddLine({Day, 600, TFactCode::wait_tfact});
  EXPECT_EQ(SoF().GetItem(0).GetFrom(), (TDayTime{EmptyDay, EmptyTime}));
  EXPECT_EQ(Check(0), TSoFError::sofrOK);
}

// With laytime counting from midnight of Day, 24:00 (1440) on Day-1 is the same instant, so this
// line also lies before laytime.
TEST_F(SoFTest, FirstLineEndingAt2400BeforeAMidnightStartHasNoStart) {
  Port().LayTimeCountFrom.Time = 0;
  AddLine({Day - 1, 1440, TFactCode::wait_tfact});
  EXPECT_EQ(SoF().GetItem(0).GetFrom(), (TDayTime{EmptyDay, EmptyTime}));
  EXPECT_EQ(Check(0), TSoFError::sofrOK);
}

TEST_F(SoFTest, LineWithoutStartStillNeedsItsFields) {
  // Having no start does not skip the field rules: the undefined condition still yields
  // sofrConditionMissing.
  AddLine({Day, 480, TFactCode::undef_tfact, EmptyReal, ""});
  SoF().Add();
  EXPECT_EQ(Check(0), TSoFError::sofrConditionMissing);
}

// One named row: the line to add, the condition set to check against and the code expected from
// the first rule that fails.
struct TLineCase {
  const char* Name;
  TLineData Line;
  TConditionSet Set;
  TSoFError Expected;
};

// gtest prints a parameter through this overload, so a failure shows the row's name instead of a
// byte dump.
void PrintTo(const TLineCase& c, std::ostream* os) {
  *os << c.Name;
}

class SoFLineRules : public SoFTest, public ::testing::WithParamInterface<TLineCase> {};

// The line under test is the second one; the first ends at 23:00 on Day.
TEST_P(SoFLineRules, FirstFailingRuleGivesItsCode) {
  // The first line ends at 1380, so the line under test starts at Day 23:00.
  AddLine({Day, 1380});
  AddLine(GetParam().Line);
  SoF().Add();
  EXPECT_EQ(Check(1, GetParam().Set), GetParam().Expected);
}

using F = TFactCode;
using S = TSoFError;
constexpr TConditionSet Laytime = TConditionSet::Laytime;
constexpr TConditionSet CQD = TConditionSet::CQD;

// Worked rows: an until time of 1500 or -300 lies outside 0..1440 and is reported as missing, not
// as out of sequence. Day 1380 equals the start, a period of no length, so it fails, while Day
// 1440 lies after it and passes. Any later day passes whatever its time. An empty display text
// gives sofrPctMissing even with Pct 100, while a text with an empty Pct gives sofrPctInvalid. 0 %
// is accepted, 100.5 % is not. Reserved conditions fail on both kinds of port.
const TLineCase LineCases[] = {
    {"OverMidnight", {Day + 1, 60}, Laytime, S::sofrOK},
    {"UntilDateMissing", {EmptyDay, 60}, Laytime, S::sofrUntilDateMissing},
    {"UntilTimeMissing", {Day + 1, EmptyTime}, Laytime, S::sofrUntilTimeMissing},
    {"UntilTimeBeyondTheDay", {Day + 1, 1500}, Laytime, S::sofrUntilTimeMissing},
    {"UntilTimeNegative", {Day + 1, -300}, Laytime, S::sofrUntilTimeMissing},
    {"ConditionMissing", {Day + 1, 60, F::undef_tfact}, Laytime, S::sofrConditionMissing},
    {"CQDConditionOnOrdinaryPort",
     {Day + 1, 60, F::CQDNormal_tfact},
     Laytime,
     S::sofrConditionInvalid},
    {"OrdinaryConditionOnCQDPort", {Day + 1, 60, F::full_tfact}, CQD, S::sofrConditionInvalid},
    {"CQDConditionOnCQDPort", {Day + 1, 60, F::PartDetention_Tfact, 40, "40.00"}, CQD, S::sofrOK},
    {"LastOrdinaryCondition", {Day + 1, 60, F::shpart_tfact, 40, "40.00"}, Laytime, S::sofrOK},
    {"ReservedCondition", {Day + 1, 60, F::reserved01_tfact}, Laytime, S::sofrConditionInvalid},
    {"ReservedConditionOnCQDPort",
     {Day + 1, 60, F::reserved30_tfact},
     CQD,
     S::sofrConditionInvalid},
    {"DisplayStringEmpty", {Day + 1, 60, F::full_tfact, 100, ""}, Laytime, S::sofrPctMissing},
    {"PctEmpty", {Day + 1, 60, F::part_tfact, EmptyReal, "x"}, Laytime, S::sofrPctInvalid},
    {"PctAbove100", {Day + 1, 60, F::part_tfact, 100.5, "100.50"}, Laytime, S::sofrPctInvalid},
    {"PctZero", {Day + 1, 60, F::ntc_tfact, 0, "0.00"}, Laytime, S::sofrOK},
    {"UntilDateBeforeFrom", {Day - 1, 1400}, Laytime, S::sofrUntilDateInvalid},
    {"UntilTimeAtFrom", {Day, 1380}, Laytime, S::sofrUntilTimeInvalid},
    {"UntilTimeBeforeFrom", {Day, 1200}, Laytime, S::sofrUntilTimeInvalid},
    {"UntilTimeAt2400", {Day, 1440}, Laytime, S::sofrOK},
    {"LaterDayWhateverTheTime", {Day + 1, 0}, Laytime, S::sofrOK},
};

// gtest forms each test name from the row's Name, so names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, SoFLineRules, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SoFTest, PeriodOfNoLengthOnTheSameDayFails) {
  AddLine({Day, 1200});
  AddLine({Day, 1200});
  EXPECT_EQ(Check(1), TSoFError::sofrUntilTimeInvalid);
}

TEST_F(SoFTest, CollectionWithoutPortGivesTheFirstLineNoStart) {
  // A collection that belongs to no port has no laytime start, so even a line with an until date
  // gets no start.
  TSoFCollection standalone;
  standalone.Add().SetUntilDate(Day);
  EXPECT_EQ(standalone.GetItem(0).GetFrom(), (TDayTime{EmptyDay, EmptyTime}));
}

// OnChange must fire only when a value actually changes: repeating the same date or remark adds
// nothing, and three of the six calls count.
TEST_F(SoFTest, SettersNotifyOnlyRealChanges) {
  int changes = 0;
  SoF().OnChange = [&changes] { ++changes; };
  TSoFLine& line = SoF().Add();
  line.SetUntilDate(Day);
  line.SetUntilDate(Day);
  line.SetRemark("Rain");
  line.SetRemark("Rain");
  line.SetPct(EmptyReal);
  line.SetCondition(TFactCode::rain_tfact);
  EXPECT_EQ(changes, 3);
}

TEST_F(SoFTest, RemarkIsCutTo255Windows1252Bytes) {
  TSoFLine& line = SoF().Add();
  line.SetRemark(std::string(300, 'a'));
  EXPECT_EQ(line.Remark(), std::string(255, 'a'));

  // "é" takes two bytes in memory but one in the file: 255 of them fit.
  std::string accents;
  // Each pass appends the two-byte UTF-8 form of é, 300 characters in all, more than the limit.
  for (int i = 0; i < 300; ++i)
    accents += "\xC3\xA9";
  line.SetRemark(accents);
  // 255 characters × 2 bytes = 510 bytes kept in memory.
  EXPECT_EQ(line.Remark().size(), 510u);
  EXPECT_EQ(line.Remark(), accents.substr(0, 510));

  // A character the file cannot hold becomes '?'.
  line.SetPctDisplayString("50 \xE2\x9C\x93");
  EXPECT_EQ(line.PctDisplayString(), "50 ?");
  line.SetRemark("Arrived \xE2\x82\xAC"); // the euro sign is in Windows-1252
  EXPECT_EQ(line.Remark(), "Arrived \xE2\x82\xAC");
  // The marker of the lines the calculation inserts (U+00FF U+0001 U+00FF) is kept.
  line.SetRemark("\xC3\xBF\x01\xC3\xBF"
                 "Begin of laytime calculation");
  EXPECT_EQ(line.Remark(), "\xC3\xBF\x01\xC3\xBF"
                           "Begin of laytime calculation");
}

TEST_F(SoFTest, AssignCopiesTheLineButNotTheCountedMinutes) {
  TSoFLine& source = AddLine({Day, 900, TFactCode::part_tfact, 25, "25.00"});
  source.SetRemark("Rain showers");
  source.SetResMinsToCount(60);
  TSoFLine& target = SoF().Add();
  SoF().SetItem(1, source);
  EXPECT_EQ(target.UntilDate(), Day);
  EXPECT_EQ(target.UntilTime(), 900);
  EXPECT_EQ(target.Condition(), TFactCode::part_tfact);
  EXPECT_EQ(target.Pct(), 25);
  EXPECT_EQ(target.PctDisplayString(), "25.00");
  EXPECT_EQ(target.Remark(), "Rain showers");
  EXPECT_EQ(target.ResMinsToCount(), 0);
}

// Clear empties the lines and also zeroes the four grid numbers kept on the collection.
TEST_F(SoFTest, ClearResetsTheGridNumbers) {
  SoF().Add();
  SoF().TopRow = 3;
  SoF().RowLimit = 9;
  SoF().ActiveRow = 4;
  SoF().ActiveCol = 5;
  SoF().Clear();
  EXPECT_EQ(SoF().Count(), 0);
  EXPECT_EQ(SoF().TopRow, 0);
  EXPECT_EQ(SoF().RowLimit, 0);
  EXPECT_EQ(SoF().ActiveRow, 0);
  EXPECT_EQ(SoF().ActiveCol, 0);
}

// On an empty collection, index 0 is out of range for reading, validating and deleting, and each
// of them throws std::out_of_range.
TEST_F(SoFTest, IndexOutsideTheCollectionIsAProgrammingError) {
  EXPECT_THROW(SoF().GetItem(0), std::out_of_range);
  EXPECT_THROW(SoF().IsValidRec(0, TConditionSet::Laytime), std::out_of_range);
  EXPECT_THROW(SoF().Delete(0), std::out_of_range);
}

TEST(SoFErrorTest, Messages) {
  // Each text must match exactly, including the "\r\n\r\n" that splits the sequence messages into
  // two paragraphs.
  const std::pair<TSoFError, const char*> cases[] = {
      {TSoFError::sofrOK, "OK"},
      {TSoFError::sofrEmptyRec, "line is empty"},
      {TSoFError::sofrFromDateMissing, "From-Date is missing"},
      {TSoFError::sofrFromTimeMissing, "From-Time is missing"},
      {TSoFError::sofrUntilDateMissing, "Until-Date is missing"},
      {TSoFError::sofrUntilTimeMissing, "Until-Time is missing"},
      {TSoFError::sofrConditionMissing,
       "Condition is missing. Please specify how this period is to count"},
      {TSoFError::sofrPctMissing, "Percent of time to count is missing. For this condition you "
                                  "must specify the precentage of time to count."},
      {TSoFError::sofrFromDateInvalid,
       "From-Date in not in ascending sequence.\r\n\r\nDate and time must be in chronological "
       "order with the previous and next entry."},
      {TSoFError::sofrFromTimeInvalid,
       "From-Time in not in ascending sequence.\r\n\r\nDate and time must be in chronological "
       "order with the previous and next entry."},
      {TSoFError::sofrUntilDateInvalid,
       "Until-Date in not in ascending sequence.\r\n\r\nDate and time must be in chronological "
       "order with the previous and next entry."},
      {TSoFError::sofrUntilTimeInvalid,
       "Until-Time in not in ascending sequence.\r\n\r\nDate and time must be in chronological "
       "order with the previous and next entry."},
      {TSoFError::sofrConditionInvalid, "Condition is invalid for this port"},
      {TSoFError::sofrPctInvalid, "Value for Pct to count is invalid. Valid range is 0%..100% or "
                                  "a result of 0..1 if a math expression like 3/4 is used"},
  };
  // Streaming the numeric code into the failure shows which enum value gave the wrong text.
  for (const auto& [code, message] : cases)
    EXPECT_EQ(SoFErrorMessage(code), message) << static_cast<int>(code);
}

// PctBefore is set before the condition, so each row shows whether the condition keeps the
// percentage already on the line or imposes its own.
struct TDefaultsCase {
  TFactCode Condition;
  double PctBefore;
  double Pct;
  const char* Display;
};

class ConditionDefaults : public SoFTest {
protected:
  // Three decimals make every expected display text end in three digits, such as "100.000".
  ConditionDefaults() { Settings.PctDecimals = 3; }
  TFormatContext Context{IsoLocale()};
};

TEST_F(ConditionDefaults, PercentageAndDisplayStringFollowTheCondition) {
  // Full, waiting, SHINC and full detention force 100; rain, NTC, SNTC, excluded and normal CQD
  // force 0; HTC forces 50; part, allowed part and part detention keep the 37.5, 20 and 75 already
  // set; shpart keeps an empty percentage; undefined and reserved conditions clear it. In every
  // row the "stale" text is replaced.
  const TDefaultsCase cases[] = {
      {TFactCode::full_tfact, 20, 100, "100.000"},
      {TFactCode::wait_tfact, 20, 100, "100.000"},
      {TFactCode::shinc_tfact, 20, 100, "100.000"},
      {TFactCode::FullDetention_tfact, 20, 100, "100.000"},
      {TFactCode::rain_tfact, 20, 0, "0.000"},
      {TFactCode::ntc_tfact, 20, 0, "0.000"},
      {TFactCode::sntc_tfact, 20, 0, "0.000"},
      {TFactCode::excl_tfact, 20, 0, "0.000"},
      {TFactCode::CQDNormal_tfact, 20, 0, "0.000"},
      {TFactCode::htc_tfact, 20, 50, "50.000"},
      {TFactCode::part_tfact, 37.5, 37.5, "37.500"},
      {TFactCode::alwpart_tfact, 20, 20, "20.000"},
      {TFactCode::shpart_tfact, EmptyReal, EmptyReal, ""},
      {TFactCode::PartDetention_Tfact, 75, 75, "75.000"},
      {TFactCode::undef_tfact, 20, EmptyReal, ""},
      {TFactCode::reserved05_tfact, 20, EmptyReal, ""},
  };
  // One line serves every row; the percentage and display text are reset each pass, but the remark
  // carries over from one row to the next.
  TSoFLine& line = SoF().Add();
  for (const TDefaultsCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Condition));
    line.SetPct(c.PctBefore);
    line.SetPctDisplayString("stale");
    line.SetCondition(c.Condition);
    SoF().ApplyConditionDefaults(line, Context);
    EXPECT_EQ(line.Pct(), c.Pct);
    EXPECT_EQ(line.PctDisplayString(), c.Display);
  }
}

// The German locale writes the decimal comma: 50 with the fixture's three decimals becomes
// "50,000".
TEST_F(ConditionDefaults, DisplayStringUsesTheLocale) {
  const TFormatContext german{GermanLocale()};
  TSoFLine& line = SoF().Add();
  line.SetCondition(TFactCode::htc_tfact);
  SoF().ApplyConditionDefaults(line, german);
  EXPECT_EQ(line.PctDisplayString(), "50,000");
}

TEST_F(ConditionDefaults, AutomaticRemarkFillsOnlyAnEmptyRemark) {
  // Remark lists are indexed by condition number; the first entry of the rain list becomes the
  // automatic remark.
  Calc.TemplateSettings.RemarkLists[static_cast<int>(TFactCode::rain_tfact)] = {"Rain", "Snow"};
  TSoFLine& line = SoF().Add();
  line.SetCondition(TFactCode::rain_tfact);
  SoF().ApplyConditionDefaults(line, Context);
  EXPECT_EQ(line.Remark(), "Rain");

  line.SetRemark("Heavy swell");
  SoF().ApplyConditionDefaults(line, Context);
  EXPECT_EQ(line.Remark(), "Heavy swell");

  // No list for the condition: the remark stays empty.
  line.SetRemark("");
  line.SetCondition(TFactCode::full_tfact);
  SoF().ApplyConditionDefaults(line, Context);
  EXPECT_EQ(line.Remark(), "");

  // With AutoRemark off, even rain, which has a list, leaves the empty remark empty.
  Calc.TemplateSettings.AutoRemark = false;
  line.SetCondition(TFactCode::rain_tfact);
  SoF().ApplyConditionDefaults(line, Context);
  EXPECT_EQ(line.Remark(), "");
}

// A collection that belongs to no calculation has no template settings, so the member overload
// throws std::logic_error. The static overload takes the settings and a decimal count itself, and
// 2 decimals give "50.00".
TEST_F(ConditionDefaults, CollectionWithoutPortNeedsTheSettingsGiven) {
  TSoFCollection standalone;
  TSoFLine& line = standalone.Add();
  line.SetCondition(TFactCode::htc_tfact);
  EXPECT_THROW(standalone.ApplyConditionDefaults(line, Context), std::logic_error);
  TSoFCollection::ApplyConditionDefaults(line, Calc.TemplateSettings, 2, Context);
  EXPECT_EQ(line.PctDisplayString(), "50.00");
}

} // namespace
} // namespace laytime
