// The Statement of Facts page, typed into through its real grid: storing cells with their
// questions, the live figures against the calculation of the same lines, the lines that come
// and go at the end, the remark list that learns, record commands and scaling.
#include "QtTestPrinters.h"
#include "SoFTestPort.h"
#include "TTestPageHost.h"

#include "app/sof/TRecordGridView.h"
#include "app/sof/TSoFPage.h"
#include "app/widgets/TTimelineWidget.h"
#include "calc/CalculateVoyage.h"
#include "core/TimeText.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace laytime::test {

namespace {

// One line as typed, field by field, in the order of the cells from the until-date cell on; empty
// strings skip a cell.
struct TTypedLine {
  QString Date;
  QString Time;
  QString Condition; ///< the letters typed into the condition cell
  QString Percentage;
  QString Remark;
};

/// A shown page over a test host whose calculation holds the test port.
class TShownPage {
public:
  // Host is declared before Page, so the host exists when the page is built over it; reordering
  // the members would hand the page an unbuilt host.
  TShownPage() : Page(Host) {
    FillTestPort(Host.Session().Calculation);
    // Errors then go to the host's Errors and StatusText instead of a blocking dialog, which
    // several tests compare.
    Host.Session().Settings.ShowErrMsgAsDlg = false;
    Page.resize(1000, 560);
    Page.show();
    Page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Page));
    // The page is already entered here, so a test that changes settings or the port afterwards
    // must call EnterPage again for the page to pick them up.
    Page.EnterPage();
  }

  TSoFCollection& Lines() { return Host.Session().Calculation.Ports.GetItem(0).SoFCollection; }
  TRecordGridView& Grid() { return Page.Grid(); }
  QModelIndex Current() const { return Page.Grid().currentIndex(); }
  QWidget* Focus() const { return QApplication::focusWidget(); }

  /// Types `keys` into the widget with the focus (the open cell editor) and leaves it with Tab.
  void TypeCell(const QString& keys) {
    if (!keys.isEmpty())
      QTest::keyClicks(Focus(), keys);
    // Tab leaves the cell, which commits the editor; an empty key string only moves on.
    Tab();
  }
  void Tab() {
    QTest::keyClick(Focus(), Qt::Key_Tab);
    // Processing events lets the grid commit the cell, open the next editor and update the figures
    // before the test reads them.
    QCoreApplication::processEvents();
  }

  /// Types a whole line from the until-date cell on; the cursor ends on the next line.
  void TypeLine(const TTypedLine& line) {
    // A Tab from the remark cell wraps to a new line, so consecutive TypeLine calls each start on
    // a fresh line.
    TypeCell(line.Date);
    TypeCell(line.Time);
    TypeCell(line.Condition);
    TypeCell(line.Percentage);
    TypeCell(line.Remark);
  }

  QString Label(const char* name) const {
    const auto* label = Page.findChild<QLabel*>(name);
    // A missing label gives a text no test expects, so the comparison fails instead of
    // dereferencing null.
    return label == nullptr ? QStringLiteral("<missing>") : label->text();
  }

  TTestPageHost Host;
  TSoFPage Page;
};

// Reads the shown text through the grid's model, as a display string rather than the stored value.
QString ShownText(const TSoFPage& page, int row, int column) {
  return page.Grid().model()->index(row, column).data().toString();
}

} // namespace

class TSoFPageTest : public QObject {
  Q_OBJECT

private slots:
  void TypedLinesGiveTheFiguresOfTheCalculation();
  void UntilAtMidnightStartsNextLineOnTheNextDay();
  void UntilTimeNotAfterFromTimeAsksForNextDay_data();
  void UntilTimeNotAfterFromTimeAsksForNextDay();
  void PercentageOnlyForPartialConditions();
  void RemarkListLearnsNewRemark();
  void RemarkListReplacesEditedChoice();
  void UnreadableInputKeepsTheValue_data();
  void UnreadableInputKeepsTheValue();
  void TrailingEmptyLineComesAndGoes();
  void RecordCommands();
  void CQDPortOffersDetentionConditions();
  void ConditionSelectionDialog();
  void LeavingThePageKeepsTheTypedCell();
  void ChangingThePortKeepsTheTypedCell();
  void EnterMovesLikeTab();
  void ClickOnTheTimeLineSelectsTheLine();
  void FocusFindingGoesToTheCell();
  void ScaleSetsRowsColumnsAndSections_data();
  void ScaleSetsRowsColumnsAndSections();
};

