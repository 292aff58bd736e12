/*
 * Registers screenshot steps with a TScreenshotTour. Each step is a named lambda that takes the
 * shared scene (main window, session, user dialogs), builds a dialog with the main window as
 * parent, fills it with example content and returns GrabWindow's image of it.
 * AddCommandDialogShots adds the port, result, configuration and communication groups, in that
 * order. Most steps build their dialog on the stack and leave the scene as it was. The
 * tiered-demurrage shot works on a copy of the first port, and the status-bar shot changes the
 * voyage and settings and then restores them, so later shots see the same scene.
 */
#include "app/shell/CommandDialogShots.h"

#include "app/comms/TRegisterDlg.h"
#include "app/comms/TStandardTextsDlg.h"
#include "app/comms/TSyncForm.h"
#include "app/config/TFormConfig.h"
#include "app/pages/TPortNotesDlg.h"
#include "app/pages/TfrmTieredDemurrageEntry.h"
#include "app/results/EPrepareResultException.h"
#include "app/results/ReportPrinting.h"
#include "app/results/TDlgSelectProRata.h"
#include "app/results/TShexWarningDlg.h"
#include "app/results/TShiftingWarningDlg.h"
#include "app/session/TAppSession.h"
#include "app/shell/ScreenshotTour.h"
#include "app/shell/TMainForm.h"
#include "core/Clock.h"
#include "sync/PortalAddresses.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace laytime {

