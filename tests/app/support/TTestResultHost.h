// The main window as the result commands see it in tests: every call recorded, the save
// question answered from a flag.
#pragma once

#include "app/results/IResultHost.h"

#include <string>
#include <vector>

namespace laytime::test {

class TTestResultHost final : public IResultHost {
public:
  void ExitActivePage() override { ++PagesExited; }
  void FocusFinding(const TCalcFinding& finding) override { Focused.push_back(finding); }
  void DispErrMsg(const std::string& text) override { Errors.push_back(text); }
  void ClearStatus() override { ++StatusCleared; }
  bool AcceptLongPortTime() const override { return AcceptLong; }
  void SetAcceptLongPortTime(bool accept) override { AcceptLong = accept; }
  bool QuerySaveModifiedFile() override { return SaveAnswer; }
  void CalculationReplaced() override { ++Replacements; }
  void ShowCPDetailsPage() override { ++CPDetailsShown; }

  int PagesExited = 0;
  std::vector<TCalcFinding> Focused;
  /// The texts given to the status bar.
  std::vector<std::string> Errors;
  int StatusCleared = 0;
  bool AcceptLong = false;
  /// The answer to the save question: true when the calculation may be replaced.
  bool SaveAnswer = true;
  int Replacements = 0;
  int CPDetailsShown = 0;
};

} // namespace laytime::test
