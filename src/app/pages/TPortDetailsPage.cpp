/*
 * Qt page that edits one port at a time. FillPort reads the current port, plus the voyage terms of
 * the groups PortGroup chooses for it, into the widgets. StorePort writes them back and, if the
 * laytime start changed, moves the port into start order through PortOrder. FRefreshing blocks
 * re-entry while the page is filling, and FShownPort holds the index of the port the widgets show.
 * List clicks, record commands, operation and CQD changes and the tiers dialog first call
 * StoreToRecords, so pending edits reach the shown port. Values a widget cannot display, or
 * displays converted, are kept by comparing each field with what it was given.
 */
#include "app/pages/TPortDetailsPage.h"

#include "app/pages/PortOrder.h"
#include "app/pages/TInfoRemarkDelegate.h"
#include "app/pages/TPageFieldKeys.h"
#include "app/pages/TPortInfoModel.h"
#include "app/pages/TPortNotesDlg.h"
#include "app/pages/TfrmTieredDemurrageEntry.h"
#include "app/session/PortListLine.h"
#include "app/session/TAppSession.h"
#include "app/widgets/TFieldFormat.h"
#include "app/widgets/TZQDateCellDelegate.h"
#include "app/widgets/TZQTimeCellDelegate.h"
#include "core/DailyRates.h"
#include "core/OperationWords.h"
#include "ui_TPortDetailsPage.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace laytime {

namespace {

// Row height at scale 1. ApplyScale multiplies it but keeps at least the font height plus 4.
constexpr int BaseRowHeight = 19;
// Column widths at scale 1, in column order; ApplyScale multiplies each.
constexpr std::array<int, TPortInfoModel::ColumnCount> BaseInfoWidths{44, 76, 56, 230};
// RelabelLoadUnits replaces '#' with the cargo unit, so "mt" gives "mt/day". Combo index i
// corresponds to TLoadUnits value i + 1; see LoadUnitsOf and IndexOf.
const char* const LoadUnitNames[] = {"#/day", "#/hour", "days", "hours"};

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

void SetRadio(QAbstractButton& button, bool checked) {
  button.setAutoExclusive(false);
  button.setChecked(checked);
  button.setAutoExclusive(true);
}

/// 1 loading, 2 discharging, 0 neither.
int OperationOf(const TPortRec& port) {
  // Loading wins when both flags are set.
  return port.OpLoading ? 1 : port.OpDischarging ? 2 : 0;
}

/// A port's text reworded for its operation; a port without one keeps its words.
std::string Adapted(const std::string& text, const TPortRec& port) {
  // The loading flag picks the wording; a port with only the discharging flag gets the discharging
  // wording.
  if (!port.OpLoading && !port.OpDischarging)
    return text;
  return AdaptOperationWords(text, port.OpLoading);
}

TCalcDespatch TimeSavedOf(const QAbstractButton& working, const QAbstractButton& all) {
  // With neither radio on, the clause is undefined.
  if (working.isChecked())
    return TCalcDespatch::calcWorktime;
  if (all.isChecked())
    return TCalcDespatch::calcSavedtime;
  return TCalcDespatch::calcUndef;
}

TLoadUnits LoadUnitsOf(int index) {
  // -1 (nothing selected) and any index beyond the four names give load_undef.
  if (index < 0 || index > 3)
    return TLoadUnits::load_undef;
  return static_cast<TLoadUnits>(index + 1);
}

int IndexOf(TLoadUnits units) {
  // Enum values 1 to 4 map to indexes 0 to 3; anything else gives -1, which shows no selection.
  const int index = static_cast<int>(units) - 1;
  return index >= 0 && index <= 3 ? index : -1;
}

int WeekdayIndex(std::int32_t day) {
  // The calculation stores an until day before the from day as a day of the next week (7..13).
  return day >= 0 && day <= 13 ? day % 7 : -1;
}

/// What a time field shows for a stored value: a time the field cannot show (a damaged file)
/// shows blank.
int ShownTime(int stored) {
  // 0 to 1440 inclusive is shown; for example, 2000 shows blank.
  return stored >= 0 && stored <= 1440 ? stored : EmptyTime;
}

/// A time field's value, or the stored value while the field still shows what it was given,
/// so that a value the field cannot show is not lost by showing and storing the page.
std::int16_t TimeFrom(TZQTimeEdit& field, std::int16_t stored) {
  const TMinuteOfDay value = field.Value();
  // Example: a stored 2000 shows blank. If the field is still blank, 2000 is kept; a typed time
  // replaces it.
  return value == ShownTime(stored) ? stored : value;
}

/// The same for a weekday list.
std::int32_t WeekdayFrom(const QComboBox& combo, std::int32_t stored) {
  const int index = combo.currentIndex();
  // Example: a stored 9 shows index 2. It stays 9 while the index is still 2; any other choice
  // stores the plain index.
  return index == WeekdayIndex(stored) ? stored : index;
}

// The order matches the captions in the constructor and the cases of InfoCommand.
enum TInfoCommand { infoInsert, infoDelete, infoMoveUp, infoMoveDown };

} // namespace

