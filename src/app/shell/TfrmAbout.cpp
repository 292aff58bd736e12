/*
 * Builds the about dialog from its form. The window title and labels come from the application
 * titles and the four-part program version. The splash picture is shown at a fixed height, and OK
 * closes the dialog through accept.
 */
#include "app/shell/TfrmAbout.h"

#include "ui_TfrmAbout.h"

#include "app/session/AppTitles.h"
#include "app/shell/SplashPicture.h"
#include "core/Environment.h"

namespace laytime {

namespace {

/// The height of the picture panel; its width follows the picture's aspect ratio.
constexpr int PictureHeight = 180;

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent), FUi(std::make_unique<Ui::TfrmAbout>()) {
  FUi->setupUi(this);
  const QString title = QString::fromLatin1(ApplicationTitle);
  setWindowTitle(QStringLiteral("About ") + title);
  const TProgramVersion version = ProgramVersion();
  FUi->lblTitle->setText(QString::fromLatin1(MainWindowTitle));
  FUi->lblVersion->setText(QStringLiteral("Version %1.%2.%3.%4")
                               .arg(version.Major)
                               .arg(version.Minor)
                               .arg(version.Release)
                               .arg(version.Build));
  FUi->lblProduct->setText(QStringLiteral("Navarune: ") + title);
  const QPixmap picture = SplashPicture();
  FUi->imgPicture->setPixmap(picture);
  // Keeps the picture's aspect ratio: a 400 by 200 picture gives 180 * 400 / 200 = 360 wide. A
  // picture of height 0 gives width 0 instead of a division by zero.
  const int width = picture.height() > 0 ? PictureHeight * picture.width() / picture.height() : 0;
  FUi->imgPicture->setFixedSize(width, PictureHeight);
  connect(FUi->btnsDialog, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TfrmAbout::~TfrmAbout() = default;

} // namespace laytime
