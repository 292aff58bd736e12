/*
 * Puts a weekday list into each day cell. Item 0 is blank for no day and items 1..7 are the
 * weekdays, so a model day maps to item day % 7 + 1, and an item maps back to day item − 1.
 */
#include "app/config/TShexDayDelegate.h"

#include "app/config/TShexPresetModel.h"
#include "core/ZQTypes.h"

#include <QComboBox>

namespace laytime {

namespace {

constexpr int DaysPerWeek = 7;

} // namespace

TShexDayDelegate::TShexDayDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TShexDayDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* editor = new QComboBox(parent);
  editor->addItem(QString());
  for (int day = 0; day < DaysPerWeek; ++day)
    editor->addItem(ShexDayName(day));
  return editor;
}

void TShexDayDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const int day = index.data(Qt::EditRole).toInt();
  auto* combo = static_cast<QComboBox*>(editor);
  // A day of the following week shows as its weekday, so day 9 selects item 3, the same as day 2.
  // Any value outside 0..13 selects the blank item.
  combo->setCurrentIndex(day >= 0 && day < 2 * DaysPerWeek ? day % DaysPerWeek + 1 : 0);
}

void TShexDayDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const int item = static_cast<QComboBox*>(editor)->currentIndex();
  // Item 3 stores day 2 and the blank item stores EmptyTime. The model then moves an until day
  // that falls before the from day into the following week.
  model->setData(index, item > 0 ? item - 1 : int(EmptyTime), Qt::EditRole);
}

} // namespace laytime
