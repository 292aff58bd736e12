/*
 * Tests ReplaceFileAtomically, which writes a whole byte vector or string to a path so that the
 * path ends up holding either its old bytes or all of the new ones. Each test works in a
 * TTempFolder and checks the result, and NamesIn then shows that no extra file was left beside the
 * target. TFileSizeLimit lowers RLIMIT_FSIZE for one block so that a write fails part way through.
 * WriteError turns the thrown EFileWriteError into its text, so each failure is compared as a
 * string.
 */
#include "files/AtomicReplace.h"

#include "FileTestSupport.h"
#include "files/FileErrors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace laytime {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Previous is 4 bytes, under the 4096-byte limits used below, and Replacement is 5000 bytes, over
// them, so only writing the replacement can run into the limit.
const std::vector<std::uint8_t> Previous{'o', 'l', 'd', '\n'};
const std::vector<std::uint8_t> Replacement(5000, 'n');

/// The names in a folder, sorted: a failed write must leave no temporary file behind.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Sorting makes the result independent of directory order, so it can be compared with a fixed
  // vector.
  std::sort(names.begin(), names.end());
  return names;
}

/// The text of the EFileWriteError that `write` throws, or "no error".
std::string WriteError(const std::function<void()>& write) {
  // Only EFileWriteError is caught here; any other exception leaves the helper and fails the test.
  try {
    write();
  } catch (const EFileWriteError& error) {
    return error.what();
  }
  return "no error";
}

/// Files may grow to `bytes` while it lives, and a write beyond that fails with EFBIG
/// instead of ending the process.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit returns EFBIG
    // instead of the signal's default action ending the process; the previous handler is kept so
    // it can be put back.
    FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &FPrevious);
    // Only the soft limit changes, and the hard limit is copied as it was, because setrlimit
    // refuses a soft limit above the hard one.
    rlimit limit = FPrevious;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  // The limit is restored before the handler, so the signal is never back at its default action
  // while the small limit is still in force.
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FPrevious);
    std::signal(SIGXFSZ, FPreviousHandler);
  }

private:
  rlimit FPrevious{};
  void (*FPreviousHandler)(int) = nullptr;
};

TEST(AtomicReplaceTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  test::TTempFolder folder;
  const std::string path = folder.File("Result.txt");
  ReplaceFileAtomically(path, Previous);
  EXPECT_EQ(ReadBytes(path), Previous);

  // Permissions are narrowed after the first write, so the second write shows that they carry over
  // to the replacement.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ReplaceFileAtomically(path, std::string_view("new text"));
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{'n', 'e', 'w', ' ', 't', 'e', 'x', 't'}));
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Result.txt"});
}

TEST(AtomicReplaceTest, AWriteBeyondTheFileSizeLimitLeavesThePreviousFileAsItWas) {
  test::TTempFolder folder;
  const std::string path = folder.File("Voyage.ZQL");
  WriteBytes(path, Previous);
  {
    // The 5000-byte Replacement crosses the 4096-byte limit; the limit's scope ends before
    // ReadBytes, so the checks below run without it.
    const TFileSizeLimit limit(4096);
    EXPECT_EQ(WriteError([&] { ReplaceFileAtomically(path, Replacement); }),
              "Unable to write " + path + ": File too large");
  }
  EXPECT_EQ(ReadBytes(path), Previous);
  // Only the target remains, so the partly written temporary file was removed after the failure.
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Voyage.ZQL"});
}

TEST(AtomicReplaceTest, ALinkKeepsPointingAtTheFileItNames) {
  test::TTempFolder folder;
  fs::create_directory(folder.Path() / "data");
  WriteBytes(folder.File("data/Voyage.ZQL"), Previous);
  // The link's target is relative and resolves from the link's own folder, so it names
  // folder/data/Voyage.ZQL.
  fs::create_symlink("data/Voyage.ZQL", folder.Path() / "link.ZQL");
  ReplaceFileAtomically(folder.File("link.ZQL"), Replacement);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.ZQL"));
  EXPECT_EQ(ReadBytes(folder.File("data/Voyage.ZQL")), Replacement);
  // The data folder holds only the target, so writing through the link left no temporary file
  // there either.
  EXPECT_EQ(NamesIn(folder.Path() / "data"), std::vector<std::string>{"Voyage.ZQL"});

  // A link to a file not yet there makes that file.
  fs::create_symlink("data/New.ZQL", folder.Path() / "new.ZQL");
  ReplaceFileAtomically(folder.File("new.ZQL"), Previous);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "new.ZQL"));
  EXPECT_EQ(ReadBytes(folder.File("data/New.ZQL")), Previous);

  // A link that fails to be written through stays, and so does its file.
  {
    const TFileSizeLimit limit(4096);
    EXPECT_EQ(WriteError([&] { ReplaceFileAtomically(folder.File("new.ZQL"), Replacement); }),
              "Unable to write " + folder.File("new.ZQL") + ": File too large");
  }
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "new.ZQL"));
  EXPECT_EQ(ReadBytes(folder.File("data/New.ZQL")), Previous);
}

TEST(AtomicReplaceTest, WhatCannotBeReplacedIsRefusedOrWrittenThroughButNeverRemoved) {
  test::TTempFolder folder;
  // A folder at the target path must be refused with EISDIR and must still be a folder afterwards.
  fs::create_directory(folder.Path() / "Result.pdf");
  EXPECT_EQ(WriteError([&] { ReplaceFileAtomically(folder.File("Result.pdf"), Previous); }),
            "Unable to write " + folder.File("Result.pdf") + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(folder.Path() / "Result.pdf"));

  EXPECT_EQ(WriteError([&] { ReplaceFileAtomically(folder.File("missing/Result.pdf"), Previous); }),
            "Unable to write " + folder.File("missing/Result.pdf") + ": No such file or directory");

  // A device holds no content to lose: the bytes go into it, and its failure is reported.
  EXPECT_EQ(WriteError([] { ReplaceFileAtomically("/dev/full", Previous); }),
            "Unable to write /dev/full: No space left on device");
  // Writing into /dev/null succeeds, and it stays a character device instead of being replaced by
  // a regular file.
  ReplaceFileAtomically("/dev/null", Previous);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A pipe without a reader fails at once instead of waiting for one.
  const std::string pipe = folder.File("pipe");
  // The FIFO has mode 0600, and no process ever opens it for reading.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(WriteError([&] { ReplaceFileAtomically(pipe, Previous); }),
            "Unable to write " + pipe + ": No such device or address");
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(AtomicReplaceTest, TheErrorCarriesTheCodeOfTheIOErrorText) {
  test::TTempFolder folder;
  try {
    ReplaceFileAtomically(folder.File("missing/Voyage.ZQL"), Previous);
    FAIL() << "no error";
  } catch (const EFileWriteError& error) {
    // Code is the program's own error number, which matches the 2 of the "I/O Error 2" messages
    // elsewhere, while HostError keeps errno; Reason is the text without the path in front of it.
    EXPECT_EQ(error.Code(), 2);
    EXPECT_EQ(error.HostError(), ENOENT);
    EXPECT_EQ(error.Path(), folder.File("missing/Voyage.ZQL"));
    EXPECT_EQ(error.Reason(), "No such file or directory");
  }
}

} // namespace
} // namespace laytime
