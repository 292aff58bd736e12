// The mail commands as the window runs them: drafts written into a folder and opened by a
// scripted desktop, and what the user sees when no program takes the draft.
#include "app/comms/TMailActions.h"

#include "TTestPageHost.h"
#include "app/comms/IMailWindow.h"
#include "app/session/TAppSession.h"
#include "core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace laytime {
namespace {

using test::TTestPageHost;

/// The window's side of the mail commands, with answers chosen by the test.
class TTestMailWindow final : public IMailWindow {
public:
  // Hands error display and the current port to the host page. It records pages left and PDF
  // exports so the tests can see what the mail actions asked for.
  explicit TTestMailWindow(TTestPageHost& host) : FHost(host) {}

  void ExitActivePage() override { ++PagesLeft; }
  bool PrepareResult() override { return ResultValid; }
  std::optional<int> ChooseProRataShare() override { return Share; }
  // The call is recorded as "path#share" before any failure is thrown, so a failed export is still
  // listed. On success a minimal PDF header is written so the attachment exists on disk.
  void ExportResultPdf(const std::string& path, int proRataIndex) override {
    PdfExports.push_back(path + "#" + std::to_string(proRataIndex));
    if (!PdfFailure.empty())
      throw std::runtime_error(PdfFailure);
    QFile pdf(QString::fromStdString(path));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
  }
  int CurrentPort() const override { return FHost.CurrentPort(); }
  void DispErrMsg(const std::string& text) override { FHost.DispErrMsg(text); }

  // The defaults give a valid result and share 0, so a result mail goes ahead unless a test
  // changes them.
  bool ResultValid = true;
  std::optional<int> Share = 0;
  std::string PdfFailure;
  int PagesLeft = 0;
  std::vector<std::string> PdfExports;

private:
  TTestPageHost& FHost;
};

enum class TCommand { Result, Calculation, SoF };

// The return after the switch is reached only for a value outside the enumeration.
TMailOutcome RunCommand(TMailActions& actions, TCommand command) {
  switch (command) {
  case TCommand::Result:
    return actions.SendResultByEmail();
  case TCommand::Calculation:
    return actions.ExportAndSendCalculation();
  case TCommand::SoF:
    return actions.ExportAndSendSoF();
  }
  return TMailOutcome::Failed;
}

bool Listed(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace

class TMailActionsTest : public QObject {
  Q_OBJECT

private:
  /// A calculation of the vessel "Nordic Star" with the port "Santos", a desktop that opens
  /// drafts when `draftsOpen` (folders always), and the port chosen for the SoF mail.
  struct TFixture {
    // Members are initialised in declaration order, and Actions uses Host, Window and Folder, so
    // those must stay declared before it.
    TTestPageHost Host;
    TTestMailWindow Window{Host};
    QTemporaryDir Folder;
    std::vector<QUrl> Opened;
    bool DraftsOpen = true;
    std::optional<int> ChosenPort = 0;
    // The lambdas capture this and read DraftsOpen and ChosenPort on each call, so a test can
    // change them after construction. With DraftsOpen false, opening fails only for ".eml" drafts,
    // while folders still open.
    TMailActions Actions{Host.Session(), Window,
                         TMailActionHooks{[this](const QUrl& url) {
                                            Opened.push_back(url);
                                            return DraftsOpen || !url.path().endsWith(".eml");
                                          },
                                          [this] { return ChosenPort; },
                                          Folder.path().toStdString() + "/",
                                          [] { return 45000.5; }}};

    // Adds a port only when the calculation has none, so GetItem(0) is always valid. The three
    // texts use different casings of their placeholders.
    TFixture() {
      TAppSession& session = Host.Session();
      session.Calculation.Voyage.VesselName = "Nordic Star";
      if (session.Calculation.Ports.Count() == 0)
        session.Calculation.Ports.Add();
      session.Calculation.Ports.GetItem(0).PortData.PortName = "Santos";
      session.Calculation.TemplateSettings.MailTextResults = "Result of %VESSEL%";
      session.Calculation.TemplateSettings.MailTextCalculation = "Calculation of %vessel%";
      session.Calculation.TemplateSettings.MailTextSoF = "SoF of %Port%";
    }
    std::string InFolder(const char* name) const { return Folder.filePath(name).toStdString(); }
  };

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Each command reports through the status bar, and one also runs with errors shown as dialogs.
  void DraftNoProgramOpensIsKeptAndReported_data() {
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<bool>("errorsAsDialogs");
    QTest::newRow("result, status bar") << TCommand::Result << false;
    QTest::newRow("calculation, status bar") << TCommand::Calculation << false;
    QTest::newRow("SoF, status bar") << TCommand::SoF << false;
    QTest::newRow("calculation, errors as dialogs") << TCommand::Calculation << true;
  }

  // When no program takes the draft, the command fails but keeps the draft outside the session's
  // temporary files. It opens the folder as a second URL, turns UseMAPIFunctions off and reports
  // MailSystemFailedMessage where ShowErrMsgAsDlg says.
  void DraftNoProgramOpensIsKeptAndReported() {
    QFETCH(TCommand, command);
    QFETCH(bool, errorsAsDialogs);
    TFixture f;
    f.DraftsOpen = false;
    TAppSession& session = f.Host.Session();
    session.Settings.ShowErrMsgAsDlg = errorsAsDialogs;
    // Precondition: the setting starts on, so the later check proves the failure turned it off.
    QVERIFY(session.Settings.UseMAPIFunctions);

    QCOMPARE(RunCommand(f.Actions, command), TMailOutcome::Failed);

    const std::string draft = f.Actions.LastDraft();
    QVERIFY(QFileInfo::exists(QString::fromStdString(draft)));
    QVERIFY(!Listed(session.TemporaryFiles.Paths(), draft));
    QCOMPARE(f.Opened.size(), std::size_t(2));
    // The folder URL carries the trailing slash given in the hooks.
    QCOMPARE(f.Opened[1], QUrl::fromLocalFile(f.Folder.path() + "/"));
    QVERIFY(!session.Settings.UseMAPIFunctions);
    const std::string expected(MailSystemFailedMessage);
    QVERIFY(expected.starts_with("Log on to an email system failed.\r\n"));
    if (errorsAsDialogs) {
      QCOMPARE(f.Host.Dialogs.Texts(), std::vector<std::string>{expected});
      QCOMPARE(f.Host.StatusText, std::string());
    } else {
      QVERIFY(f.Host.Dialogs.Asked.empty());
      QCOMPARE(f.Host.StatusText, expected);
      QVERIFY(f.Host.ErrorShown);
    }
  }

  // The result mail attaches a PDF and a ZQA, the calculation mail a ZQA, and the SoF mail a ZQS,
  // whose subject adds the port name.
  void OpenedDraftCarriesTheAttachments_data() {
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<QStringList>("attachments");
    QTest::addColumn<QString>("subject");
    QTest::newRow("result") << TCommand::Result << QStringList{"Result.PDF", "Result.ZQA"}
                            << "Laytime Calculation for MV: Nordic Star";
    QTest::newRow("calculation") << TCommand::Calculation << QStringList{"NoName.ZQA"}
                                 << "Laytime Calculation for MV: Nordic Star";
    QTest::newRow("SoF") << TCommand::SoF << QStringList{"NoName.ZQS"}
                         << "Statement of facts file for MV: Nordic Star, Santos";
  }

  // On success only the draft is opened. The draft and every attachment join the session's
  // temporary files, and the message names the subject and each attachment.
  void OpenedDraftCarriesTheAttachments() {
    QFETCH(TCommand, command);
    QFETCH(QStringList, attachments);
    QFETCH(QString, subject);
    TFixture f;
    TAppSession& session = f.Host.Session();

    QCOMPARE(RunCommand(f.Actions, command), TMailOutcome::Handed);

    const std::string draft = f.Actions.LastDraft();
    QCOMPARE(f.Opened, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(draft))});
    QVERIFY(Listed(session.TemporaryFiles.Paths(), draft));
    QFile file(QString::fromStdString(draft));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray message = file.readAll();
    QVERIFY(message.contains(("Subject: " + subject).toUtf8()));
    for (const QString& name : attachments) {
      const std::string path = f.InFolder(name.toUtf8().constData());
      QVERIFY2(QFileInfo::exists(QString::fromStdString(path)), path.c_str());
      QVERIFY(Listed(session.TemporaryFiles.Paths(), path));
      QVERIFY(message.contains(name.toUtf8()));
    }
    QVERIFY(session.Settings.UseMAPIFunctions);
    QVERIFY(f.Host.Dialogs.Asked.empty());
  }

