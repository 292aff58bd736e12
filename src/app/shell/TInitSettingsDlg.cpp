/*
 * Shows the initial settings. Prepare fills the dialog with today's date, one sample of today in
 * each date format, the checked format, the proposed data folder and dry cargo checked. The
 * getters read the user's choices back. done checks the trimmed folder only on OK: a message from
 * CheckDataFolder is shown, the field goes back to the folder Prepare received, and the dialog
 * stays open.
 */
#include "app/shell/TInitSettingsDlg.h"

#include "ui_TInitSettingsDlg.h"

#include "app/session/AppTitles.h"
#include "app/session/UserDialogs.h"
#include "core/DateText.h"
#include "core/TextUtil.h"

#include <QDate>
#include <QLocale>

namespace laytime {

namespace {

/// The settings of the radio buttons, in the dialog's order.
constexpr int WindowsDefaultFormat = 0;
constexpr int AnsiFormat = 1;
constexpr int EuropeanFormat = 2;
constexpr int AngloAmericanFormat = 3;

// Day 0 is 30 December 1899, so day 2 is 1 January 1900.
QDate DateOf(TDayNumber day) {
  return QDate(1899, 12, 30).addDays(day);
}

} // namespace

TInitSettingsDlg::TInitSettingsDlg(IUserDialogs& dialogs, const ILocale& locale, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TInitSettingsDlg>()), FDialogs(dialogs),
      FLocale(locale) {
  FUi->setupUi(this);
  setWindowTitle(QString::fromLatin1(ApplicationTitle) + QStringLiteral(" Initial Settings"));
  connect(FUi->btnBrowse, &QPushButton::clicked, this, &TInitSettingsDlg::Browse);
}

TInitSettingsDlg::~TInitSettingsDlg() = default;

void TInitSettingsDlg::Prepare(TDayNumber today, int dateFormat, const std::string& folder) {
  FUi->lblToday->setText(QLocale::system().toString(DateOf(today), QLocale::LongFormat));
  // Each sample formats the same day with one setting, so the labels differ only in format.
  const auto sample = [&](int setting) {
    return QString::fromStdString(ZQDateToStr(today, false, TFormatContext{FLocale, setting}));
  };
  FUi->lblSampleWindows->setText(sample(WindowsDefaultFormat));
  FUi->lblSampleEuropean->setText(sample(EuropeanFormat));
  FUi->lblSampleAngloAmerican->setText(sample(AngloAmericanFormat));
  FUi->lblSampleAnsi->setText(sample(AnsiFormat));
  // When dateFormat matches no constant, no button is checked and DateFormat answers
  // WindowsDefaultFormat.
  FUi->rbWindowsDefault->setChecked(dateFormat == WindowsDefaultFormat);
  FUi->rbEuropean->setChecked(dateFormat == EuropeanFormat);
  FUi->rbAngloAmerican->setChecked(dateFormat == AngloAmericanFormat);
  FUi->rbAnsi->setChecked(dateFormat == AnsiFormat);
  FInitialFolder = QString::fromStdString(folder);
  FUi->edtDataPath->setText(FInitialFolder);
  FUi->rbDryCargo->setChecked(true);
}

// Checks the buttons in turn; when none of these three is checked, the answer is
// WindowsDefaultFormat.
int TInitSettingsDlg::DateFormat() const {
  if (FUi->rbAnsi->isChecked())
    return AnsiFormat;
  if (FUi->rbEuropean->isChecked())
    return EuropeanFormat;
  if (FUi->rbAngloAmerican->isChecked())
    return AngloAmericanFormat;
  return WindowsDefaultFormat;
}

std::string TInitSettingsDlg::DataFolder() const {
  return std::string(Trim(FUi->edtDataPath->text().toStdString()));
}

TCargoKind TInitSettingsDlg::Cargo() const {
  // Any state other than tanker checked counts as dry cargo.
  return FUi->rbTanker->isChecked() ? TCargoKind::Tanker : TCargoKind::DryCargo;
}

// QDialog::accept ends in done(Accepted), so this check covers OK and every other path that
// accepts.
void TInitSettingsDlg::done(int result) {
  if (result != QDialog::Accepted) {
    QDialog::done(result);
    return;
  }
  const std::string message = CheckDataFolder(DataFolder());
  if (message.empty()) {
    QDialog::done(result);
    return;
  }
  FDialogs.ShowError(message);
  FUi->edtDataPath->setText(FInitialFolder);
  FUi->edtDataPath->setFocus();
}

void TInitSettingsDlg::Browse() {
  // Starts the folder choice from the current entry. Cancelling leaves the field unchanged.
  if (const auto folder = FDialogs.FolderName("Select Data Path", DataFolder()))
    FUi->edtDataPath->setText(QString::fromStdString(*folder));
}

} // namespace laytime