TPortDetailsPage::TPortDetailsPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TPortDetailsPage>()), FHost(host) {
  FUi->setupUi(this);
  TAppSession& session = host.Session();
  ApplyFormatContext(*this, session.Format());

  IFieldDialogs* dialogs = &host.FieldDialogs();
  // The numeric fields get the dialog host and the calculator key.
  for (TZQRealEdit* field : std::initializer_list<TZQRealEdit*>{
           FUi->nedLoadRate, FUi->nedDemurrageRate, FUi->nedDespatchRate, FUi->nedDemurrageComm,
           FUi->nedCargoQuantity}) {
    field->SetFieldDialogs(dialogs);
    field->SetCalculatorKey(true);
  }
  for (TZQLongIntEdit* field :
       std::initializer_list<TZQLongIntEdit*>{FUi->nedAddAllowDays, FUi->edPreAdvOffsetDays}) {
    field->SetFieldDialogs(dialogs);
    field->SetCalculatorKey(true);
  }
  // The date fields get the dialog host and the calendar key.
  for (TZQDateEdit* field : std::initializer_list<TZQDateEdit*>{
           FUi->edLaytimeCommencesDate, FUi->edLaytimeCompletedDate, FUi->edPreAdviseDate}) {
    field->SetFieldDialogs(dialogs);
    field->SetCalendarKey(true);
  }
  FUi->cbxCargoUnit->SetFieldDialogs(dialogs);
  FUi->cbxCargoUnit->SetAutoInsertNew(TZQcbxInsertMode::zqimEndOfList);
  FUi->cbxLaytimeCommencesText->SetFieldDialogs(dialogs);
  FUi->cbxLaytimeCompletedText->SetFieldDialogs(dialogs);

  // The informative entries.
  FInfoModel = new TPortInfoModel([this] { return FHost.Session().Format(); }, this);
  QTableView& grid = *FUi->tblPortInfoGrid;
  grid.setModel(FInfoModel);
  grid.horizontalHeader()->setStretchLastSection(true);
  grid.verticalHeader()->hide();
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
  auto* dateDelegate = new TZQDateCellDelegate(this);
  dateDelegate->SetFieldDialogs(dialogs);
  // A cell's current date is used only when it holds an int. The first row defaults to today and
  // later rows to the previous row's date. The fallback prefers a positive current date over the
  // default.
  dateDelegate->SetDates([this](const QModelIndex& index) {
    TCellDates dates;
    const QVariant current = index.data(Qt::EditRole);
    dates.Current = current.typeId() == QMetaType::Int ? current.toInt() : EmptyDay;
    const TDayNumber previous = FInfoModel->PreviousDate(index.row());
    dates.Default = index.row() == 0 ? FHost.Session().Format().Clock.Today() : previous;
    dates.Fallback = dates.Current > 0 ? dates.Current : dates.Default;
    return dates;
  });
  auto* timeDelegate = new TZQTimeCellDelegate(this);
  auto* remarkDelegate = new TInfoRemarkDelegate(
      session.Calculation.TemplateSettings.InfoEntryTexts,
      [this] {
        TPortCollection& ports = FHost.Session().Calculation.Ports;
        const int current = FHost.CurrentPort();
        return current >= 0 && current < ports.Count()
                   ? OperationOf(ports.GetItem(current).PortData)
                   : 0;
      },
      this);
  grid.setItemDelegateForColumn(TPortInfoModel::colDate, dateDelegate);
  grid.setItemDelegateForColumn(TPortInfoModel::colTime, timeDelegate);
  grid.setItemDelegateForColumn(TPortInfoModel::colRemarks, remarkDelegate);
  // Applied again now that the grid has its model and delegates.
  ApplyFormatContext(*this, session.Format());
  const char* const infoCommands[] = {"Insert line", "Delete line", "Move up", "Move down"};
  // Each command becomes an action of the grid that passes its index to InfoCommand.
  for (int command = infoInsert; command <= infoMoveDown; ++command) {
    auto* action = new QAction(QString::fromLatin1(infoCommands[command]), &grid);
    connect(action, &QAction::triggered, this, [this, command] { InfoCommand(command); });
    grid.addAction(action);
  }
  // The page filters the grid's own keys, so Down on the last row can add a row.
  grid.installEventFilter(this);
  connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Moving up from the last row removes a trailing empty row, so the blank line added by
            // Down disappears when the user goes back.
            if (current.row() >= 0 && current.row() < FInfoModel->rowCount() - 1)
              FInfoModel->DropTrailingEmpty();
          });

  FKeys = new TPageFieldKeys(host, this);
  FKeys->Install(*this);
  // These fields also pass through the page's filter, for letter shortcuts and the clear keys of
  // the SHEX combos.
  for (QWidget* field : std::initializer_list<QWidget*>{FUi->nedDespatchRate, FUi->nedCargoQuantity,
                                                        FUi->cbxShexDefault, FUi->cbxShexFromDay,
                                                        FUi->cbxShexUntilDay})
    field->installEventFilter(this);

  // RebuildPortList blocks this signal, so only user choices reach PortClicked.
  connect(FUi->lbPorts, &QListWidget::currentRowChanged, this, &TPortDetailsPage::PortClicked);
  connect(FUi->edPortname, &TZQFieldEdit::fieldLeft, this, [this] {
    // Leaving the name stores at once, so the port list line shows the new name.
    StoreToRecords();
    RebuildPortList();
    FHost.PortListChanged();
  });
  connect(FUi->rbtnLoading, &QAbstractButton::clicked, this, &TPortDetailsPage::OperationClicked);
  connect(FUi->rbtnDischarging, &QAbstractButton::clicked, this,
          &TPortDetailsPage::OperationClicked);
  connect(FUi->rbtnCalcNormal, &QAbstractButton::clicked, this,
          &TPortDetailsPage::CalculatePortClicked);
  connect(FUi->rbtnCalcCQD, &QAbstractButton::clicked, this,
          &TPortDetailsPage::CalculatePortClicked);
  // activated fires only on a user choice, so setting the index in FillPort does not apply a
  // preset.
  connect(FUi->cbxShexDefault, qOverload<int>(&QComboBox::activated), this,
          &TPortDetailsPage::ShexPresetChosen);
  for (TZQFieldEdit* field :
       std::initializer_list<TZQFieldEdit*>{FUi->edShexFromTime, FUi->edShexUntilTime})
    connect(field, &TZQFieldEdit::fieldLeft, this, &TPortDetailsPage::ShexFieldLeft);
  // Choosing a weekday re-matches the preset combo, just as leaving a time field does.
  for (QComboBox* combo :
       std::initializer_list<QComboBox*>{FUi->cbxShexFromDay, FUi->cbxShexUntilDay})
    connect(combo, qOverload<int>(&QComboBox::activated), this, &TPortDetailsPage::ShexFieldLeft);
  connect(FUi->cbxCargoUnit, &TZQComboBox::fieldLeft, this, &TPortDetailsPage::RelabelLoadUnits);
  connect(FUi->btnMoreDemurrage, &QAbstractButton::clicked, this,
          &TPortDetailsPage::EditTieredRates);
  connect(FUi->btnPortRemarks, &QAbstractButton::clicked, this, &TPortDetailsPage::EditPortNotes);
  // The weekday label beside each date follows the field when it is left.
  connect(FUi->edLaytimeCommencesDate, &TZQFieldEdit::fieldLeft, this,
          [this] { FUi->stxtCommencesDay->SetValue(FUi->edLaytimeCommencesDate->Value()); });
  connect(FUi->edLaytimeCompletedDate, &TZQFieldEdit::fieldLeft, this,
          [this] { FUi->stxtCompletedDay->SetValue(FUi->edLaytimeCompletedDate->Value()); });
  connect(FUi->edPreAdviseDate, &TZQFieldEdit::fieldLeft, this, [this] {
    FUi->stxtPreAdviseDay->SetValue(FUi->edPreAdviseDate->Value());
    // The pre-advice date can change which toolbar buttons apply.
    FHost.UpdateToolBtns();
  });

  // Default dates of the D key and of short entries.
  connect(FUi->edLaytimeCommencesDate, &TZQFieldEdit::fieldEntered, this, [this] {
    // The laytime start defaults to the date of the first informative entry, or today when that
    // row has no positive date.
    const TDayNumber first =
        FInfoModel->rowCount() > 0
            ? FInfoModel->index(0, TPortInfoModel::colDate).data(Qt::EditRole).toInt()
            : 0;
    FUi->edLaytimeCommencesDate->SetDefaultDate(first > 0 ? first
                                                          : FHost.Session().Format().Clock.Today());
  });
  for (TZQDateEdit* field :
       std::initializer_list<TZQDateEdit*>{FUi->edLaytimeCompletedDate, FUi->edPreAdviseDate})
    connect(field, &TZQFieldEdit::fieldEntered, this, [this, field] {
      // Completion and pre-advice default to the laytime start date, else to the latest date among
      // the informative entries, else to today.
      TDayNumber day = FUi->edLaytimeCommencesDate->Value();
      if (day <= 0) {
        day = 0;
        for (int row = 0; row < FInfoModel->rowCount(); ++row) {
          const QVariant date = FInfoModel->index(row, TPortInfoModel::colDate).data(Qt::EditRole);
          if (date.typeId() == QMetaType::Int)
            day = std::max(day, date.toInt());
        }
      }
      field->SetDefaultDate(day > 0 ? day : FHost.Session().Format().Clock.Today());
    });
  // The geometry is captured before the first ApplyScale, so the base sizes are unscaled.
  FGeometry.Capture(*this);
  ApplyScale(1.0);
}

TPortDetailsPage::~TPortDetailsPage() = default;

bool TPortDetailsPage::TankerMethod() const {
  return FHost.Session().Settings.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers;
}

bool TPortDetailsPage::PerHour() const {
  return FHost.Session().Settings.DemurrageRateUnit == TDemurrateRateUnit::druPerHour;
}

bool TPortDetailsPage::CQDChosen() const {
  // CQD counts only while its group is enabled, which FillPort allows only in non-reversible mode.
  return FUi->rgpCalculatePort->isEnabled() && FUi->rbtnCalcCQD->isChecked();
}

void TPortDetailsPage::ShowError(const std::exception& error) {
  FHost.Session().Dialogs().ShowError(error.what());
}

// Showing ----------------------------------------------------------------------------------

void TPortDetailsPage::ShowFromRecords() {
  // A plain refresh shows the stored rates without carrying any forward.
  ShowPort();
  RebuildPortList();
}

void TPortDetailsPage::EnterPage() {
  // Entering the page lets empty rates be completed from other ports or groups; see
  // CarriedForward.
  ShowPort(TCarryForward::Yes);
  RebuildPortList();
}

void TPortDetailsPage::ShowPort(TCarryForward carry) {
  // Filling widgets fires signals that would store or show again. The flag stops that, and
  // StoreToRecords checks it too.
  if (FRefreshing)
    return;
  FRefreshing = true;
  try {
    FillPort(carry);
  } catch (const std::exception& error) {
    ShowError(error);
  }
  // Cleared after the catch, so an exception does not leave the page blocked.
  FRefreshing = false;
}