// The same five lines are typed through the grid and then stored by setters into a separate
// calculation, and the page's figures must match that calculation's results.
void TSoFPageTest::TypedLinesGiveTheFiguresOfTheCalculation() {
  // An empty date keeps the day of the line before; "2400" ends a line at midnight; "3/4" on a
  // partial line gives 75%, and "h" gives 50%.
  const std::vector<TTypedLine> typed = {
      {"2024-03-04", "1200", "f", "", "Loading"},   {"", "1430", "r", "", "Rain"},
      {"", "2400", "p", "3/4", "Slow loading"},     {"2024-03-05", "1800", "h", "", ""},
      {"2024-03-06", "2000", "f", "", "Completed"},
  };
  TShownPage shown;
  for (const TTypedLine& line : typed)
    shown.TypeLine(line);
  // The empty line appended by the last Tab does not count, and the calculation's own captions
  // (laytime start, vessel on demurrage) are no lines of the grid.
  QCOMPARE(shown.Lines().Count(), 6);
  QVERIFY(shown.Lines().IsEmptyRec(5));
  // The grid shows the same six rows as the records.
  QCOMPARE(shown.Page.Grid().model()->rowCount(), 6);
  QCOMPARE(ShownText(shown.Page, 2, TSoFTableModel::SOFcellPctStr), QStringLiteral("3/4"));

  // The same lines stored by setters into a calculation of its own.
  TTestPageHost reference;
  TCalculation& calc = reference.Session().Calculation;
  FillTestPort(calc);
  TSoFCollection& lines = calc.Ports.GetItem(0).SoFCollection;
  // Times are minutes of the day: 12:00 is 720, 14:30 is 870, 24:00 is 1440, 18:00 is 1080 and
  // 20:00 is 1200.
  const struct {
    TDayNumber Date;
    TMinuteOfDay Time;
    TFactCode Condition;
    double Pct;
  } stored[] = {{Day(2024, 3, 4), 720, TFactCode::full_tfact, 100},
                {Day(2024, 3, 4), 870, TFactCode::rain_tfact, 0},
                {Day(2024, 3, 4), 1440, TFactCode::part_tfact, 75},
                {Day(2024, 3, 5), 1080, TFactCode::htc_tfact, 50},
                {Day(2024, 3, 6), 1200, TFactCode::full_tfact, 100}};
  for (const auto& line : stored) {
    TSoFLine& added = lines.Add();
    added.SetUntilDate(line.Date);
    added.SetUntilTime(line.Time);
    added.SetCondition(line.Condition);
    added.SetPct(line.Pct);
    added.SetPctDisplayString("x");
  }
  // The reference calculation must pass validation and produce a result, or the compared figures
  // would be empty values.
  QVERIFY(CanCalculate(calc, TProRataCheck::Skip).Valid());
  QVERIFY(CalculateVoyage(calc).ResultProduced);
  const TPortRec& expected = calc.Ports.GetItem(0).PortData;

  const TSoFFigures& figures = shown.Page.Figures();
  QVERIFY(figures.Calculated);
  QCOMPARE(figures.TimeAllowed, expected.TimeAllowed);
  // The page's time used includes the time waited, so it is compared with the sum of both.
  QCOMPARE(figures.TimeUsed, expected.TimeUsed + expected.TimeWaited);
  QCOMPARE(figures.OnDemurrage, expected.DemurrageDate != EmptyDay);
  const TPortRec& typedPort = shown.Host.Session().Calculation.Ports.GetItem(0).PortData;
  QCOMPARE(typedPort.Demurrage, expected.Demurrage);
  QCOMPARE(typedPort.Despatch, expected.Despatch);
  QCOMPARE(shown.Label("lblTimeAllowed"),
           QString::fromStdString(DaysAndClockText(expected.TimeAllowed)));
  QCOMPARE(shown.Label("lblTimeUsed"),
           QString::fromStdString(DaysAndClockText(expected.TimeUsed + expected.TimeWaited)));
  // A negative remainder means more time was used than allowed, which the page labels "Time lost".
  const TDuration remainder = expected.TimeAllowed - expected.TimeUsed - expected.TimeWaited;
  QCOMPARE(shown.Label("lblTimeRemainTxt"),
           remainder < 0 ? QStringLiteral("Time lost") : QStringLiteral("Time remaining"));
  QVERIFY(shown.Host.FileModified);
  // Typing a well-ordered statement asks no question.
  QVERIFY(shown.Host.Dialogs.Asked.empty());
}

