/*
 * Tests the three mail commands, SendResultByEmail, ExportAndSendCalculation and ExportAndSendSoF,
 * against scripted window steps, a recording mailer and recorded messages. Each command calls the
 * steps in its own order and writes its attachments into a temp folder by way of
 * TemporaryResultFile. It registers them as temporary files and hands a subject, an HTML body and
 * the attachments to the mailer. The outcome is Handed, Cancelled, NoResult or Failed. Ordinary
 * failures reach ShowError. A draft mailer that cannot open the draft reports through
 * ShowStatusError, clears UseMAPIFunctions and keeps the .eml file.
 */
#include "mail/MailCommands.h"

#include "FileTestSupport.h"
#include "TransferTestSupport.h"
#include "mail/IMailer.h"
#include "mail/MailErrors.h"
#include "mail/MailTexts.h"
#include "mail/TDraftMailer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace laytime {
namespace {

namespace fs = std::filesystem;

/// The window's part of the commands, scripted, with a log of the steps in order.
class TScriptedSteps final : public IMailSteps {
public:
  // Every override appends to Log, so tests can compare both which steps a command took and their
  // order.
  void ExitActivePage() override { Log.push_back("exit page"); }
  bool PrepareResult() override {
    Log.push_back("prepare");
    return ResultValid;
  }
  // Returning an empty optional stands for the user cancelling the choice.
  std::optional<int> ChooseProRataShare() override {
    Log.push_back("share");
    return Share;
  }
  std::optional<int> ChoosePort() override {
    Log.push_back("port");
    return Port;
  }
  // Only the file name and share index are logged, so entries do not depend on the temporary
  // folder's location.
  void ExportResultPdf(const std::string& path, int proRataIndex) override {
    Log.push_back("pdf " + fs::path(path).filename().string() + " " + std::to_string(proRataIndex));
    // A null WritePdf makes the step create no file, which stands for a report module that
    // produced nothing without throwing.
    if (WritePdf)
      WritePdf(path);
  }

  // The defaults are a valid result, share 0, port 1 and a PDF whose whole content is the four
  // "%PDF" bytes.
  bool ResultValid = true;
  std::optional<int> Share = 0;
  std::optional<int> Port = 1;
  std::function<void(const std::string&)> WritePdf = [](const std::string& path) {
    test::WriteBytes(path, {'%', 'P', 'D', 'F'});
  };
  std::vector<std::string> Log;
};

class TRecordingMailMessages final : public IMailMessages {
public:
  void ShowError(const std::string& text) override { Log.push_back("error: " + text); }
  void ShowStatusError(const std::string& text) override { Log.push_back("status: " + text); }
  std::vector<std::string> Log;
};

/// Keeps what it was handed; each attachment's bytes are read at once.
class TRecordingMailer final : public IMailer {
public:
  bool NewEmail(const std::string& to, const std::string& cc, const std::string& bcc,
                const std::string& subject, const std::string& htmlBody,
                const std::vector<TMailAttachment>& attachments) override {
    ++Calls;
    // Every call must leave all three recipient fields empty, which is checked through their
    // concatenation.
    EXPECT_EQ(to + cc + bcc, "");
    Subject = subject;
    Body = htmlBody;
    Attachments = attachments;
    for (const TMailAttachment& attachment : attachments)
      Bytes.push_back(test::ReadBytes(attachment.Path));
    return true;
  }
  int Calls = 0;
  std::string Subject;
  std::string Body;
  std::vector<TMailAttachment> Attachments;
  std::vector<std::vector<std::uint8_t>> Bytes;
};

class MailCommandsTest : public testing::Test {
protected:
  // Port 0 exists from construction, and a second port is inserted at index 1, so a command can
  // pick a port other than the first. The templates spell their placeholders in different cases,
  // which shows that expansion ignores case.
  MailCommandsTest() {
    fs::create_directory(Temp);
    F.Calc.Voyage.VesselName = "Nordic Star";
    F.Calc.Voyage.FixtureNo = "FX-7";
    F.Calc.Ports.GetItem(0).PortData.PortName = "Riga";
    F.Calc.Ports.Insert(1);
    F.Calc.Ports.GetItem(1).PortData.PortName = "Gdańsk";
    F.Calc.TemplateSettings.MailTextResults = "Result of %vessel% at %port%";
    F.Calc.TemplateSettings.MailTextCalculation = "Calculation of %VESSEL% at %Port%";
    F.Calc.TemplateSettings.MailTextSoF = "SoF of %port%\r\nfor %user%";
  }