namespace {

void AddPortDialogShots(TScreenshotTour& tour) {
  // Reads port 0 of the open calculation, so the scene's calculation must hold at least one port.
  tour.Add("dialog-tiered-demurrage", [](TScreenshotScene& scene) {
    // The dialog fills an empty tier list from the demurrage rate: it works on a copy, so that
    // the scene stays as it was for later shots.
    TPortItem port(scene.Session.Calculation);
    port.Assign(scene.Session.Calculation.Ports.GetItem(0));
    TMainForm& window = scene.MainForm;
    // The window's field dialogs and parent are passed, so the dialog's field editors open the
    // same calculator, calendar and list editor as in the program.
    TfrmTieredDemurrageEntry tiers(port, port.PortData.PortName,
                                   scene.Session.Settings.DemurrageRateUnit, scene.Session.Format(),
                                   scene.Dialogs, &window.FieldDialogs(), &window);
    // The window's current scale is applied, so the tier grid's rows and columns match the
    // window's grids.
    tiers.ApplyScale(window.DisplayScale());
    return GrabWindow(tiers);
  });
  tour.Add("dialog-port-notes", [](TScreenshotScene& scene) {
    const TPortItem& port = scene.Session.Calculation.Ports.GetItem(0);
    // The notes text is example content. Nothing is stored back into the port.
    TPortNotesDlg notes(port.PortData.PortName, "Agent: Example Shipping\nBerth 4",
                        &scene.MainForm);
    return GrabWindow(notes);
  });
}

void AddResultShots(TScreenshotTour& tour) {
  tour.Add("dialog-shex-notice", [](TScreenshotScene& scene) {
    TShexWarningDlg dialog(&scene.MainForm);
    dialog.SetNotice(QStringLiteral("2024-03-10 00:00"), QStringLiteral("Full/Normal"));
    return GrabWindow(dialog);
  });
  tour.Add("dialog-shifting-notice", [](TScreenshotScene& scene) {
    TShiftingWarningDlg dialog(&scene.MainForm);
    dialog.SetNotice(QStringLiteral("2024-03-19 06:00"));
    return GrabWindow(dialog);
  });
  tour.Add("dialog-select-pro-rata", [](TScreenshotScene& scene) {
    TDlgSelectProRata dialog(&scene.MainForm);
    // Two example partner names, with the offer to take all of them or a selection.
    dialog.SetPartners({"Shell", "BP"}, TShareOffer::AllOrSelected);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-result-preview", [](TScreenshotScene& scene) {
    TResultCommands& commands = scene.MainForm.ResultCommands();
    // The result is prepared before the report is built from it; BuildReport gets a
    // default-constructed argument.
    commands.PrepareResult();
    const TReportDocument doc = commands.BuildReport({});
    QPrinter printer(QPrinter::HighResolution);
    const auto preview = ReportPreviewDialog(doc, printer, &scene.MainForm);
    // Four fifths of the primary screen's free area in each direction. For example, 1920×1040
    // gives 1536×832.
    preview->resize(QGuiApplication::primaryScreen()->availableSize() * 4 / 5);
    return GrabWindow(*preview);
  });
  // The port mode and the error-dialog setting are saved first and restored after the grab. The
  // undefined mode makes the check produce a finding, and with ShowErrMsgAsDlg off the finding
  // goes to the status bar instead of a dialog.
  tour.Add("main-finding-in-status-bar", [](TScreenshotScene& scene) {
    TMainForm& window = scene.MainForm;
    TProgramSettings& settings = scene.Session.Settings;
    TVoyageRec& voyage = scene.Session.Calculation.Voyage;
    const TPortMode mode = voyage.PortMode;
    const bool asDialog = settings.ShowErrMsgAsDlg;
    voyage.PortMode = TPortMode::Undef_PortMode;
    settings.ShowErrMsgAsDlg = false;
    // The pages are refreshed so that they show the undefined mode before the check reads the
    // records.
    window.RefreshAllPages();
    try {
      window.ResultCommands().CheckAllData();
    } catch (const EPrepareResultException&) {
      // The finding is what the shot shows.
    }
    const QImage image = GrabWindow(window);
    voyage.PortMode = mode;
    settings.ShowErrMsgAsDlg = asDialog;
    // The status is cleared and the pages refreshed again, so no finding or undefined mode carries
    // into later shots.
    window.ClearStatus();
    window.RefreshAllPages();
    window.show();
    return image;
  });
}

void AddConfigurationShots(TScreenshotTour& tour) {
  // One name per configuration page, in page order, and each becomes part of the shot's name. For
  // example, page 6 gives "dialog-configuration-folders".
  const char* const names[ConfigPageCount] = {"identification", "print-title",  "port-remarks",
                                              "sof-remarks",    "shex-options", "calculation",
                                              "folders",        "appearance",   "advanced"};
  for (int page = 0; page < ConfigPageCount; ++page) {
    // `page` is captured by value, so each lambda opens its own page after the loop has ended.
    tour.Add(std::string("dialog-configuration-") + names[page], [page](TScreenshotScene& scene) {
      TFormConfig dialog(scene.Session, scene.MainForm.FieldDialogs(), SystemClock(),
                         &scene.MainForm);
      // The settings are loaded before the page is chosen, so the shown page holds the session's
      // values.
      dialog.LoadFromSettings();
      ShowConfigPage(dialog, page);
      return GrabWindow(dialog);
    });
  }
}

void AddCommsShots(TScreenshotTour& tour) {
  tour.Add("dialog-message-texts", [](TScreenshotScene& scene) {
    TStandardTextsDlg dialog(&scene.MainForm);
    dialog.LoadFrom(scene.Session.Calculation.TemplateSettings, scene.Session.Settings);
    return GrabWindow(dialog);
  });
  tour.Add("dialog-synchronisation", [](TScreenshotScene& scene) {
    // The form is shown, three example files are listed as created with ids 4101, 4102 and 4103
    // (through id++), and progress is set to 3 of 3. Running is switched off last, so the shot
    // shows the finished state.
    TSyncForm form(scene.Dialogs, &scene.MainForm);
    form.show();
    form.ShowRunning(true);
    const char* const files[] = {"drybulk-nonreversible.ZQL", "reversible-all-time-saved.ZQL",
                                 "tanker-prorata-tiered.ZQL"};
    int id = 4101;
    for (const char* file : files)
      form.ShowFile({QString::fromLatin1(file), TSyncFileOutcome::Created, id++, {}});
    form.ShowProgress(3, 3);
    form.ShowStatus(QStringLiteral("Synchronization complete"));
    form.ShowRunning(false);
    return GrabWindow(form);
  });
  tour.Add("dialog-sync-registration", [](TScreenshotScene& scene) {
    // The address comes from the session's settings. The link callback answers false and the
    // second callback is empty, so the shot needs neither.
    TRegisterDlg dialog(
        RegistrationPageAddress(scene.Session.Settings), [](const QUrl&) { return false; }, [] {},
        &scene.MainForm);
    return GrabWindow(dialog);
  });
}

} // namespace

// The groups are added in this order.
void AddCommandDialogShots(TScreenshotTour& tour) {
  AddPortDialogShots(tour);
  AddResultShots(tour);
  AddConfigurationShots(tour);
  AddCommsShots(tour);
}

} // namespace laytime
