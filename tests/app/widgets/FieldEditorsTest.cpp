// Typed input into the field editors, on real widgets in a shown window.
#include "FieldTestSupport.h"

#include "app/widgets/TZQDateEdit.h"
#include "app/widgets/TZQDayStatic.h"
#include "app/widgets/TZQLongIntEdit.h"
#include "app/widgets/TZQRealEdit.h"
#include "app/widgets/TZQStringEdit.h"
#include "app/widgets/TZQTimeEdit.h"

#include "ui_PromotedFieldsForm.h"

#include <QApplication>
#include <QClipboard>

namespace laytime::test {

class FieldEditorsTest : public QObject {
  Q_OBJECT

private slots:
  void TimeTyping_data();
  void TimeTyping();
  void TimeShowsEndOfDayAndIgnoresOutOfRange();
  void TimeModifiedFlagContract();
  void TimeRelativeEntryMovesShownTime();

  void DateTyping_data();
  void DateTyping();
  void DateSeparatorOfTheSetting();
  void DateDefaultKey();
  void DateEditingFormWhileEntered();
  void DateLeavingWithUnreadableTextBeepsOnce();
  void DateWordOutsideTheMonthIsNoDate();
  void DateEveryKeyMarksModified();
  void DateRelativeEntryReadTwiceMovesOnce();
  void DateCalendarKey();

  void RealTyping_data();
  void RealTyping();
  void RealThousandsKey();
  void RealDisplayAndSelection();
  void RealCalculatorKey();

  void LongIntTyping_data();
  void LongIntTyping();
  void LongIntPastedGroups_data();
  void LongIntPastedGroups();
  void LongIntCalculatorRoundsResult();

  void StringTrimsOnReadingAndLeaving();
  void DayStaticShowsWeekday();
  void FieldsSignalEnteringAndLeaving();
  void EditorsBuildFromDesignerForm();
};

namespace {

// Result of a typing run: the editor text afterwards and how many keys the editor refused.
struct TTypingOutcome {
  QString Text;
  int Beeps;
};

// Types `keys` into the editor and returns its text and the beeps.
template <typename TEdit> TTypingOutcome TypeKeys(TEdit& edit, const QString& keys) {
  // The spy is created before typing so it counts only the refusals caused by these keys.
  QSignalSpy beeps(&edit, &TEdit::keyRefused);
  QTest::keyClicks(&edit, keys);
  return {edit.text(), static_cast<int>(beeps.count())};
}

} // namespace

// Each row gives the keys typed into an empty time editor, the text and beep count right after
// typing, the text after the field is left and the value in minutes after midnight, for example
// "8.30" giving 8*60+30 = 510.
void FieldEditorsTest::TimeTyping_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("beeps");
  QTest::addColumn<QString>("shownAfterLeaving");
  QTest::addColumn<int>("value");

  QTest::newRow("full stop becomes colon") << "8.30"
                                           << "8:30" << 0 << "08:30" << 510;
  QTest::newRow("semicolon becomes colon") << "8;3"
                                           << "8:3" << 0 << "08:03" << 483;
  // Only one hour-minute separator is allowed, so the full stop beeps and "8:3" reads as 8*60+3 =
  // 483.
  QTest::newRow("second separator refused") << "8:3."
                                            << "8:3" << 1 << "08:03" << 483;
  QTest::newRow("digits alone") << "0830"
                                << "0830" << 0 << "08:30" << 510;
  // "2400" is the end of the day, 24*60 = 1440 minutes, the largest value read.
  QTest::newRow("end of day") << "2400"
                              << "2400" << 0 << "24:00" << 1440;
  // A lone sign is accepted while typing but reads as no time, so the field empties on leaving.
  QTest::newRow("minus into empty field") << "-"
                                          << "-" << 0 << "" << int(EmptyTime);
  QTest::newRow("minus after digit refused") << "8-"
                                             << "8" << 1 << "08:00" << 480;
  QTest::newRow("separator after sign refused") << "-3."
                                                << "-3" << 1 << "" << int(EmptyTime);
  QTest::newRow("letter refused") << "8a"
                                  << "8" << 1 << "08:00" << 480;
  // 24:30 is past the end of the day; the text is accepted while typing and empties on leaving
  // without a beep.
  QTest::newRow("unreadable blanks silently") << "2430"
                                              << "2430" << 0 << "" << int(EmptyTime);
}

