// Asks which port of the calculation a command works on.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TDlgSelectPort;
}

namespace laytime {

class TPortCollection;

class TDlgSelectPort : public QDialog {
  Q_OBJECT

public:
  /// Lists the names of `ports` with `currentPort` selected.
  TDlgSelectPort(const TPortCollection& ports, int currentPort, QWidget* parent = nullptr);
  ~TDlgSelectPort() override;

  /// The index of the chosen port after OK or a double click; −1 after Cancel.
  int SelectedPort() const { return FSelectedPort; }

  void accept() override;
  void reject() override;

private:
  std::unique_ptr<Ui::TDlgSelectPort> FUi;
  int FSelectedPort = -1;
};

} // namespace laytime
