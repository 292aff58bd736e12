// Keeping changed mail texts in the template: the question, the password loop, the template
// written or left alone, and the message-texts command around the dialog.
#include "app/comms/TemplateKeeping.h"

#include "TTestPageHost.h"
#include "app/comms/MessageTextsCommand.h"
#include "app/comms/TStandardTextsDlg.h"
#include "app/session/TAppSession.h"
#include "files/FileFormat.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace laytime {
namespace {

using test::TTestPageHost;
using TPasswords = std::vector<std::optional<std::string>>;

/// The password dialog answered from a script of typed passwords (nothing: Cancel).
struct TScriptedPasswords {
  // Consumed front to back, one entry per password dialog; tests check that it ends empty, so
  // every scripted entry was asked for.
  std::deque<std::optional<std::string>> Typed;
  // Each hint the dialog was opened with, in call order. It is recorded before the script is
  // checked, so unexpected calls still show up here.
  std::vector<std::string> Hints;

  // Each call of the returned callback records the hint and pops the next scripted entry. A typed
  // entry comes back in the same scrambled form that MakeAssociatedTemplate stores as the template
  // password.
  TAskTemplatePassword Ask() {
    return [this](std::string_view hint) -> std::optional<std::string> {
      Hints.emplace_back(hint);
      // An exhausted script means the code under test asked more often than the row expects; the
      // failure is recorded and the answer behaves like Cancel.
      if (Typed.empty()) {
        QTest::qFail("unexpected password dialog", __FILE__, __LINE__);
        return std::nullopt;
      }
      // The entry is copied before pop_front, because pop_front would invalidate a reference to
      // the front element.
      std::optional<std::string> typed = Typed.front();
      Typed.pop_front();
      if (!typed)
        return std::nullopt;
      return ScrambleTemplatePassword(*typed);
    };
  }
};

// Reads the template back from disk through a fresh host. The result therefore shows only what was
// saved, never the in-memory session of the host under test.
std::string MailTextOfTemplate(const std::string& path) {
  TTestPageHost reader;
  reader.Session().Files.OpenFile(path, TFileKind::Template);
  return reader.Session().Calculation.TemplateSettings.MailTextResults;
}

} // namespace

// Each slot builds its own TTestPageHost. FFolder is one temporary directory for the whole object,
// and each test that reads Office.ZQT rewrites it first through MakeAssociatedTemplate.
class TemplateKeepingTest : public QObject {
  Q_OBJECT

private:
  /// A calculation made from the template "Office.ZQT" (protected by `password` when given)
  /// whose result text then changed to "Changed text".
  std::string MakeAssociatedTemplate(TTestPageHost& host, const std::string& password) {
    TAppSession& session = host.Session();
    session.Settings.TemplatePath = FFolder.path().toStdString();
    session.Calculation.Status.TemplateName = "Office.ZQT";
    session.Calculation.TemplateSettings.Password = ScrambleTemplatePassword(password);
    session.Calculation.TemplateSettings.MailTextResults = "Template text";
    const std::string path =
        (std::filesystem::path(FFolder.path().toStdString()) / "Office.ZQT").string();
    // The file is saved while the text is still "Template text", so the later read-back tells
    // whether the offer wrote the change.
    session.Files.SaveFile(path, TFileKind::Template);
    // After this change the session differs from the saved template, and that difference is what
    // the offer is asked to keep.
    session.Calculation.TemplateSettings.MailTextResults = "Changed text";
    return path;
  }

  QTemporaryDir FFolder;

private slots:
  // Without a template name the path is empty even though the folder is set; with a name it is the
  // folder and the name joined by "/".
  void AssociatedTemplatePathIsInTheTemplateFolder() {
    TTestPageHost host;
    host.Session().Settings.TemplatePath = "/office/templates";
    QCOMPARE(AssociatedTemplatePath(host.Session()), std::string());
    host.Session().Calculation.Status.TemplateName = "DryCargo.ZQT";
    QCOMPARE(AssociatedTemplatePath(host.Session()), std::string("/office/templates/DryCargo.ZQT"));
  }

  // Each row lists the answers for successive password dialogs, whether the template ends up
  // written, and how many "Invalid password" messages are expected. Each wrong entry adds one
  // message and one more dialog; Cancel ends the loop without a message.
  void ProtectedTemplateAsksUntilThePasswordMatches_data() {
    QTest::addColumn<TPasswords>("typed");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("invalidMessages");
    QTest::newRow("right at once") << TPasswords{"secret"} << true << 0;
    // The row expects this to match "secret" even though the case and the surrounding blanks
    // differ.
    QTest::newRow("blanks and case do not matter") << TPasswords{" SeCrEt "} << true << 0;
    QTest::newRow("wrong, then right") << TPasswords{"guess", "secret"} << true << 1;
    QTest::newRow("wrong, then cancelled") << TPasswords{"guess", std::nullopt} << false << 1;
    QTest::newRow("cancelled") << TPasswords{std::nullopt} << false << 0;
  }

