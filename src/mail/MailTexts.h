// The texts of the mails: the standard texts with their placeholders, the descriptions of the
// attached files, the HTML body and the subjects.
#pragma once

#include "core/FormatContext.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace laytime {

class TCalculation;
struct TProgramSettings;

/// The values the placeholders of a standard text stand for.
struct TMailTextValues {
  std::string User;    ///< "%user%": the user name of the settings
  std::string Company; ///< "%company%": the company name of the settings
  std::string Vessel;  ///< "%vessel%"
  std::string Port;    ///< "%port%": the port the mail is about
  std::string CPNo;    ///< "%cpno%": the C/P number (FixtureNo)
  std::string Date;    ///< "%date%": today in the date form of the settings
  std::string Time;    ///< "%time%": the current time, hh:mm
  std::string CPDate;  ///< "%cpdate%": the C/P date in the date form of the settings
};

struct TMailPlaceholder {
  std::string_view Caption; ///< the item of the texts dialog's placeholder menu
  std::string_view Text;
};

/// The placeholder menu of the standard texts dialog, in menu order.
inline constexpr std::array<TMailPlaceholder, 8> MailPlaceholderMenu{{
    {"Vessel's name", "%vessel%"},
    {"C/P no.", "%cpno%"},
    {"C/P date", "%cpdate%"},
    {"Port name", "%port%"},
    {"Company name", "%company%"},
    {"User name", "%user%"},
    {"Actual date", "%date%"},
    {"Actual time", "%time%"},
}};

/// The values for a mail about port `portIndex` (no port name when there is no such port) at
/// the moment `now` (days since 30 December 1899, the time of day as fraction).
TMailTextValues MailTextValues(const TCalculation& calculation, const TProgramSettings& settings,
                               int portIndex, const TFormatContext& format, double now);

/// Replaces the placeholders "%user%", "%company%", "%vessel%", "%port%", "%cpno%", "%date%",
/// "%time%" and "%cpdate%", in this order, in any letter case, every occurrence. Only the text
/// itself is searched: a value is never searched again, nor joined with the text around it into
/// a placeholder, so a user name holding "%user%" stays as it is.
std::string ExpandMailText(std::string_view text, const TMailTextValues& values);

/// Every "\r\n", then every remaining "\n", becomes "<br />".
std::string Nl2Br(std::string_view text);

/// The text with &, <, > and " written as HTML entities, so that it shows as typed.
std::string HtmlEscape(std::string_view text);

/// The kinds of files the mails carry.
enum class TMailFileKind { ResultPdf, CalculationTransfer, SoFTransfer };

/// The description of an attached file, ending in an empty line.
std::string_view MailFileDescription(TMailFileKind kind);

struct TDescribedFile {
  std::string FileName;
  TMailFileKind Kind;
};

/// The plain text of a body: the expanded standard text; with `appendDescriptions`
/// ("EmailAppendFileDescription") followed by "\r\n---\r\nDescription of attached files:\r\n\r\n"
/// and "{file name}: {description}" for each file in order, the second and later after "\r\n".
std::string MailBodyText(std::string_view expandedText, const std::vector<TDescribedFile>& files,
                         bool appendDescriptions);

/// The body as the mailer takes it: the plain text escaped for HTML, with Nl2Br.
std::string MailBodyHtml(std::string_view bodyText);

/// "Laytime Calculation for MV: {vessel name}"
std::string ResultMailSubject(std::string_view vesselName);
/// "Statement of facts file for MV: {vessel name}, {port name}"
std::string SoFMailSubject(std::string_view vesselName, std::string_view portName);

} // namespace laytime