void FieldEditorsTest::TimeTyping() {
  QFETCH(QString, keys);
  TFieldWindow window;
  auto& edit = window.Add<TZQTimeEdit>();
  QVERIFY(window.Show(edit));
  const TTypingOutcome typed = TypeKeys(edit, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
  // A new spy checks that leaving the field never beeps, not even for unreadable text.
  QSignalSpy beeps(&edit, &TZQTimeEdit::keyRefused);
  QVERIFY(window.Leave(edit));
  QTEST(edit.text(), "shownAfterLeaving");
  QTEST(int(edit.Value()), "value");
  QCOMPARE(beeps.count(), 0);
}

// A new editor starts empty; SetValue takes 0 to 1440 and leaves the value unchanged for 1500 or
// -1, so 1440 stays.
void FieldEditorsTest::TimeShowsEndOfDayAndIgnoresOutOfRange() {
  TZQTimeEdit edit;
  QCOMPARE(int(edit.Value()), int(EmptyTime));
  QCOMPARE(edit.text(), QString());
  edit.SetValue(1440);
  QCOMPARE(edit.text(), QStringLiteral("24:00"));
  edit.SetValue(1500);
  QCOMPARE(int(edit.Value()), 1440);
  QCOMPARE(edit.text(), QStringLiteral("24:00"));
  edit.SetValue(-1);
  QCOMPARE(int(edit.Value()), 1440);
  edit.SetValue(EmptyTime);
  QCOMPARE(edit.text(), QString());
}

// The modified flag decides whether Value parses the text or returns the last value set.
void FieldEditorsTest::TimeModifiedFlagContract() {
  TFieldWindow window;
  auto& edit = window.Add<TZQTimeEdit>();
  QVERIFY(window.Show(edit));
  QTest::keyClicks(&edit, "9");
  QVERIFY(edit.isModified());
  // Reading Value while modified reads the text but leaves it as typed.
  QCOMPARE(int(edit.Value()), 540);
  QCOMPARE(edit.text(), QStringLiteral("9"));
  // Setting the value sets the text and clears the modified flag.
  edit.SetValue(60);
  QVERIFY(!edit.isModified());
  QCOMPARE(edit.text(), QStringLiteral("01:00"));
  // The displayed text is not read again.
  edit.setText(QStringLiteral("12:00"));
  QCOMPARE(int(edit.Value()), 60);
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.text(), QStringLiteral("01:00"));
}

// "+30" is read relative to the shown 480, giving 510; reading it a second time still gives 510,
// so the offset applies once.
void FieldEditorsTest::TimeRelativeEntryMovesShownTime() {
  TFieldWindow window;
  auto& edit = window.Add<TZQTimeEdit>();
  edit.SetValue(480);
  QVERIFY(window.Show(edit));
  edit.selectAll();
  QTest::keyClicks(&edit, "+30");
  QCOMPARE(int(edit.Value()), 510);
  QCOMPARE(int(edit.Value()), 510);
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.text(), QStringLiteral("08:30"));
}

// Rows run with the date format given (2 day-month-year with full stops, 1 year first with
// hyphens), a default date of 28 March 2024 and the future flag given.
void FieldEditorsTest::DateTyping_data() {
  QTest::addColumn<int>("dateFormat");
  QTest::addColumn<bool>("future");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("beeps");
  QTest::addColumn<int>("value");

  const int european = 2;
  const int iso = 1;
  QTest::newRow("day only") << european << false << "3"
                            << "3" << 0 << Day(2024, 3, 3);
  // With the future flag a day before the default's 28th moves to the next month, so 3 gives 3
  // April 2024.
  QTest::newRow("day only, future") << european << true << "3"
                                    << "3" << 0 << Day(2024, 4, 3);
  // 1 February lies before 28 March, so with the future flag it moves to the next year.
  QTest::newRow("day and month, future") << european << true << "1.2"
                                         << "1.2" << 0 << Day(2025, 2, 1);
  QTest::newRow("digits of a full date") << european << false << "010581"
                                         << "010581" << 0 << Day(1981, 5, 1);
  // Typed commas become the format's separator, and the two-digit year 80 reads as 2080.
  QTest::newRow("two-digit year 80") << european << false << "1,5,80"
                                     << "1.5.80" << 0 << Day(2080, 5, 1);
  // A leading plus adds days to the default date: 28 + 2 = 30 March.
  QTest::newRow("relative from the default") << european << false << "+2"
                                             << "+2" << 0 << Day(2024, 3, 30);
  QTest::newRow("separator after plus refused") << european << false << "+2."
                                                << "+2" << 1 << Day(2024, 3, 30);
  // A minus after a digit is taken as a date separator, so "5-4" is 5 April of the default year.
  QTest::newRow("minus after digit is a separator") << european << false << "5-4"
                                                    << "5.4" << 0 << Day(2024, 4, 5);
  // In the year-first format two numbers are month and day, and the slash becomes the hyphen
  // separator.
  QTest::newRow("year first, two numbers are month and day") << iso << false << "5/31"
                                                             << "5-31" << 0 << Day(2024, 5, 31);
  QTest::newRow("letter refused") << european << false << "3x"
                                  << "3" << 1 << Day(2024, 3, 3);
}

