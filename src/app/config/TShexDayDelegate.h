// The day cells of the SHEX preset grid: a weekday chosen from a list.
#pragma once

#include <QStyledItemDelegate>

namespace laytime {

/// Edits a day cell with a list of the weekdays, an empty entry first for no day. The model's
/// EditRole holds the day number (0 Sunday … 6 Saturday, 7..13 in the following week).
class TShexDayDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  explicit TShexDayDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

} // namespace laytime
