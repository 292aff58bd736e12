/*
 * Builds and drives the main window: the constructor sets up the designed form, puts the four
 * pages the factory makes into the tabs, and wires every menu item, toolbar button and shortcut to
 * a command. Each command runs inside a handler that turns an escaping std::exception into an
 * error dialog. A change of tab stores the page left into the records, enters the new one and
 * re-enables the record commands through UpdateToolBtns. Status panel 2 and FErrorShown work
 * together: an error stays shown, and hints are held back, until ClearStatus runs. The result,
 * regression, mail, configuration and synchronisation commands are delegated to helper objects
 * that receive the session and this window as their host.
 */
#include "app/shell/TMainForm.h"

#include "ui_TMainForm.h"

#include "app/comms/MessageTextsCommand.h"
#include "app/comms/PortalCommands.h"
#include "app/comms/TMailActions.h"
#include "app/comms/TStandardTextsDlg.h"
#include "app/comms/TSyncForm.h"
#include "app/config/ReportHeader.h"
#include "app/config/TFormConfig.h"
#include "app/pages/TPortDetailsPage.h"
#include "app/results/EPrepareResultException.h"
#include "app/results/TQtResultDialogs.h"
#include "app/results/TRegressionCommands.h"
#include "app/session/SettingsStore.h"
#include "app/session/TAppSession.h"
#include "app/shell/TfrmAbout.h"
#include "core/Clock.h"
#include "core/Errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <exception>

namespace laytime {

namespace {

// Must equal the number of tabs, the size of FPages and the number of TPage values; the loops
// index all three with the same i.
constexpr std::size_t PageCount = 4;

/// The record commands with their toolbar buttons and their items in the "&Port" and "&Line"
/// menus.
struct TRecordActions {
  // The command that the three actions below all trigger.
  TRecordCommand Command;
  QAction* Tool;
  QAction* Port;
  QAction* Line;
};

// The single table of record commands, read by both ConnectRecordCommands and UpdateToolBtns, so
// what a button triggers and when it is enabled stay in step.
std::array<TRecordActions, 7> RecordActions(const Ui::TMainForm& ui) {
  return {{
      {TRecordCommand::First, ui.tbtnFirst, ui.actFirstPort, ui.actFirstLine},
      {TRecordCommand::Previous, ui.tbtnPrevious, ui.actPreviousPort, ui.actPreviousLine},
      {TRecordCommand::Next, ui.tbtnNext, ui.actNextPort, ui.actNextLine},
      {TRecordCommand::Last, ui.tbtnLast, ui.actLastPort, ui.actLastLine},
      {TRecordCommand::Delete, ui.tbtnDelete, ui.actDeletePort, ui.actDeleteLine},
      {TRecordCommand::Insert, ui.tbtnInsert, ui.actInsertPort, ui.actInsertLine},
      {TRecordCommand::Append, ui.tbtnAppend, ui.actAppendPort, ui.actAppendLine},
  }};
}

// Maps a command to its flag in the page's button set, so the enabled state can be looked up by
// command.
bool Offered(const TRecordButtons& buttons, TRecordCommand command) {
  switch (command) {
  case TRecordCommand::First:
    return buttons.First;
  case TRecordCommand::Previous:
    return buttons.Previous;
  case TRecordCommand::Next:
    return buttons.Next;
  case TRecordCommand::Last:
    return buttons.Last;
  case TRecordCommand::Delete:
    return buttons.Delete;
  case TRecordCommand::Insert:
    return buttons.Insert;
  case TRecordCommand::Append:
    return buttons.Append;
  }
  // Reached only by a value outside the named commands, which is then reported as not offered.
  return false;
}

// Only these three alter the record list; First, Previous, Next and Last just move, so they leave
// the file unmodified.
bool ChangesRecords(TRecordCommand command) {
  return command == TRecordCommand::Delete || command == TRecordCommand::Insert ||
         command == TRecordCommand::Append;
}

// The theme icon when the desktop theme has one of that name, else the style's standard pixmap.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QString::fromLatin1(name), qApp->style()->standardIcon(fallback));
}

// True only for a widget inside this main window; objects that are not widgets, and widgets of
// dialogs or other top-level windows, give false.
bool IsOwnWidget(QObject* object, const QWidget& window) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && widget->window() == &window;
}

} // namespace

// Delegates to the full constructor with the production page factory.
TMainForm::TMainForm(TAppSession& session, QWidget* parent)
    : TMainForm(session, CreateMainPages, parent) {}

