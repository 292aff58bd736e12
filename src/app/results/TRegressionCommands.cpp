/*
 * Runs the test-menu commands over many calculation files. Each command first lets the host store
 * the page and ask the save question, then hands a loader callback to MakeResultList or
 * CompareResultLists, which call it once per file. The callback shows the file's path in the
 * progress and returns its net result through LoadCalcLay. An ELaytimeError closes the progress
 * and appears as an error dialog.
 */
#include "app/results/TRegressionCommands.h"

#include "app/session/FilesByExtension.h"
#include "app/session/TAppSession.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"

#include <QString>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace laytime {

namespace {

constexpr const char* ResultListFilter = "Result Files V7.x|Result*.TXT";
constexpr const char* ResultListTitle = "Load V7.x Result of prevous relase";

// Joins with the platform's separator, e.g. folder "data" and name "TESTLIST.TXT" give
// "data/TESTLIST.TXT" on POSIX systems.
std::string JoinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

/// The closing message of the version-6 test list, whatever was found.
std::string TestRunMessage(const TResultListComparison& comparison) {
  return "Test run finished. Check files " + comparison.ErrorFile + " and " + comparison.OkFile +
         " for the results. Please report all files listed in " + comparison.ErrorFile +
         " to Quillmark";
}

} // namespace

TRegressionCommands::TRegressionCommands(TAppSession& session, IResultHost& host, TOpenUrl openUrl)
    : FSession(session), FHost(host), FOpenUrl(std::move(openUrl)) {}

bool TRegressionCommands::MayReplaceCalculation() {
  // The page is stored first, so that what is still in it reaches the records before the save
  // question is asked.
  FHost.ExitActivePage();
  return FHost.QuerySaveModifiedFile();
}

TNetResult TRegressionCommands::LoadCalcLay(const std::string& path) {
  const TNetResult result =
      NetResultOfFile(FSession.Calculation, path, [this](const std::string& file) {
        // The loader is chosen by the file's extension and fills the open calculation, replacing
        // what was there.
        LoadFileByExtension({FSession.Calculation, FSession.Files, FSession.Transfer}, file);
      });
  // Called after every file, whatever its result, so the window shows the calculation just loaded.
  FHost.CalculationReplaced();
  return result;
}

void TRegressionCommands::CreateResultList() {
  if (!MayReplaceCalculation())
    return;
  IUserDialogs& dialogs = FSession.Dialogs();
  const std::string folder = FSession.Settings.DataPath;
  dialogs.ShowProgress("Create Result List " + JoinPath(folder, "*.ZQL"));
  try {
    const TResultListRun run =
        MakeResultList(folder, std::nullopt, [this](const std::string& path) {
          // Each file replaces the progress text with its own path before it is loaded.
          FSession.Dialogs().ShowProgress(path);
          return LoadCalcLay(path);
        });
    dialogs.CloseProgress();
    // A run without files shows that text first; the closing message still follows.
    if (const std::string noFile = NoFileFoundText(run); !noFile.empty())
      dialogs.ShowMessage(noFile);
    dialogs.ShowMessage(FinishedListText(run));
  } catch (const ELaytimeError& error) {
    dialogs.CloseProgress();
    dialogs.ShowError(error.what());
  }
}

void TRegressionCommands::CompareResultList() {
  if (!MayReplaceCalculation())
    return;
  TFileDialogRequest request;
  request.Title = ResultListTitle;
  request.Filter = ResultListFilter;
  request.StartFolder = FSession.Settings.DataPath;
  const std::optional<std::string> list = FSession.Dialogs().OpenFileName(request);
  if (!list)
    return;
  // The files are looked up in the data folder, whichever folder the list itself was picked from.
  Compare(*list, FSession.Settings.DataPath, TResultListStyle::Version7);
}

void TRegressionCommands::ProcessV6FileList() {
  if (!MayReplaceCalculation())
    return;
  FHost.ShowCPDetailsPage();
  const std::string folder = FSession.Settings.NVR6DataPath;
  // Both the list and the files it names are taken from the version-6 data folder.
  Compare(JoinPath(folder, "TESTLIST.TXT"), folder, TResultListStyle::Version6);
}

void TRegressionCommands::Compare(const std::string& listPath, const std::string& folder,
                                  TResultListStyle style) {
  IUserDialogs& dialogs = FSession.Dialogs();
  dialogs.ShowProgress(CompareCaption());
  TResultListComparison comparison;
  try {
    comparison = CompareResultLists(
        listPath, folder,
        [this](const std::string& path) {
          FSession.Dialogs().ShowProgress(path);
          return LoadCalcLay(path);
        },
        style);
  } catch (const ELaytimeError& error) {
    dialogs.CloseProgress();
    dialogs.ShowError(error.what());
    return;
  }
  dialogs.CloseProgress();
  dialogs.ShowMessage(style == TResultListStyle::Version6 ? TestRunMessage(comparison)
                                                          : ComparisonMessage(comparison));
  // The error file and then the OK file are each handed to the URL opener; whether opening
  // succeeded is not checked.
  for (const std::string& file : {comparison.ErrorFile, comparison.OkFile})
    FOpenUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

} // namespace laytime
