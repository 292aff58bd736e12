/*
 * Base delegate for one-line text cells. createEditor makes a frameless TZQCellEdit that holds a
 * persistent index of its cell. setEditorData fills the editor from EditRole through the
 * overridable EditText, and setModelData writes the text back as a string. The event filter passes
 * each key press that types a character to the subclass's HandleKey, which answers through
 * ApplyDecision or Refuse; a true result consumes the key.
 */
#include "app/widgets/TZQCellDelegate.h"

#include "app/widgets/TQtFieldDialogs.h"

#include <QApplication>
#include <QKeyEvent>

namespace laytime {

TZQCellEdit::TZQCellEdit(const QModelIndex& index, QWidget* parent)
    : QLineEdit(parent), FIndex(index) {
  setFrame(false);
}

bool HoldsWholeNumber(const QVariant& value) {
  const int type = value.typeId();
  return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short;
}

bool IsCalculatorKey(const QString& key) {
  return key == u"c" || key == u"C";
}

TZQCellDelegate::TZQCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TZQCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
  return new TZQCellEdit(index, parent);
}

void TZQCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (edit == nullptr)
    return;
  edit->setText(EditText(index.data(Qt::EditRole)));
  // With all of the text selected, the first typed key replaces the old text instead of adding to
  // it.
  edit->selectAll();
}

void TZQCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  if (const auto* edit = qobject_cast<QLineEdit*>(editor))
    model->setData(index, edit->text(), Qt::EditRole);
}

bool TZQCellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<TZQCellEdit*>(watched);
  if (edit == nullptr || event->type() != QEvent::KeyPress)
    return QStyledItemDelegate::eventFilter(watched, event);
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const QString key = TypedCharacter(*keyEvent);
  // A key press that TypedCharacter gives no text for keeps the base delegate's handling.
  if (key.isEmpty())
    return QStyledItemDelegate::eventFilter(watched, event);
  return HandleKey(*edit, *keyEvent, key);
}

QString TZQCellDelegate::EditText(const QVariant& value) const {
  return value.toString();
}

bool TZQCellDelegate::ApplyDecision(TZQCellEdit& editor, const TKeyDecision& decision) {
  switch (decision.Verdict) {
  // Accept returns false, so the key reaches the editor unchanged. Replace types the decision's
  // text in place of the key. RefuseQuietly consumes the key without a beep or signal.
  case TKeyVerdict::Accept:
    return false;
  case TKeyVerdict::Replace:
    TypeInto(editor, decision.Text);
    return true;
  case TKeyVerdict::Refuse:
    return Refuse();
  case TKeyVerdict::RefuseQuietly:
    return true;
  }
  // A verdict value outside the listed cases is treated as consumed.
  return true;
}

bool TZQCellDelegate::Refuse() {
  QApplication::beep();
  emit keyRefused();
  return true;
}

IFieldDialogs& TZQCellDelegate::Dialogs(TQtFieldDialogs& fallback) const {
  return DialogsOr(FDialogs, fallback);
}

} // namespace laytime
