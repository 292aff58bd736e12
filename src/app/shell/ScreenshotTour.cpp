#include "app/shell/ScreenshotTour.h"

#include "app/session/ProgramFolders.h"
#include "app/shell/ProgramLifecycle.h"
#include "app/shell/SplashPicture.h"
#include "app/session/TAppSession.h"
#include "app/shell/TConfirmImportSoFDlg.h"
#include "app/shell/TInitSettingsDlg.h"
#include "app/shell/TMainForm.h"
#include "app/shell/TQtUserDialogs.h"
#include "core/Clock.h"
#include "core/Errors.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>

namespace laytime {

namespace {

void Settle() {
  for (int round = 0; round < 3; ++round)
    QApplication::processEvents();
}

void WritePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    throw ELaytimeError("The screenshot " + path.toStdString() + " could not be written.");
}

void AddMainWindowShots(TScreenshotTour& tour) {
  const std::pair<const char*, TMainForm::TPage> pages[] = {
      {"main-cp-details", TMainForm::TPage::CPDetails},
      {"main-port-details", TMainForm::TPage::Port},
      {"main-statement-of-facts", TMainForm::TPage::Statement},
      {"main-pro-rata-split", TMainForm::TPage::ProRata},
  };
  for (const auto& [name, page] : pages) {
    tour.Add(name, [page](TScreenshotScene& scene) {
      scene.MainForm.ShowPage(page);
      return GrabWindow(scene.MainForm);
    });
  }
}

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

void AddSplashShot(TScreenshotTour& tour) {
  tour.Add("splash", [](TScreenshotScene&) { return SplashPicture().toImage(); });
}

} // namespace

void TScreenshotTour::Add(std::string name, TTake take) {
  FShots.emplace_back(std::move(name), std::move(take));
}

std::vector<std::string> TScreenshotTour::Names() const {
  std::vector<std::string> names;
  for (const auto& shot : FShots)
    names.push_back(shot.first);
  return names;
}

void TScreenshotTour::Run(TScreenshotScene& scene, const QString& folder) const {
  for (const auto& [name, take] : FShots)
    WritePng(take(scene), QDir(folder).filePath(QString::fromStdString(name) + ".png"));
}

QImage GrabWindow(QWidget& window) {
  window.show();
  Settle();
  QImage image = window.grab().toImage();
  window.hide();
  Settle();
  return image;
}

TScreenshotTour AppScreenshotTour() {
  TScreenshotTour tour;
  AddSplashShot(tour);
  AddMainWindowShots(tour);
  AddInitialSettingsShot(tour);
  AddMessageBoxShots(tour);
  AddSoFImportShot(tour);
  return tour;
}

} // namespace laytime