void TPortDetailsPage::FillPort(TCarryForward carry) {
  TAppSession& session = FHost.Session();
  TCalculation& calculation = session.Calculation;
  TVoyageRec& voyage = calculation.Voyage;
  const TTemplateSettings& settings = calculation.TemplateSettings;
  TPortCollection& ports = calculation.Ports;
  ApplyFormatContext(*this, session.Format());

  // A negative current port is clamped to 0 and the host is told. Missing ports are appended, so
  // showing the page may add ports to the calculation.
  int current = std::max(FHost.CurrentPort(), 0);
  if (current != FHost.CurrentPort())
    FHost.SetCurrentPort(current);
  while (current >= ports.Count())
    ports.Add();
  TPortItem& port = ports.GetItem(current);
  TPortRec& rec = port.PortData;
  // Later commands and stores act on this index.
  FShownPort = current;

  ShowInfoEntries(port);

  FUi->edPortname->SetValue(Q(rec.PortName));
  SetRadio(*FUi->rbtnLoading, rec.OpLoading);
  // Discharging is shown only when loading is not, so a port with both flags shows loading.
  SetRadio(*FUi->rbtnDischarging, !rec.OpLoading && rec.OpDischarging);
  FUi->edCargoName->SetValue(Q(rec.CargoName));
  FUi->cbxCargoUnit->setCurrentText(Q(rec.CargoUnits));
  FUi->nedCargoQuantity->SetValue(rec.CargoQuantity);
  // Runs after the cargo unit is set, so the time allowance units read with the new unit.
  RelabelLoadUnits();

  const TPortGroup allowanceGroup = AllowanceGroup(voyage.PortMode, rec);
  // For a grouped port these terms come from the voyage record and are shared by every port of the
  // group.
  const TAllowanceTerms allowance = ReadAllowance(allowanceGroup, voyage, rec);
  FUi->cbxLoadUnits->setCurrentIndex(IndexOf(allowance.Units));
  FUi->nedLoadRate->SetValue(allowance.Rate);
  FUi->nedAddAllowDays->SetValue(allowance.AddDays);
  FUi->edAddAllowTime->SetValue(ShownTime(allowance.AddTime));
  FUi->cbAllPurpose->setChecked(allowance.AllPurpose);
  const bool groupAllowance = allowanceGroup != TPortGroup::Port;
  // The all-purpose box exists only for groups; a port's own allowance hides it.
  FUi->cbAllPurpose->setVisible(groupAllowance);
  FUi->frmTimeAllowance->setTitle(Q(AllowanceCaption(allowanceGroup, rec)));
  // Only the italic attribute is set, so that size and family keep following the display scale.
  QFont captionFont;
  captionFont.setItalic(groupAllowance);
  FUi->frmTimeAllowance->setFont(captionFont);
  QFont plain;
  plain.setItalic(false);
  // A font set on the frame would pass its italic down to the children, so each child gets a font
  // that only clears italic.
  for (QWidget* child : FUi->frmTimeAllowance->findChildren<QWidget*>())
    child->setFont(plain);
  FUi->edMinTimeAllowance->SetValue(ShownTime(rec.TankerMinTimeAllowance));

  QStringList commences;
  for (const std::string& text : settings.LaytimeCommencesTexts)
    commences << Q(Adapted(text, rec));
  FUi->cbxLaytimeCommencesText->SetItems(commences);
  // The stored text is reworded the same way, so it matches an item of the reworded list.
  FUi->cbxLaytimeCommencesText->setCurrentText(Q(Adapted(rec.LayTimeCountFrom.Text, rec)));
  QStringList completed;
  for (const std::string& text : settings.LaytimeCompletedTexts)
    completed << Q(Adapted(text, rec));
  FUi->cbxLaytimeCompletedText->SetItems(completed);
  FUi->cbxLaytimeCompletedText->setCurrentText(Q(Adapted(rec.LayTimeOpCompleted.Text, rec)));
  FUi->edLaytimeCommencesDate->SetValue(rec.LayTimeCountFrom.Date);
  FUi->edLaytimeCommencesTime->SetValue(ShownTime(rec.LayTimeCountFrom.Time));
  FUi->stxtCommencesDay->SetValue(rec.LayTimeCountFrom.Date);
  FUi->edLaytimeCompletedDate->SetValue(rec.LayTimeOpCompleted.Date);
  FUi->edLaytimeCompletedTime->SetValue(ShownTime(rec.LayTimeOpCompleted.Time));
  FUi->stxtCompletedDay->SetValue(rec.LayTimeOpCompleted.Date);

  FUi->cbxShexDefault->clear();
  // The empty first item stands for no preset, hence ShexOption + 1; for example, -1 selects that
  // empty item.
  FUi->cbxShexDefault->addItem(QString());
  for (const TShexRec& preset : settings.ShexPresets)
    FUi->cbxShexDefault->addItem(Q(preset.Remark));
  // Recomputes the port's preset before ShexOption is read.
  port.UpdateShexOption(settings.ShexPresets);
  FUi->cbxShexDefault->setCurrentIndex(rec.ShexOption + 1);
  FUi->cbxShexFromDay->setCurrentIndex(WeekdayIndex(rec.ShexStartDay));
  FUi->cbxShexUntilDay->setCurrentIndex(WeekdayIndex(rec.ShexEndDay));
  FUi->edShexFromTime->SetValue(ShownTime(rec.ShexStartTime));
  FUi->edShexUntilTime->SetValue(ShownTime(rec.ShexEndTime));

  // Customary quick despatch only counts in non-reversible mode.
  const bool nonReversible = voyage.PortMode == TPortMode::NonReversible;
  // In every other mode the record's CQD flag is cleared here.
  if (!nonReversible)
    rec.PortCalcCQD = false;
  FUi->rgpCalculatePort->setEnabled(nonReversible);
  SetRadio(*FUi->rbtnCalcNormal, !rec.PortCalcCQD);
  SetRadio(*FUi->rbtnCalcCQD, rec.PortCalcCQD);
  FUi->rbtnCalcCQD->setText(session.Settings.DetentionTerminology == 1
                                ? QStringLiteral("Detention")
                                : QStringLiteral("Customary quick despatch"));

  const TPortGroup ratesGroup = RatesGroup(voyage.PortMode, rec);
  TRateTerms rates = ReadRates(ratesGroup, voyage, rec);
  // These are the values StoredRate hands back when the fields are stored unchanged.
  std::array<double, 3> stored{rates.Demurrage, rates.Despatch, rates.Commission};
  // Carried values are treated as the stored ones, so storing the page unchanged writes them into
  // the record.
  if (carry == TCarryForward::Yes && settings.ShowGroupRatesOnPortPage) {
    rates = CarriedForward(rates, port, current);
    stored = {rates.Demurrage, rates.Despatch, rates.Commission};
  }
  ShowRates(rates);
  for (std::size_t i = 0; i < stored.size(); ++i)
    FShownRates[i].Stored = stored[i];

  const TPortGroup savedGroup = TimeSavedGroup(voyage.PortMode, rec);
  const TCalcDespatch timeSaved =
      ReadTimeSaved(savedGroup, voyage, rec, settings.DefaultDespatchMode);
  SetRadio(*FUi->rbtnWorkingTimeSaved, timeSaved == TCalcDespatch::calcWorktime);
  SetRadio(*FUi->rbtnAllTimeSaved, timeSaved == TCalcDespatch::calcSavedtime);
  SetPortModeCaptions(GroupWord(ratesGroup));
  // In averaged mode the clause is the port's own while the rates are all-ports, so the clause
  // title is overwritten after SetPortModeCaptions.
  if (voyage.PortMode == TPortMode::AllAverage)
    FUi->rgpTimeSavedMode->setTitle(QStringLiteral("This port: Calculate time saved"));

  FUi->edPreAdviseDate->SetValue(rec.PreAdvDate);
  FUi->edPreAdviseTime->SetValue(ShownTime(rec.PreAdvTime));
  FUi->stxtPreAdviseDay->SetValue(rec.PreAdvDate);
  FUi->edPreAdvOffsetDays->SetValue(rec.PreAdvOffsDays);
  FUi->edPreAdvOffsetTime->SetValue(ShownTime(rec.PreAdvOffsTime));

  UpdateNotesButton();
  UpdateVisibility();
}

