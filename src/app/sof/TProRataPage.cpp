/*
 * Edits how the cargo is split among pro-rata partners, either over the whole voyage in the
 * partner grid or per port in the port grid. The situation combo chooses the view: index 0 shows
 * the partner grid, and index k + 1 shows the port grid for port k. A stored quantity marks the
 * file modified and refreshes the tanker pro-rata figures and the totals row. Entering the page
 * applies formats, arranges columns by the pro-rata method and reloads. Leaving commits edits,
 * drops empty partner lines and saves the grid position. Scaling each grid is deferred by a timer
 * and done once per scale.
 */
#include "app/sof/TProRataPage.h"

#include "ui_TProRataPage.h"

#include "app/session/PortListLine.h"
#include "app/session/TAppSession.h"
#include "app/sof/TRecordGridView.h"
#include "app/widgets/TZQQuantityCellDelegate.h"
#include "calc/TCalcTankers.h"
#include "core/NumberText.h"

#include <QHeaderView>

#include <array>
#include <cmath>

namespace laytime {

namespace {

// Base widths in unscaled pixels, one per column; Scaled multiplies them by FScale.
constexpr std::array<int, TProRataPartnerModel::ColumnCount> PartnerWidths = {20, 263, 259, 114,
                                                                              61};
constexpr std::array<int, TProRataPortModel::ColumnCount> PortWidths = {20, 420, 110, 61, 61, 61};
constexpr int BaseRowHeight = 19;
/// The rescaling waits until the grid just shown has been laid out.
constexpr int ScalingDelayMs = 50;

// Truncates toward zero, so a row of 19 at scale 1.5 gives 28, not 29.
int Truncated(double value) {
  return static_cast<int>(std::trunc(value));
}

} // namespace

TProRataPage::TProRataPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TProRataPage>()), FHost(host),
      FPartners(host.Session()), FPortShares(host.Session()),
      FQuantityDelegate(new TZQQuantityCellDelegate(this)),
      FPortQuantityDelegate(new TZQQuantityCellDelegate(this)) {
  ui->setupUi(this);
  // In the partner grid, the columns from name to quantity take edits.
  SetUpGrid(PartnerGrid(), FPartners, TProRataPartnerModel::prCellName,
            TProRataPartnerModel::prCellQuantity);
  // In the port grid, only the quantity column takes edits.
  SetUpGrid(PortGrid(), FPortShares, TProRataPortModel::prProRataPerPortQuantity,
            TProRataPortModel::prProRataPerPortQuantity);
  PartnerGrid().setItemDelegateForColumn(TProRataPartnerModel::prCellQuantity, FQuantityDelegate);
  PortGrid().setItemDelegateForColumn(TProRataPortModel::prProRataPerPortQuantity,
                                      FPortQuantityDelegate);
  // Both delegates open the host's field dialogs.
  for (TZQQuantityCellDelegate* delegate : {FQuantityDelegate, FPortQuantityDelegate})
    delegate->SetFieldDialogs(&FHost.FieldDialogs());
  // The full quantity for a port-grid row is the overall quantity of the partner on the same row.
  // A blank quantity or a row beyond the partners gives 0.
  FPortQuantityDelegate->SetFullQuantity([this](const QModelIndex& index) {
    const TProRataCollection& partners = FPartners.Partners();
    if (index.row() >= partners.Count())
      return 0.0;
    const double quantity = partners.GetItem(index.row()).ProRataRec.Quantity;
    return quantity == EmptyReal ? 0.0 : quantity;
  });
  // These hooks let the page prune empty partner lines and refuse extra ones as the user edits,
  // moves and appends.
  PartnerGrid().BeforeEdit = [this](const QModelIndex& index) { return BeforePartnerEdit(index); };
  PartnerGrid().LeaveRow = [this](int row, int target) { return LeavePartnerRow(row, target); };
  PartnerGrid().AppendAfter = [this](int row) { return AppendPartnerAfter(row); };
  // ShowPage decides later which grid is visible.
  PortGrid().hide();

  // Any stored partner cell marks the file modified, but only a quantity change needs the port
  // figures and totals refreshed.
  connect(&FPartners, &TProRataPartnerModel::cellStored, this, [this](int row, int column) {
    FHost.SetFileModified();
    if (column == TProRataPartnerModel::prCellQuantity)
      PartnerQuantityStored(row);
  });
  connect(&FPortShares, &TProRataPortModel::quantityStored, this,
          &TProRataPage::PortQuantityStored);
  connect(&FPartners, &TProRataPartnerModel::inputRefused, this, &TProRataPage::ShowRefusal);
  connect(&FPortShares, &TProRataPortModel::inputRefused, this, &TProRataPage::ShowRefusal);
  connect(ui->chkProRataPortSplitPerPort, &QCheckBox::clicked, this,
          &TProRataPage::SplitPerPortClicked);
  // activated fires only on the user's choice, so setCurrentIndex in FillSituations and ShowPage
  // does not re-enter SituationChanged.
  connect(ui->cbxProrataPortSituation, &QComboBox::activated, this, [this] { SituationChanged(); });
  FScalingTimer.setSingleShot(true);
  FScalingTimer.setInterval(ScalingDelayMs);
  connect(&FScalingTimer, &QTimer::timeout, this, &TProRataPage::ScaleVisibleGrid);
  // Both grids are scaled once here; after that, ApplyScale and the timer rescale only the grid
  // being shown.
  ScalePartnerGrid();
  ScalePortGrid();
}