// A line ending at 24:00 makes the next line start at 00:00 of the following day, Tue 5 March.
void TSoFPageTest::UntilAtMidnightStartsNextLineOnTheNextDay() {
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "2400", "f", "", ""});
  QCOMPARE(ShownText(shown.Page, 1, TSoFTableModel::SOFcellFromDay), QStringLiteral("Tue"));
  QCOMPARE(ShownText(shown.Page, 1, TSoFTableModel::SOFcellFromDate), QStringLiteral("2024-03-05"));
  QCOMPARE(ShownText(shown.Page, 1, TSoFTableModel::SOFcellFromTime), QStringLiteral("00:00"));
  // D gives the day the line really starts.
  QTest::keyClicks(shown.Focus(), "d");
  QCOMPARE(qobject_cast<QLineEdit*>(shown.Focus())->text(), QStringLiteral("2024-03-05"));
  QTest::keyClick(shown.Focus(), Qt::Key_Backspace);
  // Only a time typed: the line ends on the day it really starts.
  shown.TypeCell("");
  shown.TypeCell("0600");
  QCOMPARE(shown.Lines().GetItem(1).UntilDate(), Day(2024, 3, 5));
  // The line ends at 06:00 on its start day 5 March, that is minute 360.
  QCOMPARE(shown.Lines().GetItem(1).UntilTime(), TMinuteOfDay(360));
  QVERIFY(shown.Host.Dialogs.Asked.empty());
}

void TSoFPageTest::UntilTimeNotAfterFromTimeAsksForNextDay_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<TDayNumber>("untilDate");
  QTest::newRow("Yes: the next day") << true << Day(2024, 3, 5);
  QTest::newRow("No: the same day") << false << Day(2024, 3, 4);
}

void TSoFPageTest::UntilTimeNotAfterFromTimeAsksForNextDay() {
  QFETCH(bool, yes);
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "2200", "f", "", ""});
  shown.TypeCell("");
  // The answer is queued before the time cell is left, because leaving it asks the question.
  shown.Host.Dialogs.Answer(yes ? TDialogButton::Yes : TDialogButton::No);
  shown.TypeCell("0200");
  shown.TypeCell("f");
  QCOMPARE(shown.Host.Dialogs.Texts(),
           std::vector<std::string>{"\"Until\" time 02:00 must be later then \"From\" time "
                                    "22:00.\nUse this time with next day 2024-03-05 02:00 ?"});
  // Yes moves the until date to 5 March; No keeps 4 March, which puts 02:00 before the 22:00
  // start.
  QTEST(shown.Lines().GetItem(1).UntilDate(), "untilDate");
  // Lets the queued validation run before Errors is read.
  QCoreApplication::processEvents();
  if (yes) {
    QVERIFY(shown.Host.Errors.empty());
    return;
  }
  // Kept as typed, the line breaks the order of periods: the finding, and its cell focused.
  QCOMPARE(shown.Host.Errors.size(), std::size_t(1));
  // A line ending before it starts makes the calculation invalid, so the figures stay uncalculated
  // and the time-allowed label stays empty.
  QVERIFY(shown.Host.Errors[0].starts_with("Invalid SoF entry: Until-Time in not in ascending"));
  QCOMPARE(shown.Current(), shown.Grid().model()->index(1, TSoFTableModel::SOFCellUntilTime));
  QVERIFY(!shown.Page.Figures().Calculated);
  QCOMPARE(shown.Label("lblTimeAllowed"), QString());
}

