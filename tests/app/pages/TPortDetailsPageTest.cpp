// The Port Details page, driven by clicks and typed keys.
#include "PagesTests.h"

#include "QtTestPrinters.h"
#include "TTestPageHost.h"
#include "app/pages/TPortDetailsPage.h"
#include "app/widgets/TZQRealEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>

namespace laytime::test {

namespace {

// The day number the tests use for a typed date; later dates are built by adding whole days to it.
constexpr TDayNumber Day1 = 46085; // 2026-03-04

// These tests drive a fresh TTestPageHost whose calculation starts with one port, so Port(host, 0)
// exists without an Add. Each slot builds its own host and page.
class PortDetailsPageTest : public QObject {
  Q_OBJECT

  template <typename T> static T& Field(QWidget& page, const char* name) {
    // A missing child stops the run through qFatal rather than handing back null.
    T* field = page.findChild<T*>(name);
    if (!field)
      qFatal("no field %s", name);
    return *field;
  }

  static void Click(QWidget& page, const char* name) {
    auto& button = Field<QAbstractButton>(page, name);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, button.height() / 2));
  }

  /// Replaces the text of a field by typing.
  static void Type(QWidget& page, const char* name, const QString& text) {
    // Selecting all and pressing Backspace clears any earlier text. The new text is then typed key
    // by key, so the field's key handlers see every character.
    auto& field = Field<QLineEdit>(page, name);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
  }

  /// Shown in an active window, so that the focus moves as the user moves it.
  static void ShowActive(QWidget& page) {
    // The fixed size gives the page room to lay out its fields. Waiting for activation matters
    // because focus-dependent checks only work in the active window.
    page.resize(1000, 560);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
  }

  static TPortRec& Port(TTestPageHost& host, int index) {
    // Returns a reference into the port collection, so writes go straight to the calculation the
    // page reads.
    return host.Session().Calculation.Ports.GetItem(index).PortData;
  }

private slots:
  // The loading flag decides whether port 0 loads or discharges. The captions and the italic flag
  // show whether the page edits group rates or the port's own.
  void ModeDecidesWhoseRatesAreEdited_data() {
    QTest::addColumn<TPortMode>("mode");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QString>("rateCaption");
    QTest::addColumn<QString>("allowanceCaption");
    QTest::addColumn<bool>("italic");
    QTest::newRow("loading group") << TPortMode::LoadingReversible << true << "Loading ports"
                                   << "Time allowance for all loading ports:" << true;
    // A discharging port is outside the loading group, so in LoadingReversible mode it edits its
    // own rates like a non-reversible port.
    QTest::newRow("discharging port of a loading group")
        << TPortMode::LoadingReversible << false << "This port"
        << "Time allowance" << false;
    QTest::newRow("all ports") << TPortMode::AllReversible << false << "All ports"
                               << "Time allowance for all ports:" << true;
    QTest::newRow("non reversible") << TPortMode::NonReversible << true << "This port"
                                    << "Time allowance" << false;
  }

  void ModeDecidesWhoseRatesAreEdited() {
    QFETCH(TPortMode, mode);
    QFETCH(bool, loading);
    TTestPageHost host;
    TCalculation& calculation = host.Session().Calculation;
    calculation.Voyage.PortMode = mode;
    Port(host, 0).OpLoading = loading;
    Port(host, 0).OpDischarging = !loading;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    QTEST(Field<QGroupBox>(page, "frmRates").title(), "rateCaption");
    QTEST(Field<QGroupBox>(page, "frmTimeAllowance").title(), "allowanceCaption");
    QTEST(Field<QGroupBox>(page, "frmTimeAllowance").font().italic(), "italic");
    // The time-saved group title is the rates caption followed by ": Calculate time saved"; for
    // the all-ports row both expressions give the same text.
    QCOMPARE(Field<QGroupBox>(page, "rgpTimeSavedMode").title(),
             QTest::currentDataTag() == QByteArray("all ports")
                 ? QString("All ports: Calculate time saved")
                 : Field<QGroupBox>(page, "frmRates").title() + ": Calculate time saved");

    Type(page, "nedDemurrageRate", "12000");
    Type(page, "nedLoadRate", "5000");
    page.StoreToRecords();
    const TVoyageRec& voyage = calculation.Voyage;
    const TPortRec& port = Port(host, 0);
    // Group rates go to the voyage fields for the loading group or for all ports, and the port's
    // own fields stay EmptyReal. Otherwise the reverse holds.
    if (mode == TPortMode::LoadingReversible && loading) {
      QCOMPARE(voyage.DemurrageRateLoading, 12000.0);
      QCOMPARE(voyage.LoadRateLoading, 5000.0);
      QCOMPARE(port.PortDemurrageRate, EmptyReal);
    } else if (mode == TPortMode::AllReversible) {
      QCOMPARE(voyage.DemurrageRateAllPorts, 12000.0);
      QCOMPARE(voyage.LoadRateAllPorts, 5000.0);
      QCOMPARE(port.PortDemurrageRate, EmptyReal);
    } else {
      QCOMPARE(port.PortDemurrageRate, 12000.0);
      QCOMPARE(port.PortLoadRate, 5000.0);
      QCOMPARE(voyage.DemurrageRateLoading, EmptyReal);
    }
  }