// Detaches the views from the member models so no view is left holding a model that is being
// destroyed.
TProRataPage::~TProRataPage() {
  PartnerGrid().setModel(nullptr);
  PortGrid().setModel(nullptr);
}

TRecordGridView& TProRataPage::PartnerGrid() const {
  return *ui->tblProRataGrid;
}

TRecordGridView& TProRataPage::PortGrid() const {
  return *ui->tblProRataPerPortGrid;
}

void TProRataPage::SetUpGrid(TRecordGridView& grid, QAbstractItemModel& model, int firstColumn,
                             int lastColumn) {
  grid.setModel(&model);
  grid.SetEditableColumns(firstColumn, lastColumn);
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A change of current row moves the active-row marker in that grid's model and updates the
  // toolbar's record buttons.
  connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this, &grid](const QModelIndex& current) {
            const int row = current.isValid() ? current.row() : -1;
            if (&grid == &PartnerGrid())
              FPartners.SetMarkedRow(row);
            else
              FPortShares.SetMarkedRow(row);
            FHost.UpdateToolBtns();
          });
}

void TProRataPage::ShowRefusal(const QString& reason) {
  FHost.DispErrMsg(reason.toStdString());
}

void TProRataPage::ShowFromRecords() {
  // Committing first stores any typed value before the models reload from the records.
  PartnerGrid().CommitEditing();
  PortGrid().CommitEditing();
  const TCalculation& calculation = FHost.Session().Calculation;
  ui->lblPrVesName->setText(QString::fromStdString(calculation.Voyage.VesselName));
  ui->chkProRataPortSplitPerPort->setChecked(calculation.Voyage.ProRataPerPort);
  FillSituations();
  FPartners.Reload();
  FPortShares.Reload();
  ShowPage();
}

void TProRataPage::StoreToRecords() {
  PartnerGrid().CommitEditing();
  PortGrid().CommitEditing();
  // Only the partner grid's position is kept in the records; the port grid's position is not
  // stored.
  StorePartnerPosition();
}