void FieldEditorsTest::DateTyping() {
  QFETCH(int, dateFormat);
  QFETCH(bool, future);
  QFETCH(QString, keys);
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(dateFormat));
  edit.SetDefaultDate(Day(2024, 3, 28));
  edit.SetDefaultIsFuture(future);
  QVERIFY(window.Show(edit));
  const TTypingOutcome typed = TypeKeys(edit, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
  QVERIFY(window.Leave(edit));
  QTEST(int(edit.Value()), "value");
}

// In format 1 a typed full stop becomes that format's separator "-".
void FieldEditorsTest::DateSeparatorOfTheSetting() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(1));
  QVERIFY(window.Show(edit));
  QTest::keyClicks(&edit, "12.");
  QCOMPARE(edit.text(), QStringLiteral("12-"));
}

void FieldEditorsTest::DateDefaultKey() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  QVERIFY(window.Show(edit));
  QSignalSpy beeps(&edit, &TZQDateEdit::keyRefused);

  // With no default date set the D key is refused and beeps.
  QTest::keyClicks(&edit, "1d");
  QCOMPARE(edit.text(), QStringLiteral("1"));
  QCOMPARE(beeps.count(), 1);

  edit.SetDefaultDate(Day(2024, 3, 28));
  // Once a default is set, D fills in the formatted default, selects all of it and puts the caret
  // at 0, without a beep.
  QTest::keyClick(&edit, Qt::Key_D, Qt::ShiftModifier);
  QCOMPARE(edit.text(), QStringLiteral("28.03.2024"));
  QCOMPARE(edit.selectedText(), edit.text());
  QCOMPARE(edit.cursorPosition(), 0);
  QCOMPARE(edit.Value(), Day(2024, 3, 28));
  QCOMPARE(beeps.count(), 1);
}

void FieldEditorsTest::DateEditingFormWhileEntered() {
  // A system format naming the month: the editing form writes it as a number.
  const TFixedLocale locale(
      {"dd-MMM-yyyy",
       "-",
       ".",
       ",",
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
       {"January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December"},
       ":",
       "AM",
       "PM"});
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(0, locale));
  edit.SetValue(Day(2024, 3, 5));
  // Before the field is entered it shows the system format with the month name; entering switches
  // to the numeric editing form with everything selected.
  QCOMPARE(edit.text(), QStringLiteral("05-Mar-2024"));
  QVERIFY(window.Show(edit));
  QCOMPARE(edit.text(), QStringLiteral("05-03-2024"));
  QCOMPARE(edit.selectedText(), edit.text());
  // SetValue while the field is entered writes the editing form; leaving switches back to the
  // month name.
  edit.SetValue(Day(2024, 4, 6));
  QCOMPARE(edit.text(), QStringLiteral("06-04-2024"));
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.text(), QStringLiteral("06-Apr-2024"));
  // A month name typed where the month stands is read.
  QVERIFY(window.Enter(edit));
  edit.selectAll();
  QTest::keyClicks(&edit, "7");
  // The month written as a word, in lower case, is read as May.
  edit.insert(QStringLiteral("-may"));
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.text(), QStringLiteral("07-May-2024"));
}

