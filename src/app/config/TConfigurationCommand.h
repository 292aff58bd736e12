// The main window's Configuration command ("Preferences..." and the toolbar button): the
// configuration dialog and what the window and the template do with its changes.
#pragma once

#include "core/Clock.h"

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace laytime {

class IConfigurationHost;
class IFieldDialogs;
class TAppSession;
class TFormConfig;

/// Runs the dialog once per Execute:
///
/// 1. The active page is stored and the SHEX presets are copied aside.
/// 2. The dialog is shown modally; Cancel restores the presets and ends the command.
/// 3. After OK the report takes the title and logo and the SHEX preset combo is refilled. When
///    template settings changed, the labels are refreshed, the open dialogs forget their
///    folders and the user is offered to keep the change: "Save changes to template {name}?"
///    for an associated template file (saved over after the password check), else "Save
///    configuration and data frame to a new template?" (the Save as template command).
/// 4. The window refreshes its pages.
class TConfigurationCommand {
public:
  /// Shows the dialog and gives its result (QDialog::Accepted or Rejected). Tests answer the
  /// dialog by script instead of running its event loop.
  using TRunDialog = std::function<int(TFormConfig&)>;

  /// The session, the host, the dialogs and the clock must outlive the command. `parent` is
  /// the dialog's parent window.
  TConfigurationCommand(TAppSession& session, IConfigurationHost& host, IFieldDialogs& fieldDialogs,
                        const IClock& clock, QWidget* parent);

  /// Replaces the modal run of the dialog.
  void SetDialogRunner(TRunDialog run) { FRun = std::move(run); }

  void Execute();

  /// The associated template file: the status's template name (".ZQT" added when it has no
  /// extension) in the template folder, when that file exists; else the empty string.
  std::string AssociatedTemplateFile() const;

private:
  void OfferTemplateSave();
  void SaveIntoTemplate(const std::string& templateFile);

  TAppSession& FSession;
  IConfigurationHost& FHost;
  IFieldDialogs& FFieldDialogs;
  const IClock& FClock;
  QWidget* FParent;
  TRunDialog FRun;
};

} // namespace laytime
