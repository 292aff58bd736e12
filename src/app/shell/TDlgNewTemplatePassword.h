// Asks twice for the new password of a template being saved.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TDlgNewTemplatePassword;
}

namespace laytime {

class IUserDialogs;

class TDlgNewTemplatePassword : public QDialog {
  Q_OBJECT

public:
  /// `dialogs` says when the two entries differ.
  explicit TDlgNewTemplatePassword(IUserDialogs& dialogs, QWidget* parent = nullptr);
  ~TDlgNewTemplatePassword() override;

  /// After OK: the scrambled new password, empty when both fields were left blank.
  const std::string& Password() const { return FPassword; }

  /// Closes only when both entries agree; otherwise says so and asks again.
  void accept() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ClearFields();

  std::unique_ptr<Ui::TDlgNewTemplatePassword> FUi;
  IUserDialogs& FDialogs;
  std::string FPassword;
};

} // namespace laytime