void TPortDetailsPage::ShowRates(const TRateTerms& rates) {
  // Demurrage and despatch go through StoredRateToPerHour with the unit setting, while commission
  // is shown as stored.
  const TDemurrateRateUnit unit = FHost.Session().Settings.DemurrageRateUnit;
  const std::array<double, 3> shown{StoredRateToPerHour(rates.Demurrage, unit),
                                    StoredRateToPerHour(rates.Despatch, unit), rates.Commission};
  FUi->nedDemurrageRate->SetValue(shown[0]);
  FUi->nedDespatchRate->SetValue(shown[1]);
  FUi->nedDemurrageComm->SetValue(shown[2]);
  // Each pair of shown and stored value lets StoredRate return the exact stored number when the
  // field is left alone, instead of converting the shown value back.
  FShownRates = {TShownRate{shown[0], rates.Demurrage}, TShownRate{shown[1], rates.Despatch},
                 TShownRate{shown[2], rates.Commission}};
}

TRateTerms TPortDetailsPage::CarriedForward(const TRateTerms& shown, const TPortItem& port,
                                            int index) const {
  const TCalculation& calculation = FHost.Session().Calculation;
  const TVoyageRec& voyage = calculation.Voyage;
  const TPortRec& rec = port.PortData;
  // Each empty field of terms is filled from from; filled fields stay as they are.
  auto fill = [](TRateTerms terms, const TRateTerms& from) {
    if (terms.Demurrage == EmptyReal)
      terms.Demurrage = from.Demurrage;
    if (terms.Despatch == EmptyReal)
      terms.Despatch = from.Despatch;
    if (terms.Commission == EmptyReal)
      terms.Commission = from.Commission;
    return terms;
  };
  switch (voyage.PortMode) {
  case TPortMode::LoadingReversible:
  case TPortMode::DischargingReversible: {
    const TPortGroup group = voyage.PortMode == TPortMode::LoadingReversible
                                 ? TPortGroup::Loading
                                 : TPortGroup::Discharging;
    const TRateTerms own = ReadRates(TPortGroup::Port, voyage, rec);
    const TRateTerms pooled = ReadRates(group, voyage, rec);
    // In single-operation reversible mode, the port's own rates and its group's rates complete
    // each other, and whichever the page edits takes priority.
    return RatesGroup(voyage.PortMode, rec) == group ? fill(pooled, own) : fill(own, pooled);
  }
  case TPortMode::NonReversible:
  case TPortMode::AllAverage:
    // The first port has no predecessor, so its rates stay as shown.
    if (index == 0)
      return shown;
    // Example: empty demurrage, with the previous port's own demurrage at 12000, shows 12000.
    return fill(shown,
                ReadRates(TPortGroup::Port, voyage, calculation.Ports.GetItem(index - 1).PortData));
  case TPortMode::Undef_PortMode:
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
    return shown;
  }
  return shown;
}

void TPortDetailsPage::ShowInfoEntries(TPortItem& port) {
  // At least one row is kept, so the grid always has a cell to start in.
  if (port.PortInfoCollection.Count() == 0)
    port.PortInfoCollection.Add();
  FInfoModel->SetEntries(&port.PortInfoCollection, port.PortData.OpLoading);
  FUi->tblPortInfoGrid->setCurrentIndex(FInfoModel->index(0, TPortInfoModel::colDate));
  FUi->tblPortInfoGrid->scrollToTop();
}

void TPortDetailsPage::RebuildPortList() {
  const TCalculation& calculation = FHost.Session().Calculation;
  // Blocks currentRowChanged, so clearing and refilling the list does not call PortClicked.
  const QSignalBlocker blocker(FUi->lbPorts);
  FUi->lbPorts->clear();
  for (int port = 0; port < calculation.Ports.Count(); ++port)
    FUi->lbPorts->addItem(Q(PortListLine(calculation, port)));
  FUi->lbPorts->setCurrentRow(FHost.CurrentPort());
}

void TPortDetailsPage::SetPortModeCaptions(const std::string& caption) {
  FUi->frmRates->setTitle(Q(caption));
  FUi->rgpTimeSavedMode->setTitle(Q(caption + ": Calculate time saved"));
}

void TPortDetailsPage::SetCalcPortDependencies(bool calcCQD) {
  const TAppSession& session = FHost.Session();
  const bool despatch = !session.Calculation.Voyage.DespatchDisabled;
  // The despatch rate is hidden for a CQD port and when despatch is disabled for the voyage.
  FUi->lbDespatchRate->setVisible(!calcCQD && despatch);
  FUi->nedDespatchRate->setVisible(!calcCQD && despatch);
  // The time-saved group stays visible for a CQD port but cannot be changed there.
  FUi->rgpTimeSavedMode->setVisible(calcCQD || despatch);
  FUi->rgpTimeSavedMode->setEnabled(!calcCQD);
  FUi->frmTimeAllowance->setEnabled(!calcCQD);
  // With the detention wording, the allowance frame stays visible (disabled) for a CQD port.
  FUi->frmTimeAllowance->setVisible(!calcCQD || session.Settings.DetentionTerminology == 1);
  FUi->lbDemurrageComm->setText(calcCQD ? QStringLiteral("Commission on detention %")
                                        : QStringLiteral("Commission on demurrage %"));
  UpdateRateLabels();
}

void TPortDetailsPage::UpdateRateLabels() {
  const TPortCollection& ports = FHost.Session().Calculation.Ports;
  const bool tiered = FShownPort >= 0 && FShownPort < ports.Count() &&
                      ports.GetItem(FShownPort).PortData.UseTieredDemurrage;
  QString demurrage = QStringLiteral("Demurrage rate");
  // Detention outranks tiered, and tiered outranks the per-hour wording.
  if (CQDChosen())
    demurrage = QStringLiteral("Detention rate");
  else if (tiered)
    demurrage = QStringLiteral("Demurrage rate tiered");
  else if (PerHour())
    demurrage = QStringLiteral("Demurrage rate /hr");
  FUi->lbDemurrageRate->setText(demurrage);
  FUi->lbDespatchRate->setText(PerHour() ? QStringLiteral("Despatch rate /hr")
                                         : QStringLiteral("Despatch rate"));
  FUi->nedDemurrageRate->setStatusTip(
      PerHour()
          ? QStringLiteral("Enter demurrage (detention) rate per hour (press C for calculator)")
          : QStringLiteral("Enter demurrage (detention) rate per day (press C for calculator)"));
}

void TPortDetailsPage::SetPortListActions(const QList<QAction*>& actions) {
  FUi->lbPorts->addActions(actions);
}

void TPortDetailsPage::UpdateVisibility() {
  const TVoyageRec& voyage = FHost.Session().Calculation.Voyage;
  FUi->frmShex->setVisible(!voyage.ShexDisabled);
  const bool tanker = TankerMethod();
  FUi->lbMinTimeAllowance->setVisible(tanker);
  FUi->edMinTimeAllowance->setVisible(tanker);
  FUi->edMinTimeAllowance->setEnabled(tanker);
  SetCalcPortDependencies(CQDChosen());
}

void TPortDetailsPage::RelabelLoadUnits() {
  const QString unit = FUi->cbxCargoUnit->currentText().trimmed();
  // At most four items are renamed, the number of names in LoadUnitNames.
  for (int item = 0; item < FUi->cbxLoadUnits->count() && item < 4; ++item)
    FUi->cbxLoadUnits->setItemText(
        item, QString::fromLatin1(LoadUnitNames[item]).replace(QLatin1Char('#'), unit));
}

