// The result dialogs of the window tests: notices, share choice and printer answered from a
// script and recorded as one line each; a dialog the script does not expect fails the test.
#pragma once

#include "app/results/IResultDialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace laytime::test {

class TScriptedResultDialogs final : public IResultDialogs {
public:
  void AnswerNotice(TNoticeAnswer answer) { FNotices.push_back(answer); }
  void AnswerShare(std::optional<TProRataShare> share) { FShares.push_back(share); }
  void AnswerPrint(TPrintOutcome outcome) { FPrints.push_back(outcome); }

  int PrinterCount() const override { return Printers; }
  TNoticeAnswer ShexWarning(const std::string& periodBegin,
                            const std::string& conditionName) override;
  TNoticeAnswer ShiftingWarning(const std::string& periodBegin) override;
  std::optional<TProRataShare> SelectProRata(const std::vector<std::string>& partners,
                                             TShareOffer offer) override;
  void Preview(const TReportDocument& doc) override;
  TPrintOutcome Print(const TReportDocument& doc) override;
  void PrintSetup() override { Shown.push_back("print setup"); }

  /// True when every scripted answer has been used.
  bool ScriptDone() const { return FNotices.empty() && FShares.empty() && FPrints.empty(); }

  int Printers = 1;
  /// The dialogs shown, in order: "shex {begin} | {condition}", "shifting {begin}",
  /// "share {names joined by ,} all" or "... selected", "preview {pages}", "print {pages}",
  /// "print setup".
  std::vector<std::string> Shown;
  /// When set, printing fails with this text after the print dialog.
  std::string PrintFailure;
  /// Called with the report a preview shows (to open the real preview on it, say).
  std::function<void(const TReportDocument&)> PreviewHook;

private:
  std::deque<TNoticeAnswer> FNotices;
  std::deque<std::optional<TProRataShare>> FShares;
  std::deque<TPrintOutcome> FPrints;
};

} // namespace laytime::test
