/*
 * Shows the statement of facts lines for the host's current port in a record grid with date, time,
 * condition, percent and remark editors. Above the grid sit the port's count start and end; below
 * it, the time allowed, used and remaining, with a timeline. The model writes each edit into the
 * session's collection and emits cellStored, after which the page marks the file modified,
 * recalculates the figures and may point the user at a line that breaks the order. The grid's
 * three callbacks let the page drop empty lines the user leaves and append lines past the end.
 * Scroll position and active cell are saved into the collection on leaving and restored on
 * entering; ApplyScale sets widths, row height and fitted fonts.
 */
#include "app/sof/TSoFPage.h"

#include "ui_TSoFPage.h"

#include "app/session/TAppSession.h"
#include "app/sof/SoFConditions.h"
#include "app/sof/TRecordGridView.h"
#include "app/sof/TSoFRemarkCellDelegate.h"
#include "app/widgets/TZQConditionCellDelegate.h"
#include "app/widgets/TZQDateCellDelegate.h"
#include "app/widgets/TZQPercentCellDelegate.h"
#include "app/widgets/TZQTimeCellDelegate.h"
#include "core/DateText.h"
#include "core/TimeText.h"
#include "model/TSoFError.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <cmath>

namespace laytime {

namespace {

constexpr std::array<int, TSoFTableModel::ColumnCount> BaseWidths = {30, 76,  40, 30, 76,
                                                                     40, 100, 49, 264};
constexpr int BaseRowHeight = 19;
constexpr TMinuteOfDay EndOfDay = 1440;
/// Wednesday 28 December 2044: two-digit day and month, and a wide weekday.
constexpr TDayNumber LongestDate = 52959;

// The product is truncated toward zero: 76 at scale 1.25 gives 95, and 30 at 1.1 gives 33.
int Scaled(int base, double scale) {
  return static_cast<int>(std::trunc(base * scale));
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

/// A moment shown in three labels: weekday, date and time (24:00 as such).
void ShowMoment(QLabel& day, QLabel& date, QLabel& time, TDayTime moment,
                const TFormatContext& context) {
  day.setText(Text(WeekdayName(moment.Day, false)));
  date.setText(Text(ZQDateToStr(moment.Day, false, context)));
  // A minute outside 0 to EndOfDay leaves the time label empty, while the day and date labels are
  // still set.
  const bool isTime = moment.Minute >= 0 && moment.Minute <= EndOfDay;
  time.setText(isTime ? Text(ZQTimeToStr(moment.Minute)) : QString());
}

// Only the statement-of-facts errors for an invalid until date or until time count here;
// ShowFinding reports no other finding while the user types.
bool BreaksOrder(const TCalcFinding& finding) {
  const auto code = static_cast<TSoFError>(finding.Code);
  return finding.Place == TFindingPlace::StatementOfFacts &&
         (code == TSoFError::sofrUntilDateInvalid || code == TSoFError::sofrUntilTimeInvalid);
}

// Findings on any other field map to -1, which FocusFinding treats as nothing to focus.
int ColumnOf(TFindingField field) {
  switch (field) {
  case TFindingField::SoFUntilDate:
    return TSoFTableModel::SOFcellUntilDate;
  case TFindingField::SoFUntilTime:
    return TSoFTableModel::SOFCellUntilTime;
  case TFindingField::SoFCondition:
    return TSoFTableModel::SOFcellCondition;
  case TFindingField::SoFPercentage:
    return TSoFTableModel::SOFcellPctStr;
  default:
    return -1;
  }
}

} // namespace

// FHeader is created without a parent and gets one when SetUpGrid inserts it into the layout; the
// delegates are children of the page.
TSoFPage::TSoFPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TSoFPage>()), FHost(host), FModel(host.Session()),
      FHeader(new QHeaderView(Qt::Horizontal)), FDateDelegate(new TZQDateCellDelegate(this)),
      FTimeDelegate(new TZQTimeCellDelegate(this)),
      FConditionDelegate(new TZQConditionCellDelegate(this)),
      FPercentDelegate(new TZQPercentCellDelegate(this)),
      FRemarkDelegate(new TSoFRemarkCellDelegate(this)) {
  ui->setupUi(this);
  SetUpGrid();
  connect(&FModel, &TSoFTableModel::cellStored, this, &TSoFPage::CellStored);
  connect(&FModel, &TSoFTableModel::inputRefused, this,
          [this](const QString& reason) { FHost.DispErrMsg(reason.toStdString()); });
  connect(ui->tlPortTimeline, &TTimelineWidget::lineClicked, this,
          [this](int line) { GoTo(line, ActiveColumn()); });
  // The initial scale sets column widths, row height and fonts before the page is first shown.
  ApplyScale(1.0);
}

TSoFPage::~TSoFPage() {
  // The editor must not outlive the model it writes to.
  Grid().setModel(nullptr);
}

TRecordGridView& TSoFPage::Grid() const {
  return *ui->tblSOFGrid;
}

void TSoFPage::SetUpGrid() {
  TRecordGridView& grid = Grid();
  grid.setModel(&FModel);
  grid.SetEditableColumns(TSoFTableModel::SOFcellUntilDate, TSoFTableModel::cellRemarkCombo);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.setItemDelegateForColumn(TSoFTableModel::SOFcellUntilDate, FDateDelegate);
  grid.setItemDelegateForColumn(TSoFTableModel::SOFCellUntilTime, FTimeDelegate);
  grid.setItemDelegateForColumn(TSoFTableModel::SOFcellCondition, FConditionDelegate);
  grid.setItemDelegateForColumn(TSoFTableModel::SOFcellPctStr, FPercentDelegate);
  grid.setItemDelegateForColumn(TSoFTableModel::cellRemarkCombo, FRemarkDelegate);
  FDateDelegate->SetFieldDialogs(&FHost.FieldDialogs());
  FPercentDelegate->SetFieldDialogs(&FHost.FieldDialogs());
  // For a row outside the collection, or with no collection shown, the date editor gets
  // default-constructed dates.
  FDateDelegate->SetDates([this](const QModelIndex& index) {
    const TSoFCollection* lines = FModel.Collection();
    if (lines == nullptr || index.row() >= lines->Count())
      return TCellDates{};
    const TDayNumber from = FModel.ShownFrom(index.row()).Day;
    return TCellDates{lines->GetItem(index.row()).UntilDate(), from, from};
  });
  grid.BeforeEdit = [this](const QModelIndex& index) { return BeforeEdit(index); };
  grid.LeaveRow = [this](int row, int target) { return LeaveRow(row, target); };
  grid.AppendAfter = [this](int row) { return AppendAfter(row); };
  // Moving to another line highlights it on the timeline and lets the host refresh its record
  // buttons, which depend on the active row.
  connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            ui->tlPortTimeline->setSelectedLine(current.isValid() ? current.row() : -1);
            FHost.UpdateToolBtns();
          });

  // The captions stand in a header of their own above the grid, some spanning two columns.
  FHeaderModel.setColumnCount(7);
  // Seven captions cover nine columns: the from-date caption spans the weekday and date columns,
  // and the until-date caption spans two more, as ApplyScale sizes them.
  FHeaderModel.setHorizontalHeaderLabels({" From: date", " time", " Until: date", " time",
                                          " Time to count:", " Pct/Val.", " Remarks"});
  FHeader->setModel(&FHeaderModel);
  FHeader->setObjectName("hdrSOFGrid");
  FHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FHeader->setSectionResizeMode(QHeaderView::Fixed);
  FHeader->setContentsMargins(grid.frameWidth(), 0, 0, 0);
  ui->vlGrid->insertWidget(0, FHeader);
  // The separate header scrolls sideways with the grid so its captions stay over their columns.
  connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, FHeader, &QHeaderView::setOffset);
}

