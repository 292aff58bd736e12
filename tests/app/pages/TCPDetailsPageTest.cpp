// The C/P Details page, driven by clicks and typed keys.
#include "PagesTests.h"

#include "QtTestPrinters.h"
#include "TTestPageHost.h"
#include "app/pages/TCPDetailsPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace laytime::test {

namespace {

// Each private slot builds its own TTestPageHost and TCPDetailsPage, so no test sees state left by
// another.
class CPDetailsPageTest : public QObject {
  Q_OBJECT

  template <typename T> T& Field(TCPDetailsPage& page, const char* name) {
    // Field looks a child widget up by object name; a missing name stops the whole run through
    // qFatal instead of returning null, so a renamed widget fails at once.
    T* field = page.findChild<T*>(name);
    if (!field)
      qFatal("no field %s", name);
    return *field;
  }

private slots:
  // Each row names the buttons clicked in order, then the port mode and the state of the "all
  // reversible" box expected afterwards.
  void ModeButtonsGiveEachMode_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<TPortMode>("mode");
    QTest::addColumn<bool>("allTicked");
    QTest::newRow("non reversible")
        << QStringList{"rbtnNonReversible"} << TPortMode::NonReversible << false;
    QTest::newRow("averaged") << QStringList{"rbtnAveraged"} << TPortMode::AllAverage << false;
    QTest::newRow("reversible alone ticks all")
        << QStringList{"rbtnReversible"} << TPortMode::AllReversible << true;
    // The rows that pick a group first click cbAllReversible to untick it, because the reversible
    // radio alone leaves it ticked.
    QTest::newRow("loading") << QStringList{"rbtnReversible", "cbAllReversible",
                                            "cbLoadingReversible"}
                             << TPortMode::LoadingReversible << false;
    QTest::newRow("discharging") << QStringList{"rbtnReversible", "cbAllReversible",
                                                "cbDischargingReversible"}
                                 << TPortMode::DischargingReversible << false;
    QTest::newRow("both") << QStringList{"rbtnReversible", "cbAllReversible", "cbLoadingReversible",
                                         "cbDischargingReversible"}
                          << TPortMode::LoadDischReversible << false;
    // Clicking the loading box twice leaves neither group ticked, and the expected result shows
    // the page falling back to AllReversible with the all box ticked again.
    QTest::newRow("untick both again") << QStringList{"rbtnReversible", "cbAllReversible",
                                                      "cbLoadingReversible", "cbLoadingReversible"}
                                       << TPortMode::AllReversible << true;
  }

