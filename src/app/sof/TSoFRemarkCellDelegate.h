// The remark cell of the statement of facts: a combo of the standard remarks of the line's
// condition that completes what is typed and learns new and edited remarks.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

namespace laytime {

/// While the user types, the first choice that starts with the text (ignoring case) is
/// selected and shown in full, unless the user is deleting back along the text shown last.
/// Leaving it with a text: a text that no choice was selected for becomes the first choice;
/// a selected choice is replaced by the text (so editing a standard remark changes it).
class TSoFRemarkEdit : public QComboBox {
  Q_OBJECT

public:
  explicit TSoFRemarkEdit(QWidget* parent = nullptr);

  /// Replaces the choices and selects the one equal to `text` (ignoring case).
  void Start(const QStringList& choices, const QString& text);
  /// What leaving the cell does to the choices; the text becomes the selected choice's.
  void Learn();
  QStringList Choices() const;

private:
  void TextEdited(const QString& text);

  QString FHeldText;
};

/// The cell's EditRole is the remark text; TSoFTableModel::RemarkChoicesRole gives the choices
/// and takes them back, before the text, when the cell is stored.
class TSoFRemarkCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  explicit TSoFRemarkCellDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

} // namespace laytime
