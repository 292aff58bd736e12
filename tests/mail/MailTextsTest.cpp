/*
 * Tests the mail text helpers. ExpandMailText replaces case-insensitive %name% placeholders with
 * fields of TMailTextValues. MailTextValues gathers those fields from the settings, the
 * calculation, a port index and a clock value. Nl2Br, MailBodyText, MailBodyHtml and the subject
 * functions shape the final mail. The expansion cases show that placeholders are found only in the
 * original text: an inserted value is never scanned again, and where two matches share a percent
 * sign, the placeholder earlier in a fixed order wins.
 */
#include "mail/MailTexts.h"

#include "core/Locale.h"
#include "core/Settings.h"
#include "model/TCalculation.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

// The values follow the same order as the placeholders of the Every case.
const TMailTextValues Values{"Anna", "Baltic Agency", "Nordic Star", "Riga",
                             "FX-7", "2024-03-07",    "14:05",       "2024-02-12"};

struct ExpandCase {
  const char* name;
  const char* text;
  TMailTextValues values;
  const char* expanded;
};

class ExpandMailTextTest : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandMailTextTest, ReplacesEveryPlaceholderOnce) {
  EXPECT_EQ(ExpandMailText(GetParam().text, GetParam().values), GetParam().expanded);
}

// Copies the shared values and replaces one field through a pointer to member, so each case
// changes just one value.
TMailTextValues With(std::string TMailTextValues::*field, std::string value) {
  TMailTextValues values = Values;
  values.*field = std::move(value);
  return values;
}

// In ValueCompletingAPlaceholder, "te%" joins the leading "%da" to spell %date%, which stays
// unexpanded because only the original text is searched. The name lambda turns each case's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandMailTextTest,
    testing::Values(
        ExpandCase{"NoPlaceholder", "Dear Sirs,\r\nplease find attached.", Values,
                   "Dear Sirs,\r\nplease find attached."},
        ExpandCase{"Empty", "", Values, ""},
        ExpandCase{"Every", "%user%|%company%|%vessel%|%port%|%cpno%|%date%|%time%|%cpdate%",
                   Values, "Anna|Baltic Agency|Nordic Star|Riga|FX-7|2024-03-07|14:05|2024-02-12"},
        ExpandCase{"UpperAndMixedCase", "%USER% on %Vessel% at %pOrT%", Values,
                   "Anna on Nordic Star at Riga"},
        ExpandCase{"EveryOccurrence", "%vessel%, %VESSEL% and %vessel%", Values,
                   "Nordic Star, Nordic Star and Nordic Star"},
        ExpandCase{"ValueHoldingItsOwnPlaceholder", "Regards, %user%",
                   With(&TMailTextValues::User, "Mr %user%"), "Regards, Mr %user%"},
        ExpandCase{"ValueHoldingALaterPlaceholder", "%user% on %vessel%",
                   With(&TMailTextValues::User, "%VESSEL% fan"), "%VESSEL% fan on Nordic Star"},
        ExpandCase{"ValueCompletingAPlaceholder", "%da%user%", With(&TMailTextValues::User, "te%"),
                   "%date%"},
        // %port% comes before %cpno%, so the shared sign belongs to %port%.
        ExpandCase{"OverlapTakenInOrder", "%cpno%port%", Values, "%cpnoRiga"},
        ExpandCase{"CPDateIsNotDate", "%cpdate% / %date%", Values, "2024-02-12 / 2024-03-07"},
        ExpandCase{"UnknownAndBrokenPlaceholders", "%users% %vessel %port", Values,
                   "%users% %vessel %port"},
        ExpandCase{"EmptyValue", "[%cpno%]", With(&TMailTextValues::CPNo, ""), "[]"},
        ExpandCase{"NonAsciiAround", "Ærø %Port% Süd", Values, "Ærø Riga Süd"}),
    [](const auto& info) { return info.param.name; });

