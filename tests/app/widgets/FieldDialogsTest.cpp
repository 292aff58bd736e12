// The calculator, calendar and list editor dialogs, standalone and as the Qt field dialogs.
#include "FieldTestSupport.h"

#include "app/widgets/TQtFieldDialogs.h"
#include "app/widgets/TZQCalculatorDlg.h"
#include "app/widgets/TZQCalendarDlg.h"
#include "app/widgets/TZQListEditor.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace laytime::test {

class FieldDialogsTest : public QObject {
  Q_OBJECT

private slots:
  void CalculatorShowsInitialValue();
  void CalculatorButtons();
  void CalculatorTypedFormula();
  void CalculatorRefusesBadFormula();
  void CalculatorCancel();
  void CalendarInitialDay();
  void CalendarKeyboardChoice();
  void DayNumbersAndDates();
  void QtDialogsConfirmAndCancel();
};

namespace {

// Looks the button up by object name among all descendants of the dialog; findChild gives null
// when no QPushButton has that name.
QPushButton* Button(QWidget& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The calculator's formula display is the line edit named edDisplay; the dialog tests type into it
// directly.
QLineEdit* Display(QWidget& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("edDisplay"));
}

// The name must be an object name of a push button in the dialog, such as btn7 or btnEquals.
void Click(QWidget& dialog, const char* name) {
  QTest::mouseClick(Button(dialog, name), Qt::LeftButton);
}

// Takes the first QDialogButtonBox under the dialog, so each dialog under test is expected to hold
// one box with an Ok button.
void ClickOk(QWidget& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Same lookup as ClickOk, pressing the box's Cancel button instead.
void ClickCancel(QWidget& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Runs `answer` on the modal dialog as soon as it is open.
void WhenModal(std::function<void(QWidget&)> answer) {
  // A zero timeout queues the call until the event loop runs next, which happens inside the
  // blocking exec of the dialog opened right after, so WhenModal must be called before the call
  // that opens the dialog.
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    // If no modal dialog is open when the timer fires, the answer is dropped and the dialog that
    // opens later stays unanswered.
    if (dialog != nullptr)
      answer(*dialog);
  });
}

} // namespace

// With the German locale and two decimals, 1234.5 shows with a comma as decimal separator and no
// group separators; an empty value shows as zero with the decimals.
void FieldDialogsTest::CalculatorShowsInitialValue() {
  TZQCalculatorDlg dialog;
  dialog.SetFormatContext(Context(0, GermanLocale()));
  dialog.SetDecimals(2);
  dialog.SetInitialValue(1234.5);
  QCOMPARE(dialog.DisplayText(), QStringLiteral("1234,50"));
  dialog.SetInitialValue(EmptyReal);
  QCOMPARE(dialog.DisplayText(), QStringLiteral("0,00"));
}

void FieldDialogsTest::CalculatorButtons() {
  TZQCalculatorDlg dialog;
  dialog.SetDecimals(2);
  dialog.SetInitialValue(12.5);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // An operator goes on from the value shown.
  Click(dialog, "btnTimes");
  Click(dialog, "btn2");
  QCOMPARE(dialog.DisplayText(), QStringLiteral("12.50*2"));
  Click(dialog, "btnEquals");
  QCOMPARE(dialog.DisplayText(), QStringLiteral("25.00"));
  // A digit replaces the value shown.
  Click(dialog, "btn7");
  Click(dialog, "btnPoint");
  Click(dialog, "btn5");
  Click(dialog, "btnBack");
  Click(dialog, "btn2");
  Click(dialog, "btnDivide");
  Click(dialog, "btnOpen");
  Click(dialog, "btn1");
  Click(dialog, "btnPlus");
  Click(dialog, "btn2");
  Click(dialog, "btnClose");
  QCOMPARE(dialog.DisplayText(), QStringLiteral("7.2/(1+2)"));
  ClickOk(dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Result(), 2.4);
  // The dialog object and its display stay usable after it is accepted.
  Click(dialog, "btnClear");
  QCOMPARE(dialog.DisplayText(), QString());
}

void FieldDialogsTest::CalculatorTypedFormula() {
  TZQCalculatorDlg dialog;
  dialog.SetDecimals(2);
  dialog.SetInitialValue(0.0);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QLineEdit* display = Display(dialog);
  display->setFocus();
  // The typed "=" evaluates inside the display; 10/3 shows with 15 significant digits even though
  // the decimals are 2.
  QTest::keyClicks(display, "10/3=");
  // The display goes on with the value, not with the value rounded to the decimals.
  QCOMPARE(dialog.DisplayText(), QStringLiteral("3.33333333333333"));
  QTest::keyClicks(display, "*3");
  // Return accepts the dialog; the unrounded 3.33333333333333 times 3 gives 9.99999999999999.
  QTest::keyClick(display, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Result(), 9.99999999999999);
  // The decimals set a minimum only: 0.125 keeps its third decimal, while 12.5 showed as "12.50"
  // above.
  dialog.SetInitialValue(0.125);
  QCOMPARE(dialog.DisplayText(), QStringLiteral("0.125"));
  // A value this large shows in exponent form with 15 significant digits.
  dialog.SetInitialValue(1e20);
  QCOMPARE(dialog.DisplayText(), QStringLiteral("1.00000000000000E+20"));
}

