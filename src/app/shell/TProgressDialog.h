// A dialog without border icons holding one smooth progress bar, for long operations.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TProgressDialog;
}

namespace laytime {

class TProgressDialog : public QDialog {
  Q_OBJECT

public:
  explicit TProgressDialog(QWidget* parent = nullptr);
  ~TProgressDialog() override;

  /// The bar's range and position.
  void Reset(int minimum, int maximum, int current);
  void SetCaption(const std::string& caption);
  /// A new caption with the bar back at 0.
  void Start(const std::string& caption);
  void SetMaximum(int maximum);
  /// Advances the bar by one.
  void Step();
  int Position() const;

private:
  std::unique_ptr<Ui::TProgressDialog> FUi;
};

} // namespace laytime
