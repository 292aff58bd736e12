// The invitation to register at the analytics portal, shown by the synchronize command while no
// token is set or synchronisation is off.
#pragma once

#include "mail/TDraftMailer.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TRegisterDlg;
}

namespace laytime {

/// "Register": the registration page as a link opened in the default browser, and Settings,
/// which opens the configuration dialog on its folders page and then closes the invitation with
/// OK, or Cancel.
class TRegisterDlg : public QDialog {
  Q_OBJECT

public:
  TRegisterDlg(const QUrl& registrationPage, TOpenUrl openUrl, std::function<void()> openSettings,
               QWidget* parent = nullptr);
  ~TRegisterDlg() override;

  QLabel* Link() const;
  QPushButton* SettingsButton() const;
  QPushButton* CancelButton() const;

private:
  std::unique_ptr<Ui::TRegisterDlg> FUi;
  TOpenUrl FOpenUrl;
  std::function<void()> FOpenSettings;
};

} // namespace laytime
