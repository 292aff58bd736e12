/*
 * Qt page for the voyage-level charter-party terms. FillFromRecords copies the voyage record and
 * template captions into the widgets, and StoreFields copies the widgets back. The public
 * ShowFromRecords and StoreToRecords wrap both and turn exceptions into error dialogs. Mode
 * buttons go through TPortModeButtons; ModeClicked writes a changed mode to the voyage at once and
 * tells the host, because the Port Details page's groups depend on it. The tanker pro-rata setting
 * forces non-reversible, always-on-demurrage mode and disables the mode group. An event filter on
 * the invoice address memo limits it to six lines.
 */
#include "app/pages/TCPDetailsPage.h"

#include "app/pages/TPageFieldKeys.h"
#include "app/session/TAppSession.h"
#include "app/widgets/TFieldFormat.h"
#include "ui_TCPDetailsPage.h"

#include <QApplication>
#include <QKeyEvent>

namespace laytime {

namespace {

// eventFilter refuses Enter once the invoice address memo holds this many blocks, that is, lines.
constexpr int MaxInvoiceAddressLines = 6;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Splits a CRLF-separated list into trimmed lines and drops those that are blank after trimming.
// For example, "USD\r\n  \r\n EUR" gives "USD" and "EUR".
QStringList Lines(const std::string& text) {
  QStringList lines = Q(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (QString& line : lines)
    line = line.trimmed();
  lines.removeAll(QString());
  return lines;
}

/// Radio buttons of one group that may all be off (an undefined choice).
void SetRadio(QAbstractButton& button, bool checked) {
  // An auto-exclusive button refuses to uncheck itself when it is the checked one of its group.
  // Exclusivity is switched off just for the call and then back on, so user clicks still behave as
  // radio buttons.
  button.setAutoExclusive(false);
  button.setChecked(checked);
  button.setAutoExclusive(true);
}

} // namespace

TCPDetailsPage::TCPDetailsPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCPDetailsPage>()), FHost(host) {
  // The generated form must be set up before any FUi widget is touched below.
  FUi->setupUi(this);
  ApplyFormatContext(*this, host.Session().Format());
  FUi->edCPDate->SetFieldDialogs(&host.FieldDialogs());
  FUi->edCPDate->SetCalendarKey(true);
  FUi->cbxCurrency->SetFieldDialogs(&host.FieldDialogs());
  // A currency typed in is added at the top of the list, and a status typed in at the end.
  FUi->cbxCurrency->SetAutoInsertNew(TZQcbxInsertMode::zqimTopOfList);
  FUi->cbxStatus->SetFieldDialogs(&host.FieldDialogs());
  FUi->cbxStatus->SetAutoInsertNew(TZQcbxInsertMode::zqimEndOfList);
  FUi->cbxStatus->SetItems({"Open", "Negotiating", "Closed"});

  // The key filter is parented to the page, so the raw pointer lives as long as the page. Install
  // runs after setupUi so that it finds every field.
  FKeys = new TPageFieldKeys(host, this);
  FKeys->Install(*this);
  // The memo also gets this page's own filter for the line limit; both filters see its key
  // presses.
  FUi->memoInvoiceAddress->installEventFilter(this);
  // The geometry is captured from the unscaled form as the base for ApplyScale.
  FGeometry.Capture(*this);

  // Every mode button, radio or box, goes through ModeClicked, so enabling and the stored mode
  // follow each click.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           FUi->rbtnReversible, FUi->rbtnNonReversible, FUi->rbtnAveraged, FUi->cbAllReversible,
           FUi->cbLoadingReversible, FUi->cbDischargingReversible})
    connect(button, &QAbstractButton::clicked, this, &TCPDetailsPage::ModeClicked);
  // The default date is set on entering the field, so it uses the day at that moment rather than
  // the day the page was built.
  connect(FUi->edCPDate, &TZQFieldEdit::fieldEntered, this,
          [this] { FUi->edCPDate->SetDefaultDate(FHost.Session().Format().Clock.Today()); });
  // Leaving the currency combo saves its list into the program settings straight away, independent
  // of storing the page.
  connect(FUi->cbxCurrency, &TZQComboBox::fieldLeft, this, &TCPDetailsPage::StoreCurrencyList);
}

TCPDetailsPage::~TCPDetailsPage() = default;

bool TCPDetailsPage::TankerMethod() const {
  // The tanker pro-rata method fixes the calculation mode; see FillFromRecords and ChosenPortMode.
  return FHost.Session().Settings.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers;
}

void TCPDetailsPage::ShowFromRecords() {
  try {
    FillFromRecords();
  } catch (const std::exception& error) {
    FHost.Session().Dialogs().ShowError(error.what());
  }
}

void TCPDetailsPage::StoreToRecords() {
  try {
    StoreFields();
  } catch (const std::exception& error) {
    FHost.Session().Dialogs().ShowError(error.what());
  }
}

