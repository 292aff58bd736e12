/*
 * Provides the program's user dialogs on Qt: message boxes built from message kinds and button
 * sets, file dialogs set up from requests, a folder chooser, the statement-of-facts import
 * confirmation, and one busy indicator. Each modal dialog is created, run with exec and destroyed
 * within a single call. Only the progress dialog lives on between ShowProgress and CloseProgress.
 * Answers come back as the program's own enums, or as nullopt when the user cancels.
 */
#include "app/shell/TQtUserDialogs.h"

#include "app/session/AppTitles.h"
#include "app/shell/TConfirmImportSoFDlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>

namespace laytime {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QMessageBox::Icon IconOf(TMessageKind kind) {
  switch (kind) {
  case TMessageKind::Message:
    return QMessageBox::NoIcon;
  case TMessageKind::Information:
    return QMessageBox::Information;
  case TMessageKind::Warning:
    return QMessageBox::Warning;
  case TMessageKind::Error:
    return QMessageBox::Critical;
  case TMessageKind::Confirmation:
    return QMessageBox::Question;
  }
  // Reached only for a value outside the enumerators listed above.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TDialogButtons buttons) {
  switch (buttons) {
  case TDialogButtons::Ok:
    return QMessageBox::Ok;
  case TDialogButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case TDialogButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case TDialogButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case TDialogButtons::AbortIgnore:
    return QMessageBox::Abort | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

/// The answer of a box closed without a button (Escape or the close button).
QMessageBox::StandardButton EscapeOf(TDialogButtons buttons) {
  switch (buttons) {
  case TDialogButtons::Ok:
    return QMessageBox::Ok;
  case TDialogButtons::OkCancel:
  case TDialogButtons::YesNoCancel:
    return QMessageBox::Cancel;
  case TDialogButtons::YesNo:
    return QMessageBox::No;
  case TDialogButtons::AbortIgnore:
    return QMessageBox::Abort;
  }
  return QMessageBox::Ok;
}

// Every button not listed here, Cancel included, maps to TDialogButton::Cancel.
TDialogButton AnswerOf(int button) {
  switch (button) {
  case QMessageBox::Ok:
    return TDialogButton::Ok;
  case QMessageBox::Yes:
    return TDialogButton::Yes;
  case QMessageBox::No:
    return TDialogButton::No;
  case QMessageBox::Abort:
    return TDialogButton::Abort;
  case QMessageBox::Ignore:
    return TDialogButton::Ignore;
  default:
    return TDialogButton::Cancel;
  }
}

// Qt reports a cancelled dialog as an empty path.
std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty())
    return std::nullopt;
  return path.toStdString();
}

/// A file dialog set up from the request: title, filter, start folder and proposed name.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const TFileDialogRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(
      parent, Text(request.Title), Text(request.StartFolder), QtFileFilter(request.Filter));
  if (!request.FileName.empty())
    dialog->selectFile(Text(request.FileName));
  if (!request.DefaultExtension.empty())
    dialog->setDefaultSuffix(Text(request.DefaultExtension));
  return dialog;
}

// Only the first selected file is returned; a rejected dialog or an empty selection gives nullopt.
std::optional<std::string> RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return Chosen(dialog.selectedFiles().constFirst());
}

} // namespace

// Turns "description|masks|description|masks" pairs into Qt's filter format. For example,
// "Templates|*.ZQT; *.zqt" becomes "Templates (*.ZQT *.zqt)", and several pairs are joined with
// ";;". A trailing description without masks is dropped by the i + 1 bound.
QString QtFileFilter(const std::string& filter) {
  const QStringList parts = Text(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& mask : masks)
      mask = mask.trimmed();
    filters << parts.at(i) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString MessageCaption(TMessageKind kind) {
  switch (kind) {
  case TMessageKind::Message:
    return QString::fromLatin1(ApplicationTitle);
  case TMessageKind::Information:
    return QStringLiteral("Information");
  case TMessageKind::Warning:
    return QStringLiteral("Warning");
  case TMessageKind::Error:
    return QStringLiteral("Error");
  case TMessageKind::Confirmation:
    return QStringLiteral("Confirmation");
  }
  return {};
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TMessageKind kind,
                                            const std::string& text, TDialogButtons buttons) {
  auto box = std::make_unique<QMessageBox>(IconOf(kind), MessageCaption(kind), Text(text),
                                           ButtonsOf(buttons), parent);
  // The texts are the program's own; none is markup.
  box->setTextFormat(Qt::PlainText);
  // Escape and the close button give the same answer that Show falls back to when no button was
  // clicked.
  box->setEscapeButton(EscapeOf(buttons));
  return box;
}

TQtUserDialogs::TQtUserDialogs(QWidget* parent) : FParent(parent) {}

TQtUserDialogs::~TQtUserDialogs() = default;

// The box is destroyed when this call returns. When it was closed without a button, clickedButton
// is null and the escape answer is used instead.
TDialogButton TQtUserDialogs::Show(TMessageKind kind, const std::string& text,
                                   TDialogButtons buttons) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(FParent, kind, text, buttons);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  if (clicked == nullptr)
    return AnswerOf(EscapeOf(buttons));
  return AnswerOf(box->standardButton(clicked));
}

std::optional<std::string> TQtUserDialogs::OpenFileName(const TFileDialogRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(FParent, request);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(*dialog);
}

std::optional<std::string> TQtUserDialogs::SaveFileName(const TFileDialogRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(FParent, request);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  return RunFileDialog(*dialog);
}

std::optional<std::string> TQtUserDialogs::FolderName(const std::string& title,
                                                      const std::string& startFolder) {
  return Chosen(QFileDialog::getExistingDirectory(FParent, Text(title), Text(startFolder)));
}

TSoFImportChoice TQtUserDialogs::ConfirmSoFImport(const TSoFImportConfirmation& confirmation) {
  TConfirmImportSoFDlg dialog(confirmation, FParent);
  if (dialog.exec() != QDialog::Accepted)
    return TSoFImportChoice::DoNotImport;
  return dialog.Choice();
}

// The dialog is created on the first call and reused afterwards, so later calls only change its
// label. A minimum duration of 0 shows it at once, and processEvents lets it paint before control
// returns to the caller.
void TQtUserDialogs::ShowProgress(const std::string& text) {
  if (!FProgress) {
    FProgress = std::make_unique<QProgressDialog>(FParent);
    FProgress->setWindowTitle(QString::fromLatin1(ApplicationTitle));
    FProgress->setCancelButton(nullptr);
    // A busy indicator: the file layer reports steps, not amounts.
    FProgress->setRange(0, 0);
    FProgress->setMinimumDuration(0);
    FProgress->setWindowModality(Qt::WindowModal);
  }
  FProgress->setLabelText(Text(text));
  FProgress->show();
  QApplication::processEvents();
}

// Destroying the dialog means the next ShowProgress builds a fresh one.
void TQtUserDialogs::CloseProgress() {
  FProgress.reset();
}

} // namespace laytime
