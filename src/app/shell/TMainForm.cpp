#include "app/shell/TMainForm.h"

#include "ui_TMainForm.h"

#include "app/session/TAppSession.h"

#include <QLabel>

namespace laytime {

TMainForm::TMainForm(TAppSession& session, QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::TMainForm>()), FSession(session) {
  FUi->setupUi(this);
  // Two narrow panels and a wide one for hints and errors.
  for (std::size_t i = 0; i < FStatusPanels.size(); ++i) {
    FStatusPanels[i] = new QLabel(FUi->StatusBar1);
    FStatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    FStatusPanels[i]->setMinimumWidth(i < 2 ? 120 : 0);
    FUi->StatusBar1->addWidget(FStatusPanels[i], i < 2 ? 0 : 1);
  }
  ShowPage(TPage::CPDetails);
  UpdateCaption();
}

TMainForm::~TMainForm() = default;

void TMainForm::UpdateCaption() {
  setWindowTitle(QString::fromStdString(FSession.WindowCaption()));
}

void TMainForm::ShowPage(TPage page) {
  FUi->pctrlMainForm->setCurrentIndex(static_cast<int>(page));
}

QTabWidget& TMainForm::Pages() const {
  return *FUi->pctrlMainForm;
}

QLabel& TMainForm::StatusPanel(int index) const {
  return *FStatusPanels.at(static_cast<std::size_t>(index));
}

void TMainForm::showEvent(QShowEvent* event) {
  UpdateCaption();
  QMainWindow::showEvent(event);
}

} // namespace laytime
