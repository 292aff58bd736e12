/*
 * Builds an ordered list of named screenshots and takes them. Each Add call stores a name with a
 * function that puts the main window or a dialog into the wanted state and renders it. Run calls
 * those functions in the order they were added and writes each image to a PNG named after its
 * shot. All shots share one TScreenshotScene, so a shot that switches the port or the customary
 * quick despatch flag sets it back before returning. Every main-window shot first calls
 * ShowExample, which sets its own size and scale.
 */
#include "app/shell/ScreenshotTour.h"

#include "app/logic/TemplatePassword.h"
#include "app/session/ProgramFolders.h"
#include "app/session/RecentFiles.h"
#include "app/session/TAppSession.h"
#include "app/shell/CommandDialogShots.h"
#include "app/shell/ProgramLifecycle.h"
#include "app/shell/SplashPicture.h"
#include "app/shell/TConfirmImportSoFDlg.h"
#include "app/shell/TDlgAskTemplatePassword.h"
#include "app/shell/TDlgNewTemplatePassword.h"
#include "app/shell/TDlgSelectPort.h"
#include "app/shell/TInitSettingsDlg.h"
#include "app/shell/TMainForm.h"
#include "app/shell/TProgressDialog.h"
#include "app/shell/TQtUserDialogs.h"
#include "app/shell/TSoFConditionSelDlg.h"
#include "app/shell/TfrmAbout.h"
#include "core/Clock.h"
#include "core/Errors.h"
#include "files/HostFiles.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace laytime {

namespace {

// Three rounds of event processing also handle events posted while earlier ones were being
// handled, so layout and painting are done before a grab.
void Settle() {
  for (int round = 0; round < 3; ++round)
    QApplication::processEvents();
}

// QSaveFile replaces the target only on commit, so a failed save leaves no partial PNG. A failure
// in opening, saving or committing throws, naming the path.
void WritePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    throw ELaytimeError("The screenshot " + path.toStdString() + " could not be written.");
}

/// The examples the build puts beside the program, by name (the shots are the same wherever
/// the tour runs).
constexpr const char* TourExamples[] = {"drybulk-nonreversible", "reversible-all-time-saved",
                                        "tanker-prorata-tiered"};

// For example, "drybulk-nonreversible" gives Examples/drybulk-nonreversible.ZQL in the program's
// own folder.
std::string ExampleFile(const std::string& name) {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("Examples/%1.ZQL").arg(QString::fromStdString(name)))
      .toStdString();
}

/// Loads `file` into the window at `scale`, sized as on a small screen.
void ShowExample(TScreenshotScene& scene, const std::string& file, double scale) {
  TMainForm& window = scene.MainForm;
  // An empty name keeps the loaded file, and a missing file is skipped. The file already open is
  // not reloaded, so successive shots of one example work on the same records. A file that fails
  // to open leaves the records as they were.
  if (!file.empty() && FileExists(file) && scene.Session.Files.CalcFileName() != file) {
    try {
      scene.Session.Files.OpenFile(file, TFileKind::Calculation);
      // The File menu's shot lists the examples as recent files.
      EnterRecentFile(scene.Session.Settings.MRU, file);
    } catch (const ELaytimeError&) {
      // The window shows whatever the records hold.
    }
  }
  // The fixed size makes the shots the same on any screen. ApplyDisplayScale is called only when
  // the scale actually changes.
  window.resize(1024, 700);
  window.RefreshAllPages();
  if (window.DisplayScale() != scale)
    window.ApplyDisplayScale(scale);
}

