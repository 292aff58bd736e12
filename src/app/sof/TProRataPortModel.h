// The partners' shares at one port as the per-port grid of the Pro Rata Split page shows them:
// each partner's quantity there (typed), its share and its shared and allocated hours.
#pragma once

#include <QAbstractTableModel>

namespace laytime {

class TAppSession;
class TProRataCollection;

class TProRataPortModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn {
    prCellMarker,
    prCellName,
    prProRataPerPortQuantity,
    prCellShare,
    prCellSharedHours,
    prCellAllocatedHours,
    ColumnCount
  };

  explicit TProRataPortModel(TAppSession& session, QObject* parent = nullptr);

  TProRataCollection& Partners() const;
  /// The port shown (0-based); −1 shows no port. Resets the model.
  void SetPort(int port);
  int Port() const { return FPort; }
  void SetMarkedRow(int row);
  /// The figures of every partner at the port changed.
  void FiguresChanged();
  /// The partners changed behind the model's back.
  void Reload();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
  /// A partner's quantity at the port was stored.
  void quantityStored(int row);
  void inputRefused(const QString& reason);

private:
  bool HasPort() const;

  TAppSession& FSession;
  int FPort = -1;
  int FMarkedRow = -1;
};

} // namespace laytime
