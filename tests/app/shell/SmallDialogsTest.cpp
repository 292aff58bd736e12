// The main window's small dialogs, typed into and clicked as the user does: the two template
// password dialogs, the port selection and the selection of a statement-of-facts condition.
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"

#include "app/logic/TemplatePassword.h"
#include "app/shell/TDlgAskTemplatePassword.h"
#include "app/shell/TDlgNewTemplatePassword.h"
#include "app/shell/TDlgSelectPort.h"
#include "app/shell/TSoFConditionSelDlg.h"
#include "core/Settings.h"
#include "model/TCalculation.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace laytime::test {

namespace {

// Finds a widget by its object name and stops the run with qFatal if it is missing, so a renamed
// widget is reported at once.
template <class T> T& Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr)
    qFatal("no child %s", name);
  return *child;
}

// Requires the dialog to have a button box that contains the requested standard button.
QPushButton& Button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return *dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Waiting until the window is exposed makes sure it is really on screen, so focus checks and key
// clicks reach its widgets.
void ShowAndWait(QDialog& dialog) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

class SmallDialogsTest : public QObject {
  Q_OBJECT

private slots:
  // The password field must already have focus when the dialog opens; blanks around the word are
  // dropped and its letters are upper-cased before scrambling, so " secret " gives the scramble of
  // "SECRET", and Return accepts the dialog.
  void TheAskedPasswordIsScrambled() {
    TDlgAskTemplatePassword dialog;
    dialog.SetHint(BaseTemplatePasswordHint);
    ShowAndWait(dialog);
    auto& field = Child<QLineEdit>(dialog, "Password1");
    QVERIFY(field.hasFocus());
    QTest::keyClicks(&field, QStringLiteral(" secret "));
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Password(), ScrambleTemplatePassword("SECRET"));
  }

  void TheNewPasswordMustBeTypedTwice_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("password");
    // The two entries match despite their different case and the blanks around them, and the
    // expected password is the scramble of "Harbour".
    QTest::newRow("same word, other case and blanks")
        << QStringLiteral("Harbour") << QStringLiteral(" HARBOUR ") << true
        << QStringLiteral("Harbour");
    QTest::newRow("both empty: no protection") << QString() << QString() << true << QString();
    QTest::newRow("different") << QStringLiteral("Harbour") << QStringLiteral("Harbor") << false
                               << QString();
  }

  void TheNewPasswordMustBeTypedTwice() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    QFETCH(QString, password);
    TScriptedDialogs dialogs;
    TDlgNewTemplatePassword dialog(dialogs);
    ShowAndWait(dialog);
    auto& field1 = Child<QLineEdit>(dialog, "Password1");
    auto& field2 = Child<QLineEdit>(dialog, "Password2");
    QTest::keyClicks(&field1, first);
    // Tab moves focus to the second field, as it does for the user.
    QTest::keyClick(&field1, Qt::Key_Tab);
    QTest::keyClicks(&field2, second);
    QTest::mouseClick(&Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // An accepted dialog closes, while a refused one stays open.
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
      QVERIFY(dialogs.Asked.empty());
      QCOMPARE(dialog.Password(), ScrambleTemplatePassword(password.toStdString()));
      return;
    }
    // A mismatch gives one message, empties both fields and puts focus back in the first, so the
    // user types both entries again.
    QCOMPARE(dialogs.Texts(),
             std::vector<std::string>{"Passwords do not match. Please try again."});
    QCOMPARE(field1.text(), QString());
    QCOMPARE(field2.text(), QString());
    QVERIFY(field1.hasFocus());
  }

  void ThePortIsChosenFromTheList() {
    TProgramSettings settings;
    TCalculation calculation(settings);
    // A new calculation already has one port, item 0; the two added ports make three.
    calculation.Ports.GetItem(0).PortData.PortName = "Rouen";
    calculation.Ports.Add().PortData.PortName = "Antwerp";
    calculation.Ports.Add().PortData.PortName = "Rotterdam";

    TDlgSelectPort chosen(calculation.Ports, 1);
    ShowAndWait(chosen);
    auto& list = Child<QListWidget>(chosen, "lstPorts");
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(2)->text(), QStringLiteral("Rotterdam"));
    QCOMPARE(list.currentRow(), 1);
    // The dialog opens with row 1 selected, so Down moves the selection to row 2, Rotterdam.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::mouseClick(&Button(chosen, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(chosen.SelectedPort(), 2);

    TDlgSelectPort cancelled(calculation.Ports, 1);
    ShowAndWait(cancelled);
    QTest::mouseClick(&Button(cancelled, QDialogButtonBox::Cancel), Qt::LeftButton);
    // Cancel gives -1, whichever row is selected.
    QCOMPARE(cancelled.SelectedPort(), -1);
  }

  void EachButtonGivesItsCondition_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("condition");
    // Pairs each radio button's object name with the fact code it must yield; each row is named
    // after its button.
    const std::pair<const char*, TFactCode> buttons[] = {
        {"rbFull", TFactCode::full_tfact},      {"rbRain", TFactCode::rain_tfact},
        {"rbNotToCount", TFactCode::ntc_tfact}, {"rbShifting", TFactCode::sntc_tfact},
        {"rbHalf", TFactCode::htc_tfact},       {"rbPartial", TFactCode::part_tfact},
        {"rbShexFull", TFactCode::shinc_tfact}, {"rbShexPartial", TFactCode::shpart_tfact},
        {"rbExcluded", TFactCode::excl_tfact},  {"rbAlwaysPartial", TFactCode::alwpart_tfact},
        {"rbWaiting", TFactCode::wait_tfact},
    };
    for (const auto& [name, code] : buttons)
      QTest::newRow(name) << QString::fromLatin1(name) << int(code);
  }

  void EachButtonGivesItsCondition() {
    QFETCH(QString, button);
    QFETCH(int, condition);
    TSoFConditionSelDlg dialog;
    // Starting from undef_tfact leaves Ok disabled until a button is chosen.
    dialog.SetCondition(TFactCode::undef_tfact);
    ShowAndWait(dialog);
    QPushButton& ok = Button(dialog, QDialogButtonBox::Ok);
    QVERIFY(!ok.isEnabled());
    auto& radio = Child<QRadioButton>(dialog, button.toLatin1().constData());
    // Clicks the radio button on its mark, 6 pixels in from the left edge, where a click takes
    // effect.
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(6, radio.height() / 2));
    QVERIFY(ok.isEnabled());
    QTest::mouseClick(&ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.Condition()), condition);
  }

  void TheConditionIsPreset() {
    TSoFConditionSelDlg dialog;
    // Presetting a condition checks the matching button.
    dialog.SetCondition(TFactCode::shpart_tfact);
    QVERIFY(Child<QRadioButton>(dialog, "rbShexPartial").isChecked());
    // Checking another button unchecks the first, across the groups.
    Child<QRadioButton>(dialog, "rbRain").setChecked(true);
    QVERIFY(!Child<QRadioButton>(dialog, "rbShexPartial").isChecked());
    // Condition reads the button that is now checked, not the preset value.
    QCOMPARE(dialog.Condition(), TFactCode::rain_tfact);
  }
};

} // namespace laytime::test

// QTEST_MAIN creates the application object that these widgets need; the .moc include supplies the
// Q_OBJECT code for a class declared in this file.
QTEST_MAIN(laytime::test::SmallDialogsTest)
#include "SmallDialogsTest.moc"
