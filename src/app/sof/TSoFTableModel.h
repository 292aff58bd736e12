// The statement of facts of one port as the grid of the Statement of Facts page shows and
// edits it: what each cell shows, which cells may be edited, and how a typed cell is stored
// into its line with the questions it may raise.
#pragma once

#include "core/DayTime.h"
#include "model/TSoFCollection.h"

#include <QAbstractTableModel>

namespace laytime {

class TAppSession;

class TSoFTableModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn {
    SOFcellFromDay,
    SOFcellFromDate,
    SOFcellFromTime,
    SOFcellUntilDay,
    SOFcellUntilDate,
    SOFCellUntilTime,
    SOFcellCondition,
    SOFcellPctStr,
    cellRemarkCombo,
    ColumnCount
  };
  /// The role under which the remark cell is given the choices of its combo (a QStringList);
  /// they replace the standard remark list of the line's condition.
  static constexpr int RemarkChoicesRole = Qt::UserRole + 1;

  TSoFTableModel(TAppSession& session, QObject* parent = nullptr);

  /// Shows the statement of facts of port `port` (−1: none). Resets the model. The lines are
  /// looked up at every use, so a port removed behind the model's back shows no lines.
  void SetPort(int port, TConditionSet conditions);
  int Port() const { return FPort; }
  /// The statement of facts shown; nullptr when the port does not exist.
  TSoFCollection* Collection() const;
  TConditionSet Conditions() const { return FConditions; }

  /// Line commands; each keeps the grid's rows in step with the collection.
  void InsertLine(int row);
  void AppendLine();
  void RemoveLine(int row);
  /// Clears the line's data (the only line is cleared rather than removed).
  void ClearLine(int row);
  /// Lines are being inserted or removed: the view moves its cursor, and what the page does
  /// when a cell is entered must wait.
  bool IsChangingRows() const { return FChangingRows; }
  /// The collection changed behind the model's back.
  void Reload();

  /// The from moment the grid shows: a from time of 24:00 is 00:00 of the next day.
  TDayTime ShownFrom(int row) const;
  /// The standard remarks of the line's condition.
  QStringList RemarkChoices(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
  /// A cell was stored into its line (the line may have kept its old value).
  void cellStored(int row, int column);
  /// What was typed cannot be stored; the line keeps its old value.
  void inputRefused(const QString& reason);

private:
  QVariant DisplayText(const TSoFLine& line, int column) const;
  QVariant EditValue(const TSoFLine& line, int column) const;
  bool StoreUntilDate(TSoFLine& line, const QString& text);
  bool StoreUntilTime(TSoFLine& line, const QString& text);
  bool StoreCondition(TSoFLine& line, int item);
  bool StorePercentage(TSoFLine& line, const QString& text);
  void StoreRemarkChoices(const TSoFLine& line, const QStringList& choices);
  void Refused(const QString& text, const char* what);
  void RowsChangedFrom(int row);

  TAppSession& FSession;
  int FPort = -1;
  TConditionSet FConditions = TConditionSet::Laytime;
  /// A question shown while a cell is stored can make the editor commit again; that second
  /// commit is ignored.
  bool FStoring = false;
  bool FChangingRows = false;
};

} // namespace laytime
