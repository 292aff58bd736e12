// Drawings as SVG: coordinates, fills and hatches, texts and what is kept for readers.
#include "report/SvgWriter.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

// True when part occurs anywhere in text; the checks match whole element strings, so attribute
// order and number format are pinned exactly.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Counts hits by resuming the search one character past each one, so overlapping occurrences are
// counted too.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A blank drawing whose width has a fraction and whose height is whole, so the output shows both
// number forms: 120.5 stays as written and 40.0 is written as 40.
TDrawing Sized() {
  TDrawing drawing;
  drawing.Width = 120.5;
  drawing.Height = 40.0;
  return drawing;
}

TEST(SvgWriterTest, DocumentHasTheDrawingsSizeAndBackground) {
  const std::string svg = RenderDrawingSvg(Sized());
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(Has(svg, " width=\"120.5\" height=\"40\" viewBox=\"0 0 120.5 40\""));
  EXPECT_TRUE(
      Has(svg, "<rect class=\"background\" width=\"120.5\" height=\"40\" fill=\"#ffffff\"/>"));
  // Without any hatched fill, no pattern definitions are written.
  EXPECT_FALSE(Has(svg, "<defs>"));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(SvgWriterTest, ShapesKeepTheirCoordinatesClassDataAndTitle) {
  TDrawing drawing = Sized();
  // The coordinates 12.004 and 94.126 come out as 12 and 94.13, so numbers are rounded to two
  // decimals with trailing zeros dropped.
  TDrawRect rect{12.004, 3.0, 94.126, 30.0, {true, {0, 0x54, 0x8A}, THatch::None, {}}, {}, {}};
  rect.Meta = {
      "band", {{"kind", "full"}, {"sof-line", "0"}}, "Mon 08:00 \xE2\x80\x93 12:00\nCounts"};
  drawing.Items.emplace_back(rect);
  drawing.Items.emplace_back(
      TDrawLine{5.0, 0.0, 5.0, 40.0, {{0xA0, 0x3C, 0}, 1.6, TDrawDash::Dashed}, {}});
  drawing.Items.emplace_back(TDrawPolygon{
      {{1, 2}, {3.5, 8}, {-1.25, 8}}, {true, {0x1A, 0x1A, 0x1A}, THatch::None, {}}, {}, {}});
  const std::string svg = RenderDrawingSvg(drawing);
  EXPECT_TRUE(Has(svg,
                  "<rect class=\"band\" data-kind=\"full\" data-sof-line=\"0\" x=\"12\" y=\"3\" "
                  "width=\"94.13\" height=\"30\" fill=\"#00548a\"><title>Mon 08:00 \xE2\x80\x93 "
                  "12:00\nCounts</title></rect>"));
  // A dashed stroke of width 1.6 gives a dash array of 4.8 and 3.2, which is three and two times
  // the width.
  EXPECT_TRUE(Has(svg, "<line x1=\"5\" y1=\"0\" x2=\"5\" y2=\"40\" stroke=\"#a03c00\" "
                       "stroke-width=\"1.6\" stroke-dasharray=\"4.8 3.2\"/>"));
  // Polygon points are written as x,y pairs separated by spaces, with negatives and fractions
  // kept.
  EXPECT_TRUE(Has(svg, "<polygon points=\"1,2 3.5,8 -1.25,8\" fill=\"#1a1a1a\"/>"));
}

TEST(SvgWriterTest, EachHatchIsOnePatternAnchoredAtTheOrigin) {
  TDrawing drawing = Sized();
  const TDrawFill shex{true, {0xF6, 0xE8, 0xF0}, THatch::Cross, {0xC0, 0x60, 0x9A}};
  const TDrawFill rain{true, {0xF4, 0xF4, 0xF4}, THatch::Forward, {0x9A, 0x9A, 0x9A}};
  // The shex fill appears twice but yields only one pattern; ids follow first use, so shex gets
  // hatch0 and rain gets hatch1.
  for (const TDrawFill& fill : {shex, rain, shex}) {
    drawing.Items.emplace_back(TDrawRect{0, 0, 10, 10, fill, {}, {}});
  }
  const std::string svg = RenderDrawingSvg(drawing);
  EXPECT_EQ(CountOf(svg, "<pattern "), 2u);
  EXPECT_EQ(CountOf(svg, "fill=\"url(#hatch0)\""), 2u);
  EXPECT_EQ(CountOf(svg, "fill=\"url(#hatch1)\""), 1u);
  // The cross hatch is a 4 by 4 tile in user space: its background rectangle lies under two lines
  // through the centre, and the tile is turned 45 degrees. With userSpaceOnUse, the tiles line up
  // from the drawing's origin rather than from each shape.
  EXPECT_TRUE(Has(svg,
                  "<pattern id=\"hatch0\" patternUnits=\"userSpaceOnUse\" width=\"4\" "
                  "height=\"4\" patternTransform=\"rotate(45)\"><rect width=\"4\" height=\"4\" "
                  "fill=\"#f6e8f0\"/><line x1=\"2\" y1=\"0\" x2=\"2\" y2=\"4\" "
                  "stroke=\"#c0609a\" stroke-width=\"0.8\"/><line x1=\"0\" y1=\"2\" x2=\"4\" "
                  "y2=\"2\" stroke=\"#c0609a\" stroke-width=\"0.8\"/></pattern>"));
}

TEST(SvgWriterTest, TextsAreEscapedAndCharactersXmlCannotHoldBecomeBlanks) {
  TDrawing drawing = Sized();
  TDrawText text;
  text.X = 10;
  text.Y = 20;
  text.Anchor = TTextAnchor::Middle;
  text.Font = {"Arial", 7.5, true};
  text.Color = {0x5A, 0x5A, 0x5A};
  // In text content, <, > and & are escaped while quotes stay literal; the control byte 0x01
  // becomes a space and the lone 0xFF byte becomes a three-byte sequence.
  text.Text = "Rain <heavy> & \"wind\"\x01 \xFF";
  // In attribute values, the quote and < are escaped as well.
  text.Meta.Data = {{"note", "a\"b<c"}};
  drawing.Items.emplace_back(text);
  const std::string svg = RenderDrawingSvg(drawing);
  // The font family is followed by fallback families; data attributes come first, then position,
  // font, anchor and fill.
  EXPECT_TRUE(Has(svg, "<text data-note=\"a&quot;b&lt;c\" x=\"10\" y=\"20\" font-family=\"Arial, "
                       "'Liberation Sans', Helvetica, sans-serif\" font-size=\"7.5\" "
                       "font-weight=\"bold\" text-anchor=\"middle\" fill=\"#5a5a5a\">Rain "
                       "&lt;heavy&gt; &amp; \"wind\"  \xEF\xBF\xBD</text>"));
}

} // namespace
} // namespace laytime
