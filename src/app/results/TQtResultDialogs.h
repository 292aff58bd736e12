// The result dialogs on the screen: the notices and the share choice as the program's own
// dialogs, the printer through Qt's print support.
#pragma once

#include "app/results/IResultDialogs.h"

#include <QPrinter>

class QWidget;

namespace laytime {

/// Holds the printer, so that the choices of the print dialog (printer, copies) are kept from
/// one print or printer setup to the next.
class TQtResultDialogs final : public IResultDialogs {
public:
  explicit TQtResultDialogs(QWidget* parent);

  int PrinterCount() const override;
  TNoticeAnswer ShexWarning(const std::string& periodBegin,
                            const std::string& conditionName) override;
  TNoticeAnswer ShiftingWarning(const std::string& periodBegin) override;
  std::optional<TProRataShare> SelectProRata(const std::vector<std::string>& partners,
                                             TShareOffer offer) override;
  void Preview(const TReportDocument& doc) override;
  TPrintOutcome Print(const TReportDocument& doc) override;
  void PrintSetup() override;

private:
  QWidget* FParent;
  QPrinter FPrinter{QPrinter::HighResolution};
};

} // namespace laytime
