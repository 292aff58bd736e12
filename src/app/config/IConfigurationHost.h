// What the main window does for the configuration command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace laytime {

class TResultReport;

/// The main window's side of the configuration command. Everything runs on the user-interface
/// thread.
class IConfigurationHost {
public:
  virtual ~IConfigurationHost() = default;

  /// Stores the inputs of the active page into the records, committing a cell being edited.
  virtual void ExitActivePage() = 0;
  /// The result report, whose title and logo follow the dialog at once.
  virtual TResultReport& Report() = 0;
  /// Unsaved changes exist: the open calculation took over the despatch or SHEX switch.
  virtual void SetFileModified() = 0;

  /// Refills the SHEX preset combo of the Port Details page from the presets, with nothing
  /// selected.
  virtual void RefillShexPresetCombo() = 0;
  /// The C/P form and voyage information labels take the template's captions.
  virtual void RefreshLabelCaptions() = 0;
  /// The open dialogs forget the folders they remembered and start in the configured ones.
  virtual void ForgetDialogFolders() = 0;

  /// The template password dialog with `hint`: the scrambled form of what was typed on OK,
  /// nothing on Cancel.
  virtual std::optional<std::string> AskTemplatePassword(std::string_view hint) = 0;
  /// The "Save as template" command of the File menu.
  virtual void SaveAsTemplate() = 0;

  /// The refreshes after a confirmed dialog: the Port Details page shown again when it is
  /// active, the pro-rata columns when that page is active, the date fields in the configured
  /// format, the minimum time allowance field enabled only under pro rata on time for tankers,
  /// and UpdateVisibility(true).
  virtual void RefreshAfterConfiguration() = 0;
};

} // namespace laytime
