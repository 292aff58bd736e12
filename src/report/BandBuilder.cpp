/*
 * Builds a report band by placing captions and rules at a running vertical position, FTop. Text
 * puts one caption on the current row in the font of its style. WrappedText splits a text with
 * Wrap and stacks its lines on the rows below without moving FTop; it records how many rows they
 * fill beyond the first, and NextRow and Finish then step past those rows. Rule adds a line at
 * FTop and moves down by RuleGap. Finish works out the band's height and hands the band over.
 */
#include "report/BandBuilder.h"

#include "core/Utf8.h"

#include <algorithm>

namespace laytime::detail {

TBandBuilder::TBandBuilder(std::string name, const TReportFont& font, double rowHeight)
    : FFont(font), FRowHeight(rowHeight) {
  FBand.Name = std::move(name);
}

// The caption takes FTop as it stands when called and is one row high, so a wrapped text reaches
// its lower rows by changing FTop around this call.
void TBandBuilder::Text(double left, double width, std::string text, TCaptionAlign align,
                        TStyle style) {
  TReportCaption caption;
  caption.Left = left;
  caption.Top = FTop;
  caption.Width = width;
  caption.Height = FRowHeight;
  caption.Align = align;
  caption.Font = FontOf(style);
  caption.Text = std::move(text);
  FBand.Captions.push_back(std::move(caption));
}

void TBandBuilder::WrappedText(double left, double width, const std::string& text,
                               const IFontMetrics& metrics, TStyle style) {
  // FTop is put back after the loop so later captions on the same row still land on it. Example:
  // top 20, row height 12, three lines: they go at 20, 32 and 44, and FExtraRows becomes at least
  // 2.
  const double top = FTop;
  const std::vector<std::string> lines = Wrap(text, width, metrics, style);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FTop = top + FRowHeight * static_cast<double>(i);
    Text(left, width, lines[i], TCaptionAlign::Left, style);
  }
  FTop = top;
  // The tallest wrapped text on the row decides. Wrap always returns at least one line, so this
  // never goes below 0.
  FExtraRows = std::max(FExtraRows, static_cast<int>(lines.size()) - 1);
}

TReportFont TBandBuilder::FontOf(TStyle style) const {
  TReportFont font = FFont;
  // BoldUnderline gives bold and underline but not italic; Italic gives italic alone.
  font.Bold = style == TStyle::Bold || style == TStyle::BoldUnderline;
  font.Italic = style == TStyle::Italic;
  font.Underline = style == TStyle::BoldUnderline;
  return font;
}

void TBandBuilder::Rule(double left, double right, TRuleStyle style) {
  FBand.Rules.push_back({left, right, FTop, style});
  FTop += RuleGap;
}

// A text with no line break is one paragraph. Each paragraph yields at least one line, even when
// it is empty, so "a\n\nb" gives three lines and an empty text gives one empty line.
std::vector<std::string> TBandBuilder::Wrap(const std::string& text, double width,
                                            const IFontMetrics& metrics, TStyle style) const {
  const TReportFont font = FontOf(style);
  std::vector<std::string> lines;
  std::string paragraph;
  auto wrapParagraph = [&](const std::string& para) {
    std::string line;
    std::size_t pos = 0;
    // `<=` lets the last word, which ends at the paragraph's end, be read. Two blanks in a row
    // read an empty word, which adds a blank to the line.
    while (pos <= para.size()) {
      const std::size_t blank = para.find(' ', pos);
      const std::size_t end = blank == std::string::npos ? para.size() : blank;
      const std::string word = para.substr(pos, end - pos);
      const std::string candidate = line.empty() ? word : line + ' ' + word;
      // A word always goes onto an empty line, even when it is too wide; the loop below then cuts
      // it.
      if (line.empty() || metrics.TextWidth(font, candidate) <= width) {
        line = candidate;
      } else {
        lines.push_back(line);
        line = word;
      }
      // A single word wider than the column is cut on a character boundary.
      while (metrics.TextWidth(font, line) > width) {
        std::size_t cut = 0;
        std::size_t next = 0;
        while (next < line.size()) {
          std::size_t probe = next;
          NextCodePoint(line, probe);
          // The first code point is always taken, so each pass removes something. A single code
          // point wider than the column leaves cut at the line's end; the line is then kept as it
          // is.
          if (cut > 0 && metrics.TextWidth(font, line.substr(0, probe)) > width) {
            break;
          }
          cut = next = probe;
        }
        if (cut == 0 || cut >= line.size()) {
          break;
        }
        lines.push_back(line.substr(0, cut));
        line = line.substr(cut);
      }
      if (blank == std::string::npos) {
        break;
      }
      pos = blank + 1;
    }
    // The last line is pushed even when it is empty.
    lines.push_back(line);
  };
  for (const char c : text) {
    if (c == '\n') {
      wrapParagraph(paragraph);
      paragraph.clear();
    } else if (c != '\r') {
      paragraph += c;
    }
  }
  wrapParagraph(paragraph);
  return lines;
}

TReportBand TBandBuilder::Finish() {
  // Adds the extra rows of a wrapped text on the current row that NextRow has not yet passed.
  // Example: FTop 24, row height 12, one extra row gives a height of 36.
  FBand.Height = FTop + FRowHeight * FExtraRows;
  // FBand is moved out, so after this call the builder's band is in a moved-from state.
  return std::move(FBand);
}

} // namespace laytime::detail
