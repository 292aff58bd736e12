// The result dialogs on the screen, driven by the keyboard: the notices with their tick box, the
// share choice, and the preview over the report's pages without page setup.
#include "../../calc/ScenarioBuilder.h"

#include "app/results/ReportPrinting.h"
#include "app/results/TDlgSelectProRata.h"
#include "app/results/TQtResultDialogs.h"
#include "app/results/TShexWarningDlg.h"
#include "app/results/TShiftingWarningDlg.h"
#include "core/Locale.h"
#include "report/qt/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace laytime::test {

namespace {

// Each non-empty label text is collected in findChildren order, so a check can find a text without
// knowing which label holds it.
QStringList LabelTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->text().isEmpty())
      texts << label->text();
  return texts;
}

// The first button box found in the dialog is used; the dialog must have one, and it must have an
// Ok button.
QPushButton* OkButton(const QWidget& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

// The result dialogs are driven with key and mouse events; each slot builds its own dialog, apart
// from the last, which goes through TQtResultDialogs.
class ResultDialogsTest : public QObject {
  Q_OBJECT

private slots:
  void shexNotice_data();
  void shexNotice();
  void shiftingNoticeTexts();
  void shareChosenByKeyboard();
  void shareAllAndDoubleClick();
  void shareWithoutAll();
  void previewShowsEveryPageWithoutPageSetup();
  void qtDialogsAnswerAsClosed();
};

// The rows show that the tick and the closing key are independent: Escape rejects even when
// ticked, and DoNotShowAgain still reports the tick.
void ResultDialogsTest::shexNotice_data() {
  QTest::addColumn<bool>("tick");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("result");
  QTest::newRow("ticked, Enter") << true << int(Qt::Key_Return) << int(QDialog::Accepted);
  QTest::newRow("not ticked, Enter") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
  QTest::newRow("ticked, Escape") << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void ResultDialogsTest::shexNotice() {
  QFETCH(bool, tick);
  QFETCH(int, key);
  QFETCH(int, result);
  TShexWarningDlg dialog;
  // Both arguments must come back verbatim as label texts, as the list below checks.
  dialog.SetNotice("2024-03-10 00:00", "Full/Normal");
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.windowTitle(), QString("Attention"));
  const QStringList texts = LabelTexts(dialog);
  // QStringList::contains matches whole strings, so each label must equal its text exactly, double
  // space included.
  for (const char* text :
       {"Entry during a  weekend detected:", "The period beginning", "2024-03-10 00:00",
        "has condition", "Full/Normal",
        "If you want to include working periods during weekend please use the conditions \"Full "
        "even if S/H\" or \"Partial even if S/H\" instead. Also check for other working periods "
        "during weekend."})
    QVERIFY2(texts.contains(text), text);

  auto* box = dialog.findChild<QCheckBox*>();
  QCOMPARE(box->text(), QString("Do not show this message again"));
  if (tick) {
    // Space toggles the check box only while it has keyboard focus.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
  }
  // The data table holds the key as an int, so it is cast back to Qt::Key before the click.
  QTest::keyClick(&dialog, static_cast<Qt::Key>(key));
  QCOMPARE(dialog.result(), result);
  QCOMPARE(dialog.DoNotShowAgain(), tick);
}

void ResultDialogsTest::shiftingNoticeTexts() {
  // Only the texts, the default button and the result are checked here, so there is no wait for
  // the window to be exposed.
  TShiftingWarningDlg dialog;
  dialog.SetNotice("2024-03-19 06:00");
  dialog.show();
  const QStringList texts = LabelTexts(dialog);
  for (const char* text :
       {"Shifting period detected while vessel already on demurrage:", "Begin of shifting period:",
        "2024-03-19 06:00",
        "If you want to exclude this although the vessel is on demurrage please use the "
        "condition \"Always excluded\" instead of \"Shifting\". Also check for other shiftings."})
    QVERIFY2(texts.contains(text), text);
  // Because Ok is the default button, Return accepts the dialog from the check box.
  QVERIFY(OkButton(dialog)->isDefault());
  QTest::keyClick(dialog.findChild<QCheckBox*>(), Qt::Key_Space);
  QTest::keyClick(&dialog, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(dialog.DoNotShowAgain());
}

// The list has focus on opening and starts on the first partner; two Down keys move to index 2,
// and Return accepts.
void ResultDialogsTest::shareChosenByKeyboard() {
  TDlgSelectProRata dialog;
  dialog.SetPartners({"Shell", "BP", "Total"}, TShareOffer::AllOrSelected);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.windowTitle(), QString("Select Pro Rata Share:"));
  auto* list = dialog.findChild<QListWidget*>();
  QVERIFY(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.SelectedProRata, 2);
  QVERIFY(!dialog.AllSelected);

  // The same dialog is offered again: SetPartners resets the earlier choice, so Escape leaves
  // SelectedProRata at -1 rather than 2.
  dialog.SetPartners({"Shell", "BP"}, TShareOffer::AllOrSelected);
  dialog.show();
  QTest::keyClick(list, Qt::Key_Escape);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(dialog.SelectedProRata, -1);
}

void ResultDialogsTest::shareAllAndDoubleClick() {
  TDlgSelectProRata dialog;
  dialog.SetPartners({"Shell", "BP"}, TShareOffer::AllOrSelected);
  dialog.show();
  auto* list = dialog.findChild<QListWidget*>();
  auto* all = dialog.findChild<QRadioButton*>("rbAll");
  // Choosing "all" disables the list, yet OK stays enabled because no list item is needed.
  QTest::mouseClick(all, Qt::LeftButton);
  QVERIFY(!list->isEnabled());
  QVERIFY(OkButton(dialog)->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(dialog.AllSelected);

  TDlgSelectProRata again;
  again.SetPartners({"Shell", "BP"}, TShareOffer::AllOrSelected);
  again.show();
  QVERIFY(QTest::qWaitForWindowExposed(&again));
  list = again.findChild<QListWidget*>();
  QVERIFY(list->isEnabled());
  // In the list mode with nothing selected, OK is disabled.
  list->clearSelection();
  QVERIFY(!OkButton(again)->isEnabled());
  const QRect second = list->visualItemRect(list->item(1));
  // A double click is a press and release followed by the double-click event.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  // The double click on the second item accepts at once with index 1.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QCOMPARE(again.result(), int(QDialog::Accepted));
  QCOMPARE(again.SelectedProRata, 1);
  QVERIFY(!again.AllSelected);
}

// When only a selected share is offered, the "all" radio is disabled and "selected" is checked
// from the start.
void ResultDialogsTest::shareWithoutAll() {
  TDlgSelectProRata dialog;
  dialog.SetPartners({"Shell", "BP"}, TShareOffer::SelectedOnly);
  dialog.show();
  QVERIFY(!dialog.findChild<QRadioButton*>("rbAll")->isEnabled());
  QVERIFY(dialog.findChild<QRadioButton*>("rbSelected")->isChecked());
}

void ResultDialogsTest::previewShowsEveryPageWithoutPageSetup() {
  scenario::TScenario s(R"(
    port "Rouen" load 10000 at 5000/day dem 10000 des 5000 from 2024-03-04 08:00 to 2024-03-06 06:00
    sof 2024-03-06 06:00 full
    port "Antwerp" disch 10000 at 5000/day dem 10000 des 5000 from 2024-03-11 08:00 to 2024-03-13 06:00
    sof 2024-03-13 06:00 full
  )");
  // The mode is set after the scenario is parsed and before calculating, which the result
  // requires.
  s.Calc.Voyage.PortMode = TPortMode::NonReversible;
  QVERIFY(s.Calculate().ResultProduced);
  TQtResultReport report;
  const TFormatContext format{IsoLocale(), 1};
  const TReportDocument doc = report.Build(s.Calc, format, "Voyage 12");
  QVERIFY(doc.Pages.size() > 1);

  QPrinter printer(QPrinter::HighResolution);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 2); // left by an earlier print dialog
  const auto dialog = ReportPreviewDialog(doc, printer, nullptr);
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  auto* preview = dialog->findChild<QPrintPreviewWidget*>();
  QVERIFY(preview != nullptr);
  // The preview has every page of the report even though the printer still holds the range 2..2.
  QCOMPARE(preview->pageCount(), static_cast<int>(doc.Pages.size()));

  QStringList visible;
  // Only visible actions that have a label are gathered, so hidden toolbar entries do not count as
  // shown.
  for (const QAction* action : dialog->findChildren<QAction*>())
    if (action->isVisible() && !action->text().isEmpty())
      visible << action->text();
  // Page setup and orientation are hidden, while printing, zoom and page navigation stay
  // available.
  QVERIFY(!visible.contains("Page setup"));
  QVERIFY(!visible.contains("Portrait"));
  QVERIFY(!visible.contains("Landscape"));
  for (const char* kept : {"Print", "Zoom in", "Zoom out", "Next page", "Fit width"})
    QVERIFY2(visible.contains(kept), kept);
}

namespace {

/// Runs `keys` on the modal dialog as soon as it is open.
void WhenModal(std::function<void(QWidget&)> keys) {
  // singleShot(0) queues the lambda until the event loop runs, which happens inside the dialog's
  // own modal loop; by then activeModalWidget is that dialog, and the lambda does nothing if no
  // modal widget is open.
  QTimer::singleShot(0, [keys] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      keys(*dialog);
  });
}

} // namespace

