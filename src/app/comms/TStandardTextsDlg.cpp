/*
 * Edits the three mail texts in one plain-text editor under a tab bar. FTexts holds a copy per
 * tab, and the editor shows the copy of FShownTab. Switching tabs saves the editor into the
 * outgoing copy before loading the next one. LoadFrom fills the copies and StoreInto reads them
 * back, including the editor's live text. Line endings are converted at both edges, and FLoading
 * keeps programmatic loads from counting as user edits.
 */
#include "app/comms/TStandardTextsDlg.h"

#include "ui_TStandardTextsDlg.h"

#include "core/Settings.h"
#include "mail/MailTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

namespace laytime {
namespace {

// The texts keep their line breaks as CR LF, as the mails, templates and transfer files have
// them; the editor works with LF alone.
QString ForEditor(const std::string& text) {
  // Example: "Dear\r\nSir" becomes "Dear\nSir"; a lone CR is not touched by this replacement.
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string FromEditor(QString text) {
  // Each LF becomes CR LF; the round trip matches only because ForEditor removed the CR LF pairs
  // on load.
  return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

} // namespace

TStandardTextsDlg::TStandardTextsDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TStandardTextsDlg>()) {
  FUi->setupUi(this);
  // The tabs are added in the order of TTextTab, so a tab index is also the index of its copy in
  // FTexts.
  FUi->tabTexts->addTab(QStringLiteral("Email with result attached"));
  FUi->tabTexts->addTab(QStringLiteral("Email with calculation export "));
  FUi->tabTexts->addTab(QStringLiteral("Email with statement of facts"));
  FUi->tabTexts->setExpanding(false);
  connect(FUi->tabTexts, &QTabBar::currentChanged, this, &TStandardTextsDlg::ShowTab);
  // The tabs change from the keyboard as in any tabbed dialog, while the editor has the focus.
  const auto stepTab = [this](int step) {
    const int count = FUi->tabTexts->count();
    // Adding count before the modulo keeps the index non-negative when stepping back: with 3 tabs,
    // from index 0 with step -1, (0 - 1 + 3) % 3 = 2, the last tab.
    FUi->tabTexts->setCurrentIndex((FUi->tabTexts->currentIndex() + step + count) % count);
  };
  // Each shortcut is parented to the dialog, so Qt deletes it together with the dialog.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(1); });
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(-1); });
  connect(FUi->memoText, &QPlainTextEdit::textChanged, this, [this] {
    // The setPlainText calls in LoadFrom and ShowTab run with FLoading set, so a load or a tab
    // switch never marks the texts as changed.
    if (!FLoading)
      FTemplateDataModified = true;
  });
  // This signal arrives only while the editor's context-menu policy is Qt::CustomContextMenu.
  connect(FUi->memoText, &QWidget::customContextMenuRequested, this,
          &TStandardTextsDlg::ShowEditorMenu);
}

TStandardTextsDlg::~TStandardTextsDlg() = default;

QTabBar* TStandardTextsDlg::Tabs() const {
  return FUi->tabTexts;
}
QPlainTextEdit* TStandardTextsDlg::Editor() const {
  return FUi->memoText;
}
QCheckBox* TStandardTextsDlg::AttachCalculation() const {
  return FUi->chkAttachCalculation;
}

void TStandardTextsDlg::LoadFrom(const TTemplateSettings& texts, const TProgramSettings& settings) {
  FTexts = {ForEditor(texts.MailTextResults), ForEditor(texts.MailTextCalculation),
            ForEditor(texts.MailTextSoF)};
  FUi->chkAttachCalculation->setChecked(settings.EmailAttachCalculationFile);
  // The first tab may be current already, when no change signal would show its text.
  FShownTab = ResultTab;
  {
    const QSignalBlocker blocker(FUi->tabTexts);
    FUi->tabTexts->setCurrentIndex(ResultTab);
  }
  FLoading = true;
  FUi->memoText->setPlainText(FTexts[ResultTab]);
  FLoading = false;
  // Cleared after the load, so from here on the flag reports only what the user types.
  FTemplateDataModified = false;
  FUi->memoText->setFocus();
}

void TStandardTextsDlg::StoreInto(TTemplateSettings& texts, TProgramSettings& settings) {
  // The shown tab's copy is otherwise updated only on a tab switch, so without this step the last
  // edits on the visible tab would be lost.
  FTexts[FShownTab] = FUi->memoText->toPlainText();
  texts.MailTextResults = FromEditor(FTexts[ResultTab]);
  texts.MailTextCalculation = FromEditor(FTexts[CalculationTab]);
  texts.MailTextSoF = FromEditor(FTexts[SoFTab]);
  settings.EmailAttachCalculationFile = FUi->chkAttachCalculation->isChecked();
}

void TStandardTextsDlg::ShowTab(int index) {
  // A negative index means the bar has no current tab; the same index would only save and reload
  // the same text.
  if (index < 0 || index == FShownTab)
    return;
  // The outgoing text is saved before FShownTab moves, so it lands in the copy of the tab it was
  // edited on.
  FTexts[FShownTab] = FUi->memoText->toPlainText();
  FShownTab = index;
  FLoading = true;
  FUi->memoText->setPlainText(FTexts[index]);
  FLoading = false;
}

std::unique_ptr<QMenu> TStandardTextsDlg::CreateEditorMenu() {
  QPlainTextEdit* editor = FUi->memoText;
  auto menu = std::make_unique<QMenu>();
  // The menu is built anew for each request, so its enabled states match the current selection and
  // clipboard.
  const bool hasSelection = editor->textCursor().hasSelection();
  menu->addAction(QStringLiteral("Cu&t"), editor, &QPlainTextEdit::cut)->setEnabled(hasSelection);
  menu->addAction(QStringLiteral("&Copy"), editor, &QPlainTextEdit::copy)->setEnabled(hasSelection);
  // Paste is enabled only when the clipboard holds text.
  menu->addAction(QStringLiteral("&Paste"), editor, &QPlainTextEdit::paste)
      ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  menu->addSeparator();
  QMenu* placeholders = menu->addMenu(QStringLiteral("Insert text place holder"));
  for (const TMailPlaceholder& placeholder : MailPlaceholderMenu) {
    // Text and Caption are converted with explicit lengths, so neither needs a terminating null.
    const QString text = QString::fromUtf8(placeholder.Text.data(), placeholder.Text.size());
    placeholders->addAction(
        QString::fromUtf8(placeholder.Caption.data(), placeholder.Caption.size()), editor,
        [editor, text] { editor->insertPlainText(text); });
  }
  // The caller owns the menu; the actions are its children and go with it.
  return menu;
}

void TStandardTextsDlg::ShowEditorMenu(const QPoint& position) {
  const std::unique_ptr<QMenu> menu = CreateEditorMenu();
  // The position arrives in viewport coordinates, hence the viewport's mapping; exec blocks until
  // the menu closes, and the menu is destroyed on return.
  menu->exec(FUi->memoText->viewport()->mapToGlobal(position));
}

} // namespace laytime