  void ProtectedTemplateAsksUntilThePasswordMatches() {
    QFETCH(TPasswords, typed);
    QFETCH(bool, written);
    QFETCH(int, invalidMessages);
    TTestPageHost host;
    const std::string path = MakeAssociatedTemplate(host, "secret");
    TScriptedPasswords passwords{{typed.begin(), typed.end()}, {}};
    bool savedAsNew = false;
    // A single scripted answer: Yes to the save question.
    host.Dialogs.Answer(TDialogButton::Yes);

    // The second callback is the new-template command. With an associated template the test
    // expects it never to run, whatever the password outcome.
    const bool result = OfferToKeepTemplateChanges(host.Session(), SaveTextsToNewTemplateQuestion,
                                                   {passwords.Ask(), [&] { savedAsNew = true; }});

    QCOMPARE(result, written);
    QVERIFY(!savedAsNew);
    // The loop asks again after each wrong password and stops at the first right one or at Cancel,
    // so the script must be used up exactly.
    QVERIFY(passwords.Typed.empty());
    QCOMPARE(host.Dialogs.Asked.front().Text, std::string("Save changes to template Office.ZQT?"));
    QCOMPARE(host.Dialogs.Asked.front().Buttons, TDialogButtons::YesNoCancel);
    // The question comes first, then one message per wrong password; the "wrong, then cancelled"
    // row, for example, gives 1 + 1 = 2 entries.
    QCOMPARE(int(host.Dialogs.Asked.size()), 1 + invalidMessages);
    for (std::size_t i = 1; i < host.Dialogs.Asked.size(); ++i)
      QCOMPARE(host.Dialogs.Asked[i].Text, std::string("Invalid password. Please try again"));
    for (const std::string& hint : passwords.Hints)
      QCOMPARE(hint, std::string(UpdateTemplatePasswordHint));
    // The expected text depends on written: only a matching password leads to the changed text
    // being written into the template on disk.
    QCOMPARE(MailTextOfTemplate(path), std::string(written ? "Changed text" : "Template text"));
  }

  void UnprotectedTemplateIsWrittenWithoutPassword() {
    TTestPageHost host;
    // The template is made without a password, so keeping the changes must not open the password
    // dialog at all.
    const std::string path = MakeAssociatedTemplate(host, "");
    TScriptedPasswords passwords;
    host.Dialogs.Answer(TDialogButton::Yes);
    QVERIFY(OfferToKeepTemplateChanges(host.Session(), SaveTextsToNewTemplateQuestion,
                                       {passwords.Ask(), [] {}}));
    QVERIFY(passwords.Hints.empty());
    QCOMPARE(MailTextOfTemplate(path), std::string("Changed text"));
    // The calculation itself stays as it was: unnamed, with its changed text.
    QCOMPARE(host.Session().Files.CalcFileName(), std::string());
  }

  void DeclinedOfferLeavesTheTemplate_data() {
    QTest::addColumn<TDialogButton>("answer");
    QTest::newRow("No") << TDialogButton::No;
    QTest::newRow("Cancel") << TDialogButton::Cancel;
  }

  // Both No and Cancel decline: the offer returns false, no password is asked even though the
  // template is protected, and the file keeps its text.
  void DeclinedOfferLeavesTheTemplate() {
    QFETCH(TDialogButton, answer);
    TTestPageHost host;
    const std::string path = MakeAssociatedTemplate(host, "secret");
    TScriptedPasswords passwords;
    host.Dialogs.Answer(answer);
    QVERIFY(!OfferToKeepTemplateChanges(host.Session(), SaveTextsToNewTemplateQuestion,
                                        {passwords.Ask(), [] {}}));
    QVERIFY(passwords.Hints.empty());
    QCOMPARE(MailTextOfTemplate(path), std::string("Template text"));
  }

  // The template folder does not exist, so writing after Yes cannot succeed. The test expects
  // false and one error message after the question; it checks only that the text is not empty.
  void TemplateThatCannotBeWrittenIsReported() {
    TTestPageHost host;
    host.Session().Settings.TemplatePath = FFolder.filePath("missing").toStdString();
    host.Session().Calculation.Status.TemplateName = "Office.ZQT";
    TScriptedPasswords passwords;
    host.Dialogs.Answer(TDialogButton::Yes);
    QVERIFY(!OfferToKeepTemplateChanges(host.Session(), SaveTextsToNewTemplateQuestion,
                                        {passwords.Ask(), [] {}}));
    QCOMPARE(int(host.Dialogs.Asked.size()), 2);
    QCOMPARE(host.Dialogs.Asked[1].Kind, TMessageKind::Error);
    QVERIFY(!host.Dialogs.Asked[1].Text.empty());
  }

