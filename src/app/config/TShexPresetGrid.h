// The grid of SHEX presets on the configuration dialog's "SHEX options" page.
#pragma once

#include <QTableView>

namespace laytime {

class TShexPresetModel;

/// A table over TShexPresetModel with the keys of the presets: Backspace, Clear or Del in a
/// day cell clears the day; Tab or Enter in the last column moves to the next row, appending
/// an empty preset after a filled last row; an empty row is removed when the cursor leaves it.
class TShexPresetGrid : public QTableView {
  Q_OBJECT

public:
  explicit TShexPresetGrid(QWidget* parent = nullptr);

  /// The presets shown; the grid edits days with a weekday list and times with the time-cell
  /// syntax. Not owned.
  void SetPresetModel(TShexPresetModel* model);
  TShexPresetModel* PresetModel() const { return FModel; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
  QModelIndex NextCell(const QModelIndex& current);

  TShexPresetModel* FModel = nullptr;
};

} // namespace laytime