void TProRataPage::EnterPage() {
  const TFormatContext context = FHost.Session().Format();
  FQuantityDelegate->SetFormatContext(context);
  FPortQuantityDelegate->SetFormatContext(context);
  FQuantityDelegate->SetDecimals(FHost.Session().Settings.NumDecimals);
  FPortQuantityDelegate->SetDecimals(FHost.Session().Settings.NumDecimals);
  // Columns and totals are laid out for the pro-rata method before the grids reload.
  ArrangeByMethod();
  // Under pro rata on time the partners' allowances and demurrage follow the last results.
  TAppSession& session = FHost.Session();
  // This runs before ShowFromRecords, so the reloaded grids show the recomputed figures.
  if (session.Settings.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers &&
      session.Calculation.Voyage.ResultValid)
    TCalcTankers::CalcDemurrageAndCommission(
        session.Calculation, ProRataRoundingMode(session.Settings.ProRataRoundingMethod));
  ShowFromRecords();
  // Scaling waits until the page that has just been shown is laid out.
  FScalingTimer.start();
}

void TProRataPage::LeavePage() {
  PartnerGrid().CommitEditing();
  PortGrid().CommitEditing();
  // Removes empty lines but always keeps at least one.
  RemoveEmptyPartners();
  StorePartnerPosition();
}

// Index 0, "All ports", gives -1. An empty combo gives -2, which callers treat the same because
// they test port < 0.
int TProRataPage::SituationPort() const {
  return ui->cbxProrataPortSituation->currentIndex() - 1;
}

void TProRataPage::SetSituationPort(int port) {
  ui->cbxProrataPortSituation->setCurrentIndex(port + 1);
  SituationChanged();
}

void TProRataPage::FillSituations() {
  const TCalculation& calculation = FHost.Session().Calculation;
  QComboBox& combo = *ui->cbxProrataPortSituation;
  // Keeps the chosen view when the list is refilled. If ports were removed it falls back to "All
  // ports": chosen 3 with two ports left gives a count of 3, and 3 is not below 3.
  const int chosen = std::max(0, combo.currentIndex());
  combo.clear();
  combo.addItem("All ports");
  for (int port = 0; port < calculation.Ports.Count(); ++port)
    combo.addItem(QString::fromStdString(PortListLine(calculation, port)));
  combo.setCurrentIndex(chosen < combo.count() ? chosen : 0);
}

void TProRataPage::ShowPage() {
  TCalculation& calculation = FHost.Session().Calculation;
  const bool perPort = ui->chkProRataPortSplitPerPort->isChecked();
  // Writes the checkbox state back to the voyage, so this is where the split flag reaches the
  // records.
  calculation.Voyage.ProRataPerPort = perPort;
  ui->cbxProrataPortSituation->setEnabled(perPort);
  // Without the per-port split, only the all-ports view is possible.
  if (!perPort)
    ui->cbxProrataPortSituation->setCurrentIndex(0);
  const int port = SituationPort();
  PartnerGrid().setVisible(port < 0);
  PortGrid().setVisible(port >= 0);
  // The grid being hidden commits its editor first, and both branches keep at least one partner
  // line.
  if (port < 0) {
    PortGrid().CommitEditing();
    EnsureOnePartner();
    RestorePartnerPosition();
  } else {
    PartnerGrid().CommitEditing();
    EnsureOnePartner();
    // The port's shares are recomputed before the grid is shown. The cursor then stays on the
    // current row's quantity, or row 0 if there is none.
    FPortShares.SetPort(port);
    RefreshPortShares();
    GoTo(PortGrid(), std::max(0, PortGrid().currentIndex().row()),
         TProRataPortModel::prProRataPerPortQuantity);
  }
  ShowTotals();
}