  TMailEnvironment Environment(IMailer& mailer) {
    // The folder string ends in a slash because TemporaryResultFile joins it directly to the file
    // name, and the lambda pins the clock to the fixture's export moment.
    return TMailEnvironment{F.Calc,
                            *F.Transfer,
                            F.Settings,
                            F.TemporaryFiles,
                            mailer,
                            Steps,
                            Messages,
                            TFormatContext{IsoLocale(), 1},
                            Temp.string() + "/",
                            DisplayName,
                            0,
                            [] { return test::ExportMoment; }};
  }

  std::string TempFile(const std::string& name) const { return (Temp / name).string(); }
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const TMailAttachment& attachment : Mailer.Attachments)
      names.push_back(attachment.ShownName());
    return names;
  }
  // Tells whether a path was added to the temporary-file list, which is how the tests check that
  // each written attachment is tracked.
  bool Registered(const std::string& path) const {
    const auto& paths = F.TemporaryFiles.Paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }

  test::TTransferFixture F;
  // F is declared before Temp, so its folder exists when this initializer runs; the directory
  // itself is created in the constructor.
  fs::path Temp = F.Folder.Path() / "tmp";
  std::string DisplayName;
  TScriptedSteps Steps;
  TRecordingMailMessages Messages;
  TRecordingMailer Mailer;
};

// With no DisplayName the files fall back to "Result". The default settings attach the calculation
// file and append file descriptions, as the expected body shows.
TEST_F(MailCommandsTest, ResultMailCarriesThePdfAndTheCalculationOfAnUnnamedCalculation) {
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Handed);

  // The result command validates first, then asks for a share, then exports with share index 0;
  // unlike the other two commands it never exits the active page.
  EXPECT_EQ(Steps.Log, (std::vector<std::string>{"prepare", "share", "pdf Result.PDF 0"}));
  EXPECT_TRUE(Messages.Log.empty());
  EXPECT_EQ(Mailer.Subject, "Laytime Calculation for MV: Nordic Star");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Result.PDF", "Result.ZQA"}));
  EXPECT_EQ(Mailer.Attachments[0].Path, TempFile("Result.PDF"));
  EXPECT_EQ(Mailer.Bytes[0], (std::vector<std::uint8_t>{'%', 'P', 'D', 'F'}));
  // The .ZQA file is scrambled on disk, so PlainText is needed before searching it for the vessel
  // name.
  EXPECT_NE(F.PlainText(TempFile("Result.ZQA")).find("VesselName=\"Nordic Star\""),
            std::string::npos);
  EXPECT_EQ(Mailer.Body,
            MailBodyHtml(MailBodyText("Result of Nordic Star at Riga",
                                      {{"Result.PDF", TMailFileKind::ResultPdf},
                                       {"Result.ZQA", TMailFileKind::CalculationTransfer}},
                                      true)));
  EXPECT_TRUE(Registered(TempFile("Result.PDF")));
  EXPECT_TRUE(Registered(TempFile("Result.ZQA")));
}

TEST_F(MailCommandsTest, ResultMailOfANamedCalculationFollowsTheSettings) {
  DisplayName = "Voyage 7";
  // Clearing these two settings drops the .ZQA attachment and the description block, leaving only
  // the expanded template as the body.
  F.Settings.EmailAttachCalculationFile = false;
  F.Settings.EmailAppendFileDescription = false;
  Steps.Share = 1;
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Handed);
  EXPECT_EQ(Steps.Log.back(), "pdf Voyage 7.PDF 1");
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"Voyage 7.PDF"});
  EXPECT_EQ(Mailer.Body, "Result of Nordic Star at Riga");
  // An unattached calculation file is not even written to the temp folder.
  EXPECT_FALSE(fs::exists(TempFile("Voyage 7.ZQA")));
}

// A failed validation returns NoResult before any share is asked, and a cancelled share returns
// Cancelled. Neither path writes a file, calls the mailer or shows a message.
TEST_F(MailCommandsTest, ResultMailStopsWithoutAResultOrAShare) {
  Steps.ResultValid = false;
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::NoResult);
  EXPECT_EQ(Steps.Log, std::vector<std::string>{"prepare"});

  Steps.ResultValid = true;
  Steps.Share.reset();
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Cancelled);
  EXPECT_EQ(Steps.Log.back(), "share");
  EXPECT_EQ(Mailer.Calls, 0);
  EXPECT_TRUE(fs::is_empty(Temp));
  EXPECT_TRUE(Messages.Log.empty());
}

