/*
 * Answers the result dialogs from scripts. Each call appends one line describing the dialog to
 * Shown. Dialogs that need an answer then pop it from their own queue: notices, shares and prints
 * are consumed independently of each other.
 */
#include "ScriptedResultDialogs.h"

#include "core/Errors.h"

#include <QTest>

namespace laytime::test {

namespace {

// On an empty queue the test fails, naming the dialog's line, and `cancelled` is returned in place
// of an answer.
template <typename T> T Next(std::deque<T>& script, const std::string& what, T cancelled) {
  if (script.empty()) {
    QTest::qFail(("unexpected " + what).c_str(), __FILE__, __LINE__);
    return cancelled;
  }
  T answer = script.front();
  script.pop_front();
  return answer;
}

} // namespace

TNoticeAnswer TScriptedResultDialogs::ShexWarning(const std::string& periodBegin,
                                                  const std::string& conditionName) {
  Shown.push_back("shex " + periodBegin + " | " + conditionName);
  // Shex and shifting warnings draw from the same notice queue, so their answers are queued in the
  // order both kinds appear.
  return Next(FNotices, Shown.back(), TNoticeAnswer{false, false});
}

TNoticeAnswer TScriptedResultDialogs::ShiftingWarning(const std::string& periodBegin) {
  Shown.push_back("shifting " + periodBegin);
  return Next(FNotices, Shown.back(), TNoticeAnswer{false, false});
}

std::optional<TProRataShare>
TScriptedResultDialogs::SelectProRata(const std::vector<std::string>& partners, TShareOffer offer) {
  std::string line = "share ";
  for (std::size_t i = 0; i < partners.size(); ++i)
    line += (i > 0 ? "," : "") + partners[i];
  line += offer == TShareOffer::AllOrSelected ? " all" : " selected";
  Shown.push_back(line);
  return Next(FShares, line, std::optional<TProRataShare>{});
}

void TScriptedResultDialogs::Preview(const TReportDocument& doc) {
  Shown.push_back("preview " + std::to_string(doc.Pages.size()));
  if (PreviewHook)
    PreviewHook(doc);
}

TPrintOutcome TScriptedResultDialogs::Print(const TReportDocument& doc) {
  Shown.push_back("print " + std::to_string(doc.Pages.size()));
  // A set PrintFailure throws before any print outcome is taken, so a failing print needs no
  // AnswerPrint.
  if (!PrintFailure.empty())
    throw ELaytimeError(PrintFailure);
  return Next(FPrints, Shown.back(), TPrintOutcome::Cancelled);
}

} // namespace laytime::test