// Only a partial condition lets the percentage be typed; full and half conditions set it
// themselves.
void TSoFPageTest::PercentageOnlyForPartialConditions() {
  TShownPage shown;
  shown.TypeCell("2024-03-04");
  shown.TypeCell("1200");
  shown.TypeCell("f");
  // The percentage of a full condition is shown but cannot be typed over.
  QCOMPARE(shown.Current().column(), int(TSoFTableModel::SOFcellPctStr));
  QVERIFY(!shown.Grid().IsEditing());
  // The keystroke reaches no editor, so the stored 100 and its shown text stay.
  QTest::keyClicks(shown.Focus(), "5");
  QCOMPARE(shown.Lines().GetItem(0).Pct(), 100.0);
  QCOMPARE(ShownText(shown.Page, 0, TSoFTableModel::SOFcellPctStr), QStringLiteral("100.00"));
  // Half gives 50, and Partial afterwards keeps it and lets it be typed.
  QTest::keyClick(shown.Focus(), Qt::Key_Backtab);
  QTest::keyClicks(shown.Focus(), "h");
  shown.Tab();
  QCOMPARE(ShownText(shown.Page, 0, TSoFTableModel::SOFcellPctStr), QStringLiteral("50.00"));
  QTest::keyClick(shown.Focus(), Qt::Key_Backtab);
  QTest::keyClicks(shown.Focus(), "p");
  shown.Tab();
  QCOMPARE(shown.Lines().GetItem(0).Pct(), 50.0);
  QVERIFY(shown.Grid().IsEditing());
  shown.TypeCell("30");
  QCOMPARE(shown.Lines().GetItem(0).Pct(), 30.0);
  // The typed 30 is stored as 30.0 and its display string is rebuilt with two decimals.
  QCOMPARE(shown.Lines().GetItem(0).PctDisplayString(), std::string("30.00"));
}

// AutoRemark is turned off before typing; a remark not in the list is stored on the line and put
// at the front of list 1.
void TSoFPageTest::RemarkListLearnsNewRemark() {
  TShownPage shown;
  auto& remarks = shown.Host.Session().Calculation.TemplateSettings.RemarkLists;
  remarks[1] = {"Loading", "Rain stopped"};
  shown.Host.Session().Calculation.TemplateSettings.AutoRemark = false;
  shown.TypeCell("2024-03-04");
  shown.TypeCell("1200");
  shown.TypeCell("f");
  shown.TypeCell("");
  shown.TypeCell("Berth congestion");
  QCOMPARE(shown.Lines().GetItem(0).Remark(), std::string("Berth congestion"));
  QCOMPARE(remarks[1], (std::vector<std::string>{"Berth congestion", "Loading", "Rain stopped"}));
}

void TSoFPageTest::RemarkListReplacesEditedChoice() {
  TShownPage shown;
  auto& remarks = shown.Host.Session().Calculation.TemplateSettings.RemarkLists;
  remarks[1] = {"Loading", "Rain stopped"};
  shown.Host.Session().Calculation.TemplateSettings.AutoRemark = false;
  shown.TypeCell("2024-03-04");
  shown.TypeCell("1200");
  shown.TypeCell("f");
  shown.TypeCell("");
  // "r" completes to the second choice; deleting back along it keeps that choice selected.
  QTest::keyClicks(shown.Focus(), "r");
  auto* combo = qobject_cast<QComboBox*>(shown.Focus());
  // The focus may be the combo's line editor rather than the combo, so its parent is tried as
  // well.
  if (combo == nullptr)
    combo = qobject_cast<QComboBox*>(shown.Focus()->parentWidget());
  QVERIFY(combo != nullptr);
  QCOMPARE(combo->currentText(), QStringLiteral("Rain stopped"));
  QTest::keyClick(shown.Focus(), Qt::Key_End);
  // End then eight Backspaces removes " stopped", eight characters, from the twelve of "Rain
  // stopped", leaving "Rain".
  for (int i = 0; i < 8; ++i)
    QTest::keyClick(shown.Focus(), Qt::Key_Backspace);
  shown.Tab();
  QCOMPARE(shown.Lines().GetItem(0).Remark(), std::string("Rain"));
  // The edited choice replaces "Rain stopped" in place instead of adding a third entry.
  QCOMPARE(remarks[1], (std::vector<std::string>{"Loading", "Rain"}));
}

// Each row types an unreadable value into a cell of a partial 40% line dated 4 March, ending
// 12:00, and names the text that must still be shown.
void TSoFPageTest::UnreadableInputKeepsTheValue_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("kept");
  QTest::addColumn<std::string>("what");
  QTest::newRow("date") << int(TSoFTableModel::SOFcellUntilDate) << "2024-02-31"
                        << "2024-03-04" << std::string("date");
  QTest::newRow("time") << int(TSoFTableModel::SOFCellUntilTime) << "2561"
                        << "12:00" << std::string("time");
  QTest::newRow("percentage") << int(TSoFTableModel::SOFcellPctStr) << "5/"
                              << "40.00" << std::string("percentage");
}

