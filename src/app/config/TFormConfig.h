// The configuration dialog: the program settings and the template settings of the open
// calculation on nine pages.
#pragma once

#include "app/logic/TEncryption.h"
#include "core/Clock.h"
#include "core/Settings.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace Ui {
class TFormConfig;
}

namespace laytime {

class IFieldDialogs;
class TAppSession;
class TShexPresetModel;

/// The pages in the order of the dialog's page control.
enum class TConfigPage {
  Identification,
  PrintTitle,
  PortRemarks,
  SoFRemarks,
  ShexOptions,
  Calculation,
  Folders,
  Appearance,
  Advanced,
};
inline constexpr int ConfigPageCount = 9;

/// "Configuration". LoadFromSettings fills every control before the dialog is shown; OK runs
/// the checks in order (folders, default template, ranges, counting texts), each failure
/// showing its page, its message and focusing its control, then asks whether a changed
/// despatch or SHEX switch applies to the open calculation, and only then takes over every
/// value. The SHEX presets are edited in place: the caller keeps a copy to restore on Cancel.
class TFormConfig : public QDialog {
  Q_OBJECT

public:
  /// `clock` gives today for the date samples. The session, the dialogs and the clock must
  /// outlive the dialog.
  TFormConfig(TAppSession& session, IFieldDialogs& fieldDialogs, const IClock& clock,
              QWidget* parent = nullptr);
  ~TFormConfig() override;

  /// Fills every control from the current settings: the token decoded, the calculation mode
  /// from the template's default, the logo picture read from its file.
  void LoadFromSettings();

  /// After OK: whether any template setting changed.
  bool TemplateDataChanged() const { return FTemplateChanged; }
  /// After OK: whether the open calculation took over the despatch or SHEX switch.
  bool CalculationChanged() const { return FCalculationChanged; }
  /// The logo picture as chosen; a null image stands for the built-in logo.
  const QImage& Logo() const { return FLogo; }

  void ShowPage(TConfigPage page);
  TConfigPage CurrentPage() const;

  /// OK closes only when every check passes and no question was cancelled.
  void done(int result) override;

protected:
  /// Fits the dialog into the screen, whatever the display scale; the page control then
  /// scrolls its tabs.
  void showEvent(QShowEvent* event) override;

private:
  /// How a changed switch reaches the open calculation.
  enum class TSwitchAnswer { Unchanged, TemplateOnly, ApplyToCalculation, Cancelled };

  void ConnectControls();
  void LoadIdentification();
  void LoadPrintTitle();
  void LoadRemarks();
  void LoadCalculation();
  void LoadFolders();
  void LoadAppearance();
  void ShowLogo();
  void ShowDateSamples();
  void ConditionChanged();
  void StoreConditionRemarks();

  void SelectLogo();
  void ResetLogo();
  void PreviewLogo();
  void BrowseFolder(QLineEdit& field, const char* title);
  void BrowseDefaultTemplate();
  void TestConnection();
  void InsertPreset();
  void DeletePreset();
  void MovePreset(int step);

  bool CheckInput();
  bool Refuse(QWidget& control, const std::string& message);
  TSwitchAnswer AskSwitch(bool templateDisabled, bool calculationDisabled, const char* disabledText,
                          const char* enabledText, const char* clearingText);
  void TakeOver(bool applyDespatch, bool applyShex);
  void TakeOverTemplate(TTemplateSettings& settings);
  void TakeOverProgram(TProgramSettings& settings);
  TPortMode CheckedPortMode();

  std::unique_ptr<Ui::TFormConfig> FUi;
  TAppSession& FSession;
  IFieldDialogs& FFieldDialogs;
  const IClock& FClock;
  std::unique_ptr<TShexPresetModel> FShexModel;
  TEncryption FEncryption;

  /// The template settings as the dialog found them, to tell whether anything changed.
  TTemplateSettings FInitialTemplate;
  std::array<std::vector<std::string>, FactCodeCount> FRemarkLists{};
  int FCurrentCondition = -1;
  QImage FLogo;
  std::string FLogoFileName;
  std::string FTitleFontName;
  bool FTokenEdited = false;
  bool FTemplateChanged = false;
  bool FCalculationChanged = false;
};

/// Shows page `page` (0..8) of the dialog, for pictures of each page.
void ShowConfigPage(TFormConfig& dialog, int page);

} // namespace laytime
