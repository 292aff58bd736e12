// What the synchronisation tests share: calculation files with a chosen content and last save,
// and a view that records what a run shows.
#pragma once

#include "sync/ISyncView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace laytime::test {

/// A calculation file whose content differs with `vessel`, last saved at `saved` (local time,
/// whole minutes) by `savedBy`.
QByteArray CalculationFile(const std::string& vessel, const QDateTime& saved,
                           const std::string& savedBy = "ops");

/// Writes `bytes` as the file `name` in `folder` and gives its path.
QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes);

/// Records everything a run shows.
class TRecordingView final : public ISyncView {
public:
  void ShowStatus(const QString& text) override { Statuses.push_back(text); }
  void ShowProgress(int position, int maximum) override {
    Progress.emplace_back(position, maximum);
    if (OnProgress)
      OnProgress(position, maximum);
  }
  void ShowRunning(bool running) override { Running.push_back(running); }
  void ShowFile(const TSyncFileReport& report) override { Files.push_back(report); }

  std::vector<QString> Statuses;
  std::vector<std::pair<int, int>> Progress;
  std::vector<bool> Running;
  std::vector<TSyncFileReport> Files;
  std::function<void(int, int)> OnProgress;
};

} // namespace laytime::test