// Makes 3 examples × 2 scales × 4 pages = 24 shots, for example
// "main-tanker-prorata-tiered-150-pro-rata-split". With the example as the outer loop, each
// example file is opened once for its eight shots.
void AddMainWindowShots(TScreenshotTour& tour) {
  const std::pair<const char*, TMainForm::TPage> pages[] = {
      {"cp-details", TMainForm::TPage::CPDetails},
      {"port-details", TMainForm::TPage::Port},
      {"statement-of-facts", TMainForm::TPage::Statement},
      {"pro-rata-split", TMainForm::TPage::ProRata},
  };
  // The example is copied into a std::string so that each lambda owns its own copy of the name.
  for (const std::string example : TourExamples) {
    for (const auto& [scaleName, scale] : {std::pair{"100", 1.0}, std::pair{"150", 1.5}}) {
      for (const auto& [name, page] : pages) {
        tour.Add("main-" + example + "-" + scaleName + "-" + name,
                 [example, scale = scale, page = page](TScreenshotScene& scene) {
                   ShowExample(scene, ExampleFile(example), scale);
                   scene.MainForm.ShowPage(page);
                   return GrabWindow(scene.MainForm);
                 });
      }
    }
  }
}

/// The Port Details and Statement of Facts pages of the ports after the first (a discharging
/// port, the other port of a group), and a port switched to customary quick despatch.
void AddFurtherPortShots(TScreenshotTour& tour) {
  // Makes 3 examples × 2 pages = 6 shots of a further port, plus one shot with customary quick
  // despatch switched on.
  const std::pair<const char*, TMainForm::TPage> pages[] = {
      {"port-details", TMainForm::TPage::Port},
      {"statement-of-facts", TMainForm::TPage::Statement},
  };
  for (const std::string example : TourExamples) {
    for (const auto& [name, page] : pages) {
      tour.Add("main-" + example + "-100-port2-" + name, [example,
                                                          page = page](TScreenshotScene& scene) {
        ShowExample(scene, ExampleFile(example), 1.0);
        // Picks index 1, the second port, or index 0 when the calculation has a single port
        // (min(1, 1−1) = 0).
        scene.MainForm.SetCurrentPort(std::min(1, scene.Session.Calculation.Ports.Count() - 1));
        scene.MainForm.RefreshAllPages();
        scene.MainForm.ShowPage(page);
        QImage image = GrabWindow(scene.MainForm);
        // Going back to port 0 and refreshing leaves the window as the other shots expect to find
        // it.
        scene.MainForm.SetCurrentPort(0);
        scene.MainForm.RefreshAllPages();
        return image;
      });
    }
  }
  tour.Add("main-drybulk-nonreversible-100-cqd-port-details", [](TScreenshotScene& scene) {
    ShowExample(scene, ExampleFile("drybulk-nonreversible"), 1.0);
    // The flag is changed on the loaded records themselves. ShowExample does not reload the same
    // file, so the saved value is restored afterwards for later shots.
    TPortRec& port = scene.Session.Calculation.Ports.GetItem(0).PortData;
    const bool cqd = port.PortCalcCQD;
    port.PortCalcCQD = true;
    scene.MainForm.RefreshAllPages();
    scene.MainForm.ShowPage(TMainForm::TPage::Port);
    QImage image = GrabWindow(scene.MainForm);
    port.PortCalcCQD = cqd;
    scene.MainForm.RefreshAllPages();
    return image;
  });
}

/// The window with one of its menus opened, the menu drawn where it drops down.
QImage GrabMenu(TMainForm& window, QMenu& menu) {
  // The menu is a separate popup window that window.grab() does not capture. Its own grab is
  // therefore painted onto the window image at its position, mapped from global to window
  // coordinates.
  window.show();
  Settle();
  QMenuBar& bar = *window.menuBar();
  const QRect item = bar.actionGeometry(menu.menuAction());
  // Opens the menu just under its menu-bar item, as a click on it would.
  menu.popup(bar.mapToGlobal(item.bottomLeft()));
  Settle();
  QImage image = window.grab().toImage();
  QPainter painter(&image);
  painter.drawPixmap(window.mapFromGlobal(menu.pos()), menu.grab());
  painter.end();
  // Hides the menu and the window and settles, so the next shot starts with nothing left open.
  menu.hide();
  window.hide();
  Settle();
  return image;
}