  void ResultMailStopsWithoutResultOrShare_data() {
    QTest::addColumn<bool>("resultValid");
    QTest::addColumn<std::optional<int>>("share");
    QTest::addColumn<TMailOutcome>("outcome");
    QTest::newRow("no result") << false << std::optional<int>(0) << TMailOutcome::NoResult;
    QTest::newRow("share cancelled") << true << std::optional<int>() << TMailOutcome::Cancelled;
  }

  // Both stops happen before any export or opening, so LastDraft stays empty.
  void ResultMailStopsWithoutResultOrShare() {
    QFETCH(bool, resultValid);
    QFETCH(std::optional<int>, share);
    QFETCH(TMailOutcome, outcome);
    TFixture f;
    f.Window.ResultValid = resultValid;
    f.Window.Share = share;
    QCOMPARE(f.Actions.SendResultByEmail(), outcome);
    QVERIFY(f.Window.PdfExports.empty());
    QVERIFY(f.Opened.empty());
    QCOMPARE(f.Actions.LastDraft(), std::string());
  }

  // The chosen share index, 2, reaches the PDF export together with Result.PDF in the folder.
  void ResultOfTheChosenShareIsExported() {
    TFixture f;
    f.Window.Share = 2;
    QCOMPARE(f.Actions.SendResultByEmail(), TMailOutcome::Handed);
    QCOMPARE(f.Window.PdfExports, std::vector<std::string>{f.InFolder("Result.PDF") + "#2"});
  }

  // An exception from the export becomes a dialog with its text and the outcome Failed, and no
  // draft is opened.
  void FailingReportIsShownNotThrown() {
    TFixture f;
    f.Window.PdfFailure = "The printer driver stopped";
    QCOMPARE(f.Actions.SendResultByEmail(), TMailOutcome::Failed);
    QCOMPARE(f.Host.Dialogs.Texts(), std::vector<std::string>{"The printer driver stopped"});
    QVERIFY(f.Opened.empty());
  }

  // Cancelling the port choice still leaves the active page once (PagesLeft is 1) but writes no
  // NoName.ZQS.
  void CancelledPortChoiceMakesNoFile() {
    TFixture f;
    f.ChosenPort = std::nullopt;
    QCOMPARE(f.Actions.ExportAndSendSoF(), TMailOutcome::Cancelled);
    QCOMPARE(f.Window.PagesLeft, 1);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(f.InFolder("NoName.ZQS"))));
    QVERIFY(f.Opened.empty());
  }
};

} // namespace laytime

QTEST_MAIN(laytime::TMailActionsTest)
#include "TMailActionsTest.moc"