TMainForm::TMainForm(TAppSession& session, const TMainPagesFactory& createPages, QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::TMainForm>()), FSession(session),
      FOpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      FQtResultDialogs(std::make_unique<TQtResultDialogs>(this)),
      FResultDialogs(FQtResultDialogs.get()) {
  // The designed widgets must exist before anything below looks them up through FUi.
  FUi->setupUi(this);
  // Built before LoadLogo, whose lambda reaches FResultCommands when it runs; after SetOpenUrl or
  // SetResultDialogs it therefore reaches the new commands.
  BuildResultCommands();
  FSyncForm = new TSyncForm(FSession.Dialogs(), this);
  FUploadAfterSave = [this](const std::string& fileName) { UploadSavedFile(FSession, fileName); };
  // Installed on the session and cleared in the destructor, because it captures this.
  FSession.LoadLogo = [this](const std::string& fileName) {
    const QImage logo(QString::fromStdString(fileName));
    if (logo.isNull())
      throw ELaytimeError("The picture " + fileName + " cannot be read.");
    FResultCommands->Report().Logo = ToReportImage(logo);
  };
  // Kept unscaled so that each ApplyDisplayScale starts from the designed font and icon size.
  FBaseFont = font();
  FBaseIconSize = iconSize();
  // Taken from the designed size before any scaling: a form designed at 800×600 gets a minimum of
  // 600×450.
  setMinimumSize(width() * 3 / 4, height() * 3 / 4);
  // The pages must exist before the record and port wiring, which reach them through FPages.
  BuildPages(createPages);
  SetUpStatusBar();
  SetUpIcons();
  ConnectCommands();
  ConnectRecordCommands();
  WirePortPage();
  // Lets a statement-of-facts import call back into this window; undone in the destructor.
  FSession.Transfer.SetCommands(this);
  // Any key typed anywhere in the window clears an error shown in the status bar.
  qApp->installEventFilter(this);
  // Index 0 is current after setupUi, so currentChanged does not fire here and FActivePage keeps
  // its default, CPDetails.
  ShowPage(TPage::CPDetails);
  UpdateToolBtns();
  UpdateCaption();
}

TMainForm::~TMainForm() {
  // The filter was installed on the whole application and must not outlive the window; the session
  // hooks that capture this are dropped for the same reason.
  qApp->removeEventFilter(this);
  FSession.Transfer.SetCommands(nullptr);
  FSession.LoadLogo = nullptr;
}

void TMainForm::SetOpenUrl(TOpenUrl openUrl) {
  // Rebuilding the result commands drops the old TResultCommands and its report, so a logo loaded
  // earlier is lost.
  FOpenUrl = std::move(openUrl);
  BuildResultCommands();
}

void TMainForm::SetResultDialogs(IResultDialogs& dialogs) {
  FResultDialogs = &dialogs;
  BuildResultCommands();
}

void TMainForm::BuildResultCommands() {
  // Both command objects are rebuilt together so they share the same URL opener.
  FResultCommands = std::make_unique<TResultCommands>(FSession, *this, *FResultDialogs, FOpenUrl);
  FRegressionCommands = std::make_unique<TRegressionCommands>(FSession, *this, FOpenUrl);
}

void TMainForm::WirePortPage() {
  // Null when the factory made a test page in place of TPortDetailsPage; nothing is wired then.
  TPortDetailsPage* port = PortPage();
  if (port == nullptr)
    return;
  const Ui::TMainForm& ui = *FUi;
  // The port page takes the same seven actions, in the order of the record commands.
  port->SetPortListActions({ui.actFirstPort, ui.actPreviousPort, ui.actNextPort, ui.actLastPort,
                            ui.actDeletePort, ui.actInsertPort, ui.actAppendPort});
  // A change of tiered rates shows or hides controls without re-reading every page.
  connect(port, &TPortDetailsPage::tieredRatesChanged, this, [this] { UpdateVisibility(false); });
}

void TMainForm::BuildPages(const TMainPagesFactory& createPages) {
  // The factory returns one entry per TPage; entry i goes into the layout of tab i, so each
  // designed tab needs a layout.
  FPages = createPages(*this);
  for (std::size_t i = 0; i < PageCount; ++i)
    FUi->pctrlMainForm->widget(static_cast<int>(i))->layout()->addWidget(FPages[i].Widget);
  // Connected after the pages are placed, so PageChanged always finds a page behind each index.
  connect(FUi->pctrlMainForm, &QTabWidget::currentChanged, this, &TMainForm::PageChanged);
}