  void ModeButtonsGiveEachMode() {
    QFETCH(QStringList, clicks);
    TTestPageHost host;
    // Starting from Undef_PortMode means any mode seen afterwards can only come from the clicks.
    host.Session().Calculation.Voyage.PortMode = TPortMode::Undef_PortMode;
    TCPDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    for (const QString& name : clicks) {
      auto& button = Field<QAbstractButton>(page, name.toLatin1().constData());
      // A disabled button would swallow the click, so the test first checks that each button in
      // the sequence can be pressed.
      QVERIFY2(button.isEnabled(), qPrintable(name));
      // The click lands five pixels in from the left edge, at mid-height.
      QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, button.height() / 2));
    }
    // The mode is checked twice: once as the page reports it, and once after StoreToRecords has
    // written it to the voyage. PortListChanges shows that the host was also told.
    QTEST(page.ChosenPortMode(), "mode");
    page.StoreToRecords();
    QTEST(Field<QAbstractButton>(page, "cbAllReversible").isChecked(), "allTicked");
    QTEST(host.Session().Calculation.Voyage.PortMode, "mode");
    QCOMPARE(host.PortListChanges > 0, true);
  }

  // With AllReversible loaded, the all box can be used but the group boxes cannot. Picking non
  // reversible then disables the all box too.
  void EnablingFollowsTheButtons() {
    TTestPageHost host;
    host.Session().Calculation.Voyage.PortMode = TPortMode::AllReversible;
    TCPDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    QVERIFY(Field<QAbstractButton>(page, "cbAllReversible").isEnabled());
    QVERIFY(!Field<QAbstractButton>(page, "cbLoadingReversible").isEnabled());
    auto& nonReversible = Field<QAbstractButton>(page, "rbtnNonReversible");
    QTest::mouseClick(&nonReversible, Qt::LeftButton, {}, QPoint(5, nonReversible.height() / 2));
    QVERIFY(!Field<QAbstractButton>(page, "cbAllReversible").isEnabled());
  }

  // With the tanker pro rata method, storing overrides the loaded AllReversible and
  // AlwaysOnDemurrage=false, and the mode group is greyed out. The page is never shown because
  // only records and enabled state are checked.
  void TankerMethodForcesNonReversible() {
    TTestPageHost host;
    host.Session().Settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
    TVoyageRec& voyage = host.Session().Calculation.Voyage;
    voyage.PortMode = TPortMode::AllReversible;
    voyage.AlwaysOnDemurrage = false;
    TCPDetailsPage page(host);
    page.ShowFromRecords();
    page.StoreToRecords();
    QCOMPARE(voyage.PortMode, TPortMode::NonReversible);
    QVERIFY(voyage.AlwaysOnDemurrage);
    QVERIFY(!Field<QWidget>(page, "grpCalculationMode").isEnabled());
  }

  void TypedTermsAreStored() {
    TTestPageHost host;
    TCPDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    // The spaces around the typed vessel name are trimmed on store.
    QTest::keyClicks(&Field<QWidget>(page, "edVesselName"), "  MV Example ");
    QTest::keyClicks(&Field<QWidget>(page, "edCPNo"), "F-17");
    QTest::keyClicks(&Field<QWidget>(page, "edCPDate"), "2026-03-04");
    QTest::mouseClick(&Field<QAbstractButton>(page, "rbtnNotAlwaysOnDemurrage"), Qt::LeftButton, {},
                      QPoint(5, 5));
    page.StoreToRecords();
    const TVoyageRec& voyage = host.Session().Calculation.Voyage;
    QCOMPARE(voyage.VesselName, std::string("MV Example"));
    QCOMPARE(voyage.FixtureNo, std::string("F-17"));
    // The typed date is stored as a day number; the port page tests name the same number Day1.
    QCOMPARE(voyage.CPDate, 46085);
    QVERIFY(!voyage.AlwaysOnDemurrage);
    QVERIFY(host.FileModified);
  }

  void InvoiceAddressHoldsSixLines() {
    TTestPageHost host;
    TCPDetailsPage page(host);
    page.show();
    page.ShowFromRecords();
    auto& memo = Field<QPlainTextEdit>(page, "memoInvoiceAddress");
    // Eight lines are typed, each followed by Return, but the memo keeps only six blocks. Returns
    // after the sixth line are dropped, so L6, L7 and L8 run together on the last line.
    for (int line = 1; line <= 8; ++line) {
      QTest::keyClicks(&memo, QString("L%1").arg(line));
      QTest::keyClick(&memo, Qt::Key_Return);
    }
    QCOMPARE(memo.blockCount(), 6);
    page.StoreToRecords();
    QCOMPARE(host.Session().Calculation.Voyage.InvoiceAddress,
             std::string("L1\nL2\nL3\nL4\nL5\nL6L7L8"));
  }

  void CaptionsComeFromTheTemplate() {
    TTestPageHost host;
    // The label caption comes from the template settings and not from a fixed text.
    host.Session().Calculation.TemplateSettings.VoyInfo1Caption = "Owners";
    TCPDetailsPage page(host);
    page.ShowFromRecords();
    QCOMPARE(Field<QLabel>(page, "lbVoyInfoLine1").text(), QString("Owners"));
  }
};

} // namespace

// Hands the caller sole ownership of a new test object.
std::unique_ptr<QObject> MakeCPDetailsPageTest() {
  return std::make_unique<CPDetailsPageTest>();
}

} // namespace laytime::test

#include "TCPDetailsPageTest.moc"
