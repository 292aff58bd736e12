// The pro-rata partners as the partner grid of the Pro Rata Split page shows and edits them:
// name, remark and voyage quantity, with each partner's share of the total.
#pragma once

#include <QAbstractTableModel>

namespace laytime {

class TAppSession;
class TProRataCollection;

class TProRataPartnerModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn { prCellMarker, prCellName, prCellRemark, prCellQuantity, prCellShare, ColumnCount };

  explicit TProRataPartnerModel(TAppSession& session, QObject* parent = nullptr);

  TProRataCollection& Partners() const;

  /// The row that shows the marker glyph (the grid's active row).
  void SetMarkedRow(int row);
  void InsertLine(int row);
  void AppendLine();
  void RemoveLine(int row);
  void ClearLine(int row);
  /// Lines are being inserted or removed (see TSoFTableModel::IsChangingRows).
  bool IsChangingRows() const { return FChangingRows; }
  /// The collection changed behind the model's back.
  void Reload();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
  /// A cell was stored into its partner; a stored quantity changes the shares and totals.
  void cellStored(int row, int column);
  void inputRefused(const QString& reason);

private:
  void SharesChanged();

  TAppSession& FSession;
  int FMarkedRow = -1;
  bool FChangingRows = false;
};

} // namespace laytime