void TMainForm::SetUpStatusBar() {
  // Two narrow panels and a wide one for hints and errors.
  for (std::size_t i = 0; i < FStatusPanels.size(); ++i) {
    // Panels 0 and 1 keep at least 120 pixels and stretch 0; panel 2 has stretch 1 and takes all
    // the remaining width.
    FStatusPanels[i] = new QLabel(FUi->StatusBar1);
    FStatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    FStatusPanels[i]->setMinimumWidth(i < 2 ? 120 : 0);
    FUi->StatusBar1->addWidget(FStatusPanels[i], i < 2 ? 0 : 1);
  }
}

void TMainForm::SetUpIcons() {
  // Each theme name comes with a standard style pixmap that is used where the theme lacks the
  // icon.
  const std::pair<QAction*, QIcon> icons[] = {
      {FUi->tbtnNew, ThemeIcon("document-new", QStyle::SP_FileIcon)},
      {FUi->tbtnLoad, ThemeIcon("document-open", QStyle::SP_DialogOpenButton)},
      {FUi->tbtnSave, ThemeIcon("document-save", QStyle::SP_DialogSaveButton)},
      {FUi->tbtnFirst, ThemeIcon("go-first", QStyle::SP_MediaSkipBackward)},
      {FUi->tbtnPrevious, ThemeIcon("go-previous", QStyle::SP_ArrowBack)},
      {FUi->tbtnNext, ThemeIcon("go-next", QStyle::SP_ArrowForward)},
      {FUi->tbtnLast, ThemeIcon("go-last", QStyle::SP_MediaSkipForward)},
      {FUi->tbtnDelete, ThemeIcon("list-remove", QStyle::SP_TrashIcon)},
      {FUi->tbtnInsert, ThemeIcon("insert-text", QStyle::SP_ArrowUp)},
      {FUi->tbtnAppend, ThemeIcon("list-add", QStyle::SP_ArrowDown)},
      {FUi->tbtnResultPreview,
       ThemeIcon("document-print-preview", QStyle::SP_FileDialogContentsView)},
      {FUi->tbtnResultPrint, ThemeIcon("document-print", QStyle::SP_DriveFDIcon)},
      {FUi->tbtnSendMail, ThemeIcon("mail-send", QStyle::SP_CommandLink)},
      {FUi->tbtnSync, ThemeIcon("view-refresh", QStyle::SP_BrowserReload)},
      {FUi->tbtnConfig, ThemeIcon("preferences-system", QStyle::SP_FileDialogDetailedView)},
  };
  for (const auto& [action, icon] : icons)
    action->setIcon(icon);
  // These two actions serve only as dividers in the menus; their visibility is switched later.
  FUi->actRecentSeparator->setSeparator(true);
  FUi->actV6Separator->setSeparator(true);
}

