/*
 * Produces the texts of an outgoing mail. MailTextValues gathers the placeholder values from the
 * calculation, the settings and the current moment. ExpandMailText puts those values into a
 * standard text, and MailBodyText can append a description of each attached file. MailBodyHtml
 * then turns that plain text into the HTML the mailer takes. The subject builders are independent
 * of this chain.
 */
#include "mail/MailTexts.h"

#include "core/DateText.h"
#include "core/Settings.h"
#include "core/TimeText.h"
#include "model/TCalculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace laytime {
namespace {

// Lowers only ASCII letters, regardless of locale. UTF-8 bytes above 0x7F pass through unchanged.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The next occurrence of the lower-case `placeholder` in `text` at or after `from`, in any
/// letter case.
std::size_t FindPlaceholder(std::string_view text, std::string_view placeholder, std::size_t from) {
  // Only the text side is lowered, so the placeholder must already be lower case; "%VESSEL%" then
  // matches "%vessel%". The bound stops a match from reading past the end.
  for (std::size_t at = from; at + placeholder.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < placeholder.size() && LowerAscii(text[at + i]) == placeholder[i])
      ++i;
    if (i == placeholder.size())
      return at;
  }
  return std::string_view::npos;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view by) {
  // Searching resumes after the inserted text, so a replacement that contains `what` is not
  // matched again.
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
}

} // namespace

TMailTextValues MailTextValues(const TCalculation& calculation, const TProgramSettings& settings,
                               int portIndex, const TFormatContext& format, double now) {
  TMailTextValues values;
  values.User = settings.Identification.UserName;
  values.Company = settings.Identification.CompanyName;
  values.Vessel = calculation.Voyage.VesselName;
  // An index outside the ports, such as -1, leaves Port empty.
  if (portIndex >= 0 && portIndex < calculation.Ports.Count())
    values.Port = calculation.Ports.GetItem(portIndex).PortData.PortName;
  values.CPNo = calculation.Voyage.FixtureNo;
  const double today = std::floor(now);
  values.Date = ZQDateToStr(static_cast<TDayNumber>(today), false, format);
  // Whole seconds first, so that a moment stored as 10:30:00 minus a rounding error is 10:30.
  const long long seconds = std::llround((now - today) * 86400.0);
  // A fraction of 0.999999999 rounds to 86400 seconds, which is 1440 minutes. The clamp keeps this
  // at 1439, the last minute of the day.
  values.Time = ZQTimeToStr(static_cast<int>(std::min(1439LL, seconds / 60)));
  values.CPDate = ZQDateToStr(calculation.Voyage.CPDate, false, format);
  return values;
}

std::string ExpandMailText(std::string_view text, const TMailTextValues& values) {
  const std::array<std::pair<std::string_view, const std::string*>, 8> placeholders{{
      {"%user%", &values.User},
      {"%company%", &values.Company},
      {"%vessel%", &values.Vessel},
      {"%port%", &values.Port},
      {"%cpno%", &values.CPNo},
      {"%date%", &values.Date},
      {"%time%", &values.Time},
      {"%cpdate%", &values.CPDate},
  }};
  // The text as pieces of the original, searched, and inserted values, never searched.
  struct TPiece {
    std::string Text;
    bool IsValue;
  };
  // Starts as one searched piece holding the whole text.
  std::vector<TPiece> pieces{{std::string(text), false}};
  for (const auto& [placeholder, value] : placeholders) {
    std::vector<TPiece> next;
    for (TPiece& piece : pieces) {
      if (piece.IsValue) {
        next.push_back(std::move(piece));
        continue;
      }
      std::size_t from = 0;
      // For "Hi %USER%, %user%" with User "Ann", this gives "Hi ", value "Ann", ", ", value "Ann",
      // and "". Later placeholders search only the pieces that are not values.
      for (std::size_t at = FindPlaceholder(piece.Text, placeholder, 0);
           at != std::string_view::npos; at = FindPlaceholder(piece.Text, placeholder, from)) {
        next.push_back({piece.Text.substr(from, at - from), false});
        next.push_back({*value, true});
        from = at + placeholder.size();
      }
      // The tail is pushed even when empty. Because a value and its neighbouring text stay
      // separate pieces, they can never form a placeholder together.
      next.push_back({piece.Text.substr(from), false});
    }
    pieces = std::move(next);
  }
  std::string expanded;
  for (const TPiece& piece : pieces)
    expanded += piece.Text;
  return expanded;
}

std::string Nl2Br(std::string_view text) {
  std::string html(text);
  // CR LF is replaced first, so that it gives one break rather than a stray CR before "<br />".
  ReplaceAll(html, "\r\n", "<br />");
  ReplaceAll(html, "\n", "<br />");
  return html;
}

std::string HtmlEscape(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  // Works byte by byte. UTF-8 multibyte sequences use bytes of 0x80 and above, so they never match
  // these cases.
  for (const char c : text) {
    switch (c) {
    case '&':
      html += "&amp;";
      break;
    case '<':
      html += "&lt;";
      break;
    case '>':
      html += "&gt;";
      break;
    case '"':
      html += "&quot;";
      break;
    default:
      html += c;
    }
  }
  return html;
}

std::string_view MailFileDescription(TMailFileKind kind) {
  switch (kind) {
  case TMailFileKind::ResultPdf:
    return "Navarune: Laytime Calculation results in Adobe Reader Format (.PDF).\r\n"
           "Double-click the attachment to view results with Adobe Reader.\r\n"
           "The Acrobat Reader is available at https://get.adobe.com/reader/\r\n\r\n";
  case TMailFileKind::CalculationTransfer:
    return "Navarune: Laytime Calculation transfer file (.ZQA). \r\n"
           "Double-click the attachment to get the calculation data into Navarune: Laytime "
           "Calculation without retyping.\r\n"
           "Visit https://www.quillmark.example for more information.\r\n\r\n";
  case TMailFileKind::SoFTransfer:
    return "Navarune: Laytime Calculation Statement of Facts file (.ZQS).\r\n"
           "Double-click the attachment to get the SoF data into Navarune: Laytime Calculation "
           "without retyping.\r\n"
           "Visit https://www.quillmark.example for more information.\r\n\r\n";
  }
  // Reached only for a value outside the three enumerators, and gives an empty text.
  return {};
}

std::string MailBodyText(std::string_view expandedText, const std::vector<TDescribedFile>& files,
                         bool appendDescriptions) {
  std::string body(expandedText);
  // Without descriptions the files are ignored and the text is returned as given.
  if (!appendDescriptions)
    return body;
  body += "\r\n---\r\nDescription of attached files:\r\n\r\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each description already ends in an empty line; this CR LF adds one more line before each
    // later entry.
    if (i > 0)
      body += "\r\n";
    body += files[i].FileName + ": ";
    body += MailFileDescription(files[i].Kind);
  }
  return body;
}

std::string MailBodyHtml(std::string_view bodyText) {
  // Escaping comes first so that the "<br />" tags Nl2Br inserts stay markup and are not turned
  // into entities.
  return Nl2Br(HtmlEscape(bodyText));
}

std::string ResultMailSubject(std::string_view vesselName) {
  return "Laytime Calculation for MV: " + std::string(vesselName);
}

std::string SoFMailSubject(std::string_view vesselName, std::string_view portName) {
  // An empty port name still leaves the ", " at the end.
  return "Statement of facts file for MV: " + std::string(vesselName) + ", " +
         std::string(portName);
}

} // namespace laytime