void TCPDetailsPage::FillFromRecords() {
  TAppSession& session = FHost.Session();
  TCalculation& calculation = session.Calculation;
  TVoyageRec& voyage = calculation.Voyage;
  const TTemplateSettings& settings = calculation.TemplateSettings;
  ApplyFormatContext(*this, session.Format());

  // The voyage record itself is overwritten, so merely showing the page in this setting changes
  // the stored mode and clause.
  if (TankerMethod()) {
    // Pro rata on time counts every port on its own, and once on demurrage always on demurrage.
    voyage.PortMode = TPortMode::NonReversible;
    voyage.AlwaysOnDemurrage = true;
  }
  ShowModeButtons(PortModeButtonsOf(voyage.PortMode));
  // Both radios go through SetRadio, so they show whatever the record holds without the group's
  // exclusivity interfering.
  SetRadio(*FUi->rbtnAlwaysOnDemurrage, voyage.AlwaysOnDemurrage);
  SetRadio(*FUi->rbtnNotAlwaysOnDemurrage, !voyage.AlwaysOnDemurrage);

  FUi->lbCPForm->setText(Q(settings.CPFormCaption));
  FUi->lbVoyInfoLine1->setText(Q(settings.VoyInfo1Caption));
  FUi->lbVoyInfoLine2->setText(Q(settings.VoyInfo2Caption));
  FUi->lbVoyInfoLine3->setText(Q(settings.VoyInfo3Caption));

  FUi->edVesselName->SetValue(Q(voyage.VesselName));
  FUi->edVoyInfoLine1->SetValue(Q(voyage.VoyInfo1));
  FUi->edVoyInfoLine2->SetValue(Q(voyage.VoyInfo2));
  FUi->edVoyInfoLine3->SetValue(Q(voyage.VoyInfo3));
  FUi->edCPForm->SetValue(Q(voyage.CPForm));
  FUi->edCPNo->SetValue(Q(voyage.FixtureNo));
  FUi->edCPDate->SetValue(voyage.CPDate);
  // The item list is loaded before the current text is set, so a stored currency found in the list
  // is shown as that item.
  FUi->cbxCurrency->SetItems(Lines(session.Settings.CurrencyList));
  FUi->cbxCurrency->setCurrentText(Q(voyage.Currency));
  FUi->cbxStatus->setCurrentText(Q(voyage.StatusInfo));
  FUi->edLastUpdDate->SetValue(calculation.Status.LastSaveDate);
  FUi->edLastUpdTime->SetValue(calculation.Status.LastSaveTime);
  FUi->memoInvoiceAddress->setPlainText(Q(voyage.InvoiceAddress));
  FUi->edReference->SetValue(Q(voyage.Reference));
  FUi->edOurSign->SetValue(Q(voyage.OurSign));
  FUi->edYourSign->SetValue(Q(voyage.YourSign));
  FUi->memoRemarks->setPlainText(Q(voyage.Remarks));
  // Runs last because it reads the mode buttons that were just set.
  UpdateModeEnabling();
}

void TCPDetailsPage::StoreFields() {
  TVoyageRec& voyage = FHost.Session().Calculation.Voyage;
  // A "Reversible" choice with no box ticked is completed to "All ports reversible" before the
  // mode is read, so the buttons and the stored mode agree.
  TickAllWhenNoneTicked();
  UpdateModeEnabling();
  voyage.PortMode = ChosenPortMode();
  // When neither radio is on, the stored flag keeps its value.
  if (FUi->rbtnAlwaysOnDemurrage->isChecked() || FUi->rbtnNotAlwaysOnDemurrage->isChecked())
    voyage.AlwaysOnDemurrage = FUi->rbtnAlwaysOnDemurrage->isChecked();
  voyage.VesselName = FUi->edVesselName->Value().toStdString();
  voyage.VoyInfo1 = FUi->edVoyInfoLine1->Value().toStdString();
  voyage.VoyInfo2 = FUi->edVoyInfoLine2->Value().toStdString();
  voyage.VoyInfo3 = FUi->edVoyInfoLine3->Value().toStdString();
  voyage.CPForm = FUi->edCPForm->Value().toStdString();
  voyage.FixtureNo = FUi->edCPNo->Value().toStdString();
  voyage.CPDate = FUi->edCPDate->Value();
  // A typed but uncommitted entry is committed first, so it is already in the item list that
  // StoreCurrencyList saves.
  if (FUi->cbxCurrency->IsModified())
    FUi->cbxCurrency->Commit();
  voyage.Currency = FUi->cbxCurrency->currentText().toStdString();
  StoreCurrencyList();
  if (FUi->cbxStatus->IsModified())
    FUi->cbxStatus->Commit();
  voyage.StatusInfo = FUi->cbxStatus->currentText().toStdString();
  voyage.InvoiceAddress = FUi->memoInvoiceAddress->toPlainText().toStdString();
  voyage.Reference = FUi->edReference->Value().toStdString();
  voyage.OurSign = FUi->edOurSign->Value().toStdString();
  voyage.YourSign = FUi->edYourSign->Value().toStdString();
  voyage.Remarks = FUi->memoRemarks->toPlainText().toStdString();
}

