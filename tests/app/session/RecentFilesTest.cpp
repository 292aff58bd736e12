// The ten most recently used files, compared by display name.
#include "app/session/RecentFiles.h"

#include <gtest/gtest.h>

namespace laytime::test {
namespace {

// Collects the names in list order, including the empty names of unused slots.
std::vector<std::string> Names(const TRecentFiles& files) {
  std::vector<std::string> names;
  for (const TFileHistoryRec& entry : files)
    names.push_back(entry.DisplayName);
  return names;
}

TEST(RecentFiles, TheSameFileTwiceKeepsOneEntryAtTheTop) {
  // Value-initialised, so every slot starts with an empty name.
  TRecentFiles files{};
  EnterRecentFile(files, "/data/Voyage 1.ZQL");
  EnterRecentFile(files, "/data/Voyage 2.ZQL");
  EnterRecentFile(files, "/data/Voyage 3.ZQL");
  // Entering a listed file again moves it to the top instead of adding a second entry; the others
  // keep their order below it.
  EnterRecentFile(files, "/data/Voyage 2.ZQL");
  EXPECT_EQ(Names(files), (std::vector<std::string>{"Voyage 2", "Voyage 3", "Voyage 1", "", "", "",
                                                    "", "", "", ""}));
  EXPECT_EQ(files[0].PathName, "/data/Voyage 2.ZQL");
}

TEST(RecentFiles, TheEleventhFileDropsTheOldest) {
  TRecentFiles files{};
  // Eleven entries for ten slots, so V1, the oldest, falls off the end.
  for (int n = 1; n <= 11; ++n)
    EnterRecentFile(files, "/data/V" + std::to_string(n) + ".ZQL");
  EXPECT_EQ(Names(files), (std::vector<std::string>{"V11", "V10", "V9", "V8", "V7", "V6", "V5",
                                                    "V4", "V3", "V2"}));
}

TEST(RecentFiles, OnlyTheDisplayNameIsCompared) {
  TRecentFiles files{};
  EnterRecentFile(files, "/data/Rouen.ZQL");
  EnterRecentFile(files, "/data/Antwerp.ZQL");
  // Same display name from another folder and with a lower-case extension: it replaces the Rouen
  // entry at the top and takes the new path.
  EnterRecentFile(files, "/archive/Rouen.zql");
  EXPECT_EQ(Names(files)[0], "Rouen");
  EXPECT_EQ(Names(files)[1], "Antwerp");
  EXPECT_EQ(Names(files)[2], "");
  EXPECT_EQ(files[0].PathName, "/archive/Rouen.zql");
}

TEST(RecentFiles, DisplayNameIsTheTrimmedNameWithoutFolderAndExtension) {
  // Folder and extension go and spaces are trimmed; only the last dot starts the extension, so
  // "Voyage.2024" keeps its inner dot.
  EXPECT_EQ(RecentFileDisplayName("/data/ Nordic Star .ZQL"), "Nordic Star");
  EXPECT_EQ(RecentFileDisplayName("Voyage.2024.ZQL"), "Voyage.2024");
}

} // namespace
} // namespace laytime::test
