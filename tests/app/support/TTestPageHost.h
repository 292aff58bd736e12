// The main window's services as the page tests see them: a real session over scripted dialogs,
// the field dialogs answered from a script, and every status text and window call recorded.
#pragma once

#include "ScriptedDialogs.h"

#include "app/shell/MainPage.h"
#include "app/session/TAppSession.h"
#include "app/widgets/IFieldDialogs.h"
#include "core/Locale.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace laytime::test {

/// Calculator, calendar and list editor answered from a script; an unexpected one fails the
/// running test and is cancelled.
class TScriptedFieldDialogs final : public IFieldDialogs {
public:
  void AnswerCalculator(std::optional<double> result) { FNumbers.push_back(result); }
  void AnswerCalendar(std::optional<TDayNumber> day) { FDays.push_back(day); }
  void AnswerListEditor(std::optional<QStringList> lines) { FLists.push_back(lines); }

  std::optional<double> Calculate(QWidget* parent, double initial, int decimals,
                                  const TFormatContext& context) override;
  std::optional<TDayNumber> PickDay(QWidget* parent, TDayNumber initial,
                                    const TFormatContext& context) override;
  std::optional<QStringList> EditList(QWidget* parent, const QStringList& lines,
                                      TZQCharCase charCase) override;

  /// The initial values the dialogs were opened with, in order.
  std::vector<double> CalculatorStarts;
  std::vector<TDayNumber> CalendarStarts;
  std::vector<QStringList> ListEditorStarts;

private:
  std::deque<std::optional<double>> FNumbers;
  std::deque<std::optional<TDayNumber>> FDays;
  std::deque<std::optional<QStringList>> FLists;
};

class TTestPageHost final : public IPageHost {
public:
  /// A session with the built-in settings, the ISO locale and the date format yyyy-mm-dd.
  TTestPageHost();

  TAppSession& Session() override { return FSession; }
  IFieldDialogs& FieldDialogs() override { return Fields; }
  int CurrentPort() const override { return FCurrentPort; }
  void SetCurrentPort(int port) override { FCurrentPort = port; }
  void SetFileModified() override { FileModified = true; }
  void DispErrMsg(const std::string& text) override;
  void ShowHint(const std::string& text) override;
  void ClearStatus() override;
  void UpdateToolBtns() override { ++ToolButtonUpdates; }
  void PortListChanged() override { ++PortListChanges; }
  double DisplayScale() const override { return Scale; }

  TScriptedDialogs Dialogs;
  TScriptedFieldDialogs Fields;
  bool FileModified = false;
  /// What status panel 2 shows now, and whether it is an error.
  std::string StatusText;
  bool ErrorShown = false;
  std::vector<std::string> Errors;
  int ToolButtonUpdates = 0;
  int PortListChanges = 0;
  double Scale = 1.0;

private:
  TAppSession FSession;
  int FCurrentPort = 0;
};

} // namespace laytime::test