TEST_F(MailCommandsTest, AMissingPdfIsReportedWithItsReason) {
  // When no PDF appears the command shows a fixed message; when the step throws ELaytimeError,
  // that error's text follows the message after a CRLF.
  Steps.WritePdf = nullptr;
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Failed);
  EXPECT_EQ(Messages.Log,
            std::vector<std::string>{"error: Report module cannot create mail attachment file."});

  Steps.WritePdf = [](const std::string& path) {
    throw ELaytimeError("Report module cannot create " + path);
  };
  Messages.Log.clear();
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Failed);
  EXPECT_EQ(Messages.Log,
            std::vector<std::string>{"error: Report module cannot create mail attachment file.\r\n"
                                     "Report module cannot create " +
                                     TempFile("Result.PDF")});
  EXPECT_EQ(Mailer.Calls, 0);
}

TEST_F(MailCommandsTest, AnAttachmentFileThatCannotBeReplacedStopsTheCommand) {
  // A directory with content blocks the PDF path, so TemporaryResultFile throws. Its text is shown
  // as the error, and the PDF step is never reached.
  fs::create_directories(Temp / "Result.PDF" / "inside"); // cannot be removed as a file
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Failed);
  EXPECT_EQ(Messages.Log,
            std::vector<std::string>{"error: Unable to overwrite existing temporary file: " +
                                     TempFile("Result.PDF")});
  EXPECT_EQ(Steps.Log, (std::vector<std::string>{"prepare", "share"}));

  // The calculation command uses NoName as its fallback name, unlike Result in the result mail.
  fs::create_directories(Temp / "NoName.ZQA" / "inside");
  Messages.Log.clear();
  EXPECT_EQ(ExportAndSendCalculation(e), TMailOutcome::Failed);
  EXPECT_EQ(Messages.Log,
            std::vector<std::string>{"error: Unable to overwrite existing temporary file: " +
                                     TempFile("NoName.ZQA")});
  EXPECT_EQ(Mailer.Calls, 0);
}

TEST_F(MailCommandsTest, AnOlderCalculationFileIsNeverSentInPlaceOfTheNewOne) {
  // The old Result.ZQA is deleted before export, so the attachment holds the new transfer text
  // with its section header instead of the three old bytes.
  test::WriteBytes(TempFile("Result.ZQA"), {'o', 'l', 'd'});
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Handed);
  EXPECT_NE(F.PlainText(TempFile("Result.ZQA")).find("[ZQLaytimeCalculation]"), std::string::npos);
}

TEST_F(MailCommandsTest, CalculationMailSendsTheTransferFileWithoutValidation) {
  TMailEnvironment e = Environment(Mailer);
  // Port 1 makes %Port% in the body expand to the second port's name.
  e.CurrentPort = 1;
  EXPECT_EQ(ExportAndSendCalculation(e), TMailOutcome::Handed);
  EXPECT_EQ(Steps.Log, std::vector<std::string>{"exit page"});
  EXPECT_EQ(Mailer.Subject, "Laytime Calculation for MV: Nordic Star");
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"NoName.ZQA"});
  // The body is checked only as a prefix because the file description that follows is long; the
  // CRLFs of the plain text appear as <br /> tags.
  EXPECT_EQ(Mailer.Body.rfind("Calculation of Nordic Star at Gdańsk<br />---<br />"
                              "Description of attached files:<br /><br />NoName.ZQA: ",
                              0),
            0u);
  EXPECT_TRUE(Registered(TempFile("NoName.ZQA")));
}

// The SoF subject names the vessel and the chosen port.
TEST_F(MailCommandsTest, SoFMailSendsTheChosenPort) {
  DisplayName = "Voyage 7";
  F.Settings.EmailAppendFileDescription = false;
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(ExportAndSendSoF(e), TMailOutcome::Handed);
  EXPECT_EQ(Steps.Log, (std::vector<std::string>{"exit page", "port"}));
  EXPECT_EQ(Mailer.Subject, "Statement of facts file for MV: Nordic Star, Gdańsk");
  // %user% takes the identification user name from the settings, not the environment's UserName
  // callback, and the template's CRLF becomes <br />.
  EXPECT_EQ(Mailer.Body, "SoF of Gdańsk<br />for Anna");
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"Voyage 7.ZQS"});
  const std::string text = F.PlainText(TempFile("Voyage 7.ZQS"));
  // The chosen port is written as the first port section, and only the ASCII start of its name is
  // checked.
  EXPECT_NE(text.find("[PortData000]"), std::string::npos);
  EXPECT_NE(text.find("PortName=\"Gda"), std::string::npos);
  EXPECT_TRUE(Registered(TempFile("Voyage 7.ZQS")));
}

