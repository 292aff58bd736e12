/*
 * Tests that THostFile::Open refuses anything that is not a regular file and names its kind in the
 * error, and that ReadAll refuses a file above a size limit before reading it. ReadError turns the
 * thrown EFileError into its text.
 */
#include "files/HostFiles.h"

#include "FileTestSupport.h"
#include "files/FileErrors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace laytime {
namespace {

/// The text of the EFileError that `read` throws, or "no error".
template <typename Read> std::string ReadError(Read read) {
  // Only EFileError is caught; any other exception escapes and fails the test.
  try {
    read();
  } catch (const EFileError& error) {
    return error.what();
  }
  return "no error";
}

struct TNotAFileCase {
  const char* Name;
  const char* Kind;
};

class NotAFileTable : public ::testing::TestWithParam<TNotAFileCase> {};

// None of these may be opened for reading: a device never ends, a pipe waits for its writer.
TEST_P(NotAFileTable, IsRefusedAtOnceNamingTheFile) {
  test::TTempFolder folder;
  const std::string name = GetParam().Name;
  std::string path = name;
  // For "folder" and "pipe" the object is made at Voyage.ZQL in a temporary folder, while
  // "/dev/zero" is used as it stands.
  if (name == "folder") {
    path = folder.File("Voyage.ZQL");
    std::filesystem::create_directory(path);
  } else if (name == "pipe") {
    path = folder.File("Voyage.ZQL");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  // Both access modes must refuse: the shared read mode and the exclusive read-write mode.
  for (const TFileAccess access : {TFileAccess::ReadShared, TFileAccess::ReadWriteExclusive})
    EXPECT_EQ(ReadError([&] { THostFile::Open(path, access); }),
              "Unable to read " + path + ": it is " + GetParam().Kind + ", not a file");
}

INSTANTIATE_TEST_SUITE_P(HostFilesTest, NotAFileTable,
                         ::testing::Values(TNotAFileCase{"/dev/zero", "a device"},
                                           TNotAFileCase{"folder", "a folder"},
                                           TNotAFileCase{"pipe", "a pipe"}),
                         [](const auto& info) {
                           // Parameter names in test names may hold only letters, digits and
                           // underscores, so "/dev/zero" is shown as "device".
                           return std::string(info.param.Name) == "/dev/zero"
                                      ? std::string("device")
                                      : std::string(info.param.Name);
                         });

TEST(HostFilesTest, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
  test::TTempFolder folder;
  const std::string path = folder.File("Voyage.ZQL");
  // The file holds 3 MiB plus one byte, that is 3145729 spaces.
  test::WriteBytes(path, std::vector<std::uint8_t>(3 * 1024 * 1024 + 1, 0x20));
  const THostFile file = THostFile::Open(path, TFileAccess::ReadShared);
  EXPECT_EQ(ReadError([&] { file.ReadAll(3 * 1024 * 1024); }),
            "Unable to read " + path + ": it is larger than 3 MiB, more than any file of its " +
                "kind holds");
  // A limit equal to the file's size succeeds, so only a file larger than the limit is refused.
  EXPECT_EQ(file.ReadAll(3 * 1024 * 1024 + 1).size(), 3u * 1024 * 1024 + 1);
}

} // namespace
} // namespace laytime
