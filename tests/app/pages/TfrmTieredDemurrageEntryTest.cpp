// The tier entry dialog, filled by typing into its grid.
#include "PagesTests.h"

#include "QtTestPrinters.h"
#include "TTestPageHost.h"
#include "app/pages/TPortNotesDlg.h"
#include "app/pages/TfrmTieredDemurrageEntry.h"
#include "model/TPortItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace laytime::test {

namespace {

// Each slot builds its own host, port and dialog, fills the tier grid only through key clicks, and
// then checks what the dialog wrote back into the port item.
class TieredDemurrageEntryTest : public QObject {
  Q_OBJECT

  static QTableView& Grid(TfrmTieredDemurrageEntry& dialog) {
    // The result of findChild is dereferenced without a check, so the dialog must keep the object
    // name tblTiers for any test here to run.
    return *dialog.findChild<QTableView*>("tblTiers");
  }

  // The editor is found as the application's focus widget after F2, which is why the grid takes
  // focus first; the edit is then committed with Return, as a user would do it.
  static void TypeCell(QTableView& grid, int row, int column, const QString& text) {
    grid.setCurrentIndex(grid.model()->index(row, column));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Select-all followed by Backspace empties the editor, so the typed text replaces the old
    // value instead of being inserted into it; an empty text leaves the cell blank.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the cell is committed by a queued call
  }

  /// Adds a tier below the last one with the Down key.
  static void AddRow(QTableView& grid) {
    // The current index goes to the last row so that the Down key has no row below it to move to.
    grid.setCurrentIndex(grid.model()->index(grid.model()->rowCount() - 1, 3));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
  }

private slots:
  // With no stored tiers, the dialog opens with one tier seeded from the port's demurrage rate
  // (10000 shown as "10,000.00"), and the start of that first tier is not editable.
  void DefaultsFromTheDemurrageRateAndStoresOrderedTiers() {
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.PortData.PortDemurrageRate = 10000.0;
    // Clearing the list makes sure that the single row on opening comes from PortDemurrageRate and
    // not from earlier tiers.
    port.TieredDemurrageRates.Clear();
    TfrmTieredDemurrageEntry dialog(port, "Santos", TDemurrateRateUnit::druPerDay,
                                    host.Session().Format(), host.Session().Dialogs(),
                                    &host.FieldDialogs());
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Tiered Demurrage for Santos"));
    QVERIFY(dialog.findChild<QLabel*>("lbHelp")->text().endsWith(" Rates are per day."));
    QTableView& grid = Grid(dialog);
    QCOMPARE(grid.model()->rowCount(), 1);
    QCOMPARE(grid.model()->index(0, 3).data().toString(), QString("10,000.00"));
    // Column 1 holds the start day; the first tier has no start to edit.
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable));

