// The remark cell of the informative entries: a combo box over the standard event texts,
// reworded for the port's operation, that learns the texts the user types.
#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <string>
#include <vector>

namespace laytime {

class TInfoRemarkDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  /// `texts` is the program-wide list of standard event texts; `loading` tells the current
  /// port's operation (nothing: no operation, texts as they are).
  TInfoRemarkDelegate(std::vector<std::string>& texts, std::function<int()> operation,
                      QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  /// Writes the text; a new text becomes the first of the standard texts.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

private:
  QString Adapted(const std::string& text) const;

  std::vector<std::string>& FTexts;
  /// 1 loading, 2 discharging, 0 none.
  std::function<int()> FOperation;
};

} // namespace laytime
