/*
 * Implements the scripted field dialogs and the test page host. Each field dialog records the
 * value it was opened with, then takes the next answer from its own queue, failing the test when
 * that queue is empty. The host mimics status panel 2: errors are always collected, and unless
 * they go to dialogs they take the status text, which hints cannot replace until ClearStatus.
 */
#include "TTestPageHost.h"

#include <QTest>

namespace laytime::test {

namespace {

template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& script, const char* what) {
  if (script.empty()) {
    QTest::qFail((std::string("unexpected ") + what).c_str(), __FILE__, __LINE__);
    return std::nullopt;
  }
  std::optional<T> answer;
  // Swapping moves the answer out before pop_front destroys the emptied slot.
  answer.swap(script.front());
  script.pop_front();
  return answer;
}

} // namespace

std::optional<double> TScriptedFieldDialogs::Calculate(QWidget*, double initial, int,
                                                       const TFormatContext&) {
  CalculatorStarts.push_back(initial);
  return Next(FNumbers, "calculator");
}

std::optional<TDayNumber> TScriptedFieldDialogs::PickDay(QWidget*, TDayNumber initial,
                                                         const TFormatContext&) {
  CalendarStarts.push_back(initial);
  return Next(FDays, "calendar");
}

std::optional<QStringList> TScriptedFieldDialogs::EditList(QWidget*, const QStringList& lines,
                                                           TZQCharCase) {
  ListEditorStarts.push_back(lines);
  return Next(FLists, "list editor");
}

TTestPageHost::TTestPageHost() : FSession(Dialogs, IsoLocale()) {
  FSession.Settings.DateFormat = 1;
}

void TTestPageHost::DispErrMsg(const std::string& text) {
  Errors.push_back(text);
  // With ShowErrMsgAsDlg set, the error is only recorded and the status text and error flag stay
  // as they were.
  if (FSession.Settings.ShowErrMsgAsDlg)
    return;
  StatusText = text;
  ErrorShown = true;
}

void TTestPageHost::ShowHint(const std::string& text) {
  // An error on show outranks hints until ClearStatus resets the flag.
  if (!ErrorShown)
    StatusText = text;
}

void TTestPageHost::ClearStatus() {
  StatusText.clear();
  ErrorShown = false;
}

} // namespace laytime::test
