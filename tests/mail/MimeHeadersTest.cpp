/*
 * Tests the builders of mail header fields. UnstructuredField, ParameterField and AddressField
 * each return one whole field ending in CRLF, and AddressField returns an empty string when its
 * list holds nothing. Three helpers check results the way a mail reader sees them: Lines splits a
 * field into its physical lines, ExpectFoldedWithinLimit checks the folding rules on each line,
 * and DecodedWords joins the payloads of the base64 UTF-8 encoded words. Folded output is checked
 * by these properties rather than by exact text, while short plain cases are compared in full.
 */
#include "mail/MimeHeaders.h"

#include "mail/MailErrors.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace laytime {
namespace {

// Splits at each CRLF and drops whatever follows the last one, so a field that ends in CRLF gives
// exactly its lines; the expectation first makes sure it does end that way.
std::vector<std::string> Lines(const std::string& field) {
  EXPECT_TRUE(field.size() >= 2 && field.substr(field.size() - 2) == "\r\n");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = field.find("\r\n"); end != std::string::npos;
       start = end + 2, end = field.find("\r\n", start))
    lines.push_back(field.substr(start, end - start));
  return lines;
}

// Checks each physical line for the folding rules: at most 76 characters, no stray CR or LF, only
// printable ASCII, and a leading blank on every continuation line so a reader joins it to the line
// before.
void ExpectFoldedWithinLimit(const std::string& field) {
  const std::vector<std::string> lines = Lines(field);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 76u) << lines[i];
    EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
    if (i > 0) {
      EXPECT_EQ(lines[i].front(), ' ') << "a continuation line starts with a blank";
    }
    for (const char c : lines[i])
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "only printable ASCII";
  }
}

/// The text of the encoded words of a field, as a decoder joins them.
std::string DecodedWords(const std::string& field) {
  // Matches only the B form with the UTF-8 charset; anything between two words, such as a fold, is
  // skipped, so the result is the words' payloads back to back.
  static const std::regex Word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)");
  std::string text;
  for (auto it = std::sregex_iterator(field.begin(), field.end(), Word);
       it != std::sregex_iterator(); ++it)
    text += QByteArray::fromBase64(QByteArray::fromStdString((*it)[1].str())).toStdString();
  return text;
}

TEST(UnstructuredFieldTest, KeepsShortAsciiAsItIs) {
  EXPECT_EQ(UnstructuredField("Subject", "Laytime Calculation for MV: Nordic Star"),
            "Subject: Laytime Calculation for MV: Nordic Star\r\n");
}

// Mixes non-Latin letters, quotes, a slash and a backslash with enough text to need several lines;
// the checks look at the decoded words and the line rules, not at where the encoder chose to
// break.
TEST(UnstructuredFieldTest, EncodesOtherLettersInWordsOfWholeCharacters) {
  const std::string text = "Laytime Calculation for MV: Ærøskøbing \"Nordic\" 東方 Süd/7\\ "
                           "and a long tail of words to need a few lines";
  const std::string field = UnstructuredField("Subject", text);
  ExpectFoldedWithinLimit(field);
  EXPECT_GE(Lines(field).size(), 3u);
  EXPECT_EQ(field.rfind("Subject: =?UTF-8?B?", 0), 0u);
  EXPECT_EQ(DecodedWords(field), text);
  // Each word decodes on its own to well-formed UTF-8: no character is cut in two.
  static const std::regex Word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)");
  for (auto it = std::sregex_iterator(field.begin(), field.end(), Word);
       it != std::sregex_iterator(); ++it) {
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString((*it)[1].str()));
    // Decoding as UTF-8 and encoding again gives back the same bytes only if the word holds whole
    // characters; a split multi-byte sequence would become a replacement character and differ.
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
  }
}

TEST(UnstructuredFieldTest, LineBreaksCannotStartAFieldOfTheirOwn) {
  const std::string field = UnstructuredField("Subject", "MV: Star\r\nBcc: all@example.org\n");
  // Each CR and each LF becomes one blank: the CRLF inside gives two blanks and the trailing LF
  // gives one, so the text stays in the one field.
  EXPECT_EQ(field, "Subject: MV: Star  Bcc: all@example.org \r\n");
}

TEST(UnstructuredFieldTest, EncodesLongAsciiAndTextThatLooksEncoded) {
  // A run of 120 characters has no blank to fold at and cannot fit in a 76-character line, so it
  // must come out as encoded words.
  const std::string longText(120, 'x');
  const std::string field = UnstructuredField("Subject", longText);
  ExpectFoldedWithinLimit(field);
  EXPECT_EQ(DecodedWords(field), longText);
  // Plain text that has the syntax of an encoded word is encoded itself, so a reader shows it
  // literally instead of decoding it.
  EXPECT_EQ(DecodedWords(UnstructuredField("Subject", "MV =?UTF-8?B?QQ==?=")),
            "MV =?UTF-8?B?QQ==?=");
}