void TSoFPageTest::UnreadableInputKeepsTheValue() {
  QFETCH(int, column);
  QFETCH(QString, keys);
  QFETCH(std::string, what);
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "1200", "p", "40", ""});
  // GoToCell puts the cursor back on row 0 in the column under test before the bad keys are typed.
  shown.Grid().GoToCell(shown.Grid().model()->index(0, column));
  shown.TypeCell(keys);
  QTEST(ShownText(shown.Page, 0, column), "kept");
  // The single error is the same message as the status text.
  QCOMPARE(shown.Host.Errors, std::vector<std::string>{shown.Host.StatusText});
  QCOMPARE(shown.Host.StatusText,
           "\"" + keys.toStdString() + "\" is not a valid " + what + "; the line keeps its value.");
}

void TSoFPageTest::TrailingEmptyLineComesAndGoes() {
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "1200", "f", "", ""});
  // The typed line plus the empty line the last Tab appended.
  QCOMPARE(shown.Lines().Count(), 2);
  QCOMPARE(shown.Current(), shown.Grid().model()->index(1, TSoFTableModel::SOFcellUntilDate));
  // Tab along an empty last line does not append another one.
  for (int i = 0; i < 5; ++i)
    shown.Tab();
  // Tabs along the empty last line move within it and append no line.
  QCOMPARE(shown.Lines().Count(), 2);
  // Editing an earlier row removes the empty line again.
  shown.Page.RunRecordCommand(TRecordCommand::First);
  // Going to the first line removes the empty trailing line from both the records and the grid.
  QCOMPARE(shown.Lines().Count(), 1);
  QCOMPARE(shown.Grid().model()->rowCount(), 1);
}

void TSoFPageTest::RecordCommands() {
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "1200", "f", "", "one"});
  shown.TypeLine({"", "1400", "f", "", "two"});
  shown.Page.RunRecordCommand(TRecordCommand::First);
  // On the first line First and Previous are off while Next and Insert are on.
  TRecordButtons buttons = shown.Page.RecordButtons();
  QVERIFY(!buttons.First && !buttons.Previous && buttons.Next && buttons.Insert);
  // Going to the first line dropped the trailing empty line.
  QCOMPARE(shown.Lines().Count(), 2);
  // Insert adds an empty line at the cursor, pushing "one" to index 1.
  shown.Page.RunRecordCommand(TRecordCommand::Insert);
  QCOMPARE(shown.Lines().Count(), 3);
  QVERIFY(shown.Lines().IsEmptyRec(0));
  QCOMPARE(shown.Lines().GetItem(1).Remark(), std::string("one"));
  // Insert is off while the current line is empty.
  QVERIFY(!shown.Page.RecordButtons().Insert);
  shown.Page.RunRecordCommand(TRecordCommand::Delete);
  QCOMPARE(shown.Lines().Count(), 2);
  QCOMPARE(shown.Lines().GetItem(0).Remark(), std::string("one"));
  shown.Page.RunRecordCommand(TRecordCommand::Append);
  QCOMPARE(shown.Lines().Count(), 3);
  QCOMPARE(shown.Current(), shown.Grid().model()->index(2, TSoFTableModel::SOFcellUntilDate));
  // The empty last line goes, then "two" (the cursor keeps to the last line), then "one" is
  // cleared rather than removed.
  for (int i = 0; i < 3; ++i)
    shown.Page.RunRecordCommand(TRecordCommand::Delete);
  QCOMPARE(shown.Lines().Count(), 1);
  QVERIFY(shown.Lines().IsEmptyRec(0));
  // The record commands asked the host to refresh its tool buttons at least once.
  QVERIFY(shown.Host.ToolButtonUpdates > 0);
}

void TSoFPageTest::CQDPortOffersDetentionConditions() {
  TShownPage shown;
  // The CQD flag is set after the page was entered, so EnterPage is called again to rebuild the
  // condition choices.
  shown.Host.Session().Calculation.Ports.GetItem(0).PortData.PortCalcCQD = true;
  shown.Page.EnterPage();
  shown.TypeCell("2024-03-04");
  shown.TypeCell("1200");
  auto* combo = qobject_cast<QComboBox*>(shown.Focus());
  QVERIFY(combo != nullptr);
  // A CQD port offers four condition items, among them "Normal" at index 1 and "Partial detention"
  // at index 3.
  QCOMPARE(combo->count(), 4);
  QCOMPARE(combo->itemText(1), QStringLiteral("Normal"));
  QCOMPARE(combo->itemText(3), QStringLiteral("Partial detention"));
  shown.TypeCell("n");
  QCOMPARE(shown.Lines().GetItem(0).Condition(), TFactCode::CQDNormal_tfact);
  // The Normal condition stores a percentage of 0.
  QCOMPARE(shown.Lines().GetItem(0).Pct(), 0.0);
}

