// What the typed-input tests of the field editors and cells share: a shown window with the
// field under test and a field after it, pinned formats, a beep counter and scripted dialogs.
#pragma once

#include "app/widgets/IFieldDialogs.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Locale.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace laytime::test {

inline TDayNumber Day(int year, int month, int day) {
  return TryEncodeDate(year, month, day).value();
}

/// Thursday 28 March 2024, the base of every typed date.
inline const TFixedClock& TestClock() {
  static const TFixedClock clock(Day(2024, 3, 28));
  return clock;
}

inline TFormatContext Context(int dateFormat, const ILocale& locale = EnglishUSLocale()) {
  return {locale, dateFormat, TestClock()};
}

/// A window holding the field under test and a plain field after it, shown and active, so that
/// focus moves as it does for the user.
class TFieldWindow {
public:
  TFieldWindow() : FLayout(new QVBoxLayout(&FWindow)) {}

  template <typename TField> TField& Add() {
    auto* field = new TField(&FWindow);
    FLayout->addWidget(field);
    if (FWindow.isVisible())
      field->show();
    return *field;
  }

  /// Shows the window with `field` entered (by the Tab key, as the user would).
  bool Show(QWidget& field) {
    FNext = new QLineEdit(&FWindow);
    FLayout->addWidget(FNext);
    FWindow.show();
    FWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&FWindow))
      return false;
    FNext->setFocus(Qt::OtherFocusReason);
    return Enter(field);
  }

  bool Enter(QWidget& field) {
    field.setFocus(Qt::TabFocusReason);
    return field.hasFocus();
  }

  /// Leaves the field for another one with the Tab key.
  bool Leave(QWidget& field) {
    QTest::keyClick(&field, Qt::Key_Tab);
    return !field.hasFocus();
  }

  QWidget& Window() { return FWindow; }

private:
  QWidget FWindow;
  QVBoxLayout* FLayout;
  QLineEdit* FNext = nullptr;
};

/// Answers the field dialogs from queues and records what they were opened with.
class TScriptedFieldDialogs final : public IFieldDialogs {
public:
  struct TCalculatorCall {
    double Initial;
    int Decimals;
  };

  std::deque<std::optional<double>> CalculatorAnswers;
  std::deque<std::optional<TDayNumber>> CalendarAnswers;
  std::deque<std::optional<QStringList>> ListAnswers;
  std::vector<TCalculatorCall> CalculatorCalls;
  std::vector<TDayNumber> CalendarCalls;
  std::vector<QStringList> ListCalls;
  std::vector<TZQCharCase> ListCharCases;

  std::optional<double> Calculate(QWidget*, double initial, int decimals,
                                  const TFormatContext&) override {
    CalculatorCalls.push_back({initial, decimals});
    return Next(CalculatorAnswers);
  }

  std::optional<TDayNumber> PickDay(QWidget*, TDayNumber initial, const TFormatContext&) override {
    CalendarCalls.push_back(initial);
    return Next(CalendarAnswers);
  }

  std::optional<QStringList> EditList(QWidget*, const QStringList& lines,
                                      TZQCharCase charCase) override {
    ListCalls.push_back(lines);
    ListCharCases.push_back(charCase);
    return Next(ListAnswers);
  }

private:
  // An unscripted dialog counts as cancelled.
  template <typename T> static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    std::optional<T> answer;
    if (!answers.empty()) {
      answer.swap(answers.front());
      answers.pop_front();
    }
    return answer;
  }
};

} // namespace laytime::test
