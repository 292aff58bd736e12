/*
 * Builds the registration invitation from its generated form. The page address becomes a link
 * label whose activation goes to the injected opener. The Settings button runs the injected
 * settings action and then accepts the dialog. The accessors hand out the generated widgets.
 */
#include "app/comms/TRegisterDlg.h"

#include "ui_TRegisterDlg.h"

#include <utility>

namespace laytime {

TRegisterDlg::TRegisterDlg(const QUrl& registrationPage, TOpenUrl openUrl,
                           std::function<void()> openSettings, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TRegisterDlg>()), FOpenUrl(std::move(openUrl)),
      FOpenSettings(std::move(openSettings)) {
  FUi->setupUi(this);
  const QString address = registrationPage.toString();
  // The address is HTML-escaped both in the href and as the visible text, so characters such as &
  // or < in a query keep the markup intact.
  FUi->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(address.toHtmlEscaped(), address.toHtmlEscaped()));
  connect(FUi->lblLink, &QLabel::linkActivated, this,
          [this, registrationPage] { FOpenUrl(registrationPage); });
  connect(FUi->btnSettings, &QPushButton::clicked, this, [this] {
    FOpenSettings();
    // Accept comes after the settings action, so the invitation still exists while that action
    // runs, and the caller sees Accepted afterwards.
    accept();
  });
}

TRegisterDlg::~TRegisterDlg() = default;

QLabel* TRegisterDlg::Link() const {
  return FUi->lblLink;
}
QPushButton* TRegisterDlg::SettingsButton() const {
  return FUi->btnSettings;
}
QPushButton* TRegisterDlg::CancelButton() const {
  return FUi->btnCancel;
}

} // namespace laytime