// Each call below blocks until its dialog closes, so its WhenModal script has to be queued before
// the call.
void ResultDialogsTest::qtDialogsAnswerAsClosed() {
  TQtResultDialogs dialogs(nullptr);
  WhenModal([](QWidget& dialog) {
    // Ticking and then confirming gives an answer with both Ok and DoNotShowAgain set.
    QTest::keyClick(dialog.findChild<QCheckBox*>(), Qt::Key_Space);
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  const TNoticeAnswer shex = dialogs.ShexWarning("2024-03-10 00:00", "Full/Normal");
  QVERIFY(shex.Ok);
  QVERIFY(shex.DoNotShowAgain);

  WhenModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  // Escape closes the shifting notice, and its answer is not Ok.
  QVERIFY(!dialogs.ShiftingWarning("2024-03-19 06:00").Ok);

  WhenModal([](QWidget& dialog) {
    // With only a selected share offered, the list has focus on the first partner, so one Down
    // gives index 1.
    QTest::keyClick(dialog.findChild<QListWidget*>(), Qt::Key_Down);
    QTest::keyClick(dialog.findChild<QListWidget*>(), Qt::Key_Return);
  });
  const std::optional<TProRataShare> share =
      dialogs.SelectProRata({"Shell", "BP"}, TShareOffer::SelectedOnly);
  QVERIFY(share.has_value());
  QCOMPARE(share->SelectedProRata, 1);
  QVERIFY(!share->AllSelected);

  WhenModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  // Escape on the share dialog yields no value at all, rather than a share with -1.
  QVERIFY(!dialogs.SelectProRata({"Shell", "BP"}, TShareOffer::AllOrSelected).has_value());
}

} // namespace laytime::test

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared;
// the moc include supplies the Q_OBJECT code for this class.
QTEST_MAIN(laytime::test::ResultDialogsTest)
#include "ResultDialogsTest.moc"