void TSoFPage::SetConditionSelector(TSelectCondition select) {
  FSelectCondition = std::move(select);
}

void TSoFPage::ShowFromRecords() {
  ShowPort();
  // Scroll position and cursor are restored only while the page is active, so a reload in the
  // background does not move focus into a hidden grid.
  if (FActive)
    RestoreViewState();
}

void TSoFPage::StoreToRecords() {
  // An open editor's text is written into the collection before the view state is saved; otherwise
  // it would stay only in the editor.
  Grid().CommitEditing();
  StoreViewState();
}

void TSoFPage::EnterPage() {
  // FActive is set before ShowPort so that UpdateFigures runs the calculation for the page being
  // entered.
  FActive = true;
  FHost.ClearStatus();
  ShowPort();
  RestoreViewState();
}

void TSoFPage::LeavePage() {
  Grid().CommitEditing();
  StoreViewState();
  // FActive is cleared only after storing, so the stored state comes from the visible grid; later
  // UpdateFigures calls then skip the calculation.
  FActive = false;
}

void TSoFPage::ShowPort() {
  TAppSession& session = FHost.Session();
  TCalculation& calculation = session.Calculation;
  const int port = FHost.CurrentPort();
  const bool hasPort = port >= 0 && port < calculation.Ports.Count();
  // The condition list depends on whether the port calculates CQD; with no port shown, the set for
  // false is used.
  const TConditionSet conditions = ConditionSetFor(hasPort && calculation.Ports.CalculateCQD(port));
  FConditionDelegate->SetItems(ConditionItems(conditions));
  // The selector is cleared first, so one installed for a previous port does not survive a switch
  // to another condition set.
  FConditionDelegate->SetSelectCondition(nullptr);
  if (conditions == TConditionSet::Laytime && FSelectCondition)
    FConditionDelegate->SetSelectCondition([this](QWidget* parent, int current) {
      const std::optional<TFactCode> chosen =
          FSelectCondition(parent, ConditionOfItem(current, TConditionSet::Laytime));
      return chosen ? std::optional<int>(ConditionItemOf(*chosen, TConditionSet::Laytime))
                    : std::nullopt;
    });
  const TFormatContext context = session.Format();
  FDateDelegate->SetFormatContext(context);
  FTimeDelegate->SetFormatContext(context);
  FPercentDelegate->SetFormatContext(context);
  FPercentDelegate->SetDecimals(session.Settings.PctDecimals);
  // A port with no lines gets one empty line, so the grid always has a cell to edit.
  if (hasPort && calculation.Ports.GetItem(port).SoFCollection.Count() == 0)
    calculation.Ports.GetItem(port).SoFCollection.Add();
  // An open editor is committed into the old port's lines before SetPort resets the model.
  Grid().CommitEditing();
  FModel.SetPort(hasPort ? port : -1, conditions);
  ShowHeaderLabels();
  UpdateFigures();
}