TEST(MailTextValuesTest, TakesTheSettingsTheVoyageAndThePort) {
  TProgramSettings settings;
  settings.Identification.UserName = "Anna";
  settings.Identification.CompanyName = "Baltic Agency";
  TCalculation calculation(settings);
  calculation.Voyage.VesselName = "Nordic Star";
  calculation.Voyage.FixtureNo = "FX-7";
  calculation.Voyage.CPDate = 45334; // 2024-02-12
  calculation.Ports.GetItem(0).PortData.PortName = "Riga";
  const TFormatContext format{GermanLocale(), 2};
  // 2024-03-07 14:05:59.6, a moment just short of the next minute.
  const double now = 45358.0 + (14 * 60 + 5 + 59.6 / 60.0) / 1440.0;

  // The time is rounded to the nearest minute, so 14:05 plus 59.6 seconds gives 14:06.
  const TMailTextValues values = MailTextValues(calculation, settings, 0, format, now);
  EXPECT_EQ(values.User, "Anna");
  EXPECT_EQ(values.Company, "Baltic Agency");
  EXPECT_EQ(values.Vessel, "Nordic Star");
  EXPECT_EQ(values.Port, "Riga");
  EXPECT_EQ(values.CPNo, "FX-7");
  EXPECT_EQ(values.Date, "07.03.2024");
  EXPECT_EQ(values.Time, "14:06");
  EXPECT_EQ(values.CPDate, "12.02.2024");

  // Index 3 lies past the only port, index 0, and gives an empty port name instead of failing.
  EXPECT_EQ(MailTextValues(calculation, settings, 3, format, now).Port, "");
  // EmptyDay marks a missing CP date, which formats as empty; a whole day number as now gives
  // midnight, 00:00.
  calculation.Voyage.CPDate = EmptyDay;
  EXPECT_EQ(MailTextValues(calculation, settings, 0, format, 45358.0).CPDate, "");
  EXPECT_EQ(MailTextValues(calculation, settings, 0, format, 45358.0).Time, "00:00");
}

TEST(Nl2BrTest, TurnsEveryLineBreakIntoABreakTag) {
  // "\r\n" and "\n" each become one tag, so a double CRLF gives two tags.
  EXPECT_EQ(Nl2Br("a\r\nb\nc\r\n\r\nd"), "a<br />b<br />c<br /><br />d");
  EXPECT_EQ(Nl2Br("no break"), "no break");
  EXPECT_EQ(Nl2Br("\n"), "<br />");
}

TEST(MailBodyTest, AppendsTheDescriptionsInOrderWhenSet) {
  const std::vector<TDescribedFile> files{{"Voyage 7.PDF", TMailFileKind::ResultPdf},
                                          {"Voyage 7.ZQA", TMailFileKind::CalculationTransfer}};
  // With the flag off the text is returned unchanged; with it on, a "---" line and a heading
  // precede each file name and its kind's description, in the given order.
  EXPECT_EQ(MailBodyText("Hello", files, false), "Hello");
  EXPECT_EQ(MailBodyText("Hello", files, true),
            "Hello\r\n---\r\nDescription of attached files:\r\n\r\n"
            "Voyage 7.PDF: " +
                std::string(MailFileDescription(TMailFileKind::ResultPdf)) + "\r\nVoyage 7.ZQA: " +
                std::string(MailFileDescription(TMailFileKind::CalculationTransfer)));
  EXPECT_EQ(MailFileDescription(TMailFileKind::SoFTransfer),
            "Navarune: Laytime Calculation Statement of Facts file (.ZQS).\r\n"
            "Double-click the attachment to get the SoF data into Navarune: Laytime Calculation "
            "without retyping.\r\n"
            "Visit https://www.quillmark.example for more information.\r\n\r\n");
}

TEST(MailBodyTest, ShowsTheTextAsTypedInHtml) {
  // Special signs are escaped as entities, while the line break still turns into an unescaped <br
  // /> tag.
  EXPECT_EQ(MailBodyHtml("Rate < 5 & \"fast\" >\r\nMV <b>Star</b>"),
            "Rate &lt; 5 &amp; &quot;fast&quot; &gt;<br />MV &lt;b&gt;Star&lt;/b&gt;");
}

TEST(MailSubjectTest, NamesTheVesselAndPort) {
  EXPECT_EQ(ResultMailSubject("Nordic Star"), "Laytime Calculation for MV: Nordic Star");
  EXPECT_EQ(SoFMailSubject("Nordic Star", "Riga"),
            "Statement of facts file for MV: Nordic Star, Riga");
}

} // namespace
} // namespace laytime
