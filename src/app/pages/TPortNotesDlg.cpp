/*
 * Dialog showing a port's notes in a plain-text memo, with the port name in the caption. Notes()
 * reads the memo at the moment it is called, so callers fetch the text before the dialog is
 * destroyed.
 */
#include "app/pages/TPortNotesDlg.h"

#include "ui_TPortNotesDlg.h"

namespace laytime {

TPortNotesDlg::TPortNotesDlg(const std::string& portName, const std::string& notes, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TPortNotesDlg>()) {
  FUi->setupUi(this);
  setWindowTitle(QString::fromStdString(portName + " - Notes/Remarks"));
  FUi->memoNotes->setPlainText(QString::fromStdString(notes));
  connect(FUi->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TPortNotesDlg::~TPortNotesDlg() = default;

std::string TPortNotesDlg::Notes() const {
  return FUi->memoNotes->toPlainText().toStdString();
}

} // namespace laytime