void TProRataPage::ShowTotals() {
  const TAppSession& session = FHost.Session();
  const TFormatContext context = session.Format();
  const TProRataCollection& partners = session.Calculation.ProRata;
  const int decimals = session.Settings.NumDecimals;
  const int port = SituationPort();
  // The all-ports view shows only the total quantity; shared and allocated hours exist per port
  // and show 0 there.
  const double quantity = port < 0 ? partners.TotalQuantity() : partners.TotalQuantityForPort(port);
  const double shared = port < 0 ? 0.0 : partners.TotalSharedHoursForPort(port);
  const double allocated = port < 0 ? 0.0 : partners.TotalAllocatedHoursForPort(port);
  auto text = [&context](double value, int places) {
    return QString::fromStdString(RealToStr(value, places, true, context));
  };
  ui->stxtPrTotalQty->setText(text(quantity, decimals));
  // 100 percent is shown only when there is a positive quantity to share; otherwise the cell is
  // blank.
  ui->stxtPrTotalPct->setText(quantity > 0 ? text(100.0, session.Settings.PctDecimals) : QString());
  ui->stxtPrSharedHours->setText(text(shared, decimals));
  ui->stxtPrAllocatedHours->setText(text(allocated, decimals));
}

void TProRataPage::ArrangeByMethod() {
  const bool onTime =
      FHost.Session().Settings.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers;
  // On quantity the hours mean nothing: their columns and totals go, the totals move right.
  const int partnerColumn = onTime ? 210 : 210 + 30 + 30;
  for (const int column : {TProRataPartnerModel::prCellName, TProRataPartnerModel::prCellRemark})
    PartnerGrid().setColumnWidth(column, Scaled(partnerColumn));
  for (const int column :
       {TProRataPortModel::prCellSharedHours, TProRataPortModel::prCellAllocatedHours}) {
    PortGrid().setColumnHidden(column, !onTime);
    if (onTime)
      PortGrid().setColumnWidth(column, Scaled(60));
  }
  const int shift = onTime ? 0 : 120;
  const int height = Scaled(21);
  ui->pnlTotals->setMinimumHeight(Scaled(25));
  ui->stxtPrTotalQty->setGeometry(Scaled(420 + shift), 2, Scaled(105), height);
  ui->stxtPrTotalPct->setGeometry(Scaled(530 + shift), 2, Scaled(60), height);
  ui->stxtPrSharedHours->setGeometry(Scaled(595), 2, Scaled(60), height);
  ui->stxtPrAllocatedHours->setGeometry(Scaled(660), 2, Scaled(60), height);
  ui->stxtPrSharedHours->setVisible(onTime);
  ui->stxtPrAllocatedHours->setVisible(onTime);
  // The caption stands at 350 and ends before the quantity, however wide its font makes it.
  ui->lblprProRataTotal->adjustSize();
  // The caption is centred vertically in the band of the totals, which starts 2 pixels down.
  const int captionRight = ui->stxtPrTotalQty->x() - 4;
  ui->lblprProRataTotal->move(
      std::min(Scaled(350 + shift), captionRight - ui->lblprProRataTotal->width()),
      2 + (height - ui->lblprProRataTotal->height()) / 2);
}

void TProRataPage::SplitPerPortClicked(bool checked) {
  TCalculation& calculation = FHost.Session().Calculation;
  // Asks only when per-port values can exist, that is when the flag was on. Answering No re-checks
  // the box and changes nothing.
  if (!checked && calculation.Voyage.ProRataPerPort &&
      !FHost.Session().Dialogs().AskYesNo(
          "Unchecking Split per port will clear all the values that were set per port, are "
          "you sure you want to do this?")) {
    ui->chkProRataPortSplitPerPort->setChecked(true);
    return;
  }
  calculation.Voyage.ProRataPerPort = checked;
  if (!checked)
    for (int port = 0; port < calculation.Ports.Count(); ++port)
      calculation.ProRata.LoadQuantitiesForPort(port);
  FHost.SetFileModified();
  // ShowPage then writes the flag again and, when the split is off, resets the combo to "All
  // ports".
  SituationChanged();
}

void TProRataPage::SituationChanged() {
  ShowPage();
  // A hidden page leaves the timer alone; EnterPage starts it when the page is shown.
  if (isVisible())
    FScalingTimer.start();
}

