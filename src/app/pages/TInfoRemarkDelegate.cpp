/*
 * Item delegate for the remark column of the informative entries. createEditor fills an editable
 * combo box with the shared standard texts, each passed through Adapted for the current operation.
 * setEditorData shows the cell's own text. setModelData writes the trimmed text to the model and
 * puts an unknown text at the front of the shared list, so later editors offer it.
 */
#include "app/pages/TInfoRemarkDelegate.h"

#include "core/OperationWords.h"

#include <QComboBox>
#include <QCompleter>

namespace laytime {

TInfoRemarkDelegate::TInfoRemarkDelegate(std::vector<std::string>& texts,
                                         std::function<int()> operation, QObject* parent)
    : QStyledItemDelegate(parent), FTexts(texts), FOperation(std::move(operation)) {}

QString TInfoRemarkDelegate::Adapted(const std::string& text) const {
  // The operation is asked for on each call, so the wording follows whichever port is current when
  // the editor opens.
  const int operation = FOperation();
  if (operation == 0)
    return QString::fromStdString(text);
  // Any value other than 0 or 1 gets the discharging wording.
  return QString::fromStdString(AdaptOperationWords(text, operation == 1));
}

QWidget* TInfoRemarkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // The combo never adds typed text to its own list; setModelData decides what enters the shared
  // list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  // Inline completion fills in the rest of a matching item, ignoring case, while typing.
  combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
  for (const std::string& text : FTexts)
    combo->addItem(Adapted(text));
  return combo;
}

void TInfoRemarkDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  // The match ignores case. When nothing matches, the index is -1 and no item is selected;
  // setEditText still shows the cell's exact text.
  const int item = combo->findText(text, Qt::MatchFixedString);
  combo->setCurrentIndex(item);
  combo->setEditText(text);
}

void TInfoRemarkDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
  const auto* combo = static_cast<QComboBox*>(editor);
  // Leading and trailing spaces are trimmed before the text reaches the model or the list.
  const QString text = combo->currentText().trimmed();
  model->setData(index, text, Qt::EditRole);
  // Empty texts are not added, nor are texts already in the combo in any case. The combo holds the
  // adapted wording, while the list receives the text as typed.
  if (text.isEmpty() || combo->findText(text, Qt::MatchFixedString) >= 0)
    return;
  FTexts.insert(FTexts.begin(), text.toStdString());
}

} // namespace laytime
