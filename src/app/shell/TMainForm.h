// The main window: the four pages of the open calculation, its menus, toolbar and status bar,
// and the commands that open, save, import, export and replace the calculation.
#pragma once

#include "app/comms/IMailWindow.h"
#include "app/config/IConfigurationHost.h"
#include "app/config/TConfigurationCommand.h"
#include "app/results/IResultHost.h"
#include "app/results/TResultCommands.h"
#include "app/session/RecentFiles.h"
#include "app/session/UserDialogs.h"
#include "app/shell/MainPage.h"
#include "app/shell/MainPages.h"
#include "app/widgets/TQtFieldDialogs.h"
#include "files/FileFormat.h"
#include "files/TransferDialogs.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace Ui {
class TMainForm;
}

namespace laytime {

class TAppSession;
class TPortDetailsPage;
class TRegressionCommands;
class TSettingsStore;
class TSyncForm;

/// The buttons of the save question: Yes/No/Cancel where the user may leave without saving,
/// OK/Cancel where the calculation must be saved first.
enum class TSaveQuestion { YesNoCancel, OkCancel };

/// Where a new calculation takes its template from.
enum class TTemplateChoice { DefaultTemplate, AskUser };

/// The validation and result commands of the "&Result" and "TEST" menus and the File menu's
/// printing items.
enum class TResultCommand {
  ViewResults,
  PrintResults,
  PrintSetup,
  EditWithWord,
  CreatePdf,
  ProcessV6FileList,
  CreateResultList,
  CompareResultList,
};

class TMainForm : public QMainWindow,
                  public IPageHost,
                  public ITransferCommands,
                  public IResultHost,
                  public IConfigurationHost,
                  public IMailWindow {
  Q_OBJECT

public:
  /// The pages in the order of the page control.
  enum class TPage { CPDetails, Port, Statement, ProRata };

  explicit TMainForm(TAppSession& session, QWidget* parent = nullptr);
  /// A window over the pages `createPages` makes.
  TMainForm(TAppSession& session, const TMainPagesFactory& createPages, QWidget* parent = nullptr);
  ~TMainForm() override;

  /// Where an applied display scale is stored at once; without one it is only kept in the
  /// settings, which are written at the end.
  void SetSettingsStore(TSettingsStore* store) { FStore = store; }
  /// Uploads a file just saved by Save to the analytics service; called only while both
  /// synchronisation settings are on. Save As never uploads.
  void SetUploadAfterSave(std::function<void(const std::string& fileName)> upload) {
    FUploadAfterSave = std::move(upload);
  }

  /// Opens files and web pages with the desktop's handlers; QDesktopServices::openUrl unless
  /// replaced (tests). This setter and the next make the result commands anew, with the built-in
  /// logo: call them before a file is opened.
  void SetOpenUrl(TOpenUrl openUrl);
  /// The notices, share choice and printer dialogs of the result commands; Qt's own unless
  /// replaced (tests). `dialogs` must outlive the window.
  void SetResultDialogs(IResultDialogs& dialogs);
  /// Replaces the modal run of the configuration dialog (tests answer it by script).
  void SetConfigurationRunner(TConfigurationCommand::TRunDialog run) {
    FConfigurationRunner = std::move(run);
  }
  /// Where the mail commands write drafts and attachments; empty: the temporary folder.
  void SetMailFolder(std::string folder) { FMailFolder = std::move(folder); }
  TResultCommands& ResultCommands() { return *FResultCommands; }

  // IPageHost
  TAppSession& Session() override { return FSession; }
  IFieldDialogs& FieldDialogs() override { return FFieldDialogs; }
  int CurrentPort() const override { return FCurrentPort; }
  void SetCurrentPort(int port) override { FCurrentPort = port; }
  void SetFileModified() override { FFileModified = true; }
  void DispErrMsg(const std::string& text) override;
  /// A warning the user may pass over (Ignore) or stop at (Abort).
  TAbortIgnore DispWarnMsg(const std::string& text);
  void ShowHint(const std::string& text) override;
  void ClearStatus() override;
  void UpdateToolBtns() override;
  void PortListChanged() override;
  double DisplayScale() const override { return FScale; }

  // ITransferCommands: what the confirmation of a statement-of-facts import may run.
  std::string CurrentDisplayName() override;
  bool OpenOtherCalculation() override;
  bool NewCalculation() override;

  bool FileModified() const { return FFileModified; }

  /// The designed title, preceded by "{CalcDisplayName} - " while the calculation is named.
  void UpdateCaption();
  /// Makes `page` the active page (the page left is stored first).
  void ShowPage(TPage page);
  TPage ActivePage() const;
  IMainPage& Page(TPage page) const;
  QTabWidget& Pages() const;
  /// Panel 0, 1 or 2 of the status bar; panel 2 carries hints and error texts.
  QLabel& StatusPanel(int index) const;
  /// Whether panel 2 shows an error.
  bool ErrorShown() const { return FErrorShown; }

  /// Stores the inputs of the active page into the records.
  void ExitActivePage() override;
  /// Every page from the records, the record commands, the caption and the recent files.
  void RefreshAllPages();
  /// Runs a record command on the active page; on C/P Details it does nothing.
  void RunRecordCommand(TRecordCommand command);

  /// The save question when the calculation is modified; true when nothing unsaved is left.
  bool QuerySaveModifiedFile(TSaveQuestion buttons);
  /// A new calculation from a template; false when the user abandoned it.
  bool NewFromTemplate(TTemplateChoice choice);
  /// Opens `fileName` (a calculation, a template or a version-6 file), or the one the user
  /// picks when it is empty; true when a file was loaded. Only files picked in the dialog
  /// enter the recent-file list.
  bool OpenCalculationFile(const std::string& fileName, TFileKind kind, TSaveQuestion buttons);
  /// Validates and calculates, then saves under the current name or one the user picks.
  bool Save();
  /// Saves under a name the user picks, without validation.
  bool SaveAs();
  void SaveAsTemplate() override;
  void ChangeTemplateAssociation();
  /// Imports a transfer file (the user picks one when `fileName` is empty) into the cleared
  /// calculation, which stays unnamed; true when it was imported.
  bool Importtransferfile(const std::string& fileName);
  /// Imports a statement of facts into a port the user chooses; true when it was imported.
  bool ImportSoFfile(const std::string& fileName);
  void ImportVersion6Calculation();
  void ExportTransferFile();
  void ExportSoFFile();
  /// The first of the files dropped on the window, by its extension, after the user agreed.
  void HandleDroppedFiles(const QStringList& files);

  /// The open, import and version-6 dialogs start in the configured folders again.
  void ForgetDialogFolders() override;

  /// Scales fonts and grids to `scale` (1.0, 1.25, 1.5 or 1.75) and stores it.
  void ApplyDisplayScale(double scale);
  /// Makes the finding's port current, activates its page and focuses its field.
  void FocusFinding(const TCalcFinding& finding) override;
  /// When set, the full validation does not report a long port time; only the answer to that
  /// warning changes it, and a new or opened calculation keeps it.
  bool AcceptLongPortTime() const override { return FAcceptLongPortTime; }
  void SetAcceptLongPortTime(bool accept) override { FAcceptLongPortTime = accept; }
  /// The password dialog with `hint`: the scrambled form of what was typed, or nothing on
  /// Cancel.
  std::optional<std::string> AskTemplatePassword(std::string_view hint) override;
  /// The port selection over the calculation's ports, the current port preselected: the index
  /// chosen, or −1 on Cancel.
  int SelectPort();

  /// Validation and calculation before saving; on a finding it is shown in the status bar and
  /// an error dialog, its field is focused, and the result is false.
  bool PrepareResultForSave();
  void RunResultCommand(TResultCommand command);
  /// Test mode: the test caption and the "TEST" menu, until the program ends.
  void EnableTestMode();
  bool TestMode() const { return FTestMode; }

  // IResultHost
  bool QuerySaveModifiedFile() override {
    return QuerySaveModifiedFile(TSaveQuestion::YesNoCancel);
  }
  void CalculationReplaced() override;
  void ShowCPDetailsPage() override { ShowPage(TPage::CPDetails); }

  // IConfigurationHost
  TResultReport& Report() override;
  void RefillShexPresetCombo() override;
  void RefreshLabelCaptions() override;
  void RefreshAfterConfiguration() override;

  // IMailWindow
  bool PrepareResult() override;
  std::optional<int> ChooseProRataShare() override;
  void ExportResultPdf(const std::string& path, int proRataIndex) override;

  /// The configuration dialog; on its Folders page when `foldersPage` is set.
  void Configure(bool foldersPage = false);
  /// F1: the text of status panel 2 in a message box, unless it is empty or an error.
  void ShowStatusText();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
  void Configuration();
  void SendResultByEmail();
  void ExportAndSendCalculation();
  void ExportAndSendSoF();
  void MessageTextsAndEmailOptions();
  void Synchronize();
  void About();

private:
  void BuildPages(const TMainPagesFactory& createPages);
  void SetUpStatusBar();
  void SetUpIcons();
  void ConnectCommands();
  void ConnectRecordCommands();
  void PageChanged(int index);
  void UpdateRecentFileMenu();
  void UpdateMenuVisibility();
  /// Shows and hides controls by the settings and the voyage record; with `loadingNewInfo`
  /// every page shows the records again.
  void UpdateVisibility(bool loadingNewInfo);
  TPortDetailsPage* PortPage() const;
  void BuildResultCommands();
  void WirePortPage();
  void ApplyStoredScale();

  /// Leaves the active page and asks the save question; false when the command must stop.
  bool PrepareReplace(TSaveQuestion buttons);
  /// Runs a file operation, showing its error; false when it failed.
  template <class TOperation> bool Attempt(TOperation&& operation);
  /// The file named by a caller, else the one chosen in the import dialog of `request`, whose
  /// folder `lastFolder` remembers; nothing when the user cancelled.
  std::optional<std::string> FileToImport(const std::string& given,
                                          const TFileDialogRequest& request,
                                          std::string& lastFolder);
  bool LoadFile(const std::string& fileName, TFileKind kind);
  bool SaveCalculationTo(const std::string& fileName);
  std::optional<std::string> AskSaveCalculationName();
  std::string TemplateFolder() const;
  void ShowLoadWarnings();
  bool SaveAsTemplateFile();
  void ReloadUnnamedCalculation();

  std::unique_ptr<Ui::TMainForm> FUi;
  TAppSession& FSession;
  TSettingsStore* FStore = nullptr;
  std::function<void(const std::string&)> FUploadAfterSave;
  TQtFieldDialogs FFieldDialogs;
  TOpenUrl FOpenUrl;
  std::unique_ptr<IResultDialogs> FQtResultDialogs;
  IResultDialogs* FResultDialogs = nullptr;
  std::unique_ptr<TResultCommands> FResultCommands;
  std::unique_ptr<TRegressionCommands> FRegressionCommands;
  TConfigurationCommand::TRunDialog FConfigurationRunner;
  std::string FMailFolder;
  TSyncForm* FSyncForm = nullptr;
  bool FTestMode = false;
  std::array<TMainPageEntry, 4> FPages{};
  std::array<QLabel*, 3> FStatusPanels{};
  std::array<QAction*, RecentFileCount> FRecentActions{};
  TPage FActivePage = TPage::CPDetails;
  int FCurrentPort = 0;
  bool FFileModified = false;
  bool FErrorShown = false;
  bool FAcceptLongPortTime = false;
  bool FStartupScaleDone = false;
  double FScale = 1.0;
  QFont FBaseFont;
  QSize FBaseIconSize;
  /// The folders of the files last chosen in the open, import and version-6 dialogs.
  std::string FLastOpenFolder;
  std::string FLastTransferFolder;
  std::string FLastSoFFolder;
  std::string FLastV6Folder;
};

} // namespace laytime