void TSoFPage::RestoreViewState() {
  const TSoFCollection* lines = FModel.Collection();
  if (lines == nullptr || lines->Count() == 0)
    return;
  const int last = lines->Count() - 1;
  // Saved values are clamped to the current line count, because lines may have been removed since
  // they were stored: an ActiveRow of 12 with 8 lines goes to 7.
  const int top = std::clamp(static_cast<int>(lines->TopRow), 0, last);
  Grid().scrollTo(FModel.index(top, 0), QAbstractItemView::PositionAtTop);
  int column = lines->ActiveCol;
  // A saved column outside the grid's editable range falls back to the first editable column.
  if (column < Grid().FirstEditableColumn() || column > Grid().LastEditableColumn())
    column = Grid().FirstEditableColumn();
  GoTo(std::clamp(static_cast<int>(lines->ActiveRow), 0, last), column);
}

void TSoFPage::StoreViewState() {
  TSoFCollection* lines = FModel.Collection();
  if (lines == nullptr)
    return;
  // rowAt(0) is -1 when no row is at the top of the viewport; that case is stored as 0.
  lines->TopRow = std::max(0, Grid().rowAt(0));
  lines->RowLimit = lines->Count();
  lines->ActiveRow = std::max(0, ActiveRow());
  lines->ActiveCol = ActiveColumn();
}