// Finds each of the ten menus by object name. A name that no longer matches throws instead of
// quietly dropping the shot.
void AddMenuShots(TScreenshotTour& tour) {
  for (const char* name : {"mnuFile", "mnuEdit", "mnuPort", "mnuLine", "mnuResult",
                           "mnuImportExport", "mnuEmail", "mnuWindow", "mnuHelp", "mnuScale"}) {
    tour.Add(std::string("menu-") + name, [name](TScreenshotScene& scene) {
      QMenu* menu = scene.MainForm.findChild<QMenu*>(QString::fromLatin1(name));
      if (menu == nullptr)
        throw ELaytimeError(std::string("The menu ") + name + " does not exist.");
      // Passing an empty file keeps whatever example was loaded last and resets the size and the
      // scale to 1.0.
      ShowExample(scene, {}, 1.0);
      return GrabMenu(scene.MainForm, *menu);
    });
  }
}

// Each dialog is built on the stack, parented to the main window, grabbed, and destroyed when the
// lambda returns.
void AddSmallDialogShots(TScreenshotTour& tour) {
  tour.Add("dialog-select-port", [](TScreenshotScene& scene) {
    TDlgSelectPort dialog(scene.Session.Calculation.Ports, 0, &scene.MainForm);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-sof-condition", [](TScreenshotScene& scene) {
    TSoFConditionSelDlg dialog(&scene.MainForm);
    dialog.SetCondition(TFactCode::htc_tfact);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-about", [](TScreenshotScene& scene) {
    TfrmAbout dialog(&scene.MainForm);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-progress", [](TScreenshotScene& scene) {
    TProgressDialog dialog(&scene.MainForm);
    dialog.Start("Importing version 6.x calculation");
    dialog.Reset(0, 10, 4);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-ask-template-password", [](TScreenshotScene& scene) {
    TDlgAskTemplatePassword dialog(&scene.MainForm);
    dialog.SetHint(BaseTemplatePasswordHint);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-new-template-password", [](TScreenshotScene& scene) {
    TDlgNewTemplatePassword dialog(scene.Dialogs, &scene.MainForm);
    return GrabWindow(dialog);
  });
}

// Text is a std::string because some texts are built by the message functions. Each lambda
// captures its box by copy, since the array is gone once this function returns.
void AddMessageBoxShots(TScreenshotTour& tour) {
  struct TBox {
    const char* Name;
    TMessageKind Kind;
    TDialogButtons Buttons;
    std::string Text;
  };
  const TBox boxes[] = {
      {"message-plain", TMessageKind::Message, TDialogButtons::Ok, "Cancel setup and Exit"},
      {"message-information", TMessageKind::Information, TDialogButtons::Ok,
       DefaultTemplateMissingMessage("DryCargo", "/home/user/ZQ Laytime Calculation/Template")},
      {"message-warning-abort-ignore", TMessageKind::Warning, TDialogButtons::AbortIgnore,
       "File checksum error. The file is possibly invalid or has been damaged or modified. "},
      {"message-error", TMessageKind::Error, TDialogButtons::Ok,
       FolderCreationFailedMessage("/media/readonly/ZQ Laytime Calculation", EROFS)},
      {"message-confirmation-yes-no-cancel", TMessageKind::Confirmation,
       TDialogButtons::YesNoCancel, "File has been modified. Do you want to save your changes?"},
      {"message-confirmation-ok-cancel", TMessageKind::Confirmation, TDialogButtons::OkCancel,
       "File has been modified. Do you want to save your changes?"},
  };
  for (const TBox& box : boxes) {
    tour.Add(box.Name, [box](TScreenshotScene& scene) {
      const auto dialog = MakeMessageBox(&scene.MainForm, box.Kind, box.Text, box.Buttons);
      return GrabWindow(*dialog);
    });
  }
}

