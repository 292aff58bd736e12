/*
 * Runs the pick-list dialog. SetLines fills the memo with one item per line, and Lines reads them
 * back trimmed, without the blank ones. An event filter on the memo retypes a single ASCII letter
 * in the case FCharCase asks for, using the free function ApplyCharCase.
 */
#include "app/widgets/TZQListEditor.h"

#include "ui_TZQListEditor.h"

#include <QKeyEvent>

namespace laytime {

namespace {

bool IsAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QString ApplyCharCase(const QString& typed, TZQCharCase charCase) {
  // Only a single ASCII letter is converted: with UpperCase, q becomes Q, while digits, accented
  // letters and text of several characters pass unchanged.
  if (typed.size() != 1 || !IsAsciiLetter(typed.front()))
    return typed;
  switch (charCase) {
  case TZQCharCase::Normal:
    return typed;
  case TZQCharCase::UpperCase:
    return typed.toUpper();
  case TZQCharCase::LowerCase:
    return typed.toLower();
  }
  return typed;
}

TZQListEditor::TZQListEditor(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TZQListEditor>()) {
  FUi->setupUi(this);
  connect(FUi->buttonBox, &QDialogButtonBox::accepted, this, &TZQListEditor::accept);
  connect(FUi->buttonBox, &QDialogButtonBox::rejected, this, &TZQListEditor::reject);
  // The dialog sees the memo's key presses first, so it can change a letter's case before the memo
  // inserts it.
  FUi->Memo1->installEventFilter(this);
}

TZQListEditor::~TZQListEditor() = default;

void TZQListEditor::SetLines(const QStringList& lines) {
  FUi->Memo1->setPlainText(lines.join(u'\n'));
}

QStringList TZQListEditor::Lines() const {
  QStringList lines;
  // A memo holding "a", an empty line and " b " gives the list a, b.
  for (const QString& line : FUi->Memo1->toPlainText().split(u'\n')) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty())
      lines.append(trimmed);
  }
  return lines;
}

QPlainTextEdit* TZQListEditor::Memo() const {
  return FUi->Memo1;
}

bool TZQListEditor::eventFilter(QObject* watched, QEvent* event) {
  // Other widgets, other events and the Normal rule fall through to the default filtering.
  if (watched != FUi->Memo1 || event->type() != QEvent::KeyPress ||
      FCharCase == TZQCharCase::Normal)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool plainKey = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  const QString converted = ApplyCharCase(key->text(), FCharCase);
  // Keys with Ctrl or Alt stay shortcuts, and a letter already in the right case is left to the
  // memo's own typing.
  if (!plainKey || converted == key->text())
    return QDialog::eventFilter(watched, event);
  FUi->Memo1->insertPlainText(converted);
  // Consuming the event stops the memo from also inserting the unconverted letter.
  return true;
}

} // namespace laytime
