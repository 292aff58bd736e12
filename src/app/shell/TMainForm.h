// The main window: the four pages of the open calculation, the caption and the status bar.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QTabWidget;

namespace Ui {
class TMainForm;
}

namespace laytime {

class TAppSession;

class TMainForm : public QMainWindow {
  Q_OBJECT

public:
  /// The pages in the order of the page control.
  enum class TPage { CPDetails, Port, Statement, ProRata };

  explicit TMainForm(TAppSession& session, QWidget* parent = nullptr);
  ~TMainForm() override;

  /// The designed title, preceded by "{CalcDisplayName} - " while the calculation is named.
  void UpdateCaption();

  void ShowPage(TPage page);
  QTabWidget& Pages() const;
  /// Panel 0, 1 or 2 of the status bar; panel 2 carries hints and error texts.
  QLabel& StatusPanel(int index) const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::unique_ptr<Ui::TMainForm> FUi;
  TAppSession& FSession;
  std::array<QLabel*, 3> FStatusPanels{};
};

} // namespace laytime
