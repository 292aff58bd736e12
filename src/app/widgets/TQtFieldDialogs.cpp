/*
 * Implements IFieldDialogs with dialogs built on the stack and run with exec. Each method fills
 * its dialog, waits for the user, and maps anything but Accepted to no value.
 */
#include "app/widgets/TQtFieldDialogs.h"

#include "app/widgets/TZQCalculatorDlg.h"
#include "app/widgets/TZQCalendarDlg.h"
#include "app/widgets/TZQListEditor.h"

namespace laytime {

std::optional<double> TQtFieldDialogs::Calculate(QWidget* parent, double initial, int decimals,
                                                 const TFormatContext& context) {
  TZQCalculatorDlg dialog(parent);
  // The context is set before the places and the value, so the first display already uses the
  // caller's decimal separator.
  dialog.SetFormatContext(context);
  dialog.SetDecimals(decimals);
  dialog.SetInitialValue(initial);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  // The dialog's accept evaluated the display before closing, so Result holds the confirmed value.
  return dialog.Result();
}

std::optional<TDayNumber> TQtFieldDialogs::PickDay(QWidget* parent, TDayNumber initial,
                                                   const TFormatContext& context) {
  TZQCalendarDlg dialog(parent);
  dialog.SetFormatContext(context);
  dialog.SetInitialDay(initial);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Day();
}

std::optional<QStringList> TQtFieldDialogs::EditList(QWidget* parent, const QStringList& lines,
                                                     TZQCharCase charCase) {
  TZQListEditor dialog(parent);
  dialog.SetCharCase(charCase);
  dialog.SetLines(lines);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Lines();
}

} // namespace laytime
