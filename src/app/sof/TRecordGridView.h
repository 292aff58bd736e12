// The table view of the record grids (statement of facts, pro-rata partners and shares): Tab
// and Enter walk the editable columns line by line, the pages decide what happens to lines
// left empty and past the end, and a cell being edited can be committed from outside.
#pragma once

#include <QTableView>

#include <functional>
#include <utility>
#include <vector>

namespace laytime {

/// A text and the width it must fit into.
using TTextWidth = std::pair<QString, int>;

/// The largest font, up to `font`, in which every sample text fits its width with a cell's
/// margins: the grids' column widths are fixed, the desktop's font is not.
QFont FontFitting(QFont font, const std::vector<TTextWidth>& samples);

class TRecordGridView : public QTableView {
  Q_OBJECT

public:
  explicit TRecordGridView(QWidget* parent = nullptr);

  /// The editable columns that Tab and Enter walk.
  void SetEditableColumns(int first, int last);
  int FirstEditableColumn() const { return FFirstColumn; }
  int LastEditableColumn() const { return FLastColumn; }

  /// Tab or Enter past the last column of the last line: true when the page appended a line
  /// to go on to.
  std::function<bool(int row)> AppendAfter;
  /// Tab or Enter leaves line `row` for line `target`; gives the target after the page
  /// removed what it removes (an empty line).
  std::function<int(int row, int target)> LeaveRow;
  /// A cell is about to be edited; false refuses the edit.
  std::function<bool(const QModelIndex& index)> BeforeEdit;

  /// Writes the text of an open cell editor into the model and closes the editor.
  void CommitEditing();
  /// Makes `index` current, scrolls to it and opens its editor when it is editable.
  void GoToCell(const QModelIndex& index);
  /// Whether a cell editor is open.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

protected:
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QModelIndex NextCell(const QModelIndex& current);
  QModelIndex PreviousCell(const QModelIndex& current);
  QModelIndex Leave(int row, int target, int column);

  int FFirstColumn = 0;
  int FLastColumn = 0;
};

} // namespace laytime