void TCPDetailsPage::StoreCurrencyList() {
  // Joins with CRLF, the separator Lines splits on, so the list round-trips through the settings.
  FHost.Session().Settings.CurrencyList =
      FUi->cbxCurrency->Items().join(QStringLiteral("\r\n")).toStdString();
}

TPortModeButtons TCPDetailsPage::ModeButtons() const {
  TPortModeButtons buttons;
  buttons.Reversible = FUi->rbtnReversible->isChecked();
  buttons.AllReversible = FUi->cbAllReversible->isChecked();
  buttons.LoadingReversible = FUi->cbLoadingReversible->isChecked();
  buttons.DischargingReversible = FUi->cbDischargingReversible->isChecked();
  buttons.NonReversible = FUi->rbtnNonReversible->isChecked();
  buttons.Averaged = FUi->rbtnAveraged->isChecked();
  return buttons;
}

TPortMode TCPDetailsPage::ChosenPortMode() const {
  // The tanker method overrides whatever the buttons show.
  if (TankerMethod())
    return TPortMode::NonReversible;
  return PortModeOf(ModeButtons());
}

void TCPDetailsPage::ShowModeButtons(const TPortModeButtons& buttons) {
  SetRadio(*FUi->rbtnReversible, buttons.Reversible);
  SetRadio(*FUi->rbtnNonReversible, buttons.NonReversible);
  SetRadio(*FUi->rbtnAveraged, buttons.Averaged);
  FUi->cbAllReversible->setChecked(buttons.AllReversible);
  FUi->cbLoadingReversible->setChecked(buttons.LoadingReversible);
  FUi->cbDischargingReversible->setChecked(buttons.DischargingReversible);
}

void TCPDetailsPage::TickAllWhenNoneTicked() {
  const TPortModeButtons buttons = ModeButtons();
  // Only the case of "Reversible" with all three boxes clear is completed; any tick is left as it
  // is.
  if (buttons.Reversible && !buttons.AllReversible && !buttons.LoadingReversible &&
      !buttons.DischargingReversible)
    FUi->cbAllReversible->setChecked(true);
}

void TCPDetailsPage::ModeClicked() {
  // Unticking "All ports reversible" must stay possible, so that the loading and discharging
  // boxes can be ticked; the box is ticked again when the page is stored with none ticked.
  if (sender() == FUi->rbtnReversible)
    TickAllWhenNoneTicked();
  // Enabling is refreshed first, so unticking "All" immediately unlocks the loading and
  // discharging boxes.
  UpdateModeEnabling();
  TVoyageRec& voyage = FHost.Session().Calculation.Voyage;
  const TPortMode mode = ChosenPortMode();
  // A click that leaves the mode unchanged neither marks the file modified nor rebuilds the port
  // list.
  if (mode == voyage.PortMode)
    return;
  voyage.PortMode = mode;
  FHost.SetFileModified();
  // The port list and the Port Details page's groups depend on the mode, so the host is told.
  FHost.PortListChanged();
}

void TCPDetailsPage::UpdateModeEnabling() {
  const bool tanker = TankerMethod();
  // In the tanker method the whole mode group is disabled, because the mode is fixed.
  FUi->grpCalculationMode->setEnabled(!tanker);
  const bool reversible = FUi->rbtnReversible->isChecked();
  FUi->cbAllReversible->setEnabled(reversible);
  // The partial boxes are usable only while "All" is clear, so a tick in "All" shuts them out in
  // the interface.
  FUi->cbLoadingReversible->setEnabled(reversible && !FUi->cbAllReversible->isChecked());
  FUi->cbDischargingReversible->setEnabled(reversible && !FUi->cbAllReversible->isChecked());
}

bool TCPDetailsPage::FocusFinding(const TCalcFinding& finding) {
  // Returns false for findings that do not belong on this page.
  switch (finding.Field) {
  case TFindingField::CPDetailsPage:
    FUi->edCPForm->setFocus();
    return true;
  case TFindingField::ReversibleButton:
    // When "Reversible" is disabled (tanker method), focus goes to "Non reversible" instead.
    if (FUi->rbtnReversible->isEnabled())
      FUi->rbtnReversible->setFocus();
    else
      FUi->rbtnNonReversible->setFocus();
    return true;
  default:
    return false;
  }
}

void TCPDetailsPage::ApplyScale(double scale) {
  FGeometry.Apply(scale);
}

bool TCPDetailsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FUi->memoInvoiceAddress && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // blockCount counts the line holding the cursor too. With six lines already present, Enter
    // beeps and is swallowed, so no seventh line can start. Other keys fall through to the base
    // handling.
    if (enter && FUi->memoInvoiceAddress->blockCount() >= MaxInvoiceAddressLines) {
      QApplication::beep();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace laytime
