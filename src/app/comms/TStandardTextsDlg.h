// The dialog in which the user edits the three standard texts of the mails and whether the
// result mail carries the calculation too.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QMenu;
class QPlainTextEdit;
class QTabBar;
class QCheckBox;

namespace Ui {
class TStandardTextsDlg;
}

namespace laytime {

struct TProgramSettings;
struct TTemplateSettings;

/// "Standard eMail Messages": three tabs (result, calculation, statement of facts) over one
/// editor whose context menu inserts placeholders at the cursor. The dialog edits working
/// copies; StoreInto hands them over after OK.
class TStandardTextsDlg : public QDialog {
  Q_OBJECT

public:
  enum TTextTab { ResultTab, CalculationTab, SoFTab };

  explicit TStandardTextsDlg(QWidget* parent = nullptr);
  ~TStandardTextsDlg() override;

  /// Takes working copies of the three texts and the attach setting, shows the first tab and
  /// clears TemplateDataModified.
  void LoadFrom(const TTemplateSettings& texts, const TProgramSettings& settings);
  /// The editor's text goes into its tab's copy, then the copies into `texts` and the check box
  /// into "EmailAttachCalculationFile".
  void StoreInto(TTemplateSettings& texts, TProgramSettings& settings);
  /// Whether the user changed a text since LoadFrom.
  bool TemplateDataModified() const { return FTemplateDataModified; }

  QTabBar* Tabs() const;
  QPlainTextEdit* Editor() const;
  QCheckBox* AttachCalculation() const;
  /// The editor's context menu as it would open now (cut, copy, paste, placeholders).
  std::unique_ptr<QMenu> CreateEditorMenu();

private:
  void ShowTab(int index);
  void ShowEditorMenu(const QPoint& position);

  std::unique_ptr<Ui::TStandardTextsDlg> FUi;
  std::array<QString, 3> FTexts;
  int FShownTab = ResultTab;
  bool FLoading = false;
  bool FTemplateDataModified = false;
};

} // namespace laytime