void FieldEditorsTest::DateLeavingWithUnreadableTextBeepsOnce() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  edit.SetValue(Day(2024, 3, 1));
  QVERIFY(window.Show(edit));
  QSignalSpy refused(&edit, &TZQDateEdit::dateRefused);
  edit.selectAll();
  // 31 February 2024 does not exist; leaving emits dateRefused once, clears the value and text and
  // marks the field not valid.
  QTest::keyClicks(&edit, "31.2.2024");
  QVERIFY(window.Leave(edit));
  QCOMPARE(refused.count(), 1);
  QCOMPARE(edit.Value(), EmptyDay);
  QCOMPARE(edit.text(), QString());
  QVERIFY(!edit.IsValid());
  // Entering and leaving without typing is silent.
  QVERIFY(window.Enter(edit));
  QVERIFY(window.Leave(edit));
  QCOMPARE(refused.count(), 1);
  // Text read as no date while in the field, then mended, does not beep.
  QVERIFY(window.Enter(edit));
  // "31.2" reads as no date while typing, but after the backspace "31." is read as 31 March 2024
  // on leaving, with no beep.
  QTest::keyClicks(&edit, "31.2");
  QCOMPARE(edit.Value(), EmptyDay);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QVERIFY(window.Leave(edit));
  QCOMPARE(refused.count(), 1);
  QCOMPARE(edit.Value(), Day(2024, 3, 31));
  QVERIFY(edit.IsValid());
  // A field never typed into never beeps.
  auto& other = window.Add<TZQDateEdit>();
  QSignalSpy otherRefused(&other, &TZQDateEdit::dateRefused);
  QVERIFY(window.Enter(other));
  QVERIFY(window.Leave(other));
  QCOMPARE(otherRefused.count(), 0);
}

void FieldEditorsTest::DateWordOutsideTheMonthIsNoDate() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  QVERIFY(window.Show(edit));
  QSignalSpy refused(&edit, &TZQDateEdit::dateRefused);
  // Pasting goes past the per-key checks, so the letter reaches the text; a word in the day
  // position reads as no date and leaving beeps once and clears the field.
  QApplication::clipboard()->setText(QStringLiteral("x.3.2024"));
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit.Value(), EmptyDay);
  QVERIFY(window.Leave(edit));
  QCOMPARE(refused.count(), 1);
  QCOMPARE(edit.text(), QString());
}

void FieldEditorsTest::DateEveryKeyMarksModified() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  edit.SetValue(Day(2024, 3, 1));
  QVERIFY(window.Show(edit));
  QVERIFY(!edit.isModified());
  QSignalSpy beeps(&edit, &TZQDateEdit::keyRefused);
  // A refused key still sets the modified flag, yet the value and validity keep the date set
  // before.
  QTest::keyClicks(&edit, "x");
  QCOMPARE(beeps.count(), 1);
  QVERIFY(edit.isModified());
  QCOMPARE(edit.Value(), Day(2024, 3, 1));
  QVERIFY(edit.IsValid());
}

void FieldEditorsTest::DateRelativeEntryReadTwiceMovesOnce() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  edit.SetValue(Day(2024, 3, 10));
  QVERIFY(window.Show(edit));
  edit.selectAll();
  // "-3" counts back from the shown 10 March to 7 March; repeated reads and leaving do not move it
  // further.
  QTest::keyClicks(&edit, "-3");
  QCOMPARE(edit.Value(), Day(2024, 3, 7));
  QCOMPARE(edit.Value(), Day(2024, 3, 7));
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.Value(), Day(2024, 3, 7));
  QCOMPARE(edit.text(), QStringLiteral("07.03.2024"));
}

void FieldEditorsTest::DateCalendarKey() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  // The scripted dialogs answer each calendar call with the next of CalendarAnswers and record the
  // day each call opened on in CalendarCalls.
  TScriptedFieldDialogs dialogs;
  edit.SetFieldDialogs(&dialogs);
  edit.SetFormatContext(Context(2));
  QVERIFY(window.Show(edit));
  QSignalSpy beeps(&edit, &TZQDateEdit::keyRefused);

  // Without the calendar key, C is refused.
  QTest::keyClicks(&edit, "c");
  QCOMPARE(beeps.count(), 1);
  QVERIFY(dialogs.CalendarCalls.empty());

  edit.SetCalendarKey(true);
  dialogs.CalendarAnswers = {Day(2024, 5, 17), std::nullopt};
  QTest::keyClicks(&edit, "c");
  QCOMPARE(dialogs.CalendarCalls.size(), std::size_t{1});
  // The empty field opens the calendar with EmptyDay, and the answer 17 May 2024 is written to the
  // field.
  QCOMPARE(dialogs.CalendarCalls[0], EmptyDay);
  QCOMPARE(edit.Value(), Day(2024, 5, 17));
  QCOMPARE(edit.text(), QStringLiteral("17.05.2024"));

  // Cancelled: the field keeps its date; the calendar opened on it.
  QTest::keyClicks(&edit, "C");
  QCOMPARE(dialogs.CalendarCalls.size(), std::size_t{2});
  QCOMPARE(dialogs.CalendarCalls[1], Day(2024, 5, 17));
  QCOMPARE(edit.Value(), Day(2024, 5, 17));
  QCOMPARE(beeps.count(), 1);
}