void TProRataPage::ScaleVisibleGrid() {
  // Stopping the timer here also covers a direct call from ApplyScale, so a pending timeout does
  // not repeat the work.
  FScalingTimer.stop();
  // Each grid is scaled at most once per scale, because ApplyScale is the only place that clears
  // the flags.
  if (SituationPort() < 0 && !FPartnerGridScaled)
    ScalePartnerGrid();
  if (SituationPort() >= 0 && !FPortGridScaled)
    ScalePortGrid();
}

int TProRataPage::Scaled(int base) const {
  return Truncated(base * FScale);
}

void TProRataPage::ScalePartnerGrid() {
  // A minimum section size of 1 keeps the header's minimum from holding up a small scaled row
  // height.
  PartnerGrid().verticalHeader()->setMinimumSectionSize(1);
  PartnerGrid().verticalHeader()->setDefaultSectionSize(Scaled(BaseRowHeight));
  for (std::size_t column = 0; column < PartnerWidths.size(); ++column)
    PartnerGrid().setColumnWidth(static_cast<int>(column), Scaled(PartnerWidths[column]));
  // The font is sized so the widest sample quantity and percentage fit their scaled columns.
  PartnerGrid().setFont(FontFitting(font(), {{"999,999,999.000", Scaled(PartnerWidths[3])},
                                             {"100.00", Scaled(PartnerWidths[4])}}));
  // ArrangeByMethod then overrides the name and remark widths set above with the widths for the
  // current method.
  ArrangeByMethod();
  FPartnerGridScaled = true;
}

void TProRataPage::ScalePortGrid() {
  PortGrid().verticalHeader()->setMinimumSectionSize(1);
  PortGrid().verticalHeader()->setDefaultSectionSize(Scaled(BaseRowHeight));
  for (std::size_t column = 0; column < PortWidths.size(); ++column)
    PortGrid().setColumnWidth(static_cast<int>(column), Scaled(PortWidths[column]));
  PortGrid().setFont(FontFitting(
      font(), {{"9,999,999.000", Scaled(PortWidths[2])}, {"100.00", Scaled(PortWidths[3])}}));
  // The hours columns are 60 wide under pro rata on time; their captions must fit.
  PortGrid().horizontalHeader()->setFont(
      FontFitting(font(), {{"Allocat.Hrs", Scaled(60)}, {"Shared Hrs", Scaled(60)}}));
  ArrangeByMethod();
  FPortGridScaled = true;
}

void TProRataPage::ApplyScale(double scale) {
  FScale = scale;
  FPartnerGridScaled = false;
  FPortGridScaled = false;
  // Only the grid shown now; the other follows when it is first shown.
  ScaleVisibleGrid();
}

void TProRataPage::RefreshPortShares() {
  const int port = SituationPort();
  TAppSession& session = FHost.Session();
  // Does nothing in the all-ports view or for a port index no longer in the calculation.
  if (port < 0 || port >= session.Calculation.Ports.Count())
    return;
  TCalcTankers::RefreshPort(session.Calculation, port,
                            ProRataRoundingMode(session.Settings.ProRataRoundingMethod));
  // Makes the port model show the recomputed figures.
  FPortShares.FiguresChanged();
}

void TProRataPage::PartnerQuantityStored(int) {
  TAppSession& session = FHost.Session();
  // Refreshes the host's current port, not the port chosen in the page's situation combo.
  const int port = FHost.CurrentPort();
  if (port >= 0 && port < session.Calculation.Ports.Count())
    TCalcTankers::RefreshPort(session.Calculation, port,
                              ProRataRoundingMode(session.Settings.ProRataRoundingMethod));
  ShowTotals();
}

void TProRataPage::PortQuantityStored(int) {
  FHost.SetFileModified();
  RefreshPortShares();
  ShowTotals();
}

bool TProRataPage::IsEmptyPartner(int row) const {
  const TProRataCollection& partners = FPartners.Partners();
  return row >= 0 && row < partners.Count() && partners.IsEmptyRec(row);
}