void TSoFPageTest::ConditionSelectionDialog() {
  TShownPage shown;
  std::vector<TFactCode> opened;
  // The selector records the condition it was opened with and returns shpart, which the cell must
  // store.
  shown.Page.SetConditionSelector([&opened](QWidget*, TFactCode current) {
    opened.push_back(current);
    return std::optional<TFactCode>(TFactCode::shpart_tfact);
  });
  // EnterPage is called again so the selector set after construction is in use.
  shown.Page.EnterPage();
  shown.TypeCell("2024-03-04");
  shown.TypeCell("1200");
  QTest::keyClicks(shown.Focus(), "h");
  // Shift+F1 opens the selector while "h" is still in the editor, so it receives the half
  // condition not yet committed.
  QTest::keyClick(shown.Focus(), Qt::Key_F1, Qt::ShiftModifier);
  shown.Tab();
  QCOMPARE(opened, std::vector<TFactCode>{TFactCode::htc_tfact});
  QCOMPARE(shown.Lines().GetItem(0).Condition(), TFactCode::shpart_tfact);
}

void TSoFPageTest::LeavingThePageKeepsTheTypedCell() {
  TShownPage shown;
  // The date is typed and the editor stays open; StoreToRecords commits it without leaving the
  // cell.
  QTest::keyClicks(shown.Focus(), "2024-03-04");
  shown.Page.StoreToRecords();
  shown.Page.LeavePage();
  QCOMPARE(shown.Lines().GetItem(0).UntilDate(), Day(2024, 3, 4));
  // Leaving the page remembers the active column in the collection.
  QCOMPARE(shown.Lines().ActiveCol, int(TSoFTableModel::SOFcellUntilDate));
}

void TSoFPageTest::ChangingThePortKeepsTheTypedCell() {
  TShownPage shown;
  TPortItem& second = shown.Host.Session().Calculation.Ports.Add();
  second.PortData.PortName = "Paranagua";
  // Typed into the time cell and not yet left when the window shows another port.
  shown.Grid().GoToCell(shown.Grid().model()->index(0, TSoFTableModel::SOFCellUntilTime));
  // 14:30 is typed and the editor is still open when the host switches the current port.
  QTest::keyClicks(shown.Focus(), "1430");
  shown.Host.SetCurrentPort(1);
  shown.Page.ShowFromRecords();
  // The open edit was stored into port 0's first line, 870 minutes = 14:30, before the page showed
  // port 1.
  QCOMPARE(shown.Lines().GetItem(0).UntilTime(), TMinuteOfDay(870));
  QCOMPARE(shown.Label("lblPortNameSoF"), QStringLiteral("Paranagua"));
  // The second port starts with one empty line, which the grid shows as its only row.
  QCOMPARE(second.SoFCollection.Count(), 1);
  QCOMPARE(shown.Grid().model()->rowCount(), 1);
}

void TSoFPageTest::EnterMovesLikeTab() {
  TShownPage shown;
  QTest::keyClicks(shown.Focus(), "2024-03-04");
  QTest::keyClick(shown.Focus(), Qt::Key_Return);
  QCOMPARE(shown.Current(), shown.Grid().model()->index(0, TSoFTableModel::SOFCellUntilTime));
  QCOMPARE(shown.Lines().GetItem(0).UntilDate(), Day(2024, 3, 4));
  QTest::keyClicks(shown.Focus(), "1200");
  // Enter on the keypad moves on like Return.
  QTest::keyClick(shown.Focus(), Qt::Key_Enter);
  QTest::keyClicks(shown.Focus(), "f");
  QTest::keyClick(shown.Focus(), Qt::Key_Return);
  // The second Return passes the percentage cell of the full condition.
  QTest::keyClick(shown.Focus(), Qt::Key_Return);
  QTest::keyClicks(shown.Focus(), "Loading");
  QTest::keyClick(shown.Focus(), Qt::Key_Return);
  // Return from the remark cell moves to the until-date cell of a new line, like Tab.
  QCOMPARE(shown.Current(), shown.Grid().model()->index(1, TSoFTableModel::SOFcellUntilDate));
  QCOMPARE(shown.Lines().GetItem(0).Remark(), std::string("Loading"));
  // Shift+Tab in the first column goes back to the end of the line before; the empty line it
  // leaves goes with it.
  QTest::keyClick(shown.Focus(), Qt::Key_Backtab);
  QCOMPARE(shown.Current(), shown.Grid().model()->index(0, TSoFTableModel::cellRemarkCombo));
  QCOMPARE(shown.Lines().Count(), 1);
}