void TSoFPage::ShowHeaderLabels() {
  const TCalculation& calculation = FHost.Session().Calculation;
  const TFormatContext context = FHost.Session().Format();
  ui->lblVesNameSoF->setText(Text(calculation.Voyage.VesselName));
  const int port = FModel.Port();
  if (port < 0) {
    ui->lblPortNameSoF->clear();
    ShowMoment(*ui->lblFromDaySoF, *ui->lblFromDateSoF, *ui->lblFromTimeSoF, {}, context);
    ShowMoment(*ui->lblUntilDaySoF, *ui->lblUntilDateSoF, *ui->lblUntilTimeSoF, {}, context);
    return;
  }
  const TPortRec& rec = calculation.Ports.GetItem(port).PortData;
  ui->lblPortNameSoF->setText(Text(rec.PortName));
  ShowMoment(*ui->lblFromDaySoF, *ui->lblFromDateSoF, *ui->lblFromTimeSoF, EffectiveCountStart(rec),
             context);
  ShowMoment(*ui->lblUntilDaySoF, *ui->lblUntilDateSoF, *ui->lblUntilTimeSoF,
             {rec.LayTimeOpCompleted.Date, rec.LayTimeOpCompleted.Time}, context);
}

void TSoFPage::UpdateFigures() {
  for (QWidget* label : {static_cast<QWidget*>(ui->lblVesOnDemurrageText),
                         static_cast<QWidget*>(ui->lblDemurrageDaySoF),
                         static_cast<QWidget*>(ui->lblDemurrageDateSoF),
                         static_cast<QWidget*>(ui->lblDemurrageTimeSoF)})
    label->hide();
  ui->lblTimeAllowed->clear();
  ui->lblTimeUsed->clear();
  ui->lblTimeRemain->clear();
  ui->lblTimeRemainTxt->setText("Time remaining");
  TAppSession& session = FHost.Session();
  const int port = FModel.Port();
  // The quiet calculation runs only while the page is the one the user works on.
  FFigures = port < 0 || !FActive ? TSoFFigures{} : CalculateSoFFigures(session.Calculation, port);
  // Without figures, the timeline shows the finding's message, and the time labels stay as cleared
  // above.
  if (!FFigures.Calculated) {
    ui->tlPortTimeline->clear(Text(FFigures.Finding.Message));
    return;
  }
  const TFormatContext context = session.Format();
  // When the vessel is on demurrage, its demurrage moment is shown and those labels are revealed.
  // Otherwise the until labels show the calculation end, replacing the port's completion moment
  // set by ShowHeaderLabels.
  if (FFigures.OnDemurrage) {
    ShowMoment(*ui->lblDemurrageDaySoF, *ui->lblDemurrageDateSoF, *ui->lblDemurrageTimeSoF,
               FFigures.DemurrageFrom, context);
    for (QWidget* label : {static_cast<QWidget*>(ui->lblVesOnDemurrageText),
                           static_cast<QWidget*>(ui->lblDemurrageDaySoF),
                           static_cast<QWidget*>(ui->lblDemurrageDateSoF),
                           static_cast<QWidget*>(ui->lblDemurrageTimeSoF)})
      label->show();
  } else {
    ShowMoment(*ui->lblUntilDaySoF, *ui->lblUntilDateSoF, *ui->lblUntilTimeSoF, FFigures.CalcEnd,
               context);
  }
  if (FFigures.TimesShown) {
    ui->lblTimeAllowed->setText(Text(DaysAndClockText(FFigures.TimeAllowed)));
    ui->lblTimeUsed->setText(Text(DaysAndClockText(FFigures.TimeUsed)));
    ui->lblTimeRemainTxt->setText(FFigures.Remainder() < 0 ? "Time lost" : "Time remaining");
    ui->lblTimeRemain->setText(Text(DaysAndClockText(FFigures.Remainder())));
  }
  ui->tlPortTimeline->showPort(session.Calculation, port, context);
  ui->tlPortTimeline->setSelectedLine(ActiveRow());
}

void TSoFPage::ShowFinding(int storedRow) {
  const TCalcFinding& finding = FFigures.Finding;
  if (!BreaksOrder(finding) || finding.Port != FModel.Port() ||
      (finding.Line != storedRow && finding.Line != storedRow + 1))
    return;
  FHost.DispErrMsg(finding.Message);
  // The cell is focused once the grid has finished moving on from the stored cell.
  QTimer::singleShot(0, this, [this, finding] {
    // The check is repeated in the deferred call because the page may have been left, or the port
    // changed, in the meantime.
    if (FActive && FModel.Port() == finding.Port)
      FocusFinding(finding);
  });
}

