// The folders of the program: the data folder checks of the first start, the folders it
// creates, the sample templates and the version-6 folders.
#include "app/session/ProgramFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace laytime::test {
namespace {

namespace fs = std::filesystem;

// Reading in binary mode compares the bytes exactly, with no line-end translation.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parent folders are created first, so one call can place a file deep in a tree.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// QTemporaryDir makes a fresh folder for each test and removes it with the fixture; SetUp stops
// the test if the folder could not be made.
class ProgramFoldersTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  fs::path Root() const { return fs::path(Dir.path().toStdString()); }

  QTemporaryDir Dir;
};

// Folder is passed as it stands to CheckDataFolder; Reason is the line expected after the folder
// in the refusal.
struct TFolderCase {
  const char* Name;
  const char* Folder;
  const char* Reason;
};

class DataFolderCheckTest : public ::testing::TestWithParam<TFolderCase> {};

// A refusal is always "Cannot create data folder \n", the folder, a newline and the reason for the
// first rule the path breaks.
TEST_P(DataFolderCheckTest, RefusesWithItsReason) {
  EXPECT_EQ(CheckDataFolder(GetParam().Folder), std::string("Cannot create data folder \n") +
                                                    GetParam().Folder + "\n" + GetParam().Reason);
}

// An empty, relative or drive-letter path fails the leading "/" rule. ".", ".." or a backslash
// fails the next rule, and "//" has its own. A path under /dev/null passes every text rule and
// only fails when the folder is created, so it gets the access-rights reason.
INSTANTIATE_TEST_SUITE_P(
    Refused, DataFolderCheckTest,
    ::testing::Values(
        TFolderCase{"Relative", "Laytime/Data",
                    "Please enter a full path name starting with \"/\" "},
        TFolderCase{"Empty", "", "Please enter a full path name starting with \"/\" "},
        TFolderCase{"DriveLetter", "C:\\Laytime",
                    "Please enter a full path name starting with \"/\" "},
        TFolderCase{"DotFolder", "/srv/./laytime",
                    "Please enter a full path name without dot folders \".\" or \"..\" or "
                    "backslash \"\\\""},
        TFolderCase{"ParentFolder", "/srv/laytime/../other",
                    "Please enter a full path name without dot folders \".\" or \"..\" or "
                    "backslash \"\\\""},
        TFolderCase{"Backslash", "/srv/lay\\time",
                    "Please enter a full path name without dot folders \".\" or \"..\" or "
                    "backslash \"\\\""},
        TFolderCase{"DoubleSlash", "/srv//laytime",
                    "Please enter a correct path name without \"//\" "},
        TFolderCase{"BelowAFile", "/dev/null/laytime",
                    "Please check the access rights and the path name \nI/O Error 3: Invalid file "
                    "name."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProgramFoldersTest, AGoodFolderIsCreatedAndProbedWithoutATrace) {
  const fs::path folder = Root() / "ZQ Laytime Calculation" / "data.2024";
  // The padded path is accepted and the folder is made at the path without the spaces. The folder
  // is still empty afterwards, so the write probe leaves no file behind.
  EXPECT_EQ(CheckDataFolder("  " + folder.string() + "  "), "");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  // A folder that is there already passes too.
  EXPECT_EQ(CheckDataFolder(folder.string()), "");
}

TEST_F(ProgramFoldersTest, AFolderThatCannotBeCreatedGivesTheFatalMessage) {
  // A plain file sits where the Template folder should go, so creating it fails with a nonzero
  // code, which FolderCreationFailedMessage puts into the fatal text.
  WriteFile(Root() / "data" / "Template", "not a folder");
  const std::string folder = (Root() / "data" / "Template").string();
  const int failure = CreateFolder(folder);
  EXPECT_NE(failure, 0);
  EXPECT_EQ(FolderCreationFailedMessage(folder, failure),
            "FATAL ERROR Folder " + folder +
                " could not created. Error: I/O Error 80: The file "
                "exists.");
  // 0 means success, and the missing parents a and b are created along with c.
  EXPECT_EQ(CreateFolder((Root() / "a" / "b" / "c").string()), 0);
  EXPECT_TRUE(fs::is_directory(Root() / "a" / "b" / "c"));
}

TEST_F(ProgramFoldersTest, FirstRunFoldersLieInTheDataFolder) {
  TProgramSettings settings;
  // Fresh settings count as a first run. SetFirstRunFolders sets the data path, its Template,
  // Export and Import subfolders and a default template named for the cargo kind, after which it
  // is no longer a first run. A default template name alone also ends the first run, while a data
  // path of "/" alone does not.
  EXPECT_TRUE(IsFirstRun(settings));
  SetFirstRunFolders(settings, "/srv/laytime", TCargoKind::Tanker);
  EXPECT_EQ(settings.DataPath, "/srv/laytime");
  EXPECT_EQ(settings.TemplatePath, "/srv/laytime/Template");
  EXPECT_EQ(settings.ExportPath, "/srv/laytime/Export");
  EXPECT_EQ(settings.ImportPath, "/srv/laytime/Import");
  EXPECT_EQ(settings.DefaultTemplateName, "Tanker");
  EXPECT_FALSE(IsFirstRun(settings));
  TProgramSettings named;
  named.DefaultTemplateName = "DryCargo";
  EXPECT_FALSE(IsFirstRun(named));
  TProgramSettings oneLetter;
  oneLetter.DataPath = "/";
  EXPECT_TRUE(IsFirstRun(oneLetter));
}

TEST_F(ProgramFoldersTest, SampleTemplatesNeverReplaceATemplate) {
  // The samples lie in the program folder's Template subfolder. The office's DryCargo.ZQT must
  // survive unchanged, the missing Tanker.ZQT is copied, and the target then holds exactly these
  // two files.
  WriteFile(Root() / "program" / "Template" / "DryCargo.ZQT", "sample dry cargo");
  WriteFile(Root() / "program" / "Template" / "Tanker.ZQT", "sample tanker");
  WriteFile(Root() / "templates" / "DryCargo.ZQT", "the office's own");
  CopySampleTemplates((Root() / "program").string(), (Root() / "templates").string());
  EXPECT_EQ(ReadFile(Root() / "templates" / "DryCargo.ZQT"), "the office's own");
  EXPECT_EQ(ReadFile(Root() / "templates" / "Tanker.ZQT"), "sample tanker");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Root() / "templates"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DryCargo.ZQT", "Tanker.ZQT"}));
}

TEST_F(ProgramFoldersTest, MissingSamplesAreSkipped) {
  fs::create_directories(Root() / "templates");
  // The program folder does not exist at all; the copy does nothing and the target stays empty.
  CopySampleTemplates((Root() / "program").string(), (Root() / "templates").string());
  EXPECT_TRUE(fs::is_empty(Root() / "templates"));
}

TEST_F(ProgramFoldersTest, VersionSixFoldersComeFromTheOldProfiles) {
  const fs::path program = Root() / "NVR6";
  // The WIN.INI entry gives the program folder with a trailing slash, which is kept. The
  // NVRWIN.INI in that folder gives the data path, and both files use \r\n line ends.
  WriteFile(Root() / "WIN.INI",
            "[Quillmark Programs]\r\nLaytime Calculation=" + program.string() + "/\r\n");
  WriteFile(program / "NVRWIN.INI", "[General]\r\nData Path=/srv/nvr6/data\r\n");
  TProgramSettings settings;
  ReadLegacyProgramFolders(settings, (Root() / "WIN.INI").string());
  EXPECT_EQ(settings.NVR6ProgramPath, program.string() + "/");
  EXPECT_EQ(settings.NVR6DataPath, "/srv/nvr6/data");
}

TEST_F(ProgramFoldersTest, WithoutTheProfileTheVersionSixFoldersAreCleared) {
  TProgramSettings settings;
  // With no WIN.INI in the folder both paths are cleared, the one-letter program path "C"
  // included. An empty profile name also leaves the data path empty.
  settings.NVR6ProgramPath = "C";
  settings.NVR6DataPath = "/old/data";
  ReadLegacyProgramFolders(settings, (Root() / "WIN.INI").string());
  EXPECT_EQ(settings.NVR6ProgramPath, "");
  EXPECT_EQ(settings.NVR6DataPath, "");
  ReadLegacyProgramFolders(settings, "");
  EXPECT_EQ(settings.NVR6DataPath, "");
}

TEST_F(ProgramFoldersTest, AKnownVersionSixFolderIsKept) {
  // Unlike the values in the previous test, this program path and data path survive a missing
  // profile unchanged.
  TProgramSettings settings;
  settings.NVR6ProgramPath = "/opt/nvr6/";
  settings.NVR6DataPath = "/srv/nvr6";
  ReadLegacyProgramFolders(settings, (Root() / "WIN.INI").string());
  EXPECT_EQ(settings.NVR6ProgramPath, "/opt/nvr6/");
  EXPECT_EQ(settings.NVR6DataPath, "/srv/nvr6");
}

} // namespace
} // namespace laytime::test