TEST_F(MailCommandsTest, CancellingThePortChoiceMakesNoFile) {
  // Cancelling the port choice returns before any file is written.
  Steps.Port.reset();
  TMailEnvironment e = Environment(Mailer);
  EXPECT_EQ(ExportAndSendSoF(e), TMailOutcome::Cancelled);
  EXPECT_TRUE(fs::is_empty(Temp));
  EXPECT_EQ(Mailer.Calls, 0);
}

TEST_F(MailCommandsTest, ADraftNoHandlerOpensSwitchesToPreparationAndKeepsTheDraft) {
  std::vector<std::string> requests;
  // The opener succeeds only for paths ending in '/', so opening the .eml draft fails and opening
  // the folder succeeds.
  TDraftMailer mailer(Temp.string() + "/", F.TemporaryFiles, [&](const QUrl& url) {
    requests.push_back(url.toLocalFile().toStdString());
    return url.toLocalFile().endsWith('/');
  });
  TMailEnvironment e = Environment(mailer);
  // UseMAPIFunctions starts true, so the test can see the command switch it off.
  ASSERT_TRUE(F.Settings.UseMAPIFunctions);
  EXPECT_EQ(SendResultByEmail(e), TMailOutcome::Failed);

  EXPECT_EQ(Messages.Log, std::vector<std::string>{
                              "status: Log on to an email system failed.\r\n\r\nTo uses this "
                              "function, a standard MAPI compliant email client\r\n(like "
                              "Microsoft Outlook 365) must be set as standard email program."
                              "\r\n\r\nPlease contact your IT department for details on your "
                              "email system and for setting it up as the standard email "
                              "program.\r\n\r\nSystem has now switched to \"email preparation\" "
                              "mode(refer to Main Menu, eMail, edit default message text ... )."
                              "\r\n\r\nTry again now."});
  EXPECT_FALSE(F.Settings.UseMAPIFunctions);
  // The colon in the subject becomes an underscore in the draft's file name.
  const std::string draft = TempFile("Laytime Calculation for MV_ Nordic Star.eml");
  EXPECT_TRUE(fs::exists(draft));
  // The draft is tried first and the folder second.
  EXPECT_EQ(requests, (std::vector<std::string>{draft, Temp.string() + "/"}));
}

TEST_F(MailCommandsTest, WhenNotEvenTheFolderOpensTheDraftIsNamed) {
  // When even the folder cannot be opened, the status message is followed by an error that names
  // the draft's path.
  TDraftMailer mailer(Temp.string() + "/", F.TemporaryFiles, [](const QUrl&) { return false; });
  TMailEnvironment e = Environment(mailer);
  EXPECT_EQ(ExportAndSendCalculation(e), TMailOutcome::Failed);
  ASSERT_EQ(Messages.Log.size(), 2u);
  EXPECT_EQ(Messages.Log[0], "status: " + std::string(MailSystemFailedMessage));
  EXPECT_EQ(Messages.Log[1], "error: The email draft was saved as " +
                                 TempFile("Laytime Calculation for MV_ Nordic Star.eml"));
  EXPECT_FALSE(F.Settings.UseMAPIFunctions);
}

TEST_F(MailCommandsTest, ADraftThatCannotBeMadeIsAnErrorNotAMailSystemFailure) {
  // An EMailError from the mailer is shown as a plain error and leaves UseMAPIFunctions set,
  // unlike a draft that cannot be opened.
  class TFailingMailer final : public IMailer {
  public:
    bool NewEmail(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&, const std::vector<TMailAttachment>&) override {
      throw EMailError("The email draft x.eml cannot be written: No space left on device");
    }
  } mailer;
  TMailEnvironment e = Environment(mailer);
  EXPECT_EQ(ExportAndSendCalculation(e), TMailOutcome::Failed);
  EXPECT_EQ(Messages.Log, std::vector<std::string>{"error: The email draft x.eml cannot be "
                                                   "written: No space left on device"});
  EXPECT_TRUE(F.Settings.UseMAPIFunctions);
}

} // namespace
} // namespace laytime
