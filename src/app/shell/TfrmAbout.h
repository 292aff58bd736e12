// The about dialog: the program's picture, version and product line.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

namespace laytime {

class TfrmAbout : public QDialog {
  Q_OBJECT

public:
  explicit TfrmAbout(QWidget* parent = nullptr);
  ~TfrmAbout() override;

private:
  std::unique_ptr<Ui::TfrmAbout> FUi;
};

} // namespace laytime
