// What the main window tests share: a session's folders in the test's own folder, and
// triggering a window action by its object name.
#pragma once

#include "app/session/ProgramFolders.h"
#include "app/shell/TMainForm.h"
#include "core/Settings.h"

#include <QAction>
#include <QTest>

#include <filesystem>
#include <string>

namespace laytime::test {

/// The folders of a first start under `root`/data, with the sample dry-cargo template as the
/// default template.
inline void MakeTestFolders(TProgramSettings& settings, const std::filesystem::path& root) {
  SetFirstRunFolders(settings, (root / "data").string(), TCargoKind::DryCargo);
  for (const std::string* folder :
       {&settings.DataPath, &settings.TemplatePath, &settings.ExportPath, &settings.ImportPath})
    CreateFolder(*folder);
  std::filesystem::copy_file(std::filesystem::path(LAYTIME_PROGRAM_DIR) / "Template" /
                                 "DryCargo.ZQT",
                             std::filesystem::path(settings.TemplatePath) / "DryCargo.ZQT");
}

/// Triggers the window's action named `action`; fails the running test when there is none.
inline void Trigger(TMainForm& window, const char* action) {
  QAction* found = window.findChild<QAction*>(QString::fromLatin1(action));
  QVERIFY2(found != nullptr, action);
  found->trigger();
}

} // namespace laytime::test