// The sample dates come from the system clock, so this shot changes with the day on which the tour
// runs.
void AddInitialSettingsShot(TScreenshotTour& tour) {
  tour.Add("dialog-initial-settings", [](TScreenshotScene& scene) {
    TInitSettingsDlg dialog(scene.Dialogs, scene.Session.Locale(), &scene.MainForm);
    dialog.Prepare(SystemClock().Today(), scene.Session.Settings.DateFormat, ProposedDataFolder());
    return GrabWindow(dialog);
  });
}

void AddSoFImportShot(TScreenshotTour& tour) {
  tour.Add("dialog-import-statement-of-facts", [](TScreenshotScene& scene) {
    TSoFImportConfirmation confirmation;
    confirmation.Caption = "Import Statement-of-Facts";
    confirmation.FileName = "/home/user/ZQ Laytime Calculation/Import/Nordic Star-Rouen.ZQS";
    confirmation.VesselName = "Nordic Star";
    confirmation.PortName = "Rouen";
    confirmation.Company = "Seine Port Agency";
    confirmation.UserName = "M. Durand";
    confirmation.Department = "Operations";
    confirmation.Location = "Rouen";
    confirmation.Created = "2024-03-20 16:45";
    confirmation.Question = "Do you want to import this statement of facts file?";
    // The first choice names the calculation that is currently open in the session.
    confirmation.Choices = {
        {TSoFImportChoice::CurrentCalculation,
         "Yes, into the current calculation file: " + scene.Session.Files.CalcDisplayName()},
        {TSoFImportChoice::OtherCalculation, "Yes, into another existing calculation"},
        {TSoFImportChoice::NewCalculation, "Yes, into a new calculation file"},
        {TSoFImportChoice::DoNotImport, "No, I do not want to import this statement now"},
    };
    TConfirmImportSoFDlg dialog(confirmation, &scene.MainForm);
    return GrabWindow(dialog);
  });
}

// The splash is rendered straight from its pixmap; no window is shown.
void AddSplashShot(TScreenshotTour& tour) {
  tour.Add("splash", [](TScreenshotScene&) { return SplashPicture().toImage(); });
}

} // namespace

// Shots keep the order in which they were added. Names are not checked for duplicates, so a later
// shot with the same name would overwrite the earlier PNG.
void TScreenshotTour::Add(std::string name, TTake take) {
  FShots.emplace_back(std::move(name), std::move(take));
}

// Lists the names in the order in which the shots run.
std::vector<std::string> TScreenshotTour::Names() const {
  std::vector<std::string> names;
  for (const auto& shot : FShots)
    names.push_back(shot.first);
  return names;
}

// A shot or write that throws stops the run. PNGs already written stay in the folder.
void TScreenshotTour::Run(TScreenshotScene& scene, const QString& folder) const {
  for (const auto& [name, take] : FShots)
    WritePng(take(scene), QDir(folder).filePath(QString::fromStdString(name) + ".png"));
}

// The window is shown and settled so that it is laid out and painted. After the grab it is hidden
// and settled again, so later shots do not see it.
QImage GrabWindow(QWidget& window) {
  window.show();
  Settle();
  QImage image = window.grab().toImage();
  window.hide();
  Settle();
  return image;
}

// The order matters. The main-window shots enter the examples as recent files before the menu
// shots, and the menu shots, which pass no file, show the example that the last further-port shot
// loaded.
TScreenshotTour AppScreenshotTour() {
  TScreenshotTour tour;
  AddSplashShot(tour);
  AddMainWindowShots(tour);
  AddFurtherPortShots(tour);
  AddMenuShots(tour);
  AddSmallDialogShots(tour);
  AddInitialSettingsShot(tour);
  AddMessageBoxShots(tour);
  AddSoFImportShot(tour);
  AddCommandDialogShots(tour);
  return tour;
}

} // namespace laytime
