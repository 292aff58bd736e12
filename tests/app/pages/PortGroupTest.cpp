// The rules behind the port page: the calculation-mode buttons, the group of a port and the
// place of a port in the order of laytime starts.
#include "PagesTests.h"

#include "app/pages/PortGroup.h"
#include "app/pages/PortModeButtons.h"
#include "app/pages/PortOrder.h"

#include <QTest>

namespace laytime::test {

namespace {

// Checks the pure rules that the port page uses, without any widgets: how buttons map to a port
// mode and back, which group a port's terms belong to, and where a changed laytime start puts a
// port.
class PortGroupTest : public QObject {
  Q_OBJECT

private slots:
  // sameButtonsBack tells whether turning the mode back into buttons gives exactly the input. It
  // is false where the input held a box the mode ignores, or left out the box the mode implies.
  void ModeOfButtons_data() {
    QTest::addColumn<TPortModeButtons>("buttons");
    QTest::addColumn<TPortMode>("mode");
    QTest::addColumn<bool>("sameButtonsBack");
    QTest::newRow("nothing") << TPortModeButtons{} << TPortMode::Undef_PortMode << true;
    QTest::newRow("non reversible")
        << TPortModeButtons{.NonReversible = true} << TPortMode::NonReversible << true;
    QTest::newRow("averaged") << TPortModeButtons{.Averaged = true} << TPortMode::AllAverage
                              << true;
    QTest::newRow("all") << TPortModeButtons{.Reversible = true, .AllReversible = true}
                         << TPortMode::AllReversible << true;
    // The all-ports box overrides the loading box, and the buttons made from AllReversible no
    // longer have the loading box.
    QTest::newRow("all wins over loading")
        << TPortModeButtons{.Reversible = true, .AllReversible = true, .LoadingReversible = true}
        << TPortMode::AllReversible << false;
    QTest::newRow("loading") << TPortModeButtons{.Reversible = true, .LoadingReversible = true}
                             << TPortMode::LoadingReversible << true;
    QTest::newRow("discharging") << TPortModeButtons{.Reversible = true,
                                                     .DischargingReversible = true}
                                 << TPortMode::DischargingReversible << true;
    QTest::newRow("both") << TPortModeButtons{.Reversible = true,
                                              .LoadingReversible = true,
                                              .DischargingReversible = true}
                          << TPortMode::LoadDischReversible << true;
    // Reversible with no box is read as all ports, but the buttons for AllReversible also check
    // the all-ports box, so the round trip differs.
    QTest::newRow("reversible without a box")
        << TPortModeButtons{.Reversible = true} << TPortMode::AllReversible << false;
    // Group boxes count only together with Reversible.
    QTest::newRow("boxes without reversible")
        << TPortModeButtons{.LoadingReversible = true} << TPortMode::Undef_PortMode << false;
  }

  // Three checks per row: buttons to mode, mode to buttons and back to the same mode, and whether
  // the buttons come back unchanged.
  void ModeOfButtons() {
    QFETCH(TPortModeButtons, buttons);
    QFETCH(TPortMode, mode);
    QFETCH(bool, sameButtonsBack);
    QCOMPARE(PortModeOf(buttons), mode);
    QCOMPARE(PortModeOf(PortModeButtonsOf(mode)), mode);
    QCOMPARE(PortModeButtonsOf(mode) == buttons, sameButtonsBack);
  }

  // For each mode and operation, each kind of term is placed in a group, and two captions follow
  // from those groups. A port is only joined to a reversible group when its operation matches that
  // group; otherwise it keeps its own terms.
  void Groups_data() {
    QTest::addColumn<TPortMode>("mode");
    QTest::addColumn<int>("operation"); // 1 loading, 2 discharging, 0 none
    QTest::addColumn<TPortGroup>("allowance");
    QTest::addColumn<TPortGroup>("rates");
    QTest::addColumn<TPortGroup>("timeSaved");
    QTest::addColumn<QString>("rateCaption");
    QTest::addColumn<QString>("allowanceCaption");
    QTest::newRow("non reversible") << TPortMode::NonReversible << 1 << TPortGroup::Port
                                    << TPortGroup::Port << TPortGroup::Port << "This port"
                                    << "Time allowance";
    QTest::newRow("loading reversible, loading port")
        << TPortMode::LoadingReversible << 1 << TPortGroup::Loading << TPortGroup::Loading
        << TPortGroup::Loading << "Loading ports"
        << "Time allowance for all loading ports:";
    // Under loading-reversible a discharging port is not in the loading group, so all its terms
    // stay with the port.
    QTest::newRow("loading reversible, discharging port")
        << TPortMode::LoadingReversible << 2 << TPortGroup::Port << TPortGroup::Port
        << TPortGroup::Port << "This port"
        << "Time allowance";
    QTest::newRow("discharging reversible, discharging port")
        << TPortMode::DischargingReversible << 2 << TPortGroup::Discharging
        << TPortGroup::Discharging << TPortGroup::Discharging << "Discharging ports"
        << "Time allowance for all discharging ports:";
    QTest::newRow("both reversible, loading port")
        << TPortMode::LoadDischReversible << 1 << TPortGroup::Loading << TPortGroup::Loading
        << TPortGroup::Loading << "Loading ports"
        << "Time allowance for all loading ports:";
    QTest::newRow("all reversible") << TPortMode::AllReversible << 2 << TPortGroup::AllPorts
                                    << TPortGroup::AllPorts << TPortGroup::AllPorts << "All ports"
                                    << "Time allowance for all ports:";
    // Averaging shares only the rates across all ports; the allowance and the time-saved clause
    // stay per port.
    QTest::newRow("averaged: group rates, own clause")
        << TPortMode::AllAverage << 1 << TPortGroup::Port << TPortGroup::AllPorts
        << TPortGroup::Port << "All ports"
        << "Time allowance";
    // An undefined mode has no group for rates and time saved, so the rate caption is empty.
    QTest::newRow("undefined") << TPortMode::Undef_PortMode << 1 << TPortGroup::Port
                               << TPortGroup::None << TPortGroup::None << ""
                               << "Time allowance";
  }