void FieldDialogsTest::CalculatorRefusesBadFormula() {
  TZQCalculatorDlg dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QSignalSpy refused(&dialog, &TZQCalculatorDlg::keyRefused);
  QLineEdit* display = Display(dialog);
  display->setFocus();
  // A division by zero cannot be evaluated, so Ok beeps once through keyRefused, the dialog stays
  // open and the formula stays as typed.
  QTest::keyClicks(display, "4/0");
  ClickOk(dialog);
  QCOMPARE(refused.count(), 1);
  QVERIFY(dialog.isVisible());
  QCOMPARE(dialog.DisplayText(), QStringLiteral("4/0"));
}

void FieldDialogsTest::CalculatorCancel() {
  TZQCalculatorDlg dialog;
  dialog.SetInitialValue(5.0);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  ClickCancel(dialog);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void FieldDialogsTest::CalendarInitialDay() {
  TZQCalendarDlg dialog;
  // Context(2) is the day-month-year format used by the other calendar and date tests.
  dialog.SetFormatContext(Context(2));
  dialog.SetInitialDay(Day(2023, 12, 24));
  QCOMPARE(dialog.Calendar()->selectedDate(), QDate(2023, 12, 24));
  QCOMPARE(dialog.Day(), Day(2023, 12, 24));
  // Without a day the calendar starts on today.
  dialog.SetInitialDay(EmptyDay);
  QCOMPARE(dialog.Day(), Day(2024, 3, 28));
  dialog.SetInitialDay(0);
  QCOMPARE(dialog.Day(), Day(2024, 3, 28));
}

void FieldDialogsTest::CalendarKeyboardChoice() {
  TZQCalendarDlg dialog;
  dialog.SetFormatContext(Context(2));
  dialog.SetInitialDay(Day(2024, 2, 28));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The calendar's focus proxy is its day grid, which takes the arrow and Return keys.
  QWidget* days = dialog.Calendar()->focusProxy();
  QVERIFY(days != nullptr);
  // Two steps right from 28 February 2024 pass the leap day 29 February and land on 1 March;
  // Return then accepts the dialog.
  QTest::keyClick(days, Qt::Key_Right);
  QTest::keyClick(days, Qt::Key_Right);
  QTest::keyClick(days, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Day(), Day(2024, 3, 1));
}

void FieldDialogsTest::DayNumbersAndDates() {
  // Day numbers count from 30 December 1899 as day 0, so 31 December 1899 is day 1; an invalid
  // QDate maps to EmptyDay.
  QCOMPARE(DayToQDate(0), QDate(1899, 12, 30));
  QCOMPARE(QDateToDay(QDate(1899, 12, 31)), 1);
  QCOMPARE(QDateToDay(QDate(2024, 3, 28)), Day(2024, 3, 28));
  QCOMPARE(QDateToDay(QDate()), EmptyDay);
}

void FieldDialogsTest::QtDialogsConfirmAndCancel() {
  TQtFieldDialogs dialogs;
  QWidget parent;
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));

  WhenModal([](QWidget& dialog) {
    // Typing "*2" after the shown 1.25 builds the formula 1.25*2, which Ok turns into 2.5.
    QTest::keyClicks(Display(dialog), "*2");
    ClickOk(dialog);
  });
  // Calculate blocks in the modal dialog until the queued answer closes it, returning the result
  // on Ok and nullopt on Cancel.
  QCOMPARE(dialogs.Calculate(&parent, 1.25, 1, Context(0)), std::optional<double>(2.5));

  WhenModal([](QWidget& dialog) { ClickCancel(dialog); });
  QCOMPARE(dialogs.Calculate(&parent, 1.25, 1, Context(0)), std::nullopt);

  // Ok without changes returns the day the calendar was opened on.
  WhenModal([](QWidget& dialog) { ClickOk(dialog); });
  QCOMPARE(dialogs.PickDay(&parent, Day(2024, 1, 2), Context(2)),
           std::optional<TDayNumber>(Day(2024, 1, 2)));

  WhenModal([](QWidget& dialog) { ClickCancel(dialog); });
  QCOMPARE(dialogs.PickDay(&parent, Day(2024, 1, 2), Context(2)), std::nullopt);

  WhenModal([](QWidget& dialog) {
    // The list editor shows one entry per line in the text edit named Memo1; the caret is moved to
    // the end so the new line is added after "mts".
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "cbm");
    ClickOk(dialog);
  });
  // With UpperCase the typed "cbm" comes back as "CBM" while the existing entry "mts" stays as
  // given.
  QCOMPARE(dialogs.EditList(&parent, {"mts"}, TZQCharCase::UpperCase),
           std::optional<QStringList>(QStringList{"mts", "CBM"}));

  WhenModal([](QWidget& dialog) { ClickCancel(dialog); });
  // Cancel returns nullopt whatever the char case.
  QCOMPARE(dialogs.EditList(&parent, {"mts"}, TZQCharCase::Normal), std::nullopt);
}

} // namespace laytime::test

QTEST_MAIN(laytime::test::FieldDialogsTest)
#include "FieldDialogsTest.moc"
