// The time line widget on a real window: a click on a period names its statement-of-facts
// line, hovering an entry shows its text, and the grid's line is outlined.
#include "app/widgets/TTimelineWidget.h"

#include "calc/CalculateVoyage.h"
#include "core/Locale.h"
#include "model/TCalculation.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace laytime {

/// Monday 4 March 2024.
constexpr TDayNumber Monday = 45355;

// init runs before each test function and cleanup after it, so a test that resizes, selects or
// clears works on a fresh widget. The single loading port counts from Monday 08:00 to 20:00, split
// by statement-of-facts lines ending at 12:00 (full), 14:00 (rain, 0%) and 20:00 (full). The tests
// expect these lines to give three bands, with the middle one not counting.
class TimelineWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FCalc = std::make_unique<TCalculation>(FSettings);
    FCalc->Voyage.PortMode = TPortMode::NonReversible;
    // The existing first port is reused if the new calculation has one, otherwise one is added;
    // either way it is port 0, the one passed to showPort.
    TPortItem& item = FCalc->Ports.Count() > 0 ? FCalc->Ports.GetItem(0) : FCalc->Ports.Add();
    TPortRec& port = item.PortData;
    port.PortName = "Rouen";
    port.OpLoading = true;
    port.PortLoadUnits = TLoadUnits::load_units_p_day;
    port.PortLoadRate = 5000.0;
    port.CargoQuantity = 10000.0;
    port.PortDespatchMode = TCalcDespatch::calcWorktime;
    // Times are minutes of the day: 8 * 60 = 480 is 08:00.
    port.LayTimeCountFrom = {Monday, 8 * 60, ""};
    port.LayTimeOpCompleted = {Monday, 20 * 60, ""};
    // This 10:00 entry is the entry at index 0 used by the hover test.
    item.PortInfoCollection.Add().FDateTimeInfoRec = {Monday, 10 * 60, "Free pratique granted"};
    AddLine(item, 12 * 60, TFactCode::full_tfact, 100.0);
    AddLine(item, 14 * 60, TFactCode::rain_tfact, 0.0);
    AddLine(item, 20 * 60, TFactCode::full_tfact, 100.0);
    // The calculation runs before showPort, so the widget is given computed results to lay out.
    CalculateVoyage(*FCalc);

    FWidget = std::make_unique<TTimelineWidget>();
    FWidget->resize(900, 220);
    FWidget->showPort(*FCalc, 0, FFormat);
    FWidget->show();
    // A failed QVERIFY in init fails the test function that follows it.
    QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
  }

  void cleanup() {
    FWidget.reset();
    FCalc.reset();
  }

  // Left clicks on bands 1 and 2 emit their indexes. A left click at (1, 1), outside every band,
  // and a right click on band 0 emit nothing, which is why exactly two signals are counted.
  void clickOnAPeriodNamesItsLine() {
    QSignalSpy clicked(FWidget.get(), &TTimelineWidget::lineClicked);
    const std::vector<TTimelineBand>& bands = FWidget->timeline().Bands;
    QCOMPARE(bands.size(), std::size_t{3});
    QCOMPARE(bands[1].Kind, TTimelineBandKind::NotCounting);
    QTest::mouseClick(FWidget.get(), Qt::LeftButton, {}, FWidget->bandRect(1).center().toPoint());
    QTest::mouseClick(FWidget.get(), Qt::LeftButton, {}, FWidget->bandRect(2).center().toPoint());
    QTest::mouseClick(FWidget.get(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(FWidget.get(), Qt::RightButton, {}, FWidget->bandRect(0).center().toPoint());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(1).at(0).toInt(), 2);
  }

  // Doubling the width from 900 to 1800 should more than 1.9 times widen band 1; QTRY keeps
  // checking while the resize is processed through events.
  void theBandsFollowTheWidth() {
    const QRectF narrow = FWidget->bandRect(1);
    FWidget->resize(1800, 220);
    QTRY_VERIFY(FWidget->bandRect(1).width() > 1.9 * narrow.width());
  }

  // A real ToolTip help event is sent so that the widget's own event handling shows the tip with
  // the entry's date, time and text. toolTipAt is then checked directly for a band, and for a
  // point outside everything, which gives an empty string.
  void hoverOverAnEntryShowsItsText() {
    const QRectF entry = FWidget->entryRect(0);
    QVERIFY(!entry.isEmpty());
    const QPoint position = entry.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, position, FWidget->mapToGlobal(position));
    QApplication::sendEvent(FWidget.get(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Mon 2024-03-04 10:00\nFree pratique granted"));
    QCOMPARE(FWidget->toolTipAt(FWidget->bandRect(1).center().toPoint()),
             QString::fromUtf8("Mon 2024-03-04 12:00 \xE2\x80\x93 14:00\nDoes not count"));
    QCOMPARE(FWidget->toolTipAt(QPoint(1, 1)), QString());
  }

  void theGridsLineIsOutlined() {
    const QRectF band = FWidget->bandRect(1);
    const QPoint edge(static_cast<int>(band.left()) + 1, static_cast<int>(band.center().y()));
    const QColor highlight = FWidget->palette().color(QPalette::Highlight);
    QVERIFY(FWidget->grab().toImage().pixelColor(edge) != highlight);
    FWidget->setSelectedLine(1);
    QCOMPARE(FWidget->selectedLine(), 1);
    QCOMPARE(FWidget->grab().toImage().pixelColor(edge), highlight);
  }

  void clearedShowsNoPeriods() {
    FWidget->clear(QStringLiteral("No result yet"));
    QVERIFY(FWidget->isEmpty());
    QVERIFY(FWidget->bandRect(0).isEmpty());
    // After clear, even a point that lay inside the bands maps to no line, -1.
    QCOMPARE(FWidget->lineAt(QPoint(450, 100)), -1);
  }

private:
  // Adds a line ending at `minute` on Monday; the display string is "0.00" for zero and otherwise
  // "100.00", which matches only the percentages passed here.
  static void AddLine(TPortItem& item, int minute, TFactCode condition, double pct) {
    TSoFLine& line = item.SoFCollection.Add();
    line.SetUntilDate(Monday);
    line.SetUntilTime(static_cast<TMinuteOfDay>(minute));
    line.SetCondition(condition);
    line.SetPct(pct);
    line.SetPctDisplayString(pct == 0.0 ? "0.00" : "100.00");
  }

  TProgramSettings FSettings;
  // The ISO locale with date format 0 gives the "Mon 2024-03-04" form expected in the tooltips.
  TFormatContext FFormat{IsoLocale(), 0};
  std::unique_ptr<TCalculation> FCalc;
  std::unique_ptr<TTimelineWidget> FWidget;
};

} // namespace laytime

QTEST_MAIN(laytime::TimelineWidgetTest)
#include "TimelineWidgetTest.moc"
