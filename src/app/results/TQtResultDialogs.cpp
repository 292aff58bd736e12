/*
 * Implements the result dialogs with the program's own dialogs, each built on the stack over the
 * parent window and run modally. Preview, print and print setup all go through the one held
 * printer, so a printer or copies chosen in one dialog are used by the next.
 */
#include "app/results/TQtResultDialogs.h"

#include "app/results/ReportPrinting.h"
#include "app/results/TDlgSelectProRata.h"
#include "app/results/TShexWarningDlg.h"
#include "app/results/TShiftingWarningDlg.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace laytime {

TQtResultDialogs::TQtResultDialogs(QWidget* parent) : FParent(parent) {}

int TQtResultDialogs::PrinterCount() const {
  return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

TNoticeAnswer TQtResultDialogs::ShexWarning(const std::string& periodBegin,
                                            const std::string& conditionName) {
  TShexWarningDlg dialog(FParent);
  dialog.SetNotice(QString::fromStdString(periodBegin), QString::fromStdString(conditionName));
  const bool ok = dialog.exec() == QDialog::Accepted;
  // DoNotShowAgain is read even after Cancel; the caller uses it only after OK.
  return {ok, dialog.DoNotShowAgain()};
}

TNoticeAnswer TQtResultDialogs::ShiftingWarning(const std::string& periodBegin) {
  TShiftingWarningDlg dialog(FParent);
  dialog.SetNotice(QString::fromStdString(periodBegin));
  const bool ok = dialog.exec() == QDialog::Accepted;
  return {ok, dialog.DoNotShowAgain()};
}

std::optional<TProRataShare>
TQtResultDialogs::SelectProRata(const std::vector<std::string>& partners, TShareOffer offer) {
  TDlgSelectProRata dialog(FParent);
  dialog.SetPartners(partners, offer);
  // Cancel, Escape or closing the window all end here without a share.
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  // The fields are passed on unchecked; TResultCommands checks the index against the list.
  return TProRataShare{dialog.AllSelected, dialog.SelectedProRata};
}

void TQtResultDialogs::Preview(const TReportDocument& doc) {
  PreviewReport(doc, FPrinter, FParent);
}

TPrintOutcome TQtResultDialogs::Print(const TReportDocument& doc) {
  return PrintReportWithDialog(doc, FPrinter, FParent);
}

void TQtResultDialogs::PrintSetup() {
  QPrintDialog dialog(&FPrinter, FParent);
  // Nothing is printed here; only the settings the dialog leaves on FPrinter carry over to later
  // Preview and Print calls.
  dialog.exec();
}

} // namespace laytime
