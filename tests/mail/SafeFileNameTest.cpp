/*
 * Runs SafeFileName over a table of named cases and checks its byte limit separately; the second
 * argument is the name returned when nothing usable is left. The cases cover characters that file
 * systems refuse, line breaks and tabs, dots and blanks at either end, device names with and
 * without an extension, ill-formed UTF-8 replaced by the replacement character, and cutting at a
 * character boundary.
 */
#include "mail/SafeFileName.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

struct SafeNameCase {
  const char* name;
  std::string text;
  std::string safe;
};

class SafeFileNameTest : public testing::TestWithParam<SafeNameCase> {};

TEST_P(SafeFileNameTest, GivesANameEveryFileSystemTakes) {
  EXPECT_EQ(SafeFileName(GetParam().text, "Email"), GetParam().safe);
}

// Worked path case: the slashes in ../../etc/passwd become underscores, giving .._.._etc_passwd,
// and dropping the leading dots leaves _.._etc_passwd.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileNameTest,
    testing::Values(
        SafeNameCase{"Plain", "Laytime Calculation for MV: Nordic Star",
                     "Laytime Calculation for MV_ Nordic Star"},
        SafeNameCase{"PathCharacters", "MV: a/b\\c <d> |e| f? *g* \"h\"",
                     "MV_ a_b_c _d_ _e_ f_ _g_ _h_"},
        SafeNameCase{"UpwardsPath", "../../etc/passwd", "_.._etc_passwd"},
        SafeNameCase{"LineBreaksAndTabs", "Nordic\r\nStar\tII", "Nordic__Star_II"},
        SafeNameCase{"LettersOfAnyScript", "Ærøskøbing 東方 Süd", "Ærøskøbing 東方 Süd"},
        SafeNameCase{"DotsAndBlanksAtTheEnds", " . .hidden name. . ", "hidden name"},
        SafeNameCase{"NothingLeft", " . . ", "Email"}, SafeNameCase{"Empty", "", "Email"},
        SafeNameCase{"DeviceName", "con", "con_"},
        SafeNameCase{"DeviceNameWithExtension", "NUL.txt", "NUL_.txt"},
        SafeNameCase{"NotADeviceName", "CONSOLE", "CONSOLE"},
        SafeNameCase{"IllFormedUtf8",
                     "a\xFF"
                     "b",
                     "a\xEF\xBF\xBD"
                     "b"},
        SafeNameCase{"CutAtACharacter", std::string(119, 'x') + "é", std::string(119, 'x')}),
    [](const auto& info) { return info.param.name; });

// The limit counts bytes and never splits a character: 118 letters plus two two-byte letters make
// 122 bytes, so one whole letter goes, leaving exactly 120.
TEST(SafeFileNameLimitTest, KeepsAtMost120Bytes) {
  EXPECT_EQ(SafeFileName(std::string(300, 'a'), "Email"), std::string(120, 'a'));
  EXPECT_EQ(SafeFileName(std::string(118, 'a') + "éé", "Email"), std::string(118, 'a') + "é");
}

} // namespace
} // namespace laytime