void TMainForm::ConnectCommands() {
  // `command` is copied into each connection, so the lambdas passed below may be temporaries.
  const auto on = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, [this, command] {
      // An exception never leaves a command: it is shown and the window stays usable.
      try {
        command();
      } catch (const std::exception& error) {
        FSession.Dialogs().ShowError(error.what());
      }
    });
  };
  const Ui::TMainForm& ui = *FUi;
  on(ui.actNew, [this] { NewFromTemplate(TTemplateChoice::DefaultTemplate); });
  on(ui.tbtnNew, [this] { NewFromTemplate(TTemplateChoice::DefaultTemplate); });
  on(ui.actNewWithTemplate, [this] { NewFromTemplate(TTemplateChoice::AskUser); });
  on(ui.actOpen,
     [this] { OpenCalculationFile({}, TFileKind::Calculation, TSaveQuestion::YesNoCancel); });
  on(ui.tbtnLoad,
     [this] { OpenCalculationFile({}, TFileKind::Calculation, TSaveQuestion::YesNoCancel); });
  on(ui.actSave, [this] { Save(); });
  on(ui.tbtnSave, [this] { Save(); });
  on(ui.actSaveAs, [this] { SaveAs(); });
  on(ui.actSaveAsTemplate, [this] { SaveAsTemplate(); });
  on(ui.actChangeTemplate, [this] { ChangeTemplateAssociation(); });
  on(ui.actExit, [this] { close(); });

  // Preview and Print each have a menu item and a toolbar button that run the same command; the
  // last three are the regression commands of the TEST menu.
  const std::pair<QAction*, TResultCommand> results[] = {
      {ui.actPrint, TResultCommand::PrintResults},
      {ui.actPrintSetup, TResultCommand::PrintSetup},
      {ui.actViewResults, TResultCommand::ViewResults},
      {ui.tbtnResultPreview, TResultCommand::ViewResults},
      {ui.actPrintResults, TResultCommand::PrintResults},
      {ui.tbtnResultPrint, TResultCommand::PrintResults},
      {ui.actEditWithWord, TResultCommand::EditWithWord},
      {ui.actCreatePdf, TResultCommand::CreatePdf},
      {ui.actProcessV6List, TResultCommand::ProcessV6FileList},
      {ui.actCreateResultList, TResultCommand::CreateResultList},
      {ui.actCompareResultList, TResultCommand::CompareResultList},
  };
  // `command = command` copies the structured binding, which a lambda cannot capture directly.
  for (const auto& [action, command] : results)
    on(action, [this, command = command] { RunResultCommand(command); });
  // The regression commands appear only in test mode.
  ui.mnuTest->menuAction()->setVisible(false);

  // The standard edit commands act on the focused field.
  const std::pair<QAction*, const char*> edits[] = {
      {ui.actUndo, "undo"}, {ui.actCut, "cut"}, {ui.actCopy, "copy"}, {ui.actPaste, "paste"}};
  // Each slot is called by name on whatever widget has focus when the action fires; a widget
  // without such a slot is left unchanged.
  for (const auto& [action, slot] : edits) {
    connect(action, &QAction::triggered, this, [slot = slot] {
      if (QWidget* focused = QApplication::focusWidget())
        QMetaObject::invokeMethod(focused, slot);
    });
  }
  // Configuration catches its own exceptions, so it is connected without the `on` wrapper.
  connect(ui.actPreferences, &QAction::triggered, this, &TMainForm::Configuration);
  connect(ui.tbtnConfig, &QAction::triggered, this, &TMainForm::Configuration);

  // An empty name makes each import ask the user for the file.
  on(ui.actImportTransfer, [this] { Importtransferfile({}); });
  on(ui.actExportTransfer, [this] { ExportTransferFile(); });
  on(ui.actImportSoF, [this] { ImportSoFfile({}); });
  on(ui.actExportSoF, [this] { ExportSoFFile(); });
  on(ui.actImportV6, [this] { ImportVersion6Calculation(); });

  connect(ui.actSendResult, &QAction::triggered, this, &TMainForm::SendResultByEmail);
  connect(ui.tbtnSendMail, &QAction::triggered, this, &TMainForm::SendResultByEmail);
  connect(ui.actSendCalculation, &QAction::triggered, this, &TMainForm::ExportAndSendCalculation);
  connect(ui.actSendSoF, &QAction::triggered, this, &TMainForm::ExportAndSendSoF);
  connect(ui.actMessageTexts, &QAction::triggered, this, &TMainForm::MessageTextsAndEmailOptions);
  connect(ui.tbtnSync, &QAction::triggered, this, &TMainForm::Synchronize);

  const std::pair<QAction*, TPage> windows[] = {{ui.actWindowCPDetails, TPage::CPDetails},
                                                {ui.actWindowPortDetails, TPage::Port},
                                                {ui.actWindowStatement, TPage::Statement},
                                                {ui.actWindowProRata, TPage::ProRata}};
  // Switching pages goes through the tab control, so the page left is stored first.
  for (const auto& [action, page] : windows)
    on(action, [this, page = page] { ShowPage(page); });

  connect(ui.actAbout, &QAction::triggered, this, &TMainForm::About);

  // The four fixed factors of the View menu; each is applied and stored by ApplyDisplayScale.
  const std::pair<QAction*, double> scales[] = {
      {ui.actScale100, 1.0}, {ui.actScale125, 1.25}, {ui.actScale150, 1.5}, {ui.actScale175, 1.75}};
  for (const auto& [action, scale] : scales)
    on(action, [this, scale = scale] { ApplyDisplayScale(scale); });

  for (int k = 0; k < RecentFileCount; ++k) {
    // Recent-file actions are looked up by designed name, actRecent1 to actRecentN, and k is
    // zero-based.
    FRecentActions[static_cast<std::size_t>(k)] =
        findChild<QAction*>(QStringLiteral("actRecent%1").arg(k + 1));
    on(FRecentActions[static_cast<std::size_t>(k)], [this, k] {
      // The entry is read when the item is triggered, not when it is connected, so the item always
      // opens the file now shown in its slot.
      const std::string path = FSession.Settings.MRU[static_cast<std::size_t>(k)].PathName;
      OpenCalculationFile(path, TFileKind::Calculation, TSaveQuestion::YesNoCancel);
    });
  }

  // F1 repeats the hint of panel 2 in a message box.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TMainForm::ShowStatusText);
  // The hidden shortcut is the only way in this file to turn on test mode.
  auto* testMode = new QShortcut(QKeySequence(QString::fromLatin1(TestModeShortcut)), this);
  connect(testMode, &QShortcut::activated, this, &TMainForm::EnableTestMode);
}