void TSoFPage::CellStored(int row, int) {
  FHost.SetFileModified();
  // ShowHeaderLabels first restores the port's own until moment, and UpdateFigures then replaces
  // it with the calculated end when the vessel is not on demurrage.
  ShowHeaderLabels();
  UpdateFigures();
  ShowFinding(row);
}

// Out-of-range rows, and any row when no collection is shown, count as not empty, so callers never
// remove lines or refuse actions because of them.
bool TSoFPage::IsEmptyLine(int row) const {
  const TSoFCollection* lines = FModel.Collection();
  return lines != nullptr && row >= 0 && row < lines->Count() && lines->IsEmptyRec(row);
}

bool TSoFPage::BeforeEdit(const QModelIndex& index) {
  const TSoFCollection* lines = FModel.Collection();
  if (lines == nullptr)
    return false;
  // During inserts and removals the view may open editors by itself; edits are let through as they
  // are, with no line removed mid-change.
  if (FModel.IsChangingRows())
    return true;
  // A trailing empty line lives only while the user is on it.
  const int last = lines->Count() - 1;
  if (index.row() < last && last > 0 && IsEmptyLine(last))
    FModel.RemoveLine(last);
  return true;
}

int TSoFPage::LeaveRow(int row, int target) {
  const TSoFCollection* lines = FModel.Collection();
  // The only line is kept even when empty.
  if (lines == nullptr || lines->Count() < 2 || !IsEmptyLine(row))
    return target;
  FModel.RemoveLine(row);
  return target > row ? target - 1 : target;
}

bool TSoFPage::AppendAfter(int row) {
  // No line is appended after an empty one, so repeated Tab at the end cannot stack empty lines;
  // the grid wraps to the line's first editable column instead.
  if (IsEmptyLine(row))
    return false;
  FModel.AppendLine();
  return true;
}

int TSoFPage::ActiveRow() const {
  // Without a current cell, row 0 is used.
  return Grid().currentIndex().isValid() ? Grid().currentIndex().row() : 0;
}

int TSoFPage::ActiveColumn() const {
  const QModelIndex current = Grid().currentIndex();
  return current.isValid() ? current.column() : Grid().FirstEditableColumn();
}

void TSoFPage::GoTo(int row, int column) {
  const int rows = FModel.rowCount();
  if (rows == 0)
    return;
  Grid().GoToCell(FModel.index(std::clamp(row, 0, rows - 1), column));
}

void TSoFPage::RunRecordCommand(TRecordCommand command) {
  // Without a shown port there are no lines to move through or change.
  if (FModel.Collection() == nullptr)
    return;
  // The open editor is committed first, so a command acting on the active line sees its typed
  // text.
  Grid().CommitEditing();
  const int row = ActiveRow();
  const int column = ActiveColumn();
  const int last = FModel.rowCount() - 1;
  switch (command) {
  case TRecordCommand::First:
    GoTo(0, column);
    break;
  case TRecordCommand::Previous:
    GoTo(row - 1, column);
    break;
  case TRecordCommand::Next:
    // Next is capped at the last line and Previous is clamped in GoTo, so neither wraps around.
    GoTo(std::min(row + 1, last), column);
    break;
  case TRecordCommand::Last:
    GoTo(last, column);
    break;
  case TRecordCommand::Delete:
    DeleteLine();
    break;
  case TRecordCommand::Insert:
    InsertLine();
    break;
  case TRecordCommand::Append:
    AppendLine();
    break;
  }
  // Button states depend on the new active row and on whether it is empty, so the host refreshes
  // them after every command.
  FHost.UpdateToolBtns();
}

void TSoFPage::DeleteLine() {
  const int row = std::min(ActiveRow(), FModel.rowCount() - 1);
  const int column = ActiveColumn();
  // The only line is cleared rather than removed, so the grid keeps one line.
  if (FModel.rowCount() == 1)
    FModel.ClearLine(row);
  else
    FModel.RemoveLine(row);
  FHost.SetFileModified();
  UpdateFigures();
  // The cursor stays on the same row number, which GoTo clamps when the last line was the one
  // removed.
  GoTo(row, column);
}