  // With an hourly unit the page shows per-hour rates but stores per-day ones: 1000/hr becomes
  // 24000 and 500/hr becomes 12000. Redisplay divides by 24 again and adds thousands separators.
  void HourlyRatesAreStoredPerDay() {
    TTestPageHost host;
    host.Session().Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    QCOMPARE(Field<QLabel>(page, "lbDemurrageRate").text(), QString("Demurrage rate /hr"));
    Type(page, "nedDemurrageRate", "1000");
    Type(page, "nedDespatchRate", "500");
    page.StoreToRecords();
    QCOMPARE(Port(host, 0).PortDemurrageRate, 24000.0);
    QCOMPARE(Port(host, 0).PortDespatchRate, 12000.0);
    page.ShowFromRecords();
    QCOMPARE(Field<QLineEdit>(page, "nedDemurrageRate").text(), QString("1,000.00"));

    // A daily rate that a per-hour display truncates is stored back unchanged.
    Port(host, 0).PortDemurrageRate = 1000.0;
    page.ShowFromRecords();
    QCOMPARE(Field<QLineEdit>(page, "nedDemurrageRate").text(), QString("41.66"));
    page.StoreToRecords();
    QCOMPARE(Port(host, 0).PortDemurrageRate, 1000.0);
  }

  // A letter typed into the despatch field derives despatch from the demurrage rate of 10000: half
  // gives 5000, same gives 10000, free gives 0. The lowercase 'f' row shows that case does not
  // matter.
  void DespatchKeysFollowTheDemurrageRate_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<double>("despatch");
    QTest::newRow("H half") << 'H' << 5000.0;
    QTest::newRow("S same") << 'S' << 10000.0;
    QTest::newRow("F free") << 'f' << 0.0;
  }

  void DespatchKeysFollowTheDemurrageRate() {
    QFETCH(char, key);
    TTestPageHost host;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    Type(page, "nedDemurrageRate", "10000");
    QTest::keyClick(&Field<QWidget>(page, "nedDespatchRate"), key);
    page.StoreToRecords();
    QTEST(Port(host, 0).PortDespatchRate, "despatch");
  }

  // Switching to CQD asks a YesNoCancel warning first and a second question only after Yes. The
  // change sticks only when both are answered Yes.
  void CQDChangeAsksTwice_data() {
    QTest::addColumn<QList<TDialogButton>>("answers");
    QTest::addColumn<bool>("changed");
    QTest::newRow("yes, yes") << QList<TDialogButton>{TDialogButton::Yes, TDialogButton::Yes}
                              << true;
    QTest::newRow("yes, no") << QList<TDialogButton>{TDialogButton::Yes, TDialogButton::No}
                             << false;
    QTest::newRow("no") << QList<TDialogButton>{TDialogButton::No} << false;
    QTest::newRow("cancel") << QList<TDialogButton>{TDialogButton::Cancel} << false;
  }

  void CQDChangeAsksTwice() {
    QFETCH(QList<TDialogButton>, answers);
    QFETCH(bool, changed);
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.PortData.OpLoading = true;
    // Two statement-of-facts entries carry conditions; a confirmed switch to CQD resets both to
    // undef_tfact, and a refused one leaves them untouched.
    port.SoFCollection.Add().SetCondition(TFactCode::full_tfact);
    port.SoFCollection.Add().SetCondition(TFactCode::rain_tfact);
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    // Answers are queued before the click. ScriptDone checks that all of them were used, and the
    // count of Asked shows that No or Cancel ends the exchange after the first question.
    for (TDialogButton answer : answers)
      host.Dialogs.Answer(answer);
    Click(page, "rbtnCalcCQD");
    QVERIFY(host.Dialogs.ScriptDone());
    QCOMPARE(host.Dialogs.Asked.size(), std::size_t(answers.size()));
    QCOMPARE(host.Dialogs.Asked[0].Buttons, TDialogButtons::YesNoCancel);
    QVERIFY(host.Dialogs.Asked[0].Text.starts_with(
        "Warning: Change of port calculation mode will invalidate"));
    QCOMPARE(Field<QAbstractButton>(page, "rbtnCalcCQD").isChecked(), changed);
    page.StoreToRecords();
    QCOMPARE(port.PortData.PortCalcCQD, changed);
    QCOMPARE(port.SoFCollection.GetItem(0).Condition(),
             changed ? TFactCode::undef_tfact : TFactCode::full_tfact);
    QCOMPARE(port.SoFCollection.GetItem(1).Condition(),
             changed ? TFactCode::undef_tfact : TFactCode::rain_tfact);
    // In CQD mode the demurrage field becomes a detention rate, and the despatch and time
    // allowance fields are hidden.
    if (changed) {
      QCOMPARE(Field<QLabel>(page, "lbDemurrageRate").text(), QString("Detention rate"));
      QVERIFY(Field<QWidget>(page, "nedDespatchRate").isHidden());
      QVERIFY(Field<QWidget>(page, "frmTimeAllowance").isHidden());
    }
  }

  void ShexUntilDayOfTheNextWeekShowsItsWeekday() {
    // The calculation stores an until day before the from day as a day of the next week.
    TTestPageHost host;
    TPortRec& rec = host.Session().Calculation.Ports.GetItem(0).PortData;
    // Times are minutes of the day. An until day of 8, two days after a start day of 6, wraps to
    // combo index 1.
    rec.ShexStartDay = 6;
    rec.ShexStartTime = 720;
    rec.ShexEndDay = 8;
    rec.ShexEndTime = 480;
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    QCOMPARE(Field<QComboBox>(page, "cbxShexUntilDay").currentIndex(), 1);
    // The record is stored untouched, so it keeps 8 rather than the combo's 1.
    page.StoreToRecords();
    QCOMPARE(Port(host, 0).ShexEndDay, 8);
  }

  void ShexPresetFillsTheFields() {
    TTestPageHost host;
    TCalculation& calculation = host.Session().Calculation;
    // Each preset holds start day, start minute, end day, end minute and caption. Combo index 0 is
    // the empty choice, so preset n sits at index n + 1, and Down from index 0 selects the first
    // preset.
    calculation.TemplateSettings.ShexPresets = {{5, 1020, 8, 480, "Fri 17:00 - Mon 08:00"},
                                                {6, 0, 7, 0, "Saturday"}};
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    auto& preset = Field<QComboBox>(page, "cbxShexDefault");
    QCOMPARE(preset.currentIndex(), 0);
    preset.setFocus();
    QTest::keyClick(&preset, Qt::Key_Down);
    QCOMPARE(Field<QComboBox>(page, "cbxShexFromDay").currentIndex(), 5);
    QCOMPARE(Field<QComboBox>(page, "cbxShexUntilDay").currentIndex(), 1);
    QCOMPARE(Field<QLineEdit>(page, "edShexFromTime").text(), QString("17:00"));
    QCOMPARE(Field<QLineEdit>(page, "edShexUntilTime").text(), QString("08:00"));
    page.StoreToRecords();
    const TPortRec& port = Port(host, 0);
    QCOMPARE(port.ShexStartDay, 5);
    // Choosing a preset stores the combo's until day, 1, not the preset's 8. ShexOption holds the
    // preset's own index, 0.
    QCOMPARE(port.ShexEndDay, 1);
    QCOMPARE(port.ShexStartTime, std::int16_t(1020));
    QCOMPARE(port.ShexEndTime, std::int16_t(480));
    QCOMPARE(port.ShexOption, 0);

    // Typing a time that no preset has leaves the preset choice empty.
    auto& until = Field<QLineEdit>(page, "edShexUntilTime");
    until.setFocus();
    Type(page, "edShexUntilTime", "9:00");
    Field<QWidget>(page, "edShexFromTime").setFocus();
    QApplication::processEvents();
    QCOMPARE(preset.currentIndex(), 0);
    page.StoreToRecords();
    QCOMPARE(Port(host, 0).ShexOption, -1);

    // Delete on the preset empties all four fields.
    QTest::keyClick(&preset, Qt::Key_Delete);
    page.StoreToRecords();
    QCOMPARE(Port(host, 0).ShexStartDay, -1);
    QCOMPARE(Port(host, 0).ShexEndTime, EmptyTime);
  }

  void LaterPortMovesToItsLaytimeStart() {
    TTestPageHost host;
    TPortCollection& ports = host.Session().Calculation.Ports;
    // Three ports commence 10 days apart, P1 to P3, and P3 is the current port.
    for (int i = 0; i < 3; ++i) {
      if (i > 0)
        ports.Add();
      TPortRec& port = ports.GetItem(i).PortData;
      port.PortName = "P" + std::to_string(i + 1);
      port.LayTimeCountFrom.Date = Day1 + 10 * i;
      port.LayTimeCountFrom.Time = 0;
    }
    host.SetCurrentPort(2);
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    // Giving P3 a start before every other port re-sorts the ports by laytime start: P3, P1, P2.
    // The current port and the list selection follow P3 to index 0.
    Type(page, "edLaytimeCommencesDate", "2026-03-01");
    page.StoreToRecords();
    QCOMPARE(host.CurrentPort(), 0);
    QCOMPARE(ports.GetItem(0).PortData.PortName, std::string("P3"));
    QCOMPARE(ports.GetItem(1).PortData.PortName, std::string("P1"));
    QCOMPARE(Field<QListWidget>(page, "lbPorts").currentRow(), 0);
    QCOMPARE(Field<QListWidget>(page, "lbPorts").item(0)->text(), QString("P3"));
  }

  // In LoadingReversible mode the loading port gets a "(Rev L)" tag. An unnamed port is listed as
  // "Port" and its 1-based position.
  void PortListShowsModeTagsAndSwitchesPorts() {
    TTestPageHost host;
    TCalculation& calculation = host.Session().Calculation;
    calculation.Voyage.PortMode = TPortMode::LoadingReversible;
    Port(host, 0).PortName = "Santos";
    Port(host, 0).OpLoading = true;
    calculation.Ports.Add().PortData.OpDischarging = true;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    auto& list = Field<QListWidget>(page, "lbPorts");
    QCOMPARE(list.item(0)->text(), QString("Santos (Rev L)"));
    QCOMPARE(list.item(1)->text(), QString("Port 2"));
    Type(page, "edCargoName", "Soya");
    // Changing the list row stores the edited cargo into port 0 before showing port 1, whose cargo
    // field is empty.
    list.setCurrentRow(1);
    QCOMPARE(host.CurrentPort(), 1);
    QCOMPARE(Port(host, 0).CargoName, std::string("Soya"));
    QCOMPARE(Field<QLineEdit>(page, "edCargoName").text(), QString());
  }

  // In LoadDischReversible mode each operation has its own group rates in the voyage. Switching
  // port 0 to discharging shows the discharging rate, 9000, and leaves the loading rate, 8000, in
  // place.
  void OperationChangeKeepsTheGroupsTerms() {
    TTestPageHost host;
    TCalculation& calculation = host.Session().Calculation;
    calculation.Voyage.PortMode = TPortMode::LoadDischReversible;
    calculation.Voyage.DemurrageRateLoading = 8000.0;
    calculation.Voyage.DemurrageRateDischarging = 9000.0;
    Port(host, 0).OpLoading = true;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    QCOMPARE(Field<QLineEdit>(page, "nedDemurrageRate").text(), QString("8,000.00"));
    Click(page, "rbtnDischarging");
    // The operation change reaches the record and the port list at once, without StoreToRecords.
    QVERIFY(Port(host, 0).OpDischarging);
    QVERIFY(!Port(host, 0).OpLoading);
    QCOMPARE(Field<QGroupBox>(page, "frmRates").title(), QString("Discharging ports"));
    QCOMPARE(Field<QLineEdit>(page, "nedDemurrageRate").text(), QString("9,000.00"));
    QCOMPARE(calculation.Voyage.DemurrageRateLoading, 8000.0);
    QVERIFY(host.PortListChanges > 0);
  }

  // Port 1 starts with its own default units. An 'S' typed into its cargo quantity copies name,
  // units and quantity from port 0 and relabels the load-rate units to match.
  void CargoUnitRelabelsLoadUnitsAndSCopiesCargo() {
    TTestPageHost host;
    TPortCollection& ports = host.Session().Calculation.Ports;
    ports.GetItem(0).PortData.CargoName = "Coal";
    ports.GetItem(0).PortData.CargoUnits = "cbm";
    ports.GetItem(0).PortData.CargoQuantity = 50000.0;
    ports.Add();
    host.SetCurrentPort(1);
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    QCOMPARE(Field<QComboBox>(page, "cbxLoadUnits").itemText(0), QString("mts/day"));
    QTest::keyClick(&Field<QWidget>(page, "nedCargoQuantity"), 'S');
    QCOMPARE(Field<QComboBox>(page, "cbxLoadUnits").itemText(0), QString("cbm/day"));
    QCOMPARE(Field<QComboBox>(page, "cbxLoadUnits").itemText(1), QString("cbm/hour"));
    page.StoreToRecords();
    QCOMPARE(ports.GetItem(1).PortData.CargoName, std::string("Coal"));
    QCOMPARE(ports.GetItem(1).PortData.CargoUnits, std::string("cbm"));
    QCOMPARE(ports.GetItem(1).PortData.CargoQuantity, 50000.0);
  }

  void RecordCommands() {
    TTestPageHost host;
    TPortCollection& ports = host.Session().Calculation.Ports;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    // With a single port there is no next record.
    QCOMPARE(page.RecordButtons().Next, false);
    Type(page, "edPortname", "Alpha");
    // Append stores the pending edit, Alpha, into port 0 before making the new port current. First
    // likewise stores Beta into port 1 before showing Alpha.
    page.RunRecordCommand(TRecordCommand::Append);
    QCOMPARE(ports.Count(), 2);
    QCOMPARE(host.CurrentPort(), 1);
    QCOMPARE(ports.GetItem(0).PortData.PortName, std::string("Alpha"));
    Type(page, "edPortname", "Beta");
    page.RunRecordCommand(TRecordCommand::First);
    QCOMPARE(host.CurrentPort(), 0);
    QCOMPARE(Field<QLineEdit>(page, "edPortname").text(), QString("Alpha"));
    QVERIFY(page.RecordButtons().Next);
    QVERIFY(!page.RecordButtons().Previous);

    // Delete asks for confirmation: No keeps both ports, Yes removes the current port 0, Alpha,
    // and leaves Beta.
    host.Dialogs.Answer(TDialogButton::No);
    page.RunRecordCommand(TRecordCommand::Delete);
    QCOMPARE(ports.Count(), 2);
    host.Dialogs.Answer(TDialogButton::Yes);
    page.RunRecordCommand(TRecordCommand::Delete);
    QCOMPARE(host.Dialogs.Texts().back(),
             std::string("Are you sure that you want to delete all data for port: Alpha"));
    QCOMPARE(ports.Count(), 1);
    QCOMPARE(ports.GetItem(0).PortData.PortName, std::string("Beta"));
    QVERIFY(host.Dialogs.ScriptDone());
  }

  void InformativeEntries() {
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.PortData.OpDischarging = true;
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    auto& grid = Field<QTableView>(page, "tblPortInfoGrid");
    // A port with no informative entries still shows one empty row to type into.
    QCOMPARE(grid.model()->rowCount(), 1);
    // typeCell opens the cell editor with F2 and, for a line editor, selects its text so typing
    // replaces it. It then commits with Return and runs pending events for the queued commit.
    auto typeCell = [&](int row, int column, const QString& text) {
      grid.setCurrentIndex(grid.model()->index(row, column));
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_F2);
      QWidget* editor = QApplication::focusWidget();
      QVERIFY(editor && editor != &grid);
      if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents(); // the cell is committed by a queued call
    };
    typeCell(0, 1, "2026-03-04");
    typeCell(0, 2, "10:30");
    typeCell(0, 3, "NOR tendered for loading");
    grid.setFocus();
    // Down on the last row appends a new row.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.model()->rowCount(), 2);
    // "+1" in the date column means one day after the row above, giving Day1 + 1.
    typeCell(1, 1, "+1");
    page.StoreToRecords();
    QCOMPARE(port.PortInfoCollection.Count(), 2);
    const TDateTimeInfoRec& first = port.PortInfoCollection.GetItem(0).FDateTimeInfoRec;
    QCOMPARE(first.Date, Day1);
    QCOMPARE(first.Time, TMinuteOfDay(630));
    // The text was typed with "loading" but stored with "discharging", because port 0 discharges.
    QCOMPARE(first.Text, std::string("NOR tendered for discharging"));
    QCOMPARE(port.PortInfoCollection.GetItem(1).FDateTimeInfoRec.Date, Day1 + 1);
    // Column 0 is the weekday worked out from the row's date.
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString("Wed"));
  }

  void ValuesTheFieldsCannotShowSurviveShowAndStore() {
    TTestPageHost host;
    TPortCollection& ports = host.Session().Calculation.Ports;
    TPortRec& damaged = ports.GetItem(0).PortData;
    // Port 0 holds values the fields cannot show: offsets and allowances out of range, day 9 and
    // load unit 7. Port 1 holds an ordinary offset.
    damaged.PreAdvOffsTime = 3000;
    damaged.TankerMinTimeAllowance = 2000;
    damaged.ShexStartDay = 9;
    damaged.PortLoadUnits = static_cast<TLoadUnits>(7);
    TPortRec& sound = ports.Add().PortData;
    sound.PreAdvOffsTime = 60;
    host.SetCurrentPort(1);
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    // The page opens on port 1 and then moves to port 0, so showing one port's fields must not
    // leak into the other.
    page.RunRecordCommand(TRecordCommand::First);
    QCOMPARE(Field<QLineEdit>(page, "edPreAdvOffsetTime").text(), QString());
    // The unshowable values appear as empty fields, yet storing leaves them as they were instead
    // of clearing them.
    page.StoreToRecords();
    QCOMPARE(damaged.PreAdvOffsTime, std::int16_t(3000));
    QCOMPARE(damaged.TankerMinTimeAllowance, std::int16_t(2000));
    QCOMPARE(damaged.ShexStartDay, 9);
    QCOMPARE(damaged.PortLoadUnits, static_cast<TLoadUnits>(7));
    QCOMPARE(sound.PreAdvOffsTime, std::int16_t(60));
  }

  void EnterMovesToTheNextField() {
    TTestPageHost host;
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    auto& name = Field<QLineEdit>(page, "edPortname");
    name.setFocus();
    QTest::keyClicks(&name, "Santos");
    // Shift+Return keeps focus in the field, while plain Return moves on. The move commits the
    // name at once to the record, the modified flag and the port list, without StoreToRecords.
    QTest::keyClick(&name, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &name);
    QTest::keyClick(&name, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != &name);
    QCOMPARE(Port(host, 0).PortName, std::string("Santos"));
    QVERIFY(host.FileModified);
    QCOMPARE(Field<QListWidget>(page, "lbPorts").item(0)->text(), QString("Santos"));
  }

  void InformativeEntryCommands() {
    TTestPageHost host;
    TPortInfoCollection& entries = host.Session().Calculation.Ports.GetItem(0).PortInfoCollection;
    entries.Clear();
    for (const char* text : {"A", "B", "C"})
      entries.Add().FDateTimeInfoRec.Text = text;
    TPortDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    auto& grid = Field<QTableView>(page, "tblPortInfoGrid");
    // run finds a grid command by its caption among the grid's actions and triggers the first
    // match.
    auto run = [&](const QString& caption) {
      for (QAction* action : grid.actions())
        if (action->text() == caption)
          return action->trigger();
      QFAIL(qPrintable("no command " + caption));
    };
    auto texts = [&] {
      QStringList all;
      for (int row = 0; row < grid.model()->rowCount(); ++row)
        all << grid.model()->index(row, 3).data().toString();
      return all;
    };
    grid.setCurrentIndex(grid.model()->index(0, 3));
    // Moving row 0 down swaps A and B, and the current row follows the moved entry to row 1.
    run("Move down");
    QCOMPARE(texts(), (QStringList{"B", "A", "C"}));
    QCOMPARE(grid.currentIndex().row(), 1);
    run("Move up");
    QCOMPARE(texts(), (QStringList{"A", "B", "C"}));
    // Insert line adds an empty entry above the current row, here row 0.
    run("Insert line");
    QCOMPARE(texts(), (QStringList{"", "A", "B", "C"}));
    // The second insert is refused because the current entry is already empty.
    run("Insert line"); // not before an empty entry
    QCOMPARE(grid.model()->rowCount(), 4);
    // Four deletes remove three of the four rows. The fourth leaves the single remaining row in
    // place but cleared, and an empty entry is not stored, so the record ends with zero entries.
    run("Delete line");
    run("Delete line");
    run("Delete line");
    run("Delete line");
    QCOMPARE(texts(), (QStringList{""})); // the only entry is cleared
    page.StoreToRecords();
    QCOMPARE(entries.Count(), 0);
  }

  void RatesCarryForwardFromThePreviousPort() {
    TTestPageHost host;
    TCalculation& calculation = host.Session().Calculation;
    // With group rates shown on the port page, EnterPage fills empty rates from the previous port.
    // Demurrage 15000 and commission 2.5 are carried over, while port 1's own despatch of 5000 is
    // kept.
    calculation.TemplateSettings.ShowGroupRatesOnPortPage = true;
    TPortRec& first = calculation.Ports.GetItem(0).PortData;
    first.PortDemurrageRate = 15000.0;
    first.PortDespatchRate = 7500.0;
    first.PortCommissionPct = 2.5;
    TPortRec& second = calculation.Ports.Add().PortData;
    second.PortDespatchRate = 5000.0;
    host.SetCurrentPort(1);
    TPortDetailsPage page(host);
    page.show();
    page.EnterPage();
    QCOMPARE(Field<QLineEdit>(page, "nedDemurrageRate").text(), QString("15,000.00"));
    QCOMPARE(Field<QLineEdit>(page, "nedDespatchRate").text(), QString("5,000.00"));
    page.StoreToRecords();
    QCOMPARE(second.PortDemurrageRate, 15000.0);
    QCOMPARE(second.PortDespatchRate, 5000.0);
    QCOMPARE(second.PortCommissionPct, 2.5);
  }

  void KeysOfDateAndRateFields() {
    TTestPageHost host;
    TPortRec& port = Port(host, 0);
    port.LayTimeCountFrom.Date = Day1;
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    auto& completed = Field<QLineEdit>(page, "edLaytimeCompletedDate");
    completed.setFocus();
    // Only one calendar start is recorded afterwards, so 'D' does not open the calendar.
    QTest::keyClick(&completed, 'D');
    // The calendar answer is queued before 'C' opens it. The calendar starts at port 0's
    // commencement day and returns three days later.
    host.Fields.AnswerCalendar(Day1 + 3);
    QTest::keyClick(&completed, 'C');
    auto& rate = Field<QLineEdit>(page, "nedLoadRate");
    rate.setFocus();
    // The calculator answer is queued before 'c' opens the calculator on the load rate, which then
    // stores 12500.
    host.Fields.AnswerCalculator(12500.0);
    QTest::keyClick(&rate, 'c');
    QTest::keyClick(&rate, Qt::Key_End);
    auto& quantity = Field<QLineEdit>(page, "nedCargoQuantity");
    quantity.setFocus();
    // A trailing 'T' multiplies the typed quantity by a thousand: 25 becomes 25000.
    QTest::keyClicks(&quantity, "25T");
    page.StoreToRecords();
    QCOMPARE(host.Fields.CalendarStarts, std::vector<TDayNumber>{Day1});
    QCOMPARE(port.LayTimeOpCompleted.Date, Day1 + 3);
    QCOMPARE(port.PortLoadRate, 12500.0);
    QCOMPARE(port.CargoQuantity, 25000.0);
  }

  void ScaleSetsTheGridGeometry() {
    TTestPageHost host;
    TPortDetailsPage page(host);
    page.ShowFromRecords();
    // At scale 1.25 the rows are at least 23 high and columns 0 and 2 are 55 and 70 wide. Scale
    // 1.0 brings column 0 back to 44 (55 / 1.25) and a smaller font.
    page.ApplyScale(1.25);
    auto& grid = Field<QTableView>(page, "tblPortInfoGrid");
    QVERIFY(grid.verticalHeader()->defaultSectionSize() >= 23);
    QCOMPARE(grid.columnWidth(0), 55);
    QVERIFY(grid.columnWidth(1) >= 95);
    QCOMPARE(grid.columnWidth(2), 70);
    const int font = page.font().pointSize();
    page.ApplyScale(1.0);
    QVERIFY(page.font().pointSize() < font);
    QCOMPARE(grid.columnWidth(0), 44);
  }

  // Each finding field is paired with the widget expected to take focus. An empty name means the
  // page cannot focus that field, so FocusFinding must return false; those rows are tagged "not on
  // this page".
  void FocusFindingReachesEveryPortField_data() {
    QTest::addColumn<TFindingField>("field");
    QTest::addColumn<QString>("widget");
    const std::pair<TFindingField, const char*> fields[] = {
        {TFindingField::PortDetailsPage, "edPortname"},
        {TFindingField::PortName, "edPortname"},
        {TFindingField::LoadingButton, "rbtnLoading"},
        {TFindingField::CargoQuantity, "nedCargoQuantity"},
        {TFindingField::LoadUnits, "cbxLoadUnits"},
        {TFindingField::LoadRate, "nedLoadRate"},
        {TFindingField::AddAllowanceDays, "nedAddAllowDays"},
        {TFindingField::AddAllowanceTime, "edAddAllowTime"},
        {TFindingField::StartDate, "edLaytimeCommencesDate"},
        {TFindingField::StartTime, "edLaytimeCommencesTime"},
        {TFindingField::CompletionDate, "edLaytimeCompletedDate"},
        {TFindingField::CompletionTime, "edLaytimeCompletedTime"},
        {TFindingField::ShexStartDay, "cbxShexFromDay"},
        {TFindingField::ShexStartTime, "edShexFromTime"},
        {TFindingField::ShexEndDay, "cbxShexUntilDay"},
        {TFindingField::ShexEndTime, "edShexUntilTime"},
        {TFindingField::TimeSavedClause, "rbtnWorkingTimeSaved"},
        {TFindingField::DemurrageRate, "nedDemurrageRate"},
        {TFindingField::DespatchRate, "nedDespatchRate"},
        {TFindingField::Commission, "nedDemurrageComm"},
        {TFindingField::TiersButton, "btnMoreDemurrage"},
        {TFindingField::PreAdviceDate, "edPreAdviseDate"},
        {TFindingField::PreAdviceTime, "edPreAdviseTime"},
        {TFindingField::PreAdviceOffsetTime, "edPreAdvOffsetTime"},
        {TFindingField::PreAdviceOffsetDays, "edPreAdvOffsetDays"},
        {TFindingField::SoFUntilDate, ""},
        {TFindingField::ReversibleButton, ""},
    };
    for (const auto& [field, widget] : fields)
      QTest::newRow(widget[0] ? widget : "not on this page") << field << QString(widget);
  }

  void FocusFindingReachesEveryPortField() {
    QFETCH(TFindingField, field);
    QFETCH(QString, widget);
    TTestPageHost host;
    // The Shex fields are still expected to take focus even with Shex disabled for the voyage.
    host.Session().Calculation.Voyage.ShexDisabled = true;
    TPortDetailsPage page(host);
    ShowActive(page);
    page.ShowFromRecords();
    TCalcFinding finding;
    finding.Field = field;
    finding.Port = 0;
    QCOMPARE(page.FocusFinding(finding), !widget.isEmpty());
    if (widget.isEmpty())
      return;
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), widget);
  }
};

} // namespace

// Hands the caller sole ownership of a new test object.
std::unique_ptr<QObject> MakePortDetailsPageTest() {
  return std::make_unique<PortDetailsPageTest>();
}

} // namespace laytime::test

#include "TPortDetailsPageTest.moc"
