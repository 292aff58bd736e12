// Asks for the password of a protected template.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <string_view>

namespace Ui {
class TDlgAskTemplatePassword;
}

namespace laytime {

class TDlgAskTemplatePassword : public QDialog {
  Q_OBJECT

public:
  explicit TDlgAskTemplatePassword(QWidget* parent = nullptr);
  ~TDlgAskTemplatePassword() override;

  /// The text above the field: why the password is asked for.
  void SetHint(std::string_view hint);
  /// After OK: the scrambled form of what was typed (empty for a blank field).
  const std::string& Password() const { return FPassword; }

  void accept() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::unique_ptr<Ui::TDlgAskTemplatePassword> FUi;
  std::string FPassword;
};

} // namespace laytime