void TMainForm::ConnectRecordCommands() {
  // Each command reaches the same handler from its toolbar button, its Port-menu item and its
  // Line-menu item.
  for (const TRecordActions& record : RecordActions(*FUi)) {
    for (QAction* action : {record.Tool, record.Port, record.Line}) {
      connect(action, &QAction::triggered, this, [this, command = record.Command] {
        try {
          RunRecordCommand(command);
        } catch (const std::exception& error) {
          FSession.Dialogs().ShowError(error.what());
        }
      });
    }
  }
}

// The error is painted red and bold in panel 2 and stays there until ClearStatus.
void TMainForm::DispErrMsg(const std::string& text) {
  // With errors shown as dialogs the text reaches the user through the dialog alone.
  if (FSession.Settings.ShowErrMsgAsDlg)
    return;
  QLabel& panel = StatusPanel(2);
  panel.setText(QString::fromStdString(text));
  panel.setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  // From here on ShowHint leaves the panel alone, so a hint cannot cover the error.
  FErrorShown = true;
}

TAbortIgnore TMainForm::DispWarnMsg(const std::string& text) {
  // Goes straight to a dialog, whatever ShowErrMsgAsDlg is set to.
  return FSession.Dialogs().AskAbortIgnore(text);
}

void TMainForm::ShowHint(const std::string& text) {
  if (FErrorShown)
    return;
  StatusPanel(2).setText(QString::fromStdString(text));
}

// Clears the error flag as well as the text and the red style, so hints are shown again.
void TMainForm::ClearStatus() {
  QLabel& panel = StatusPanel(2);
  panel.clear();
  panel.setStyleSheet(QString());
  FErrorShown = false;
}

void TMainForm::ShowStatusText() {
  const QString text = StatusPanel(2).text();
  // An error is not repeated in a box; only a hint is.
  if (text.isEmpty() || FErrorShown)
    return;
  FSession.Dialogs().ShowMessage(text.toStdString());
}

void TMainForm::UpdateToolBtns() {
  // C/P Details has no record list, so it takes a default-constructed button set; every other page
  // reports its own.
  const TPage active = ActivePage();
  const TRecordButtons buttons =
      active == TPage::CPDetails ? TRecordButtons{} : Page(active).RecordButtons();
  for (const TRecordActions& record : RecordActions(*FUi)) {
    // A command is enabled or disabled on all three of its actions together.
    const bool enabled = Offered(buttons, record.Command);
    for (QAction* action : {record.Tool, record.Port, record.Line})
      action->setEnabled(enabled);
  }
  const bool onPort = active == TPage::Port;
  FUi->mnuPort->menuAction()->setEnabled(onPort);
  // The Line menu serves the statement and pro-rata grids.
  FUi->mnuLine->menuAction()->setEnabled(active == TPage::Statement || active == TPage::ProRata);
  // The port shortcuts would take Ctrl+Shift+Del and Ctrl+Shift+Ins from the grids elsewhere.
  FUi->actDeletePort->setShortcut(onPort ? QKeySequence(QStringLiteral("Ctrl+Shift+Del"))
                                         : QKeySequence());
  FUi->actInsertPort->setShortcut(onPort ? QKeySequence(QStringLiteral("Ctrl+Shift+Ins"))
                                         : QKeySequence());
  FUi->actAppendPort->setShortcut(onPort ? QKeySequence(QStringLiteral("Ctrl+Alt+Ins"))
                                         : QKeySequence());
}

// The loop casts i to TPage, which relies on the enum listing the pages in tab order.
void TMainForm::PortListChanged() {
  // The page that changed the list shows it already; the others rebuild theirs.
  for (std::size_t i = 0; i < PageCount; ++i) {
    if (static_cast<TPage>(i) != ActivePage())
      FPages[i].Page->ShowFromRecords();
  }
}

std::string TMainForm::CurrentDisplayName() {
  return FSession.Files.CalcDisplayName();
}

// What the statement-of-facts import may run in place of its own file: the normal open, with the
// Yes/No/Cancel question.
bool TMainForm::OpenOtherCalculation() {
  return OpenCalculationFile({}, TFileKind::Calculation, TSaveQuestion::YesNoCancel);
}

