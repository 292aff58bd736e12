/*
 * Wraps a designer-made form whose single bar, pbProgress, is driven by range, caption and step
 * calls. Start only resets the value, so a range set earlier by Reset or SetMaximum is kept.
 */
#include "app/shell/TProgressDialog.h"

#include "ui_TProgressDialog.h"

namespace laytime {

// These window flags give a title bar without close, minimise or maximise buttons.
TProgressDialog::TProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FUi(std::make_unique<Ui::TProgressDialog>()) {
  FUi->setupUi(this);
}

TProgressDialog::~TProgressDialog() = default;

void TProgressDialog::Reset(int minimum, int maximum, int current) {
  FUi->pbProgress->setRange(minimum, maximum);
  FUi->pbProgress->setValue(current);
}

void TProgressDialog::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void TProgressDialog::Start(const std::string& caption) {
  SetCaption(caption);
  FUi->pbProgress->setValue(0);
}

void TProgressDialog::SetMaximum(int maximum) {
  FUi->pbProgress->setMaximum(maximum);
}

// QProgressBar ignores values outside its range, so steps past the maximum leave the bar full.
void TProgressDialog::Step() {
  FUi->pbProgress->setValue(FUi->pbProgress->value() + 1);
}

int TProgressDialog::Position() const {
  return FUi->pbProgress->value();
}

} // namespace laytime
