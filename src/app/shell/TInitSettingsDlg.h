// The dialog of the first start: the date format, the data folder and the kind of cargo whose
// template becomes the default.
#pragma once

#include "app/session/ProgramFolders.h"
#include "core/Locale.h"
#include "core/ZQTypes.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TInitSettingsDlg;
}

namespace laytime {

class IUserDialogs;

class TInitSettingsDlg : public QDialog {
  Q_OBJECT

public:
  TInitSettingsDlg(IUserDialogs& dialogs, const ILocale& locale, QWidget* parent = nullptr);
  ~TInitSettingsDlg() override;

  /// Fills the dialog before it is shown: today's date in the locale's long form and in the
  /// four date formats, the checked format (the setting 0..3), and the proposed folder, which
  /// the folder field also returns to after a refused folder.
  void Prepare(TDayNumber today, int dateFormat, const std::string& folder);

  /// The date-format setting of the checked radio button.
  int DateFormat() const;
  /// The accepted data folder, trimmed.
  std::string DataFolder() const;
  TCargoKind Cargo() const;

  /// OK closes only with a data folder that passes CheckDataFolder; otherwise its message is
  /// shown, the folder field gets back its first text and the focus, and the dialog stays.
  void done(int result) override;

private:
  void Browse();

  std::unique_ptr<Ui::TInitSettingsDlg> FUi;
  IUserDialogs& FDialogs;
  const ILocale& FLocale;
  QString FInitialFolder;
};

} // namespace laytime
