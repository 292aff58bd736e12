// What the grid cell delegates with a one-line text editor share: the editor, the text it
// shows and writes back, and the key syntax of the cell applied to every typed key.
#pragma once

#include "app/widgets/KeySyntax.h"
#include "app/widgets/TFieldFormat.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace laytime {

class IFieldDialogs;
class TQtFieldDialogs;

/// The editor of a text cell: a line edit that knows its cell.
class TZQCellEdit : public QLineEdit {
  Q_OBJECT

public:
  TZQCellEdit(const QModelIndex& index, QWidget* parent);
  QModelIndex Index() const { return FIndex; }

private:
  QPersistentModelIndex FIndex;
};

/// Reads the cell's text for editing from the model's EditRole (a value of the cell's kind is
/// written in its editing form; a string is taken as it is) and writes the edited text back
/// to EditRole as a string: what the text means is for the model to store.
class TZQCellDelegate : public QStyledItemDelegate, public TFieldFormat {
  Q_OBJECT

public:
  explicit TZQCellDelegate(QObject* parent = nullptr);

  /// The dialogs of the C key; without any the Qt dialogs are shown. Not owned.
  void SetFieldDialogs(IFieldDialogs* dialogs) { FDialogs = dialogs; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

signals:
  /// A typed key was refused, with a beep.
  void keyRefused();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  /// The editing text of the model's EditRole value; the default takes it as a string.
  virtual QString EditText(const QVariant& value) const;
  /// The syntax of the cell for a key that types `key`; a key the syntax does not consume
  /// goes on to the editor when the function returns false.
  virtual bool HandleKey(TZQCellEdit& editor, QKeyEvent& event, const QString& key) = 0;

  /// Applies a decision of the key syntax; true when the key was consumed.
  bool ApplyDecision(TZQCellEdit& editor, const TKeyDecision& decision);
  /// Beeps and reports the refusal; the key is consumed.
  bool Refuse();
  IFieldDialogs& Dialogs(TQtFieldDialogs& fallback) const;

private:
  IFieldDialogs* FDialogs = nullptr;
};

/// Whether a model value is a whole number (a day number or a minute of day) rather than text.
bool HoldsWholeNumber(const QVariant& value);

/// C or c: the key of the calculator and the calendar.
bool IsCalculatorKey(const QString& key);

} // namespace laytime