bool TMainForm::NewCalculation() {
  return NewFromTemplate(TTemplateChoice::DefaultTemplate);
}

void TMainForm::UpdateCaption() {
  // Test mode keeps its caption until the program ends.
  setWindowTitle(FTestMode ? QString::fromLatin1(TestModeCaption)
                           : QString::fromStdString(FSession.WindowCaption()));
}

void TMainForm::EnableTestMode() {
  // Nothing in this file resets the flag.
  FTestMode = true;
  FUi->mnuTest->menuAction()->setVisible(true);
  UpdateCaption();
}

void TMainForm::ShowPage(TPage page) {
  // Only changes the tab; storing the page left and entering the new one happen in PageChanged
  // through currentChanged, and only if the index actually changes.
  FUi->pctrlMainForm->setCurrentIndex(static_cast<int>(page));
}

TMainForm::TPage TMainForm::ActivePage() const {
  return FActivePage;
}

IMainPage& TMainForm::Page(TPage page) const {
  // at() throws std::out_of_range for an index beyond the four pages.
  return *FPages.at(static_cast<std::size_t>(page)).Page;
}

QTabWidget& TMainForm::Pages() const {
  return *FUi->pctrlMainForm;
}

QLabel& TMainForm::StatusPanel(int index) const {
  // Indices 0 to 2; anything else throws std::out_of_range.
  return *FStatusPanels.at(static_cast<std::size_t>(index));
}