void TSoFPageTest::ClickOnTheTimeLineSelectsTheLine() {
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "1200", "f", "", ""});
  shown.TypeLine({"", "1400", "r", "", ""});
  shown.TypeLine({"2024-03-06", "2000", "f", "", ""});
  auto* timeline = shown.Page.findChild<TTimelineWidget*>("tlPortTimeline");
  QVERIFY(timeline != nullptr && !timeline->isEmpty());
  QPoint onLine;
  for (int band = 0; band < static_cast<int>(timeline->timeline().Bands.size()); ++band) {
    const QPoint center = timeline->bandRect(band).center().toPoint();
    if (timeline->lineAt(center) == 1)
      onLine = center;
  }
  QVERIFY(!onLine.isNull());
  // Clicking the band selects that line both in the grid and on the timeline.
  QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier, onLine);
  QCOMPARE(shown.Current().row(), 1);
  QCOMPARE(timeline->selectedLine(), 1);
}

void TSoFPageTest::FocusFindingGoesToTheCell() {
  TShownPage shown;
  shown.TypeLine({"2024-03-04", "1200", "f", "", ""});
  shown.TypeLine({"", "1400", "f", "", ""});
  TCalcFinding finding;
  finding.Place = TFindingPlace::StatementOfFacts;
  finding.Port = 0;
  finding.Line = 1;
  finding.Field = TFindingField::SoFCondition;
  QVERIFY(shown.Page.FocusFinding(finding));
  QCOMPARE(shown.Current(), shown.Grid().model()->index(1, TSoFTableModel::SOFcellCondition));
  finding.Field = TFindingField::ProRataQuantity;
  // A pro-rata field has no cell on this page, so FocusFinding returns false.
  QVERIFY(!shown.Page.FocusFinding(finding));
}

void TSoFPageTest::ScaleSetsRowsColumnsAndSections_data() {
  QTest::addColumn<double>("scale");
  QTest::addColumn<QList<int>>("widths");
  QTest::addColumn<int>("rowHeight");
  QTest::addColumn<QList<int>>("sections");
  // The first and third sections span two columns each: 30 + 76 = 106, the first section one wider
  // at 107; the other five sections match the last five columns.
  QTest::newRow("1.0") << 1.0 << QList<int>{30, 76, 40, 30, 76, 40, 100, 49, 264} << 19
                       << QList<int>{107, 40, 106, 40, 100, 49, 264};
  QTest::newRow("1.25") << 1.25 << QList<int>{37, 95, 50, 37, 95, 50, 125, 61, 330} << 23
                        << QList<int>{133, 50, 132, 50, 125, 61, 330};
  QTest::newRow("1.75") << 1.75 << QList<int>{52, 133, 70, 52, 133, 70, 175, 85, 462} << 33
                        << QList<int>{186, 70, 185, 70, 175, 85, 462};
}

void TSoFPageTest::ScaleSetsRowsColumnsAndSections() {
  QFETCH(double, scale);
  QFETCH(QList<int>, widths);
  QFETCH(QList<int>, sections);
  TShownPage shown;
  // ApplyScale resizes columns, rows and the section header of the shown grid at once.
  shown.Page.ApplyScale(scale);
  QList<int> shownWidths;
  for (int column = 0; column < TSoFTableModel::ColumnCount; ++column)
    shownWidths.append(shown.Grid().columnWidth(column));
  QCOMPARE(shownWidths, widths);
  QTEST(shown.Grid().rowHeight(0), "rowHeight");
  QList<int> shownSections;
  // The section header has seven sections, two fewer than the nine columns.
  for (int section = 0; section < 7; ++section)
    shownSections.append(shown.Page.SectionHeader().sectionSize(section));
  QCOMPARE(shownSections, sections);
}

} // namespace laytime::test

QTEST_MAIN(laytime::test::TSoFPageTest)
#include "TSoFPageTest.moc"