// While the model is changing rows, edits pass without pruning. Otherwise, editing any row above a
// trailing empty line removes that line unless it is the only one. Edits are always allowed, since
// every path returns true.
bool TProRataPage::BeforePartnerEdit(const QModelIndex& index) {
  if (FPartners.IsChangingRows())
    return true;
  const int last = FPartners.rowCount() - 1;
  if (index.row() < last && last > 0 && IsEmptyPartner(last))
    FPartners.RemoveLine(last);
  return true;
}

int TProRataPage::LeavePartnerRow(int row, int target) {
  const int last = FPartners.rowCount() - 1;
  // The last line and any line that is not empty stay. An empty line elsewhere is removed, and a
  // target below it moves up one: leaving empty row 2 for row 4 removes row 2 and returns 3.
  if (row >= last || !IsEmptyPartner(row))
    return target;
  FPartners.RemoveLine(row);
  ShowTotals();
  return target > row ? target - 1 : target;
}

bool TProRataPage::AppendPartnerAfter(int row) {
  // Returning false refuses to append after an empty line, so empty lines do not pile up at the
  // end.
  if (IsEmptyPartner(row))
    return false;
  FPartners.AppendLine();
  return true;
}

void TProRataPage::EnsureOnePartner() {
  if (FPartners.rowCount() == 0)
    FPartners.AppendLine();
}

void TProRataPage::RemoveEmptyPartners() {
  // Walks backwards so removals do not shift rows not yet checked. The count test keeps one line
  // even when every line is empty.
  for (int row = FPartners.rowCount() - 1; row >= 0; --row)
    if (IsEmptyPartner(row) && FPartners.rowCount() > 1)
      FPartners.RemoveLine(row);
  ShowTotals();
}

void TProRataPage::RestorePartnerPosition() {
  const TProRataCollection& partners = FPartners.Partners();
  const int last = partners.Count() - 1;
  if (last < 0)
    return;
  // Saved positions are clamped to the rows that exist now, since lines may have been removed
  // after they were stored. A saved column outside name..quantity falls back to name.
  PartnerGrid().scrollTo(FPartners.index(std::clamp(static_cast<int>(partners.TopRow), 0, last), 0),
                         QAbstractItemView::PositionAtTop);
  int column = partners.ActiveCol;
  if (column < TProRataPartnerModel::prCellName || column > TProRataPartnerModel::prCellQuantity)
    column = TProRataPartnerModel::prCellName;
  GoTo(PartnerGrid(), std::clamp(static_cast<int>(partners.ActiveRow), 0, last), column);
}

void TProRataPage::StorePartnerPosition() {
  TProRataCollection& partners = FPartners.Partners();
  const QModelIndex current = PartnerGrid().currentIndex();
  // rowAt(0) is -1 when no row lies at the top of the grid; max turns that into 0.
  partners.TopRow = std::max(0, PartnerGrid().rowAt(0));
  partners.RowLimit = partners.Count();
  partners.ActiveRow = current.isValid() ? current.row() : 0;
  partners.ActiveCol = current.isValid() ? current.column() : TProRataPartnerModel::prCellName;
}

TRecordGridView& TProRataPage::ShownGrid() const {
  return SituationPort() < 0 ? PartnerGrid() : PortGrid();
}

int TProRataPage::ActiveRow() const {
  const QModelIndex current = ShownGrid().currentIndex();
  return current.isValid() ? current.row() : 0;
}

// An empty grid has nothing to go to. Clamping keeps Previous on row 0 and Next on the last row in
// place.
void TProRataPage::GoTo(TRecordGridView& grid, int row, int column) {
  const int rows = grid.model()->rowCount();
  if (rows == 0)
    return;
  grid.GoToCell(grid.model()->index(std::clamp(row, 0, rows - 1), column));
}

