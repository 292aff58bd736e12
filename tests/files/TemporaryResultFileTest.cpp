/*
 * Checks that TemporaryResultFile builds a path in a given folder from a calculation name, a
 * fallback name and an extension, and deletes any file already at that path before returning it.
 * When something at that path cannot be removed as a file, it throws ETemporaryFileInUse, and the
 * exception carries the path.
 */
#include "files/TemporaryResultFile.h"

#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace laytime {
namespace {

TEST(TemporaryResultFileTest, NamesTheFileAfterTheCalculation) {
  test::TTempFolder folder;
  const std::string base = folder.Path().string() + "/";
  EXPECT_EQ(TemporaryResultFile(base, "Voyage 12", "Result", "PDF"), base + "Voyage 12.PDF");
  // An empty calculation name falls back to the third argument, so "" with "Result" gives
  // Result.PDF.
  EXPECT_EQ(TemporaryResultFile(base, "", "Result", "PDF"), base + "Result.PDF");
  EXPECT_EQ(TemporaryResultFile(base, "", "NoName", "ZQS"), base + "NoName.ZQS");
  // Only the last component survives, whichever slash kind separates it: the prefix
  // "../up/C:\Data\" is dropped and Voyage 7.ZQA is left.
  EXPECT_EQ(TemporaryResultFile(base, "../up/C:\\Data\\Voyage 7", "Result", "ZQA"),
            base + "Voyage 7.ZQA");
  // A name ending in a slash has an empty last component, so the fallback name is used.
  EXPECT_EQ(TemporaryResultFile(base, "folder/", "Result", "RTF"), base + "Result.RTF");
}

TEST(TemporaryResultFileTest, RemovesAnOlderFileAndStopsWhenItCannot) {
  test::TTempFolder folder;
  const std::string base = folder.Path().string() + "/";
  test::WriteBytes(base + "Voyage 12.PDF", {1, 2, 3});
  EXPECT_EQ(TemporaryResultFile(base, "Voyage 12", "Result", "PDF"), base + "Voyage 12.PDF");
  EXPECT_FALSE(std::filesystem::exists(base + "Voyage 12.PDF"));

  // A non-empty directory cannot be removed as a file, so the call must throw instead of returning
  // the path.
  std::filesystem::create_directories(base + "Result.PDF/inside");
  try {
    TemporaryResultFile(base, "", "Result", "PDF");
    FAIL() << "a file in the way";
  } catch (const ETemporaryFileInUse& error) {
    EXPECT_EQ(std::string(error.what()),
              "Unable to overwrite existing temporary file: " + base + "Result.PDF");
    EXPECT_EQ(error.Path(), base + "Result.PDF");
  }
}

} // namespace
} // namespace laytime
