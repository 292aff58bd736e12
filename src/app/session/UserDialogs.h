// The one way the app asks the user: message boxes, questions, file and folder dialogs, the
// confirmation of a statement-of-facts import and the progress display. The window uses Qt's
// dialogs (TQtUserDialogs); tests answer from a script.
#pragma once

#include "files/TransferDialogs.h"

#include <optional>
#include <string>

namespace laytime {

/// What a message box says about its text; it decides the caption and the icon.
enum class TMessageKind {
  Message,      ///< a plain message under the application's title
  Information,  ///< "Information"
  Warning,      ///< "Warning"
  Error,        ///< "Error"
  Confirmation, ///< "Confirmation": a question
};

enum class TDialogButton { Ok, Cancel, Yes, No, Abort, Ignore };

/// The button sets of the program's message boxes.
enum class TDialogButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortIgnore };

/// A file dialog: every text as the caller gives it.
struct TFileDialogRequest {
  /// Empty: the dialog's own title.
  std::string Title;
  /// Description and mask separated by '|' ("Laytime Calculation Files|*.ZQL"); further pairs
  /// follow after another '|', several masks of one pair are separated by ';'.
  std::string Filter;
  std::string StartFolder;
  /// The name proposed in a save dialog, without folder.
  std::string FileName;
  /// Given to a name chosen in a save dialog without extension ("ZQL").
  std::string DefaultExtension;
};

class IUserDialogs : public IProgressDisplay {
public:
  /// Shows `text` with `buttons` and gives the button pressed. A box closed without a button
  /// answers Cancel when it offers Cancel, else No, else Abort, else Ok.
  virtual TDialogButton Show(TMessageKind kind, const std::string& text,
                             TDialogButtons buttons) = 0;

  /// The chosen existing file, or nothing when the user cancelled.
  virtual std::optional<std::string> OpenFileName(const TFileDialogRequest& request) = 0;
  /// The chosen file to write, or nothing when the user cancelled.
  virtual std::optional<std::string> SaveFileName(const TFileDialogRequest& request) = 0;
  /// The chosen folder, or nothing when the user cancelled.
  virtual std::optional<std::string> FolderName(const std::string& title,
                                                const std::string& startFolder) = 0;

  /// Where an incoming statement of facts goes: one of the confirmation's choices, or
  /// TSoFImportChoice::DoNotImport when the user cancels.
  virtual TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) = 0;

  // The forms the program uses.
  void ShowMessage(const std::string& text) {
    Show(TMessageKind::Message, text, TDialogButtons::Ok);
  }
  void ShowInformation(const std::string& text) {
    Show(TMessageKind::Information, text, TDialogButtons::Ok);
  }
  void ShowWarning(const std::string& text) {
    Show(TMessageKind::Warning, text, TDialogButtons::Ok);
  }
  void ShowError(const std::string& text) { Show(TMessageKind::Error, text, TDialogButtons::Ok); }
  /// A warning the user may pass over (Ignore) or stop at (Abort).
  TAbortIgnore AskAbortIgnore(const std::string& text) {
    return Show(TMessageKind::Warning, text, TDialogButtons::AbortIgnore) == TDialogButton::Ignore
               ? TAbortIgnore::Ignore
               : TAbortIgnore::Abort;
  }
  /// True for Yes.
  bool AskYesNo(const std::string& text, TMessageKind kind = TMessageKind::Confirmation) {
    return Show(kind, text, TDialogButtons::YesNo) == TDialogButton::Yes;
  }
  TYesNoCancel AskYesNoCancel(const std::string& text,
                              TMessageKind kind = TMessageKind::Confirmation) {
    const TDialogButton answer = Show(kind, text, TDialogButtons::YesNoCancel);
    if (answer == TDialogButton::Yes)
      return TYesNoCancel::Yes;
    if (answer == TDialogButton::No)
      return TYesNoCancel::No;
    return TYesNoCancel::Cancel;
  }
  /// True for OK.
  bool AskOkCancel(const std::string& text, TMessageKind kind = TMessageKind::Confirmation) {
    return Show(kind, text, TDialogButtons::OkCancel) == TDialogButton::Ok;
  }
};

} // namespace laytime