void TProRataPage::RunRecordCommand(TRecordCommand command) {
  TRecordGridView& grid = ShownGrid();
  grid.CommitEditing();
  const bool partners = &grid == &PartnerGrid();
  const int row = ActiveRow();
  const QModelIndex current = grid.currentIndex();
  // With no current cell, the first editable column is used.
  const int column = current.isValid() ? current.column() : grid.FirstEditableColumn();
  const int last = grid.model()->rowCount() - 1;
  switch (command) {
  case TRecordCommand::First:
    GoTo(grid, 0, column);
    break;
  case TRecordCommand::Previous:
    GoTo(grid, row - 1, column);
    break;
  case TRecordCommand::Next:
    GoTo(grid, row + 1, column);
    break;
  case TRecordCommand::Last:
    GoTo(grid, last, column);
    break;
  // Deleting applies to partner lines only. The one remaining line is cleared instead of removed,
  // so the grid always keeps a line.
  case TRecordCommand::Delete:
    if (!partners)
      break;
    if (last == 0)
      FPartners.ClearLine(row);
    else
      FPartners.RemoveLine(row);
    FHost.SetFileModified();
    ShowTotals();
    // Stays on the same row number, or on the new last row after deleting the last line.
    GoTo(grid, std::min(row, FPartners.rowCount() - 1), column);
    break;
  case TRecordCommand::Insert:
    // Inserting is refused on the port grid and above an empty partner line.
    if (!partners || IsEmptyPartner(row))
      break;
    FPartners.InsertLine(row);
    FHost.SetFileModified();
    GoTo(grid, row, column);
    break;
  case TRecordCommand::Append:
    if (!partners)
      break;
    // A lone empty line is reused by moving to its quantity. An empty current line among others is
    // removed before the new line is appended.
    if (IsEmptyPartner(row) && last == 0) {
      GoTo(grid, 0, TProRataPartnerModel::prCellQuantity);
      break;
    }
    if (IsEmptyPartner(row))
      FPartners.RemoveLine(row);
    FPartners.AppendLine();
    FHost.SetFileModified();
    GoTo(grid, FPartners.rowCount() - 1, TProRataPartnerModel::prCellQuantity);
    break;
  }
  FHost.UpdateToolBtns();
}

TRecordButtons TProRataPage::RecordButtons() const {
  TRecordButtons buttons;
  const int row = ActiveRow();
  const int last = ShownGrid().model()->rowCount() - 1;
  // The port grid gets navigation buttons only.
  buttons.First = buttons.Previous = row > 0;
  buttons.Next = buttons.Last = row < last;
  if (SituationPort() >= 0)
    return buttons;
  const bool lineEmpty = IsEmptyPartner(row);
  buttons.Delete = true;
  buttons.Insert = !lineEmpty;
  // On an empty line, Append is offered only when other lines exist; RunRecordCommand then removes
  // that line before appending.
  buttons.Append = !lineEmpty || last > 0;
  return buttons;
}

bool TProRataPage::FocusFinding(const TCalcFinding& finding) {
  // Only pro-rata name and quantity findings are handled here; any other finding returns false.
  const bool quantity = finding.Field == TFindingField::ProRataQuantity;
  if (!quantity && finding.Field != TFindingField::ProRataName)
    return false;
  const TCalculation& calculation = FHost.Session().Calculation;
  // A quantity finding with a port under the per-port split opens that port's grid at the
  // finding's line. Every other finding goes to the partner grid.
  if (quantity && finding.Port >= 0 && calculation.Voyage.ProRataPerPort) {
    SetSituationPort(finding.Port);
    GoTo(PortGrid(), finding.Line, TProRataPortModel::prProRataPerPortQuantity);
    return true;
  }
  SetSituationPort(-1);
  GoTo(PartnerGrid(), finding.Line,
       quantity ? TProRataPartnerModel::prCellQuantity : TProRataPartnerModel::prCellName);
  return true;
}

} // namespace laytime