// Rows type into an empty real editor with two decimals and group separators on; the shown
// "1,234.50" puts the comma as group and the full stop as decimal separator.
void FieldEditorsTest::RealTyping_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("beeps");
  QTest::addColumn<QString>("shownAfterLeaving");

  QTest::newRow("number") << "1234.5"
                          << "1234.5" << 0 << "1,234.50";
  QTest::newRow("second decimal separator refused") << "1.5."
                                                    << "1.5" << 1 << "1.50";
  // The comma is the group separator here and is dropped without a beep, so "1,5" becomes 15.
  QTest::newRow("comma refused silently") << "1,5"
                                          << "15" << 0 << "15.00";
  QTest::newRow("minus in front") << "-5"
                                  << "-5" << 0 << "-5.00";
  QTest::newRow("minus after digit refused") << "5-"
                                             << "5" << 1 << "5.00";
  QTest::newRow("letter refused") << "5x"
                                  << "5" << 1 << "5.00";
  // A lone sign is accepted while typing but is no number, so the field empties on leaving.
  QTest::newRow("lone sign is no number") << "+"
                                          << "+" << 0 << "";
}

void FieldEditorsTest::RealTyping() {
  QFETCH(QString, keys);
  TFieldWindow window;
  auto& edit = window.Add<TZQRealEdit>();
  edit.SetDecimalPlaces(2);
  edit.SetShowThousandSeparators(true);
  QVERIFY(window.Show(edit));
  const TTypingOutcome typed = TypeKeys(edit, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
  QVERIFY(window.Leave(edit));
  QTEST(edit.text(), "shownAfterLeaving");
}

void FieldEditorsTest::RealThousandsKey() {
  TFieldWindow window;
  auto& edit = window.Add<TZQRealEdit>();
  QVERIFY(window.Show(edit));
  QSignalSpy beeps(&edit, &TZQRealEdit::keyRefused);
  // T at the end of the text multiplies by 1000 by appending three zeros, with the caret after
  // them and the modified flag set.
  QTest::keyClicks(&edit, "12t");
  QCOMPARE(edit.text(), QStringLiteral("12000"));
  QCOMPARE(edit.cursorPosition(), 5);
  QVERIFY(edit.isModified());
  QCOMPARE(edit.Value(), 12000.0);

  edit.SetValue(EmptyReal);
  // T after a decimal separator is refused and beeps, as is T with the caret inside the text.
  QTest::keyClicks(&edit, "1.5T");
  QCOMPARE(edit.text(), QStringLiteral("1.5"));
  QCOMPARE(beeps.count(), 1);

  // Not with the caret inside the text.
  edit.SetValue(EmptyReal);
  QTest::keyClicks(&edit, "12");
  edit.setCursorPosition(1);
  QTest::keyClicks(&edit, "T");
  QCOMPARE(edit.text(), QStringLiteral("12"));
  QCOMPARE(beeps.count(), 2);
}

void FieldEditorsTest::RealDisplayAndSelection() {
  TFieldWindow window;
  auto& edit = window.Add<TZQRealEdit>();
  // With the German locale and three decimals, 1234.5 shows as "1.234,500" right-aligned, and
  // entering selects all of it.
  edit.SetFormatContext(Context(0, GermanLocale()));
  edit.SetDecimalPlaces(3);
  edit.SetShowThousandSeparators(true);
  edit.SetValue(1234.5);
  QCOMPARE(edit.text(), QStringLiteral("1.234,500"));
  QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
  QVERIFY(window.Show(edit));
  QCOMPARE(edit.selectedText(), edit.text());
  // The full stop types the locale's decimal separator.
  QTest::keyClicks(&edit, "2.25");
  QCOMPARE(edit.text(), QStringLiteral("2,25"));
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.Value(), 2.25);
  QCOMPARE(edit.text(), QStringLiteral("2,250"));
}

