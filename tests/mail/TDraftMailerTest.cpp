/*
 * Tests TDraftMailer, which writes a message as an .eml draft named after the subject into a
 * folder, registers it as a temporary file and asks the desktop to open it, along with the
 * file-only variant and the attachment helpers. A scripted desktop replaces the platform's URL
 * opener and records every path requested, so the tests can check what was opened and in which
 * order. When no handler opens the draft, the mailer throws a handler error after asking to show
 * the folder. When an attachment cannot be read, it throws before any draft exists.
 */
#include "mail/TDraftMailer.h"

#include "FileTestSupport.h"
#include "files/IOErrorText.h"
#include "files/TemporaryFiles.h"
#include "mail/MailDraft.h"
#include "mail/MailErrors.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace laytime {
namespace {

namespace fs = std::filesystem;

std::string Text(const std::string& path) {
  const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

/// A desktop whose handlers open what `Opens` accepts, recording every request.
struct TScriptedDesktop {
  std::function<bool(const std::string&)> Opens = [](const std::string&) { return true; };
  std::vector<std::string> Requests;

  // The returned function captures this object, so the desktop must outlive any mailer holding it;
  // each request is recorded before Opens decides, so refused paths appear in Requests too.
  TOpenUrl Function() {
    return [this](const QUrl& url) {
      Requests.push_back(url.toLocalFile().toStdString());
      return Opens(Requests.back());
    };
  }
};

class DraftMailerTest : public testing::Test {
protected:
  // Every test starts with a four-byte attachment in the folder, so the folder already holds one
  // file before any draft is written.
  DraftMailerTest() { test::WriteBytes(Folder.File("Voyage 7.PDF"), {'%', 'P', 'D', 'F'}); }

  std::string FolderPath() const { return Folder.Path().string() + "/"; }

  test::TTempFolder Folder;
  TTemporaryFiles TemporaryFiles;
  TScriptedDesktop Desktop;
};

TEST_F(DraftMailerTest, WritesTheDraftUnderTheSubjectAndOpensIt) {
  TDraftMailer mailer(FolderPath(), TemporaryFiles, Desktop.Function());
  EXPECT_TRUE(mailer.NewEmail({}, {}, {}, "Laytime Calculation for MV: Nordic/Star", "Hello",
                              {{{}, Folder.File("Voyage 7.PDF")}}));

  // The colon and the slash of the subject both become underscores in the file name, while the
  // Subject field keeps them.
  const std::string draft = Folder.File("Laytime Calculation for MV_ Nordic_Star.eml");
  EXPECT_EQ(mailer.LastDraft(), draft);
  EXPECT_EQ(Desktop.Requests, std::vector<std::string>{draft});
  EXPECT_EQ(TemporaryFiles.Paths(), std::vector<std::string>{draft});
  const std::string text = Text(draft);
  EXPECT_NE(text.find("\r\nSubject: Laytime Calculation for MV: Nordic/Star\r\nX-Unsent: 1\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Content-Disposition: attachment; filename=\"Voyage 7.PDF\"\r\n"),
            std::string::npos);
  // Nothing but the draft is left in the folder: it was written through a file renamed into
  // place.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path()), fs::directory_iterator()), 2);
}

TEST_F(DraftMailerTest, ADraftNoHandlerOpensStaysAndItsFolderIsShown) {
  // Only paths ending in a slash, as FolderPath is written, are opened, so the draft is refused
  // and the folder is then requested.
  Desktop.Opens = [](const std::string& path) { return path.ends_with("/"); };
  TDraftMailer mailer(FolderPath(), TemporaryFiles, Desktop.Function());
  try {
    mailer.NewEmail({}, {}, {}, "Laytime Calculation for MV: Nordic Star", "Hello",
                    {{"Result.PDF", Folder.File("Voyage 7.PDF")}});
    FAIL() << "no handler opened the draft";
  } catch (const EMailHandlerError& error) {
    const std::string draft = Folder.File("Laytime Calculation for MV_ Nordic Star.eml");
    EXPECT_EQ(error.DraftPath(), draft);
    EXPECT_TRUE(error.FolderShown());
    EXPECT_EQ(Desktop.Requests, (std::vector<std::string>{draft, FolderPath()}));
    // The draft stays on disk so it can still be opened by hand.
    EXPECT_TRUE(fs::exists(draft));
    EXPECT_TRUE(TemporaryFiles.Paths().empty()) << "the draft outlives the program";
  }
}

TEST_F(DraftMailerTest, AnAttachmentThatCannotBeReadMakesNoDraft) {
  TDraftMailer mailer(FolderPath(), TemporaryFiles, Desktop.Function());
  // This file is never created, so reading it for the attachment fails.
  const std::string missing = Folder.File("gone.ZQA");
  try {
    mailer.NewEmail({}, {}, {}, "Subject", "Hello",
                    {{{}, Folder.File("Voyage 7.PDF")}, {{}, missing}});
    FAIL() << "a draft without its attachment";
  } catch (const EMailError& error) {
    // The message names the file and appends the I/O error text for code 2; the desktop is never
    // asked and no draft file is created.
    EXPECT_EQ(std::string(error.what()),
              "The file " + missing + " cannot be attached to the email: " + IOErrorText(2));
  }
  EXPECT_TRUE(Desktop.Requests.empty());
  EXPECT_FALSE(fs::exists(Folder.File("Subject.eml")));
}

TEST_F(DraftMailerTest, AFileMailerWritesTheGivenFileAndOpensNothing) {
  // The file mailer writes to the exact path given and, having no desktop, opens nothing.
  TDraftFileMailer mailer(Folder.File("out.eml"));
  EXPECT_TRUE(mailer.NewEmail("ops@example.org", {}, {}, "Subject", "Hello", {}));
  const std::string text = Text(Folder.File("out.eml"));
  EXPECT_NE(text.find("\r\nTo: ops@example.org\r\n"), std::string::npos);
  // Empty recipient lists produce no field, so no Cc line appears.
  EXPECT_EQ(text.find("\nCc:"), std::string::npos);
}

TEST(MailAttachmentTest, ReadsTheTextForm) {
  struct TCase {
    const char* entry;
    const char* displayName;
    const char* path;
    const char* shown;
  };
  // An entry splits at '=' into display name and path only when the part before it is non-empty
  // and holds no slash or backslash; otherwise the whole entry is the path, and ShownName falls
  // back to the last path component after either kind of separator.
  for (const TCase& c : {
           TCase{"Voyage 7.PDF=/tmp/ZQ1.PDF", "Voyage 7.PDF", "/tmp/ZQ1.PDF", "Voyage 7.PDF"},
           TCase{"/tmp/A=B.PDF", "", "/tmp/A=B.PDF", "A=B.PDF"},
           TCase{"C:\\Temp\\A=B.PDF", "", "C:\\Temp\\A=B.PDF", "A=B.PDF"},
           TCase{"=/tmp/x.PDF", "", "=/tmp/x.PDF", "x.PDF"},
           TCase{"/tmp/Result.PDF", "", "/tmp/Result.PDF", "Result.PDF"},
       }) {
    const TMailAttachment attachment = TMailAttachment::FromEntry(c.entry);
    EXPECT_EQ(attachment.DisplayName, c.displayName) << c.entry;
    EXPECT_EQ(attachment.Path, c.path) << c.entry;
    EXPECT_EQ(attachment.ShownName(), c.shown) << c.entry;
  }
}

TEST(AttachmentContentTypeTest, KnowsTheProgramsFilesInAnyCase) {
  // Extensions match regardless of case; unknown ones and names without an extension get the
  // generic binary type.
  EXPECT_EQ(AttachmentContentType("Voyage 7.PDF"), "application/pdf");
  EXPECT_EQ(AttachmentContentType("voyage.pdf"), "application/pdf");
  EXPECT_EQ(AttachmentContentType("Voyage 7.ZQA"), "application/octet-stream");
  EXPECT_EQ(AttachmentContentType("NoName.zqs"), "application/octet-stream");
  EXPECT_EQ(AttachmentContentType("Result.RTF"), "application/rtf");
  EXPECT_EQ(AttachmentContentType("list.txt"), "text/plain");
  EXPECT_EQ(AttachmentContentType("no extension"), "application/octet-stream");
}

} // namespace
} // namespace laytime