void TMainForm::PageChanged(int index) {
  const auto next = static_cast<TPage>(index);
  // Guards against re-entering the same page, which would store and enter it again.
  if (next == FActivePage)
    return;
  // A failure while leaving is shown but does not block the switch; the tab has already changed.
  try {
    IMainPage& left = Page(FActivePage);
    left.StoreToRecords();
    left.LeavePage();
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
  // Set before EnterPage, so the entered page and UpdateToolBtns both see the new page as active.
  FActivePage = next;
  ClearStatus();
  try {
    Page(next).EnterPage();
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
  UpdateToolBtns();
}

void TMainForm::ExitActivePage() {
  // Exceptions reach the caller; closeEvent shows them and carries on to the save question.
  Page(ActivePage()).StoreToRecords();
}

void TMainForm::RefreshAllPages() {
  // Every page re-reads the records, the active one included.
  for (const TMainPageEntry& entry : FPages)
    entry.Page->ShowFromRecords();
  UpdateToolBtns();
  UpdateCaption();
  UpdateRecentFileMenu();
}

void TMainForm::RunRecordCommand(TRecordCommand command) {
  // Does nothing on C/P Details, which has no record list.
  if (ActivePage() == TPage::CPDetails)
    return;
  Page(ActivePage()).RunRecordCommand(command);
  if (ChangesRecords(command))
    FFileModified = true;
  UpdateToolBtns();
}

void TMainForm::UpdateRecentFileMenu() {
  const TRecentFiles& files = FSession.Settings.MRU;
  // Only the first entry decides whether the list shows at all: with it empty, the separator and
  // every item are hidden.
  const bool any = !files[0].DisplayName.empty();
  FUi->actRecentSeparator->setVisible(any);
  for (std::size_t i = 0; i < files.size(); ++i) {
    QAction* action = FRecentActions[i];
    const bool shown = any && !files[i].DisplayName.empty();
    action->setVisible(shown);
    // "&1 " … "&9 " and "1&0 " give each item its accelerator.
    const QString prefix = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("1&0 ");
    // A hidden item still gets its prefix.
    action->setText(shown ? prefix + QString::fromStdString(files[i].DisplayName) : prefix);
  }
}

void TMainForm::UpdateMenuVisibility() {
  FUi->actEditWithWord->setVisible(FResultCommands->WordExportVisible());
  // Import of a version-6 calculation and its separator appear only when a version-6 data path is
  // configured.
  const bool version6Known = !FSession.Settings.NVR6DataPath.empty();
  FUi->actImportV6->setVisible(version6Known);
  FUi->actV6Separator->setVisible(version6Known);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Everything below runs on the first show only; later shows, such as after a restore from
  // minimised, skip it.
  if (FStartupScaleDone)
    return;
  FStartupScaleDone = true;
  // The pages start at the first port.
  FCurrentPort = 0;
  RefreshAllPages();
  UpdateMenuVisibility();
  // The stored scale is applied once the window is on the screen and laid out.
  QTimer::singleShot(0, this, &TMainForm::ApplyStoredScale);
}

void TMainForm::ApplyStoredScale() {
  const double scale = FSession.Settings.UIScale;
  // At 1.0 the designed sizes already apply, so nothing is rescaled.
  if (scale != 1.0)
    ApplyDisplayScale(scale);
}

void TMainForm::ApplyDisplayScale(double scale) {
  // Updates stay off while the font and every page change, so the window repaints once at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setUpdatesEnabled(false);
  // The scale is applied to the base font, not the current one, so factors do not compound: 1.25
  // then 1.5 gives the base size × 1.5, not × 1.875.
  QFont scaled = FBaseFont;
  scaled.setPointSizeF(FBaseFont.pointSizeF() * scale);
  setFont(scaled);
  // QSize times a double rounds each side: a 24×24 base at 1.25 gives 30×30.
  setIconSize(FBaseIconSize * scale);
  for (const TMainPageEntry& entry : FPages)
    entry.Page->ApplyScale(scale);
  setUpdatesEnabled(true);
  FScale = scale;
  // Kept in the settings in every case; written at once only when a store was set.
  FSession.Settings.UIScale = scale;
  if (FStore != nullptr) {
    try {
      FStore->WriteUIScale(scale);
    } catch (const ELaytimeError& error) {
      FSession.Dialogs().ShowError(error.what());
    }
  }
  QApplication::restoreOverrideCursor();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A synchronisation run waits in its own event loop; the window must outlive it.
  if (FSyncForm->Sync().Running()) {
    event->ignore();
    return;
  }
  try {
    ExitActivePage();
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
  // Cancel in the save question keeps the window open.
  if (!QuerySaveModifiedFile(TSaveQuestion::YesNoCancel)) {
    event->ignore();
    return;
  }
  FSession.Files.CloseCalculationFile();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted; whether they are files is decided on drop.
  if (event->mimeData()->hasUrls())
    event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  QStringList files;
  // Only local file URLs are kept, so the list may be empty when web links were dropped.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile())
      files.push_back(url.toLocalFile());
  }
  event->acceptProposedAction();
  try {
    HandleDroppedFiles(files);
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees every object's events; only a key press in this window clears the error, never
  // one in a dialog.
  if (FErrorShown && event->type() == QEvent::KeyPress && IsOwnWidget(watched, *this))
    ClearStatus();
  // Events are never consumed here; they go on to their target.
  return QMainWindow::eventFilter(watched, event);
}

bool TMainForm::PrepareResultForSave() {
  return FResultCommands->TryPrepareResult();
}

void TMainForm::FocusFinding(const TCalcFinding& finding) {
  // A negative port leaves the current port unchanged.
  if (finding.Port >= 0)
    FCurrentPort = finding.Port;
  // None and Voyage both land on C/P Details.
  TPage page = TPage::CPDetails;
  switch (finding.Place) {
  case TFindingPlace::None:
  case TFindingPlace::Voyage:
    page = TPage::CPDetails;
    break;
  case TFindingPlace::Port:
    page = TPage::Port;
    break;
  case TFindingPlace::StatementOfFacts:
    page = TPage::Statement;
    break;
  case TFindingPlace::ProRata:
    page = TPage::ProRata;
    break;
  }
  // The page is switched before its focus call, so the page left has been stored and the new one
  // entered first.
  ShowPage(page);
  Page(page).FocusFinding(finding);
}

void TMainForm::RunResultCommand(TResultCommand command) {
  TResultCommands& results = *FResultCommands;
  // The first five commands work on the current result; the last three are the regression
  // commands.
  switch (command) {
  case TResultCommand::ViewResults:
    results.Preview();
    break;
  case TResultCommand::PrintResults:
    results.Print();
    break;
  case TResultCommand::PrintSetup:
    results.PrintSetup();
    break;
  case TResultCommand::EditWithWord:
    results.EditWithWord();
    break;
  case TResultCommand::CreatePdf:
    results.CreatePdf();
    break;
  case TResultCommand::ProcessV6FileList:
    FRegressionCommands->ProcessV6FileList();
    break;
  case TResultCommand::CreateResultList:
    FRegressionCommands->CreateResultList();
    break;
  case TResultCommand::CompareResultList:
    FRegressionCommands->CompareResultList();
    break;
  }
  // Validation may have changed the page or the records' port.
  UpdateToolBtns();
}

void TMainForm::CalculationReplaced() {
  // The old file is closed before the pages re-read the records, and the new calculation starts
  // unmodified on port 0.
  FSession.Files.CloseCalculationFile();
  FFileModified = false;
  FCurrentPort = 0;
  RefreshAllPages();
}

TResultReport& TMainForm::Report() {
  return FResultCommands->Report();
}

void TMainForm::RefillShexPresetCombo() {
  // Only the port page is rebuilt.
  Page(TPage::Port).ShowFromRecords();
}

void TMainForm::RefreshLabelCaptions() {
  // Only the C/P Details page is rebuilt.
  Page(TPage::CPDetails).ShowFromRecords();
}

void TMainForm::RefreshAfterConfiguration() {
  // Every page shows the records again: the port fields, the pro-rata columns, the dates in
  // the configured format and the minimum time allowance follow the new settings.
  UpdateVisibility(true);
}

void TMainForm::UpdateVisibility(bool loadingNewInfo) {
  UpdateMenuVisibility();
  // Skipped when the port tab holds a test page.
  if (TPortDetailsPage* port = PortPage())
    port->UpdateVisibility();
  // New settings: every page shows the records under them again.
  if (loadingNewInfo) {
    for (const TMainPageEntry& entry : FPages)
      entry.Page->ShowFromRecords();
  }
  UpdateToolBtns();
}

TPortDetailsPage* TMainForm::PortPage() const {
  // Pages a test makes of its own are not the real port page.
  return dynamic_cast<TPortDetailsPage*>(FPages[static_cast<std::size_t>(TPage::Port)].Widget);
}

bool TMainForm::PrepareResult() {
  return FResultCommands->TryPrepareResult();
}

std::optional<int> TMainForm::ChooseProRataShare() {
  return FResultCommands->ChooseProRataShare();
}

void TMainForm::ExportResultPdf(const std::string& path, int proRataIndex) {
  FResultCommands->ExportResultPdf(path, proRataIndex);
}

void TMainForm::Configure(bool foldersPage) {
  // The command is built for each call, so the folders-page choice reaches only this run.
  TConfigurationCommand command(FSession, *this, FFieldDialogs, SystemClock(), this);
  command.SetDialogRunner([this, foldersPage](TFormConfig& dialog) {
    // Switches the dialog to its Folders page before it is run.
    if (foldersPage)
      ShowConfigPage(dialog, static_cast<int>(TConfigPage::Folders));
    // A runner set with SetConfigurationRunner replaces the modal exec.
    return FConfigurationRunner ? FConfigurationRunner(dialog) : dialog.exec();
  });
  command.Execute();
}

void TMainForm::Configuration() {
  try {
    Configure();
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
}

namespace {

TMailActionHooks MailHooks(TMainForm& window, const TOpenUrl& openUrl, const std::string& folder) {
  // Turns SelectPort's −1 for Cancel into an empty optional; any other index passes through.
  auto choosePort = [&window]() -> std::optional<int> {
    const int port = window.SelectPort();
    if (port < 0)
      return std::nullopt;
    return port;
  };
  // `window` is captured by reference, so the hooks must not be used after the window is gone.
  return {openUrl, choosePort, folder, {}};
}

} // namespace

void TMainForm::SendResultByEmail() {
  // A fresh TMailActions is built for each command, carrying the current URL opener and mail
  // folder.
  TMailActions(FSession, *this, MailHooks(*this, FOpenUrl, FMailFolder)).SendResultByEmail();
}

void TMainForm::ExportAndSendCalculation() {
  TMailActions(FSession, *this, MailHooks(*this, FOpenUrl, FMailFolder)).ExportAndSendCalculation();
}

void TMainForm::ExportAndSendSoF() {
  TMailActions(FSession, *this, MailHooks(*this, FOpenUrl, FMailFolder)).ExportAndSendSoF();
}

void TMainForm::MessageTextsAndEmailOptions() {
  try {
    TStandardTextsDlg dialog(this);
    // The dialog may ask for the template password and save the template through this window.
    const TTemplateKeeping keeping{
        [this](std::string_view hint) { return AskTemplatePassword(hint); },
        [this] { SaveAsTemplate(); }};
    // The file is marked modified only when the edit reports a change.
    if (EditMessageTexts(dialog, FSession, keeping))
      SetFileModified();
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
}

void TMainForm::Synchronize() {
  try {
    // The synchronisation may open the configuration on its Folders page through the second hook.
    SynchronizeToPortal(*FSyncForm, FSession, {FOpenUrl, [this] { Configure(true); }}, this);
  } catch (const std::exception& error) {
    FSession.Dialogs().ShowError(error.what());
  }
}

void TMainForm::About() {
  TfrmAbout dialog(this);
  dialog.exec();
}

} // namespace laytime