void FieldEditorsTest::RealCalculatorKey() {
  TFieldWindow window;
  auto& edit = window.Add<TZQRealEdit>();
  TScriptedFieldDialogs dialogs;
  edit.SetFieldDialogs(&dialogs);
  edit.SetDecimalPlaces(2);
  edit.SetCalculatorKey(true);
  QVERIFY(window.Show(edit));
  // The first answer 42.5 is written to the field; the nullopt second answer cancels and leaves
  // 42.50.
  dialogs.CalculatorAnswers = {42.5, std::nullopt};
  QTest::keyClicks(&edit, "c");
  QCOMPARE(dialogs.CalculatorCalls.size(), std::size_t{1});
  // An empty field opens the calculator on 0.0 with the field's decimal places.
  QCOMPARE(dialogs.CalculatorCalls[0].Initial, 0.0);
  QCOMPARE(dialogs.CalculatorCalls[0].Decimals, 2);
  QCOMPARE(edit.Value(), 42.5);
  QCOMPARE(edit.text(), QStringLiteral("42.50"));
  QTest::keyClicks(&edit, "C");
  QCOMPARE(dialogs.CalculatorCalls[1].Initial, 42.5);
  QCOMPARE(edit.text(), QStringLiteral("42.50"));
}

// Rows type into an empty integer editor and compare the text, beeps and value read on leaving.
void FieldEditorsTest::LongIntTyping_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("beeps");
  QTest::addColumn<int>("value");

  QTest::newRow("digits") << "1234567"
                          << "1234567" << 0 << 1234567;
  // T multiplies by 1000 here too.
  QTest::newRow("thousands key") << "12T"
                                 << "12000" << 0 << 12000;
  QTest::newRow("decimal separator refused") << "1.5"
                                             << "15" << 1 << 15;
  QTest::newRow("minus in front") << "-7"
                                  << "-7" << 0 << -7;
  QTest::newRow("plus after digit refused") << "7+"
                                            << "7" << 1 << 7;
  QTest::newRow("blank refused") << "1 2"
                                 << "12" << 1 << 12;
}

void FieldEditorsTest::LongIntTyping() {
  QFETCH(QString, keys);
  TFieldWindow window;
  auto& edit = window.Add<TZQLongIntEdit>();
  QVERIFY(window.Show(edit));
  const TTypingOutcome typed = TypeKeys(edit, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
  QVERIFY(window.Leave(edit));
  QTEST(int(edit.Value()), "value");
}

// Pasted text bypasses the key checks; on leaving only the locale's group separator is read, and
// other groupings give EmptyInt and an empty field.
void FieldEditorsTest::LongIntPastedGroups_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("shownAfterLeaving");

  QTest::newRow("locale's separator") << "1,234,567" << 1234567 << "1,234,567";
  QTest::newRow("blank between groups") << "1 234" << int(EmptyInt) << "";
  QTest::newRow("German separator") << "1.234" << int(EmptyInt) << "";
}

void FieldEditorsTest::LongIntPastedGroups() {
  QFETCH(QString, pasted);
  TFieldWindow window;
  auto& edit = window.Add<TZQLongIntEdit>();
  edit.SetShowThousandSeparators(true);
  QVERIFY(window.Show(edit));
  QApplication::clipboard()->setText(pasted);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit.text(), pasted);
  QVERIFY(window.Leave(edit));
  QTEST(int(edit.Value()), "value");
  QTEST(edit.text(), "shownAfterLeaving");
}

void FieldEditorsTest::LongIntCalculatorRoundsResult() {
  TFieldWindow window;
  auto& edit = window.Add<TZQLongIntEdit>();
  TScriptedFieldDialogs dialogs;
  edit.SetFieldDialogs(&dialogs);
  edit.SetCalculatorKey(true);
  edit.SetValue(3);
  QVERIFY(window.Show(edit));
  // The calculator opens with zero decimals; its 2.5 becomes 2.
  dialogs.CalculatorAnswers = {2.5, 1e12};
  QTest::keyClicks(&edit, "c");
  QCOMPARE(dialogs.CalculatorCalls[0].Initial, 3.0);
  QCOMPARE(dialogs.CalculatorCalls[0].Decimals, 0);
  QCOMPARE(edit.Value(), 2);
  // A result no 32-bit number holds is refused and leaves the field.
  QSignalSpy beeps(&edit, &TZQLongIntEdit::keyRefused);
  QTest::keyClicks(&edit, "c");
  QCOMPARE(beeps.count(), 1);
  QCOMPARE(edit.Value(), 2);
}