void TSoFPage::InsertLine() {
  const int row = ActiveRow();
  // No new line is inserted above an empty one.
  if (IsEmptyLine(row))
    return;
  FModel.InsertLine(row);
  FHost.SetFileModified();
  UpdateFigures();
  GoTo(row, ActiveColumn());
}

void TSoFPage::AppendLine() {
  const int row = ActiveRow();
  // When the only line is empty there is nothing to append after it; the cursor just goes to its
  // until-date cell.
  if (IsEmptyLine(row) && FModel.rowCount() == 1) {
    GoTo(0, TSoFTableModel::SOFcellUntilDate);
    return;
  }
  // An empty current line is dropped before appending, so at most one empty line results.
  if (IsEmptyLine(row))
    FModel.RemoveLine(row);
  FModel.AppendLine();
  FHost.SetFileModified();
  UpdateFigures();
  GoTo(FModel.rowCount() - 1, TSoFTableModel::SOFcellUntilDate);
}

TRecordButtons TSoFPage::RecordButtons() const {
  TRecordButtons buttons;
  // With no port shown, the buttons stay as default-constructed.
  if (FModel.Collection() == nullptr)
    return buttons;
  const int row = ActiveRow();
  const int last = FModel.rowCount() - 1;
  const bool lineEmpty = IsEmptyLine(row);
  buttons.First = buttons.Previous = row > 0;
  buttons.Next = buttons.Last = row < last;
  buttons.Delete = true;
  buttons.Insert = !lineEmpty;
  // Append stays available on an empty line when other lines exist, because AppendLine then
  // removes the empty line and appends a new one at the end.
  buttons.Append = !lineEmpty || last > 0;
  return buttons;
}

bool TSoFPage::FocusFinding(const TCalcFinding& finding) {
  const int column = ColumnOf(finding.Field);
  if (column < 0)
    return false;
  // When the model shows a port other than the host's current one, or none, the page is refreshed
  // for the current port before moving to the line.
  if (FModel.Port() != FHost.CurrentPort() || FModel.Collection() == nullptr)
    ShowPort();
  GoTo(finding.Line, column);
  return true;
}

void TSoFPage::ApplyScale(double scale) {
  TRecordGridView& grid = Grid();
  // The minimum section size is lowered so that scaled-down rows are not held at Qt's default
  // minimum height.
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setDefaultSectionSize(Scaled(BaseRowHeight, scale));
  std::array<int, TSoFTableModel::ColumnCount> widths{};
  for (std::size_t column = 0; column < widths.size(); ++column) {
    widths[column] = Scaled(BaseWidths[column], scale);
    grid.setColumnWidth(static_cast<int>(column), widths[column]);
  }
  // From: date spans columns 0 and 1 and one pixel; Until: date spans 3 and 4.
  const std::array<int, 7> sections = {widths[0] + widths[1] + 1,
                                       widths[2],
                                       widths[3] + widths[4],
                                       widths[5],
                                       widths[6],
                                       widths[7],
                                       widths[8]};
  for (std::size_t section = 0; section < sections.size(); ++section)
    FHeader->resizeSection(static_cast<int>(section), sections[section]);
  const TFormatContext context = FHost.Session().Format();
  // The grid font shrinks until the longest date, "24:00", a weekday abbreviation and a full
  // percent fit their columns at this scale; the header font is fitted the same way to its
  // tightest captions.
  grid.setFont(FontFitting(font(), {{Text(ZQDateToStr(LongestDate, false, context)), widths[1]},
                                    {"24:00", widths[2]},
                                    {"Wed", widths[0]},
                                    {"100.00", widths[7]}}));
  FHeader->setFont(FontFitting(font(), {{" Pct/Val.", widths[7]}, {" time", widths[2]}}));
  // The header is two pixels taller than a scaled grid row.
  FHeader->setFixedHeight(Scaled(BaseRowHeight, scale) + 2);
}

} // namespace laytime