TEST(ParameterFieldTest, QuotesSimpleNamesAndEncodesOthers) {
  // A name of plain characters is written as a quoted string. A name holding a quote, a backslash
  // or a non-ASCII letter takes the extended form with percent escapes, where even a blank becomes
  // %20.
  EXPECT_EQ(ParameterField("Content-Disposition", "attachment", "filename", "Voyage 7.PDF"),
            "Content-Disposition: attachment; filename=\"Voyage 7.PDF\"\r\n");
  EXPECT_EQ(ParameterField("Content-Disposition", "attachment", "filename", "a\"b\\c.PDF"),
            "Content-Disposition: attachment; filename*=UTF-8''a%22b%5Cc.PDF\r\n");
  EXPECT_EQ(ParameterField("Content-Type", "application/pdf", "name", "Reise Ø.PDF"),
            "Content-Type: application/pdf; name*=UTF-8''Reise%20%C3%98.PDF\r\n");
}

TEST(ParameterFieldTest, SplitsLongNamesIntoNumberedSectionsBetweenCharacters) {
  const std::string name = "Ærøskøbing Nordic Star Voyage 2024 Ras Tanura to Rotterdam Süd.PDF";
  // Too long for one line, the extended value is cut into sections numbered from 0, each on its
  // own continuation line and each ending in a semicolon except the last; only the first carries
  // the charset prefix.
  const std::string field = ParameterField("Content-Disposition", "attachment", "filename", name);
  ExpectFoldedWithinLimit(field);
  const std::vector<std::string> lines = Lines(field);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Content-Disposition: attachment;");
  EXPECT_EQ(lines[1].rfind(" filename*0*=UTF-8''%C3%86r%C3%B8sk%C3%B8bing", 0), 0u);
  EXPECT_EQ(lines[2].rfind(" filename*1*=", 0), 0u);
  // Joined and unescaped, the sections give the name again.
  std::string joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string section = lines[i].substr(lines[i].find('=') + 1);
    if (section.back() == ';')
      section.pop_back();
    // A section must not end inside a percent escape: a trailing percent sign with at most one hex
    // digit would mean an escape was split between two sections.
    EXPECT_EQ(std::regex_search(section, std::regex("%[0-9A-F]?$")), false) << section;
    joined += section;
  }
  // Skips the seven characters of the charset prefix and its two apostrophes, which only the first
  // section carries.
  EXPECT_EQ(QByteArray::fromPercentEncoding(QByteArray::fromStdString(joined.substr(7))),
            QByteArray::fromStdString(name));
}

TEST(AddressFieldTest, WritesAddressesWithTheirNames) {
  // A list that is empty or holds only separators and blanks yields no field at all.
  EXPECT_EQ(AddressField("To", ""), "");
  EXPECT_EQ(AddressField("To", " ; "), "");
  EXPECT_EQ(AddressField("To", "ops@example.org"), "To: ops@example.org\r\n");
  // Entries are separated by semicolons on input and by commas on output; a display name holding a
  // comma is quoted so that it is not read as two addresses.
  EXPECT_EQ(AddressField("Cc", "Doe, Jane <jane@example.org>; \"Ops\" <ops@example.org>"),
            "Cc: \"Doe, Jane\" <jane@example.org>, \"Ops\" <ops@example.org>\r\n");
  // A name with non-ASCII letters goes into encoded words, while the address after it stays plain.
  const std::string field = AddressField("To", "Jörg Müller <jm@example.de>");
  ExpectFoldedWithinLimit(field);
  EXPECT_EQ(DecodedWords(field), "Jörg Müller");
  EXPECT_NE(field.find(" <jm@example.de>\r\n"), std::string::npos);
}

TEST(AddressFieldTest, RefusesWhatIsNoAddress) {
  // Each entry lacks a local part or a domain, has a blank in the local part, or has a comma
  // inside the brackets; each must throw with the entry quoted in the message.
  for (const char* entry : {"ops", "@example.org", "ops@", "a b@example.org", "Ops <a,b@x.org>"}) {
    try {
      AddressField("To", entry);
      ADD_FAILURE() << entry;
    } catch (const EMailError& error) {
      EXPECT_EQ(std::string(error.what()), "Invalid email address: " + std::string(entry));
    }
  }
}

} // namespace
} // namespace laytime
