// The condition cell of the statement of facts: a choice from the port's condition list.
#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QComboBox;

namespace laytime {

/// The editor is a drop-down list of the conditions (SetItems; item 0 is the blank one). The
/// cell's EditRole value is the item index, read and written as an int. A letter moves to the
/// next item after the current one that starts with it, wrapping round; Shift+F1 or Ctrl+F1
/// opens the condition selection dialog on the current item.
class TZQConditionCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  /// The item chosen in the selection dialog, opened on `current`; nothing when cancelled.
  using TSelectCondition = std::function<std::optional<int>(QWidget* parent, int current)>;

  explicit TZQConditionCellDelegate(QObject* parent = nullptr);

  /// The conditions of the port, set before its cells are edited.
  void SetItems(const QStringList& items) { FItems = items; }
  const QStringList& Items() const { return FItems; }
  /// Without it Shift+F1 and Ctrl+F1 do nothing.
  void SetSelectCondition(TSelectCondition select) { FSelect = std::move(select); }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void SelectCondition(QComboBox& editor);

  QStringList FItems;
  TSelectCondition FSelect;
};

/// The next item after `current` whose text starts with `letter` (ignoring case), wrapping
/// round to the first item; -1 when none does.
int NextItemStartingWith(const QStringList& items, int current, const QString& letter);

} // namespace laytime