  // With no template name the question asks about a new template. Only Yes runs the new-template
  // callback, and the offer returns false for every answer.
  void WithoutTemplateTheNewTemplateCommandIsOffered_data() {
    QTest::addColumn<TDialogButton>("answer");
    QTest::addColumn<bool>("savedAsNew");
    QTest::newRow("Yes") << TDialogButton::Yes << true;
    QTest::newRow("No") << TDialogButton::No << false;
    QTest::newRow("Cancel") << TDialogButton::Cancel << false;
  }

  void WithoutTemplateTheNewTemplateCommandIsOffered() {
    QFETCH(TDialogButton, answer);
    QFETCH(bool, savedAsNew);
    TTestPageHost host;
    TScriptedPasswords passwords;
    bool called = false;
    host.Dialogs.Answer(answer);
    QVERIFY(!OfferToKeepTemplateChanges(host.Session(), SaveTextsToNewTemplateQuestion,
                                        {passwords.Ask(), [&] { called = true; }}));
    QCOMPARE(host.Dialogs.Texts(), std::vector<std::string>{"Save changes to a new template?"});
    QCOMPARE(called, savedAsNew);
  }

  // EditMessageTexts runs the dialog modally, so the keys are queued on a zero timer that fires
  // once the dialog's event loop runs. Ctrl+End moves past "Dear ", the typed word is appended to
  // give "Dear partner", Space turns the attach box off and Return accepts.
  void CommandStoresTypedTextsAndOffersTheTemplate() {
    TTestPageHost host;
    TAppSession& session = host.Session();
    session.Calculation.TemplateSettings.MailTextResults = "Dear ";
    session.Settings.EmailAttachCalculationFile = true;
    TStandardTextsDlg dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
      QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClicks(dialog.Editor(), "partner");
      QTest::keyClick(dialog.AttachCalculation(), Qt::Key_Space);
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    bool savedAsNew = false;
    host.Dialogs.Answer(TDialogButton::Yes);

    // Expected to return true because a text changed. The associated-template offer returns false
    // without a template, so this result does not come from that offer.
    QVERIFY(EditMessageTexts(dialog, session,
                             {TScriptedPasswords().Ask(), [&] { savedAsNew = true; }}));
    QCOMPARE(session.Calculation.TemplateSettings.MailTextResults, std::string("Dear partner"));
    QVERIFY(!session.Settings.EmailAttachCalculationFile);
    QCOMPARE(host.Dialogs.Texts(), std::vector<std::string>{"Save changes to a new template?"});
    QVERIFY(savedAsNew);
  }

  // Only the attach box is toggled: the setting is stored, but since no text changed nothing is
  // asked and the command returns false.
  void CommandWithoutTypingAsksNothing() {
    TTestPageHost host;
    TAppSession& session = host.Session();
    session.Calculation.TemplateSettings.MailTextSoF = "SoF";
    TStandardTextsDlg dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
      QTest::keyClick(dialog.AttachCalculation(), Qt::Key_Space);
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QVERIFY(!EditMessageTexts(dialog, session, {TScriptedPasswords().Ask(), [] {}}));
    QVERIFY(host.Dialogs.Asked.empty());
    QCOMPARE(session.Calculation.TemplateSettings.MailTextSoF, std::string("SoF"));
    QVERIFY(!session.Settings.EmailAttachCalculationFile);
  }

  // Escape rejects the dialog after typing and toggling, so neither the text nor the attach
  // setting changes; the last check shows the box was on before.
  void CancelledCommandKeepsEverything() {
    TTestPageHost host;
    TAppSession& session = host.Session();
    session.Calculation.TemplateSettings.MailTextResults = "Dear ";
    TStandardTextsDlg dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
      QTest::keyClicks(dialog.Editor(), "typed");
      QTest::keyClick(dialog.AttachCalculation(), Qt::Key_Space);
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!EditMessageTexts(dialog, session, {TScriptedPasswords().Ask(), [] {}}));
    QVERIFY(host.Dialogs.Asked.empty());
    QCOMPARE(session.Calculation.TemplateSettings.MailTextResults, std::string("Dear "));
    QVERIFY(session.Settings.EmailAttachCalculationFile);
  }
};

} // namespace laytime

// Creates the application object the widget tests need and runs each private slot, with the _data
// slots supplying rows for their tests.
QTEST_MAIN(laytime::TemplateKeepingTest)
#include "TemplateKeepingTest.moc"