  void Groups() {
    QFETCH(TPortMode, mode);
    QFETCH(int, operation);
    TPortRec port;
    // Operation 0 sets neither flag.
    port.OpLoading = operation == 1;
    port.OpDischarging = operation == 2;
    QTEST(AllowanceGroup(mode, port), "allowance");
    QTEST(RatesGroup(mode, port), "rates");
    QTEST(TimeSavedGroup(mode, port), "timeSaved");
    // The rate caption comes from the rates group, while the allowance caption comes from the
    // allowance group and the port.
    QTEST(QString::fromStdString(GroupWord(RatesGroup(mode, port))), "rateCaption");
    QTEST(QString::fromStdString(AllowanceCaption(AllowanceGroup(mode, port), port)),
          "allowanceCaption");
  }

  // Writing a group's terms fills the voyage fields of that group and leaves the port fields
  // EmptyReal.
  void GroupTermsGoToTheirGroup() {
    TVoyageRec voyage;
    TPortRec port;
    // Discharging terms go to the three discharging voyage fields.
    WriteRates(TPortGroup::Discharging, {100.0, 50.0, 2.5}, voyage, port);
    QCOMPARE(voyage.DemurrageRateDischarging, 100.0);
    QCOMPARE(voyage.DespatchRateDischarging, 50.0);
    QCOMPARE(voyage.CommissionPctDischarging, 2.5);
    QCOMPARE(port.PortDemurrageRate, EmptyReal);
    // All-ports allowance fills the all-ports load rate and the all-purpose flag on the voyage.
    WriteAllowance(TPortGroup::AllPorts, {TLoadUnits::load_days, 3.0, 1, 60, true}, voyage, port);
    QCOMPARE(voyage.LoadRateAllPorts, 3.0);
    QVERIFY(voyage.AllPurposeAllPorts);
    QCOMPARE(port.PortLoadRate, EmptyReal);
    // With group None there is no place to write: the read gives back the fallback passed in,
    // calcSavedtime, not the calcWorktime just written.
    WriteTimeSaved(TPortGroup::None, TCalcDespatch::calcWorktime, voyage, port);
    QCOMPARE(ReadTimeSaved(TPortGroup::None, voyage, port, TCalcDespatch::calcSavedtime),
             TCalcDespatch::calcSavedtime);
  }

  // position is where the port at index current should move in the ordered start list once its
  // start becomes newStart, counted in the list after the port is taken out.
  void LaytimeStartOrder_data() {
    QTest::addColumn<QList<int>>("starts"); // days; time 0
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("position");
    // The port at 30 moves to 5, before 10, so it takes position 0.
    QTest::newRow("before the first") << QList<int>{10, 20, 30} << 2 << 5 << 0;
    QTest::newRow("between") << QList<int>{10, 20, 30} << 2 << 15 << 1;
    // The first port moves to 40, after the other two, so it takes index 2.
    QTest::newRow("after the last") << QList<int>{10, 20, 30} << 0 << 40 << 2;
    // 25 still lies between 10 and 30, so the port keeps index 1.
    QTest::newRow("still in place") << QList<int>{10, 20, 30} << 1 << 25 << 1;
    // After the first port leaves, 20 and 30 remain; 25 goes between them at index 1.
    QTest::newRow("first moves on") << QList<int>{10, 20, 30} << 0 << 25 << 1;
    // On an equal start the moved port goes before the existing 20, at index 1.
    QTest::newRow("equal start stays before") << QList<int>{10, 20, 30} << 2 << 20 << 1;
  }

  // Each start becomes a day with time 0, so only the days decide the order.
  void LaytimeStartOrder() {
    QFETCH(QList<int>, starts);
    QFETCH(int, current);
    QFETCH(int, newStart);
    std::vector<TDayTime> moments;
    for (int day : starts)
      moments.push_back({day, 0});
    QTEST(LaytimeStartPosition(moments, current, {newStart, 0}), "position");
  }
};

} // namespace

// Factory called by the shared pages test executable, which runs each class in turn.
std::unique_ptr<QObject> MakePortGroupTest() {
  return std::make_unique<PortGroupTest>();
}

} // namespace laytime::test

#include "PortGroupTest.moc"
