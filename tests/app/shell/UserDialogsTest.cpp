// The user dialogs: Qt's message boxes with their captions, icons, buttons and answers, the
// filters of the file dialogs, the file layer's questions on top of them, and the confirmation
// of a statement-of-facts import.
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"

#include "app/session/FileLayerDialogs.h"
#include "app/shell/TConfirmImportSoFDlg.h"
#include "app/shell/TQtUserDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace laytime::test {

namespace {

/// Presses the button of the message box that will be shown next (or Escape without one).
void PressWhenShown(std::optional<QMessageBox::StandardButton> button) {
  // The shot is queued for the event loop, so it runs only once the modal message box has started
  // its own loop; call this before the blocking Show or Ask, never after.
  QTimer::singleShot(0, [button] {
    // While the box's exec runs it is the active modal widget; anything else, or no modal widget
    // at all, makes the lambda do nothing.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
      return;
    // With a button the click gives that answer; without one, Escape tests what the box returns
    // when it is closed without a choice.
    if (button)
      QTest::mouseClick(box->button(*button), Qt::LeftButton);
    else
      QTest::keyClick(box, Qt::Key_Escape);
  });
}

} // namespace

class UserDialogsTest : public QObject {
  Q_OBJECT

private slots:
  // Each kind maps to a caption and an icon: Message alone takes the application caption and no
  // icon, Error maps to Critical and Confirmation to Question.
  void MessageBoxesCarryTheirKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << int(TMessageKind::Message) << "Laytime Calculation"
                             << int(QMessageBox::NoIcon);
    QTest::newRow("information") << int(TMessageKind::Information) << "Information"
                                 << int(QMessageBox::Information);
    QTest::newRow("warning") << int(TMessageKind::Warning) << "Warning"
                             << int(QMessageBox::Warning);
    QTest::newRow("error") << int(TMessageKind::Error) << "Error" << int(QMessageBox::Critical);
    QTest::newRow("confirmation") << int(TMessageKind::Confirmation) << "Confirmation"
                                  << int(QMessageBox::Question);
  }

  // Builds the box directly with MakeMessageBox instead of showing it, so the caption, icon, text
  // format and buttons can be checked without a running dialog.
  void MessageBoxesCarryTheirKind() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    // The text holds quotes and bold tags so that the plain-text check shows the tags are kept as
    // characters.
    const std::string text = "Unknown file type. Cannot handle file \"<b>a.txt</b>\"";
    const auto box =
        MakeMessageBox(nullptr, static_cast<TMessageKind>(kind), text, TDialogButtons::YesNoCancel);
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(int(box->icon()), icon);
    // The text is shown as it is, never as markup.
    QCOMPARE(box->text(), QString::fromStdString(text));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  }

  // Each Press is queued just before its call, so each question consumes exactly one press; the
  // four calls cover Show, AskAbortIgnore, AskOkCancel and AskYesNo.
  void TheButtonPressedIsTheAnswer() {
    TQtUserDialogs dialogs;
    // Pressing No on a Yes/No/Cancel box must give No, not Cancel, so the answer follows the
    // actual button rather than a default.
    PressWhenShown(QMessageBox::No);
    QCOMPARE(int(dialogs.Show(TMessageKind::Confirmation, "Save?", TDialogButtons::YesNoCancel)),
             int(TDialogButton::No));
    PressWhenShown(QMessageBox::Ignore);
    QCOMPARE(int(dialogs.AskAbortIgnore("File checksum error.")), int(TAbortIgnore::Ignore));
    PressWhenShown(QMessageBox::Ok);
    QVERIFY(dialogs.AskOkCancel("File has been modified. Do you want to save your changes?"));
    PressWhenShown(QMessageBox::Yes);
    QVERIFY(dialogs.AskYesNo("Continue?"));
  }

  // Escape maps per button set: Ok gives Ok, OkCancel and YesNoCancel give Cancel, YesNo gives No,
  // AbortIgnore gives Abort.
  void EscapeGivesTheCautiousAnswer_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("ok") << int(TDialogButtons::Ok) << int(TDialogButton::Ok);
    QTest::newRow("ok cancel") << int(TDialogButtons::OkCancel) << int(TDialogButton::Cancel);
    QTest::newRow("yes no") << int(TDialogButtons::YesNo) << int(TDialogButton::No);
    QTest::newRow("yes no cancel")
        << int(TDialogButtons::YesNoCancel) << int(TDialogButton::Cancel);
    QTest::newRow("abort ignore") << int(TDialogButtons::AbortIgnore) << int(TDialogButton::Abort);
  }

  void EscapeGivesTheCautiousAnswer() {
    QFETCH(int, buttons);
    QFETCH(int, answer);
    TQtUserDialogs dialogs;
    // No button means Escape, so the answer comes from the box's escape button for this button
    // set.
    PressWhenShown(std::nullopt);
    QCOMPARE(int(dialogs.Show(TMessageKind::Warning, "Text", static_cast<TDialogButtons>(buttons))),
             answer);
  }

  // Filters are "name|masks" pairs; each pair becomes "name (masks)" and pairs are joined with
  // ";;".
  void FiltersTakeQtsForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "Laytime Calculation Files|*.ZQL"
                         << "Laytime Calculation Files (*.ZQL)";
    QTest::newRow("pattern") << "Result Files V7.x|Result*.TXT"
                             << "Result Files V7.x (Result*.TXT)";
    // Two pairs: "Template files|*.ZQT" and "All files|*.*" become two Qt filters separated by
    // ";;".
    QTest::newRow("two") << "Template files|*.ZQT|All files|*.*"
                         << "Template files (*.ZQT);;All files (*.*)";
    // Masks separated by "; " inside one pair end up separated by a single space within the
    // parentheses.
    QTest::newRow("masks") << "Transfer files|*.ZQA; *.ZQS"
                           << "Transfer files (*.ZQA *.ZQS)";
    // An empty filter gives an empty Qt filter, not "()".
    QTest::newRow("empty") << ""
                           << "";
  }

  void FiltersTakeQtsForm() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QtFileFilter(filter.toStdString()), expected);
  }

  // The scripted dialogs record every question with its kind, buttons and text, so this checks
  // which kind and button set each file-layer call picks.
  void TheFileLayerAsksThroughTheDialogs() {
    TScriptedDialogs dialogs;
    TDialogFileMessages messages(dialogs);
    TDialogTransferQuestions questions(dialogs);
    messages.Inform("Original template file /t/Office.ZQT not found, using defaults");
    messages.ShowError("Invalid file version, cannot load template /t/Old.ZQT.");
    // Scripted answers are taken in the order queued: Abort for AskAbortIgnore, Yes for AskYesNo,
    // Cancel for AskYesNoCancel.
    dialogs.Answer(TDialogButton::Abort);
    dialogs.Answer(TDialogButton::Yes);
    dialogs.Answer(TDialogButton::Cancel);
    // The statement-of-facts choice is queued separately from the button answers and is read by
    // ConfirmSoFImport.
    dialogs.AnswerSoFImport(TSoFImportChoice::NewCalculation);
    QCOMPARE(int(questions.AskAbortIgnore("File checksum error.")), int(TAbortIgnore::Abort));
    QVERIFY(questions.AskYesNo("The file could not be checked."));
    QCOMPARE(int(questions.AskYesNoCancel("Warning: The vessel names appear to be different.")),
             int(TYesNoCancel::Cancel));
    TSoFImportConfirmation confirmation;
    confirmation.Question = "Do you want to import this statement of facts file?";
    QCOMPARE(int(questions.ConfirmSoFImport(confirmation)), int(TSoFImportChoice::NewCalculation));
    questions.ShowProgress("Loading calculation");
    questions.CloseProgress();
    // Checked after the four questions, each of which took one of the four queued answers.
    QVERIFY(dialogs.ScriptDone());

    // Inform and ShowError show Ok-only boxes of Message and Error kind; AskAbortIgnore and
    // AskYesNo ask as warnings, while AskYesNoCancel asks as a confirmation.
    const std::vector<std::pair<TMessageKind, TDialogButtons>> expected = {
        {TMessageKind::Message, TDialogButtons::Ok},
        {TMessageKind::Error, TDialogButtons::Ok},
        {TMessageKind::Warning, TDialogButtons::AbortIgnore},
        {TMessageKind::Warning, TDialogButtons::YesNo},
        {TMessageKind::Confirmation, TDialogButtons::YesNoCancel},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(int(dialogs.Asked.at(i).Kind), int(expected[i].first));
      QCOMPARE(int(dialogs.Asked.at(i).Buttons), int(expected[i].second));
    }
    // The sixth recorded entry, index 5, comes from ConfirmSoFImport and carries the
    // confirmation's question as its text.
    QCOMPARE(dialogs.Asked.at(5).Text, confirmation.Question);
    // ShowProgress records its text and CloseProgress records "(closed)", in call order.
    QCOMPARE(dialogs.Progress, (std::vector<std::string>{"Loading calculation", "(closed)"}));
  }

  // The dialog is built straight from the confirmation, so caption, choice texts and default
  // choice can be checked without a dialog loop.
  void TheImportConfirmationOffersItsChoices() {
    TSoFImportConfirmation confirmation;
    confirmation.Caption = "Import Statement-of-Facts";
    confirmation.VesselName = "Nordic Star";
    confirmation.Question = "Do you want to import this statement of facts file?";
    confirmation.Choices = {
        {TSoFImportChoice::OtherCalculation, "Yes, into another existing calculation"},
        {TSoFImportChoice::NewCalculation, "Yes, into a new calculation file"},
        {TSoFImportChoice::DoNotImport, "No, I do not want to import this statement now"}};
    TConfirmImportSoFDlg dialog(confirmation);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Statement-of-Facts"));
    // The preselected choice is NewCalculation although OtherCalculation comes first in Choices.
    QCOMPARE(int(dialog.Choice()), int(TSoFImportChoice::NewCalculation));
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Yes, into another existing calculation"));
    dialog.show();
    // The dialog must be shown for the click to reach the button; x = 6 at half height aims at the
    // left part of the radio button, where its indicator sits.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton, {}, QPoint(6, buttons.at(0)->height() / 2));
    QCOMPARE(int(dialog.Choice()), int(TSoFImportChoice::OtherCalculation));
  }
};

} // namespace laytime::test

QTEST_MAIN(laytime::test::UserDialogsTest)
#include "UserDialogsTest.moc"
