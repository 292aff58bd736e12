/*
 * Exercises TTransferIni, an in-memory INI document whose section and key lookups ignore case, and
 * SplitLines, which breaks text at any kind of line end. Writing adds sections in the order they
 * are first written and keys in the order written. A key that is already present is replaced in
 * place. ToText emits CRLF lines that keep each name as first spelled. Parse trims names and
 * values, merges a repeated section header into the first one, and lets the first of repeated keys
 * win for both reading and writing.
 */
#include "files/TransferIni.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

TEST(TransferIniTest, WritesSectionsInOrderOfFirstWritingAndKeysInOrderWritten) {
  TTransferIni ini;
  ini.WriteValue("Identification", "DataVersion", "\"NVR70\"");
  ini.WriteValue("CPData", "VesselName", "\"Nordic Star\"");
  ini.WriteValue("Identification", "SubversionCode", "27");
  // The lowercase section name matches Identification, so the key keeps its position and first
  // spelling while only its value changes, and no third section appears.
  ini.WriteValue("identification", "DataVersion", "\"NVR71\""); // replaced in place
  EXPECT_EQ(ini.ToText(), "[Identification]\r\n"
                          "DataVersion=\"NVR71\"\r\n"
                          "SubversionCode=27\r\n"
                          "[CPData]\r\n"
                          "VesselName=\"Nordic Star\"\r\n");
}

TEST(TransferIniTest, ErasingASectionRemovesItsKeys) {
  TTransferIni ini;
  ini.WriteValue("A", "k", "1");
  ini.WriteValue("B", "k", "2");
  // EraseSection matches case-insensitively too, so "a" removes section A together with its key.
  ini.EraseSection("a");
  EXPECT_FALSE(ini.SectionExists("A"));
  ASSERT_NE(ini.FindValue("B", "K"), nullptr);
  EXPECT_EQ(*ini.FindValue("B", "K"), "2");
  EXPECT_EQ(ini.ToText(), "[B]\r\nk=2\r\n");
}

TEST(TransferIniTest, ParsesAHandMadeText) {
  // Each bad line tests one rule. Comment lines, keys before any section, lines without '=' and
  // lines with an empty key are skipped. Spaces around brackets, names and values are trimmed. A
  // second PortName is not read. The later [portdata001] adds to the first section. An unclosed
  // "[Broken" creates no section, and Lost does not land in PortData001. Lines end in \n, \r and
  // \r\n alike.
  const TTransferIni ini = TTransferIni::Parse("; a comment line\n"
                                               "stray=outside any section\r"
                                               "  [ PortData001 ]  \r\n"
                                               "PortName = \"Santos\"  \r\n"
                                               "no equals sign here\r\n"
                                               "=no key\r\n"
                                               "PortName=\"second value is ignored\"\r\n"
                                               "[portdata001]\r\n"
                                               "CargoUnits=mts\r\n"
                                               "[Broken\r\n"
                                               "Lost=1\r\n");
  // Two headers give one name, because the second differs only in case, and the first spelling is
  // kept.
  EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"PortData001"});
  ASSERT_NE(ini.FindValue("PORTDATA001", "portname"), nullptr);
  EXPECT_EQ(*ini.FindValue("PORTDATA001", "portname"), "\"Santos\"");
  ASSERT_NE(ini.FindValue("PortData001", "CargoUnits"), nullptr);
  EXPECT_EQ(*ini.FindValue("PortData001", "CargoUnits"), "mts");
  EXPECT_EQ(ini.FindValue("PortData001", "Lost"), nullptr);
  EXPECT_EQ(ini.FindValue("PortData001", "stray"), nullptr);
  EXPECT_EQ(ini.FindValue("Missing", "PortName"), nullptr);
}

TEST(TransferIniTest, TheFirstOfRepeatedKeysCountsForReadingAndWriting) {
  // The second header names the same section, so its keys follow those of the first, and
  // portquantity001=3 is the first match for PortQuantity001.
  TTransferIni ini = TTransferIni::Parse("[PRLn001]\r\n"
                                         "Quantity=1\r\n"
                                         "PortQuantity002=2\r\n"
                                         "portquantity001=3\r\n"
                                         "[prln001]\r\n"
                                         "PORTQUANTITY002=4\r\n"
                                         "PortQuantity001=5\r\n"
                                         "Partner=6\r\n");
  const auto value = [&ini](std::string_view key) {
    const std::string* found = ini.FindValue("PRLN001", key);
    return found == nullptr ? std::string("(none)") : *found;
  };
  // The result is 3, not 5: in the merged section the first key that matches, in any case, wins.
  EXPECT_EQ(value("PortQuantity001"), "3");
  EXPECT_EQ(value("PortQuantity002"), "2");
  EXPECT_EQ(value("partner"), "6");
  EXPECT_EQ(value("PortQuantity003"), "(none)");
  // Keys must match in full, so the prefix PortQuantity00 finds nothing.
  EXPECT_EQ(value("PortQuantity00"), "(none)");
  // Writing replaces the value that reading finds and appends a new key at the end.
  ini.WriteValue("PRLn001", "PORTQUANTITY001", "7");
  ini.WriteValue("PRLn001", "Remark", "8");
  EXPECT_EQ(value("portQuantity001"), "7");
  EXPECT_EQ(value("Remark"), "8");
  // The write went into the first portquantity001 line and kept its spelling, while the later
  // duplicate holding 5 is untouched. The repeated header is not written back.
  EXPECT_EQ(ini.ToText(), "[PRLn001]\r\n"
                          "Quantity=1\r\n"
                          "PortQuantity002=2\r\n"
                          "portquantity001=7\r\n"
                          "PORTQUANTITY002=4\r\n"
                          "PortQuantity001=5\r\n"
                          "Partner=6\r\n"
                          "Remark=8\r\n");
}

TEST(TransferIniTest, SplitsLinesAtEveryKindOfLineEnd) {
  const std::vector<std::string_view> expected{"a", "b", "", "c", "d"};
  // "\r\n" counts as one break but "\n\r" as two, which yields the empty line between b and c.
  EXPECT_EQ(SplitLines("a\r\nb\n\rc\rd"), expected);
  // A trailing line end adds no empty last line, and empty text gives no lines at all.
  EXPECT_EQ(SplitLines("a\r\n"), std::vector<std::string_view>{"a"});
  EXPECT_TRUE(SplitLines("").empty());
}

} // namespace
} // namespace laytime