void TPortDetailsPage::UpdateNotesButton() {
  const TPortCollection& ports = FHost.Session().Calculation.Ports;
  // The icon and tooltip tell whether the port has notes.
  const bool notes = FShownPort >= 0 && FShownPort < ports.Count() &&
                     !ports.GetItem(FShownPort).PortData.pRemarks.empty();
  FUi->btnPortRemarks->setIcon(
      notes ? QIcon::fromTheme(QStringLiteral("document-edit"),
                               style()->standardIcon(QStyle::SP_FileDialogDetailedView))
            : QIcon::fromTheme(QStringLiteral("document-new"),
                               style()->standardIcon(QStyle::SP_FileIcon)));
  FUi->btnPortRemarks->setToolTip(notes ? QStringLiteral("Notes/Remarks of this port (has notes)")
                                        : QStringLiteral("Notes/Remarks of this port"));
}

// Storing ----------------------------------------------------------------------------------

void TPortDetailsPage::StoreToRecords() {
  // Nothing is stored while the page fills, or while FShownPort is -1 (after a deletion, until the
  // next ShowPort).
  if (FRefreshing || FShownPort < 0)
    return;
  try {
    StorePort();
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

void TPortDetailsPage::StorePort() {
  TCalculation& calculation = FHost.Session().Calculation;
  TPortCollection& ports = calculation.Ports;
  int current = std::max(FHost.CurrentPort(), 0);
  // Ports are appended until the current index exists, so the item below is valid.
  while (current >= ports.Count()) {
    FHost.Session().Dialogs().ShowError(
        "Invalid port collection position detected, please contact Quillmark");
    ports.Add();
  }
  TPortItem& port = ports.GetItem(current);
  const TDayTime oldStart{port.PortData.LayTimeCountFrom.Date, port.PortData.LayTimeCountFrom.Time};
  StoreFields(port);
  const TDayTime newStart{port.PortData.LayTimeCountFrom.Date, port.PortData.LayTimeCountFrom.Time};
  // An unchanged start, or fewer than two ports, needs no reordering.
  if (newStart == oldStart || ports.Count() < 2)
    return;

  std::vector<TDayTime> starts;
  for (int i = 0; i < ports.Count(); ++i) {
    const TDateTimeInfoRec& from = ports.GetItem(i).PortData.LayTimeCountFrom;
    // The current port's old start goes into the list, so LaytimeStartPosition sees the order as
    // it was before the change.
    starts.push_back(i == current ? oldStart : TDayTime{from.Date, from.Time});
  }
  const int position = LaytimeStartPosition(starts, current, newStart);
  if (position == current)
    return;
  // After the move, the host's current port, FShownPort and the grid's entries all point to the
  // new position, so later stores reach the same port.
  MovePort(calculation, current, position);
  FHost.SetCurrentPort(position);
  FShownPort = position;
  FInfoModel->SetEntries(&ports.GetItem(position).PortInfoCollection,
                         ports.GetItem(position).PortData.OpLoading);
  RebuildPortList();
  FHost.PortListChanged();
}

double TPortDetailsPage::StoredRate(TZQRealEdit& field, const TShownRate& shown) const {
  const double value = field.Value();
  // An untouched field returns the exact stored number instead of a converted round trip. A typed
  // value is converted with the unit setting.
  if (value == shown.Display)
    return shown.Stored;
  return PerHourToStoredRate(value, FHost.Session().Settings.DemurrageRateUnit);
}

void TPortDetailsPage::StoreFields(TPortItem& port) {
  TCalculation& calculation = FHost.Session().Calculation;
  TVoyageRec& voyage = calculation.Voyage;
  TPortRec& rec = port.PortData;
  // The groups of the operation the fields were shown for.
  const TPortGroup allowanceGroup = AllowanceGroup(voyage.PortMode, rec);
  const TPortGroup ratesGroup = RatesGroup(voyage.PortMode, rec);
  const TPortGroup savedGroup = TimeSavedGroup(voyage.PortMode, rec);

  rec.PortName = FUi->edPortname->Value().trimmed().toStdString();
  // A port whose operation was never chosen keeps none rather than becoming a discharging port.
  if (FUi->rbtnLoading->isChecked() || FUi->rbtnDischarging->isChecked()) {
    rec.OpLoading = FUi->rbtnLoading->isChecked();
    rec.OpDischarging = !rec.OpLoading;
  }
  // The entries are stored and reworded with the operation just set.
  StoreInfoEntries(port, rec.OpLoading);

  rec.CargoName = FUi->edCargoName->Value().toStdString();
  if (FUi->cbxCargoUnit->IsModified())
    FUi->cbxCargoUnit->Commit();
  rec.CargoUnits = FUi->cbxCargoUnit->currentText().trimmed().toStdString();
  rec.CargoQuantity = FUi->nedCargoQuantity->Value();

  // The shown terms are read again, so the units and additional time the fields could not show are
  // kept.
  const TAllowanceTerms shownAllowance = ReadAllowance(allowanceGroup, voyage, rec);
  TAllowanceTerms allowance;
  const int units = FUi->cbxLoadUnits->currentIndex();
  // An unchanged index keeps the stored units even when they have no entry; for example,
  // load_undef gives -1 on both sides.
  allowance.Units =
      units == IndexOf(shownAllowance.Units) ? shownAllowance.Units : LoadUnitsOf(units);
  allowance.Rate = FUi->nedLoadRate->Value();
  allowance.AddDays = FUi->nedAddAllowDays->Value();
  allowance.AddTime = TimeFrom(*FUi->edAddAllowTime, shownAllowance.AddTime);
  allowance.AllPurpose = FUi->cbAllPurpose->isChecked();
  WriteAllowance(allowanceGroup, allowance, voyage, rec);
  rec.TankerMinTimeAllowance = TimeFrom(*FUi->edMinTimeAllowance, rec.TankerMinTimeAllowance);

  rec.LayTimeCountFrom.Text = FUi->cbxLaytimeCommencesText->currentText().toStdString();
  rec.LayTimeCountFrom.Date = FUi->edLaytimeCommencesDate->Value();
  rec.LayTimeCountFrom.Time = TimeFrom(*FUi->edLaytimeCommencesTime, rec.LayTimeCountFrom.Time);
  rec.LayTimeOpCompleted.Text = FUi->cbxLaytimeCompletedText->currentText().toStdString();
  rec.LayTimeOpCompleted.Date = FUi->edLaytimeCompletedDate->Value();
  rec.LayTimeOpCompleted.Time = TimeFrom(*FUi->edLaytimeCompletedTime, rec.LayTimeOpCompleted.Time);

  rec.ShexStartDay = WeekdayFrom(*FUi->cbxShexFromDay, rec.ShexStartDay);
  rec.ShexEndDay = WeekdayFrom(*FUi->cbxShexUntilDay, rec.ShexEndDay);
  rec.ShexStartTime = TimeFrom(*FUi->edShexFromTime, rec.ShexStartTime);
  rec.ShexEndTime = TimeFrom(*FUi->edShexUntilTime, rec.ShexEndTime);
  // The preset is recomputed from the SHEX values just stored.
  port.UpdateShexOption(calculation.TemplateSettings.ShexPresets);

  // CQD is stored only in non-reversible mode, whatever the radio shows.
  rec.PortCalcCQD = voyage.PortMode == TPortMode::NonReversible && FUi->rbtnCalcCQD->isChecked();
  // With no group, the time-saved clause is not written.
  if (savedGroup != TPortGroup::None)
    WriteTimeSaved(savedGroup, TimeSavedOf(*FUi->rbtnWorkingTimeSaved, *FUi->rbtnAllTimeSaved),
                   voyage, rec);
  TRateTerms rates;
  rates.Demurrage = StoredRate(*FUi->nedDemurrageRate, FShownRates[0]);
  rates.Despatch = StoredRate(*FUi->nedDespatchRate, FShownRates[1]);
  const double commission = FUi->nedDemurrageComm->Value();
  // Commission has no conversion, so the raw shown value is compared.
  rates.Commission = commission == FShownRates[2].Display ? FShownRates[2].Stored : commission;
  WriteRates(ratesGroup, rates, voyage, rec);

  rec.PreAdvDate = FUi->edPreAdviseDate->Value();
  rec.PreAdvTime = TimeFrom(*FUi->edPreAdviseTime, rec.PreAdvTime);
  rec.PreAdvOffsDays = FUi->edPreAdvOffsetDays->Value();
  rec.PreAdvOffsTime = TimeFrom(*FUi->edPreAdvOffsetTime, rec.PreAdvOffsTime);
}

// Pushes an open cell editor's text into the model before the entries are read; otherwise the cell
// being typed in would not be stored.
void TPortDetailsPage::CommitInfoEditor() {
  QTableView& grid = *FUi->tblPortInfoGrid;
  QWidget* editor = QApplication::focusWidget();
  // Acts only when the focus is in a visible editor inside the grid's viewport.
  if (!editor || !editor->isVisible() || !grid.viewport()->isAncestorOf(editor))
    return;
  // The editor is the viewport's child; the focus may be inside it (a combo box's text).
  while (editor->parentWidget() != grid.viewport())
    editor = editor->parentWidget();
  // Committing through the delegate keeps the cell's own reading of the typed text.
  QAbstractItemDelegate* delegate = grid.itemDelegateForIndex(grid.currentIndex());
  emit delegate->commitData(editor);
}

void TPortDetailsPage::StoreInfoEntries(TPortItem& port, bool loading) {
  // Runs first, so the text being typed counts in the empty-row test below.
  CommitInfoEditor();
  TPortInfoCollection& entries = port.PortInfoCollection;
  const bool operation = port.PortData.OpLoading || port.PortData.OpDischarging;
  // Walks backwards, so deleting a row does not shift the rows still to visit.
  for (int row = entries.Count() - 1; row >= 0; --row) {
    if (entries.IsEmptyRec(row)) {
      entries.Delete(row);
      continue;
    }
    if (operation) {
      std::string& text = entries.GetItem(row).FDateTimeInfoRec.Text;
      text = AdaptOperationWords(text, loading);
    }
  }
  // The model is bound again because rows may have been removed.
  FInfoModel->SetEntries(&entries, loading);
}

// Commands ---------------------------------------------------------------------------------

void TPortDetailsPage::PortClicked(int row) {
  // Ignores list signals during a refresh, clicks on the port already current, and -1 from a
  // cleared list.
  if (FRefreshing || row < 0 || row == FHost.CurrentPort())
    return;
  StoreToRecords();
  // Clamps to the last port in case the list row lies beyond the collection.
  FHost.SetCurrentPort(std::min(row, FHost.Session().Calculation.Ports.Count() - 1));
  ShowPort();
  RebuildPortList();
  FHost.UpdateToolBtns();
}

void TPortDetailsPage::OperationClicked() {
  TPortCollection& ports = FHost.Session().Calculation.Ports;
  if (FShownPort < 0 || FShownPort >= ports.Count())
    return;
  const bool loading = FUi->rbtnLoading->isChecked();
  TPortRec& rec = ports.GetItem(FShownPort).PortData;
  // Only a real change of operation stores and reshows the page.
  if (rec.OpLoading == loading && rec.OpDischarging == !loading)
    return;
  // Store under the operation shown so that its group keeps its terms, then change it.
  SetRadio(*FUi->rbtnLoading, rec.OpLoading);
  SetRadio(*FUi->rbtnDischarging, !rec.OpLoading && rec.OpDischarging);
  StoreToRecords();
  // Uses the host's current port rather than FShownPort, because storing may have moved the port
  // to a new position.
  TPortRec& stored = ports.GetItem(FHost.CurrentPort()).PortData;
  stored.OpLoading = loading;
  stored.OpDischarging = !loading;
  FHost.SetFileModified();
  // Reshowing loads the terms of the group that goes with the new operation.
  ShowPort();
  RebuildPortList();
  FHost.PortListChanged();
}

void TPortDetailsPage::CalculatePortClicked() {
  TPortCollection& ports = FHost.Session().Calculation.Ports;
  if (FShownPort < 0 || FShownPort >= ports.Count())
    return;
  TPortItem& port = ports.GetItem(FShownPort);
  const bool chosen = FUi->rbtnCalcCQD->isChecked();
  // Nothing happens when the radio matches the stored choice.
  if (chosen == port.PortData.PortCalcCQD)
    return;
  if (!port.SoFCollection.IsEmptySoF()) {
    IUserDialogs& dialogs = FHost.Session().Dialogs();
    // Both questions need Yes; Cancel or No on either leaves the mode unchanged.
    const bool sure =
        dialogs.AskYesNoCancel(
            "Warning: Change of port calculation mode will invalidate the existing "
            "Statement-of-facts for this port. You will at least have to re-assign valid "
            "counting codes for all Statement-of-facts records.\r\nAre you sure that you want "
            "to change the calculation mode?",
            TMessageKind::Warning) == TYesNoCancel::Yes &&
        dialogs.AskYesNo("Are you really sure that you want to change calculation mode and clear "
                         "all time counting instructions in the Statement-of-facts for this "
                         "port?");
    if (!sure) {
      // Declining restores both radios and puts focus back on the stored choice.
      SetRadio(*FUi->rbtnCalcNormal, !port.PortData.PortCalcCQD);
      SetRadio(*FUi->rbtnCalcCQD, port.PortData.PortCalcCQD);
      (port.PortData.PortCalcCQD ? FUi->rbtnCalcCQD : FUi->rbtnCalcNormal)->setFocus();
      return;
    }
    // Accepting resets every statement-of-facts line's condition to undefined.
    for (int line = 0; line < port.SoFCollection.Count(); ++line)
      port.SoFCollection.GetItem(line).SetCondition(TFactCode::undef_tfact);
  }
  port.PortData.PortCalcCQD = chosen;
  FHost.SetFileModified();
  // CQDChosen also checks that the group is enabled before the dependent fields change.
  SetCalcPortDependencies(CQDChosen());
}

void TPortDetailsPage::ShexPresetChosen(int index) {
  const std::vector<TShexRec>& presets = FHost.Session().Calculation.TemplateSettings.ShexPresets;
  // Index 0 is the empty item, so preset numbers are one lower. Index 0 and any out-of-range index
  // clear the four fields.
  const int preset = index - 1;
  if (preset < 0 || preset >= static_cast<int>(presets.size())) {
    FUi->cbxShexFromDay->setCurrentIndex(-1);
    FUi->cbxShexUntilDay->setCurrentIndex(-1);
    FUi->edShexFromTime->SetValue(EmptyTime);
    FUi->edShexUntilTime->SetValue(EmptyTime);
    return;
  }
  const TShexRec& chosen = presets[preset];
  // Days are reduced mod 7, so a next-week day is shown as its weekday; for example, an until day
  // of 8 shows index 1.
  FUi->cbxShexFromDay->setCurrentIndex(WeekdayIndex(chosen.FromDay < 0 ? -1 : chosen.FromDay % 7));
  FUi->cbxShexUntilDay->setCurrentIndex(
      WeekdayIndex(chosen.UntilDay < 0 ? -1 : chosen.UntilDay % 7));
  FUi->edShexFromTime->SetValue(chosen.FromTime);
  FUi->edShexUntilTime->SetValue(chosen.UntilTime);
  // Only a chosen preset marks the file modified here. The clear keys mark it in eventFilter.
  FHost.SetFileModified();
}

void TPortDetailsPage::ShexFieldLeft() {
  const std::vector<TShexRec>& presets = FHost.Session().Calculation.TemplateSettings.ShexPresets;
  const int from = FUi->cbxShexFromDay->currentIndex();
  const int until = FUi->cbxShexUntilDay->currentIndex();
  const int fromTime = FUi->edShexFromTime->Value();
  const int untilTime = FUi->edShexUntilTime->Value();
  int match = -1;
  // Takes the first preset whose four values equal the fields. The until day is compared mod 7,
  // the from day as stored.
  for (std::size_t i = 0; i < presets.size() && match < 0; ++i) {
    const TShexRec& preset = presets[i];
    const int presetUntil = preset.UntilDay < 0 ? -1 : preset.UntilDay % 7;
    if (preset.FromDay == from && presetUntil == until && preset.FromTime == fromTime &&
        preset.UntilTime == untilTime)
      match = static_cast<int>(i);
  }
  // With no match, match + 1 is 0 and selects the empty item.
  FUi->cbxShexDefault->setCurrentIndex(match + 1);
}

void TPortDetailsPage::ClearShexCombo(QObject* combo) {
  // On the preset combo the clear key empties all four fields; on a day combo it empties that day
  // and re-matches the preset.
  if (combo == FUi->cbxShexDefault) {
    FUi->cbxShexDefault->setCurrentIndex(0);
    ShexPresetChosen(0);
    return;
  }
  static_cast<QComboBox*>(combo)->setCurrentIndex(-1);
  ShexFieldLeft();
}

void TPortDetailsPage::CopyCargoFromPrevious() {
  const TPortCollection& ports = FHost.Session().Calculation.Ports;
  const int current = FHost.CurrentPort();
  // The first port has no predecessor and copies nothing.
  if (current <= 0 || current >= ports.Count())
    return;
  const TPortRec& previous = ports.GetItem(current - 1).PortData;
  FUi->edCargoName->SetValue(Q(previous.CargoName));
  // The unit is chosen from the list, ignoring case, or else set as free text. Only the fields
  // change; the record follows on the next store.
  const int unit = FUi->cbxCargoUnit->findText(Q(previous.CargoUnits), Qt::MatchFixedString);
  if (unit >= 0)
    FUi->cbxCargoUnit->setCurrentIndex(unit);
  else
    FUi->cbxCargoUnit->setCurrentText(Q(previous.CargoUnits));
  FUi->nedCargoQuantity->SetValue(previous.CargoQuantity);
  // Selecting all lets the next keystroke replace the copied quantity.
  FUi->nedCargoQuantity->selectAll();
  RelabelLoadUnits();
  FHost.SetFileModified();
}

void TPortDetailsPage::FillDespatchFrom(int key) {
  const double demurrage = FUi->nedDemurrageRate->Value();
  // With no demurrage rate, the despatch field is left as it is.
  if (demurrage == EmptyReal)
    return;
  // Example: demurrage 12000 gives despatch 6000 for H, 12000 for S, and 0 for F.
  if (key == Qt::Key_H)
    FUi->nedDespatchRate->SetValue(demurrage / 2);
  else if (key == Qt::Key_S)
    FUi->nedDespatchRate->SetValue(demurrage);
  else
    FUi->nedDespatchRate->SetValue(0.0);
  FUi->nedDespatchRate->selectAll();
  FHost.SetFileModified();
}

bool TPortDetailsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift still counts as plain, so upper-case letters work too.
  const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (watched == FUi->nedDespatchRate && plain &&
      (key->key() == Qt::Key_H || key->key() == Qt::Key_S || key->key() == Qt::Key_F)) {
    FillDespatchFrom(key->key());
    return true;
  }
  if (watched == FUi->nedCargoQuantity && plain && key->key() == Qt::Key_S) {
    CopyCargoFromPrevious();
    return true;
  }
  // The keypad period counts as a clear key only with the keypad modifier.
  const bool clearKey = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                        key->key() == Qt::Key_Clear ||
                        (key->key() == Qt::Key_Period && (key->modifiers() & Qt::KeypadModifier));
  if (clearKey && (watched == FUi->cbxShexDefault || watched == FUi->cbxShexFromDay ||
                   watched == FUi->cbxShexUntilDay)) {
    ClearShexCombo(watched);
    FHost.SetFileModified();
    return true;
  }
  // The grid itself only has the keys while no cell is edited.
  if (watched == FUi->tblPortInfoGrid && key->key() == Qt::Key_Down) {
    const QModelIndex current = FUi->tblPortInfoGrid->currentIndex();
    // Down on the last row appends a row and moves to it, never to column 0.
    if (current.row() == FInfoModel->rowCount() - 1) {
      FInfoModel->EnsureRow(current.row() + 1);
      FUi->tblPortInfoGrid->setCurrentIndex(
          FInfoModel->index(current.row() + 1, std::max(current.column(), 1)));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TPortDetailsPage::InfoCommand(int command) {
  QTableView& grid = *FUi->tblPortInfoGrid;
  const QModelIndex current = grid.currentIndex();
  // Without a current cell, the commands act on row 0 and column 1.
  const int row = std::max(current.row(), 0);
  const int column = std::max(current.column(), 1);
  TPortInfoCollection* entries = FInfoModel->Entries();
  if (!entries)
    return;
  switch (command) {
  case infoInsert:
    // No blank row is inserted at an empty row, so blank lines do not pile up.
    if (row < entries->Count() && entries->IsEmptyRec(row))
      return;
    FInfoModel->InsertEntry(row);
    grid.setCurrentIndex(FInfoModel->index(row, column));
    break;
  case infoDelete:
    FInfoModel->DeleteEntry(row);
    // After a deletion the cursor stays on the same row, or on the last row if that row is gone.
    grid.setCurrentIndex(FInfoModel->index(std::min(row, FInfoModel->rowCount() - 1), column));
    break;
  case infoMoveUp:
    if (row == 0)
      return;
    FInfoModel->SwapEntries(row, row - 1);
    grid.setCurrentIndex(FInfoModel->index(row - 1, column));
    break;
  case infoMoveDown:
    // The last row cannot move down.
    if (row + 1 >= entries->Count())
      return;
    FInfoModel->SwapEntries(row, row + 1);
    grid.setCurrentIndex(FInfoModel->index(row + 1, column));
    break;
  }
  FHost.SetFileModified();
}

void TPortDetailsPage::EditTieredRates() {
  // Stores first, so the dialog works on the port's current values.
  StoreToRecords();
  TAppSession& session = FHost.Session();
  TPortCollection& ports = session.Calculation.Ports;
  const int current = FHost.CurrentPort();
  if (current < 0 || current >= ports.Count())
    return;
  std::string name = FUi->edPortname->Value().trimmed().toStdString();
  // An unnamed port is titled by its port-list line.
  if (name.empty())
    name = PortListLine(session.Calculation, current);
  TfrmTieredDemurrageEntry dialog(ports.GetItem(current), name, session.Settings.DemurrageRateUnit,
                                  session.Format(), session.Dialogs(), &FHost.FieldDialogs(), this);
  dialog.ApplyScale(FHost.DisplayScale());
  // Only an accepted dialog marks the file modified. The labels and the signal are updated either
  // way.
  if (dialog.exec() == QDialog::Accepted)
    FHost.SetFileModified();
  UpdateRateLabels();
  emit tieredRatesChanged();
}

void TPortDetailsPage::EditPortNotes() {
  TAppSession& session = FHost.Session();
  TPortCollection& ports = session.Calculation.Ports;
  const int current = FHost.CurrentPort();
  if (current < 0 || current >= ports.Count())
    return;
  TPortRec& rec = ports.GetItem(current).PortData;
  TPortNotesDlg dialog(FUi->edPortname->Value().trimmed().toStdString(), rec.pRemarks, this);
  dialog.exec();
  // The notes are compared however the dialog was closed, and any change is kept.
  const std::string notes = dialog.Notes();
  if (notes != rec.pRemarks) {
    rec.pRemarks = notes;
    FHost.SetFileModified();
  }
  UpdateNotesButton();
}

// Record commands ----------------------------------------------------------------------------

void TPortDetailsPage::GoToPort(int port) {
  // Stores the shown port before switching, so its edits are not lost.
  StoreToRecords();
  FHost.SetCurrentPort(port);
  ShowPort();
  RebuildPortList();
}

void TPortDetailsPage::DeletePort() {
  TCalculation& calculation = FHost.Session().Calculation;
  TPortCollection& ports = calculation.Ports;
  // The current port is clamped into range. An empty port is deleted without asking; a filled one
  // is stored first, then confirmed.
  const int current = std::clamp(FHost.CurrentPort(), 0, ports.Count() - 1);
  if (!ports.IsEmptyRec(current)) {
    StoreToRecords();
    const std::string name = ports.GetItem(current).PortData.PortName;
    if (FHost.Session().Dialogs().AskYesNoCancel(
            "Are you sure that you want to delete all data for port: " + name) != TYesNoCancel::Yes)
      return;
  }
  // The only port is cleared rather than deleted, so the calculation always keeps one port.
  if (ports.Count() == 1) {
    ports.GetItem(0).ClearData();
  } else {
    ports.Delete(current);
    // The pro-rata partners drop their entry for the deleted position, so their remaining
    // positions line up with the ports again.
    calculation.ProRata.DeletePort(current);
  }
  FHost.SetCurrentPort(std::min(current, ports.Count() - 1));
  FHost.SetFileModified();
  // With FShownPort at -1, nothing the widgets still show can be stored into another port before
  // ShowPort refills them.
  FShownPort = -1;
  ShowPort();
  RebuildPortList();
  FHost.PortListChanged();
  FUi->edPortname->setFocus();
}

void TPortDetailsPage::InsertPort() {
  StoreToRecords();
  TPortCollection& ports = FHost.Session().Calculation.Ports;
  const int current = FHost.CurrentPort();
  // A blank port is inserted before the current one, and only when the current port is not empty.
  // The current index then points to the new port.
  if (current >= 0 && current < ports.Count() && !ports.IsEmptyRec(current)) {
    ports.Insert(current);
    FHost.SetFileModified();
    ShowPort();
    RebuildPortList();
    FHost.PortListChanged();
  }
  FUi->edPortname->setFocus();
}

void TPortDetailsPage::AppendPort() {
  StoreToRecords();
  TCalculation& calculation = FHost.Session().Calculation;
  TPortCollection& ports = calculation.Ports;
  const int current = FHost.CurrentPort();
  const bool currentEmpty = current >= 0 && current < ports.Count() && ports.IsEmptyRec(current);
  // A blank current port is removed before appending; if it is the only port, nothing is added.
  // For example, ports A and an empty current port give A plus a new port.
  if (!(currentEmpty && ports.Count() == 1)) {
    if (currentEmpty) {
      ports.Delete(current);
      calculation.ProRata.DeletePort(current);
    }
    ports.Add();
    FHost.SetCurrentPort(ports.Count() - 1);
    FHost.SetFileModified();
    ShowPort();
    RebuildPortList();
    FHost.PortListChanged();
  }
  FUi->edPortname->setFocus();
}

void TPortDetailsPage::RunRecordCommand(TRecordCommand command) {
  const int count = FHost.Session().Calculation.Ports.Count();
  const int current = FHost.CurrentPort();
  switch (command) {
  case TRecordCommand::First:
    GoToPort(0);
    break;
  case TRecordCommand::Last:
    GoToPort(count - 1);
    break;
  case TRecordCommand::Previous:
    if (current > 0)
      GoToPort(current - 1);
    break;
  case TRecordCommand::Next:
    if (current < count - 1)
      GoToPort(current + 1);
    break;
  case TRecordCommand::Delete:
    DeletePort();
    break;
  case TRecordCommand::Insert:
    InsertPort();
    break;
  case TRecordCommand::Append:
    AppendPort();
    break;
  }
  // The toolbar is refreshed after every command, including ones that changed nothing.
  FHost.UpdateToolBtns();
}

TRecordButtons TPortDetailsPage::RecordButtons() const {
  const int count = FHost.Session().Calculation.Ports.Count();
  const int current = FHost.CurrentPort();
  TRecordButtons buttons;
  // First and previous need a port before the current one; next and last need one after it.
  buttons.First = buttons.Previous = current > 0;
  buttons.Next = buttons.Last = current < count - 1;
  buttons.Delete = true;
  // Insert needs at least two ports.
  buttons.Insert = count >= 2 && current < count;
  buttons.Append = true;
  return buttons;
}

// Findings and scale ---------------------------------------------------------------------------

bool TPortDetailsPage::FocusFinding(const TCalcFinding& finding) {
  QWidget* field = nullptr;
  switch (finding.Field) {
  case TFindingField::PortDetailsPage:
  case TFindingField::PortName:
    field = FUi->edPortname;
    break;
  case TFindingField::LoadingButton:
    field = FUi->rbtnLoading;
    break;
  case TFindingField::CargoQuantity:
    field = FUi->nedCargoQuantity;
    break;
  case TFindingField::LoadUnits:
    field = FUi->cbxLoadUnits;
    break;
  case TFindingField::LoadRate:
    field = FUi->nedLoadRate;
    break;
  case TFindingField::AddAllowanceDays:
    field = FUi->nedAddAllowDays;
    break;
  case TFindingField::AddAllowanceTime:
    field = FUi->edAddAllowTime;
    break;
  case TFindingField::StartDate:
    field = FUi->edLaytimeCommencesDate;
    break;
  case TFindingField::StartTime:
    field = FUi->edLaytimeCommencesTime;
    break;
  case TFindingField::CompletionDate:
    field = FUi->edLaytimeCompletedDate;
    break;
  case TFindingField::CompletionTime:
    field = FUi->edLaytimeCompletedTime;
    break;
  case TFindingField::ShexStartDay:
    field = FUi->cbxShexFromDay;
    break;
  case TFindingField::ShexStartTime:
    field = FUi->edShexFromTime;
    break;
  case TFindingField::ShexEndDay:
    field = FUi->cbxShexUntilDay;
    break;
  case TFindingField::ShexEndTime:
    field = FUi->edShexUntilTime;
    break;
  case TFindingField::TimeSavedClause:
    field = FUi->rbtnAllTimeSaved->isChecked() ? FUi->rbtnAllTimeSaved : FUi->rbtnWorkingTimeSaved;
    break;
  case TFindingField::DemurrageRate:
    field = FUi->nedDemurrageRate;
    break;
  case TFindingField::DespatchRate:
    field = FUi->nedDespatchRate;
    break;
  case TFindingField::Commission:
    field = FUi->nedDemurrageComm;
    break;
  case TFindingField::TiersButton:
    field = FUi->btnMoreDemurrage;
    break;
  case TFindingField::PreAdviceDate:
    field = FUi->edPreAdviseDate;
    break;
  case TFindingField::PreAdviceTime:
    field = FUi->edPreAdviseTime;
    break;
  case TFindingField::PreAdviceOffsetTime:
    field = FUi->edPreAdvOffsetTime;
    break;
  case TFindingField::PreAdviceOffsetDays:
    field = FUi->edPreAdvOffsetDays;
    break;
  default:
    return false;
  }
  // If the widgets hold another port, the host's current port is shown first.
  if (FShownPort != FHost.CurrentPort()) {
    ShowPort();
    RebuildPortList();
  }
  // A field of a hidden frame (SHEX switched off, a CQD port) is shown so that it can be mended.
  for (QWidget* parent = field->parentWidget(); parent && parent != this;
       parent = parent->parentWidget())
    parent->setVisible(true);
  field->setVisible(true);
  field->setEnabled(true);
  // Scrolls the port area to the field before focusing it.
  FUi->scrlPort->ensureWidgetVisible(field);
  field->setFocus(Qt::OtherFocusReason);
  return true;
}

void TPortDetailsPage::ApplyScale(double scale) {
  FGeometry.Apply(scale);
  QTableView& grid = *FUi->tblPortInfoGrid;
  const QFontMetrics metrics(FGeometry.ScaledFont(scale));
  // The base widths fit short dates; a longer date format widens the date column so that
  // no date is cut off.
  const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 12;
  // Example: at scale 1.5 the rows are 28 px, unless the font needs more.
  grid.verticalHeader()->setDefaultSectionSize(
      std::max(static_cast<int>(BaseRowHeight * scale), metrics.height() + 4));
  for (int column = 0; column < TPortInfoModel::ColumnCount; ++column)
    grid.setColumnWidth(column, static_cast<int>(BaseInfoWidths[column] * scale));
  grid.setColumnWidth(TPortInfoModel::colDate,
                      std::max(grid.columnWidth(TPortInfoModel::colDate), dateWidth));
}

} // namespace laytime