    AddRow(grid);
    QCOMPARE(grid.model()->rowCount(), 2);
    TypeCell(grid, 1, 1, "3");
    // A start time typed as "12:00" is stored as 12 × 60 = 720 minutes, as FromTimeInMinutes shows
    // below.
    TypeCell(grid, 1, 2, "12:00");
    TypeCell(grid, 1, 3, "15000");
    AddRow(grid); // an empty third tier that OK packs away
    QCOMPARE(grid.model()->rowCount(), 3);
    dialog.findChild<QCheckBox*>("cbUseTieredDemurrage")->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Three rows are on screen but only two tiers are stored, because the empty trailing row is
    // dropped on accept.
    QCOMPARE(port.TieredDemurrageRates.GetCount(), 2);
    const TTieredRate& second = port.TieredDemurrageRates.GetItem(1);
    QCOMPARE(second.FromDay, 3);
    QCOMPARE(second.FromTimeInMinutes, 720);
    QCOMPARE(second.Rate, 15000.0);
    QVERIFY(port.PortData.UseTieredDemurrage);
  }

  // Tier 3 starts on day 2 while tier 2 starts on day 5, so accept is refused: one error message,
  // the dialog stays open, the current row moves to the offending tier, and the port keeps its
  // single tier.
  void TiersOutOfOrderAreRefused() {
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.PortData.PortDemurrageRate = 10000.0;
    port.TieredDemurrageRates.DefaultsFrom(10000.0);
    // An empty port name gives the bare title checked below, and the pointer to the field dialogs
    // may be null.
    TfrmTieredDemurrageEntry dialog(port, "", TDemurrateRateUnit::druPerDay,
                                    host.Session().Format(), host.Session().Dialogs(), nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Tiered Demurrage"));
    QTableView& grid = Grid(dialog);
    AddRow(grid);
    TypeCell(grid, 1, 1, "5");
    TypeCell(grid, 1, 3, "15000");
    AddRow(grid);
    TypeCell(grid, 2, 1, "2");
    TypeCell(grid, 2, 3, "20000");
    dialog.accept();
    QCOMPARE(host.Dialogs.Texts(),
             std::vector<std::string>{"Tier 3 must begin after tier 2: enter the tiers in "
                                      "ascending order of their beginning."});
    QCOMPARE(host.Dialogs.Asked[0].Kind, TMessageKind::Error);
    QVERIFY(dialog.isVisible());
    QCOMPARE(grid.currentIndex().row(), 2);
    QCOMPARE(port.TieredDemurrageRates.GetCount(), 1);
  }

  // In per-hour mode the stored per-day 24000 is shown as 24000 / 24 = 1000.00, and 1250 typed per
  // hour is stored as 1250 × 24 = 30000.
  void RatesTypedPerHourAreStoredPerDay() {
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.TieredDemurrageRates.DefaultsFrom(24000.0);
    TfrmTieredDemurrageEntry dialog(port, "Santos", TDemurrateRateUnit::druPerHour,
                                    host.Session().Format(), host.Session().Dialogs(), nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.findChild<QLabel*>("lbHelp")->text().endsWith(" Rates are per hour."));
    QTableView& grid = Grid(dialog);
    QCOMPARE(grid.model()->index(0, 3).data().toString(), QString("1,000.00"));
    // The rate is typed three times; only the last entry before accept reaches the port.
    TypeCell(grid, 0, 3, "1250");
    TypeCell(grid, 0, 3, "");
    QCOMPARE(dialog.EditedRates().GetItem(0).Rate, 0.0); // the first tier never goes empty
    TypeCell(grid, 0, 3, "1250");
    dialog.accept();
    // 1250 per hour × 24 hours = 30000 per day.
    QCOMPARE(port.TieredDemurrageRates.GetItem(0).Rate, 30000.0);
  }

  void PortNotesDialog() {
    // The port name goes into the title, and the second argument is the text the memo starts with.
    TPortNotesDlg dialog("Santos", "Agent: Example", nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Santos - Notes/Remarks"));
    auto* memo = dialog.findChild<QPlainTextEdit*>("memoNotes");
    QCOMPARE(memo->toPlainText(), QString("Agent: Example"));
    // The cursor moves to the end first, so the typed text is appended after the initial notes.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, ", berth 4");
    // Even after reject, Notes() returns the memo text including the typed addition.
    dialog.reject();
    QCOMPARE(dialog.Notes(), std::string("Agent: Example, berth 4"));
  }

  // Typing changes only the dialog's working copy; reject leaves the stored first-tier rate at
  // 5000.
  void CancelChangesNothing() {
    TTestPageHost host;
    TPortItem& port = host.Session().Calculation.Ports.GetItem(0);
    port.TieredDemurrageRates.DefaultsFrom(5000.0);
    TfrmTieredDemurrageEntry dialog(port, "X", TDemurrateRateUnit::druPerDay,
                                    host.Session().Format(), host.Session().Dialogs(), nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TypeCell(Grid(dialog), 0, 3, "7000");
    dialog.reject();
    QCOMPARE(port.TieredDemurrageRates.GetItem(0).Rate, 5000.0);
  }
};

} // namespace

// The suite class sits in an anonymous namespace, so this factory is the only way other files can
// reach it, and it hands the suite out as a plain QObject.
std::unique_ptr<QObject> MakeTieredDemurrageEntryTest() {
  return std::make_unique<TieredDemurrageEntryTest>();
}

} // namespace laytime::test

#include "TfrmTieredDemurrageEntryTest.moc"