void FieldEditorsTest::StringTrimsOnReadingAndLeaving() {
  TFieldWindow window;
  auto& edit = window.Add<TZQStringEdit>();
  // SetValue keeps the blanks in both text and value; typed text is read trimmed while the shown
  // text keeps its blanks until leaving trims it.
  edit.SetValue(QStringLiteral(" as set "));
  QCOMPARE(edit.text(), QStringLiteral(" as set "));
  QCOMPARE(edit.Value(), QStringLiteral(" as set "));
  QVERIFY(window.Show(edit));
  edit.selectAll();
  QTest::keyClicks(&edit, " Rotterdam ");
  QCOMPARE(edit.Value(), QStringLiteral("Rotterdam"));
  QCOMPARE(edit.text(), QStringLiteral(" Rotterdam "));
  QVERIFY(window.Leave(edit));
  QCOMPARE(edit.text(), QStringLiteral("Rotterdam"));
}

void FieldEditorsTest::DayStaticShowsWeekday() {
  TZQDayStatic label;
  QCOMPARE(label.text(), QString());
  // Day 0 is 30 December 1899, a Saturday; the short name becomes the long one after
  // SetLongDayName, and -1 or EmptyDay show nothing.
  label.SetValue(0);
  QCOMPARE(label.text(), QStringLiteral("Sat"));
  label.SetLongDayName(true);
  QCOMPARE(label.text(), QStringLiteral("Saturday"));
  label.SetValue(Day(2024, 3, 28));
  QCOMPARE(label.text(), QStringLiteral("Thursday"));
  label.SetValue(-1);
  QCOMPARE(label.text(), QString());
  label.SetValue(EmptyDay);
  QCOMPARE(label.text(), QString());
}

void FieldEditorsTest::FieldsSignalEnteringAndLeaving() {
  TFieldWindow window;
  auto& edit = window.Add<TZQDateEdit>();
  edit.SetFormatContext(Context(2));
  // A window sets the default date when the field is entered, before anything is typed.
  QObject::connect(&edit, &TZQDateEdit::fieldEntered, &edit,
                   [&edit] { edit.SetDefaultDate(Day(2024, 3, 20)); });
  QVERIFY(window.Show(edit));
  // fieldLeft is emitted only when the field is left, not while typing.
  QSignalSpy left(&edit, &TZQDateEdit::fieldLeft);
  QTest::keyClicks(&edit, "d");
  QCOMPARE(edit.text(), QStringLiteral("20.03.2024"));
  QCOMPARE(left.count(), 0);
  QVERIFY(window.Leave(edit));
  QCOMPARE(left.count(), 1);
}

void FieldEditorsTest::EditorsBuildFromDesignerForm() {
  QWidget form;
  Ui::PromotedFieldsForm ui;
  // The designer form promotes its widgets to the field classes and sets their properties, which
  // the checks read back.
  ui.setupUi(&form);
  QVERIFY(ui.edDate->DefaultIsFuture());
  QCOMPARE(ui.nedRate->DecimalPlaces(), 2);
  QVERIFY(ui.nedRate->ShowThousandSeparators());
  QVERIFY(ui.nedCount->ShowThousandSeparators());
  QVERIFY(ui.stxtDay->LongDayName());
  QVERIFY(ui.cbxUnit->AutoMatch());
  QVERIFY(ui.cbxUnit->AllowEditList());
  QCOMPARE(ui.memoRemarks->metaObject()->className(), "laytime::TZQMemo");
  // The window passes its formats to every field at once.
  ui.edTime->SetValue(75);
  ui.nedRate->SetValue(1234.5);
  // ApplyFormatContext passes one context to the form's fields; values set before it are shown
  // again in the German and day-month-year formats.
  ApplyFormatContext(form, Context(2, GermanLocale()));
  QCOMPARE(ui.nedRate->text(), QStringLiteral("1.234,50"));
  QCOMPARE(ui.edTime->text(), QStringLiteral("01:15"));
  ui.edDate->SetValue(Day(2024, 3, 28));
  QCOMPARE(ui.edDate->text(), QStringLiteral("28.03.2024"));
}

} // namespace laytime::test

QTEST_MAIN(laytime::test::FieldEditorsTest)
#include "FieldEditorsTest.moc"
