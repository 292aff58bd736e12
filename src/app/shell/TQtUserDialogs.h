// The user dialogs as Qt's standard dialogs with the icons of the desktop theme.
#pragma once

#include "app/session/UserDialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QMessageBox;
class QProgressDialog;

namespace laytime {

/// Qt's filter form of a filter given as "Description|*.EXT|Other|*.A;*.B":
/// "Description (*.EXT);;Other (*.A *.B)".
QString QtFileFilter(const std::string& filter);

/// The caption of a message box of `kind`: the application's title for a plain message, else
/// "Information", "Warning", "Error" or "Confirmation".
QString MessageCaption(TMessageKind kind);

/// Builds the message box Show presents; the screenshots show it without running it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TMessageKind kind,
                                            const std::string& text, TDialogButtons buttons);

class TQtUserDialogs final : public IUserDialogs {
public:
  /// `parent` (the main window, when there is one) centres the dialogs.
  explicit TQtUserDialogs(QWidget* parent = nullptr);
  ~TQtUserDialogs() override;

  void SetParent(QWidget* parent) { FParent = parent; }

  TDialogButton Show(TMessageKind kind, const std::string& text, TDialogButtons buttons) override;
  std::optional<std::string> OpenFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const TFileDialogRequest& request) override;
  std::optional<std::string> FolderName(const std::string& title,
                                        const std::string& startFolder) override;
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) override;
  void ShowProgress(const std::string& text) override;
  void CloseProgress() override;

private:
  QPointer<QWidget> FParent;
  std::unique_ptr<QProgressDialog> FProgress;
};

} // namespace laytime
