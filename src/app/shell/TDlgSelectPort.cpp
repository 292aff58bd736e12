/*
 * Lists port names in collection order, so a row index is the port index. accept records the
 * current row and reject records −1. A double click on an item goes through the same accept.
 */
#include "app/shell/TDlgSelectPort.h"

#include "ui_TDlgSelectPort.h"

#include "model/TPortCollection.h"

namespace laytime {

TDlgSelectPort::TDlgSelectPort(const TPortCollection& ports, int currentPort, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TDlgSelectPort>()) {
  FUi->setupUi(this);
  for (int i = 0; i < ports.Count(); ++i)
    FUi->lstPorts->addItem(QString::fromStdString(ports.GetItem(i).PortData.PortName));
  FUi->lstPorts->setCurrentRow(currentPort);
  connect(FUi->lstPorts, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(FUi->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->btnsDialog, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TDlgSelectPort::~TDlgSelectPort() = default;

void TDlgSelectPort::accept() {
  // currentRow is −1 when no row is current.
  FSelectedPort = FUi->lstPorts->currentRow();
  QDialog::accept();
}

void TDlgSelectPort::reject() {
  FSelectedPort = -1;
  QDialog::reject();
}

} // namespace laytime
