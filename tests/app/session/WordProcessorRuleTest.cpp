// Whether results may be edited in a word processor, by the file class of ".RTF".
#include "app/session/WordProcessorRule.h"

#include <gtest/gtest.h>

namespace laytime::test {
namespace {

TEST(WordProcessorRule, OfferedWithoutAClassOrForWord) {
  EXPECT_TRUE(OfferWordProcessorCommand(std::nullopt));
  EXPECT_TRUE(OfferWordProcessorCommand("Word.RTF.8"));
  EXPECT_TRUE(OfferWordProcessorCommand("word.document.12"));
  EXPECT_FALSE(OfferWordProcessorCommand("WordPad.Document.1"));
  EXPECT_FALSE(OfferWordProcessorCommand("rtffile"));
  EXPECT_FALSE(OfferWordProcessorCommand(""));
  // This host keeps no file classes.
  EXPECT_EQ(HostRtfFileClass(), std::nullopt);
}

} // namespace
} // namespace laytime::test
