/*
 * Renders a drawing as an SVG string in two passes. The body comes first: a background rectangle,
 * then each drawing item sent through std::visit to the matching Write overload. While the body is
 * written, every hatched fill is registered with the TPatterns member. Only then are the XML
 * declaration, the svg root with its size and viewBox, and a defs block for those patterns
 * assembled, and the body is appended last. The free helpers format numbers, colours, escaped text
 * and attributes for every element.
 */
#include "report/SvgWriter.h"

#include "core/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace laytime {
namespace {

/// Two decimals without trailing zeros: 12.50 is written 12.5, 3.00 as 3.
std::string Num(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  // A finite value always prints with a point, so zeros are stripped only up to it: 100.00 becomes
  // "100" and keeps the zeros of its integer part. Text without a point, such as printf's text for
  // an infinite value, stays as written.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') {
      out.pop_back();
    }
    if (out.back() == '.') {
      out.pop_back();
    }
  }
  // A small negative value such as -0.001 prints as "-0.00" and strips to "-0", which is written
  // as plain 0.
  return out == "-0" ? "0" : out;
}

std::string Hex(TDrawColor color) {
  char text[8];
  // The result is "#" and six lowercase hex digits, seven characters, which with the terminator
  // fill the eight-byte buffer exactly.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
  return text;
}

/// Text for element content and attribute values: markup characters escaped, characters XML
/// 1.0 does not allow replaced by a blank, line breaks kept in content.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (std::size_t pos = 0; pos < text.size();) {
    // NextCodePoint advances pos past the decoded sequence, so the loop moves one code point at a
    // time and not one byte.
    const char32_t c = NextCodePoint(text, pos);
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      // A double quote would end a double-quoted attribute value, so it is escaped only there and
      // left as is in content.
      out += attribute ? "&quot;" : "\"";
      break;
    case '\n':
      // A literal line break inside an attribute would be turned into a space when the XML is
      // parsed, so attributes get a character reference instead.
      out += attribute ? "&#10;" : "\n";
      break;
    default:
      // Tab and carriage return are also below 0x20, so they become blanks too, like the other
      // control characters.
      if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
        out += ' ';
      } else {
        AppendUtf8(out, c);
      }
    }
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  // Always escapes in attribute mode, so quotes and line breaks come out as references.
  AppendEscaped(out, text, true);
  return out;
}

/// Appends ` name="value"`; the value must be escaped already.
void Attribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += value;
  out += '"';
}

// Writes the value of a font-family attribute whose double quotes the caller writes. A family
// other than Arial goes into single quotes, so single quotes in its name are turned into blanks to
// keep the name from ending early. Arial alone gets a fixed list of fallback families.
void FontFamilies(std::string& out, const std::string& family) {
  if (family == "Arial") {
    out += "Arial, 'Liberation Sans', Helvetica, sans-serif";
    return;
  }
  std::string plain = family;
  std::replace(plain.begin(), plain.end(), '\'', ' ');
  out += '\'';
  AppendEscaped(out, plain, true);
  out += "', sans-serif";
}

/// The hatch patterns a drawing uses, each written once in the document's definitions.
class TPatterns {
public:
  /// The id of the pattern of `fill`, made on first use.
  std::string IdOf(const TDrawFill& fill) {
    // Fills are matched with TDrawFill's operator== by linear search; the position in the list is
    // the id's number, so the first distinct fill is hatch0 and the next hatch1.
    auto found = std::find(FFills.begin(), FFills.end(), fill);
    if (found == FFills.end()) {
      FFills.push_back(fill);
      found = FFills.end() - 1;
    }
    return PatternId(static_cast<std::size_t>(found - FFills.begin()));
  }

  void WriteDefinitions(std::string& out) const {
    // Each tile is a square HatchSpacing wide, and its line runs through the middle. Because of
    // userSpaceOnUse the tiles line up from the drawing's origin and not from each shape.
    const std::string size = Num(HatchSpacing);
    const std::string middle = Num(HatchSpacing / 2.0);
    for (std::size_t i = 0; i < FFills.size(); ++i) {
      const TDrawFill& fill = FFills[i];
      out += "<pattern";
      Attribute(out, "id", PatternId(i));
      Attribute(out, "patternUnits", "userSpaceOnUse");
      Attribute(out, "width", size);
      Attribute(out, "height", size);
      // A vertical line rotated by 45 or −45 degrees gives the diagonal hatches. Cross also
      // rotates, so its two lines become both diagonals.
      if (fill.Hatch == THatch::Forward || fill.Hatch == THatch::Cross) {
        Attribute(out, "patternTransform", "rotate(45)");
      } else if (fill.Hatch == THatch::Backward) {
        Attribute(out, "patternTransform", "rotate(-45)");
      }
      out += "><rect";
      Attribute(out, "width", size);
      Attribute(out, "height", size);
      Attribute(out, "fill", Hex(fill.Color));
      out += "/>";
      // Every hatch except Horizontal gets the vertical line. Any hatch value not named here
      // therefore draws an unrotated vertical line.
      if (fill.Hatch != THatch::Horizontal) {
        HatchLine(out, middle, "0", middle, size, fill);
      }
      if (fill.Hatch == THatch::Horizontal || fill.Hatch == THatch::Cross) {
        HatchLine(out, "0", middle, size, middle, fill);
      }
      out += "</pattern>\n";
    }
  }

private:
  static std::string PatternId(std::size_t index) {
    std::string id = "hatch";
    id += std::to_string(index);
    return id;
  }

  static void HatchLine(std::string& out, const std::string& x1, const std::string& y1,
                        const std::string& x2, const std::string& y2, const TDrawFill& fill) {
    out += "<line";
    Attribute(out, "x1", x1);
    Attribute(out, "y1", y1);
    Attribute(out, "x2", x2);
    Attribute(out, "y2", y2);
    Attribute(out, "stroke", Hex(fill.HatchColor));
    Attribute(out, "stroke-width", Num(HatchLineWidth));
    out += "/>";
  }

  std::vector<TDrawFill> FFills;
};

class TSvgWriter {
public:
  // Only a reference to the drawing is kept, so the drawing must outlive the writer;
  // RenderDrawingSvg uses a temporary writer and meets this.
  explicit TSvgWriter(const TDrawing& drawing) : FDrawing(drawing) {}

  std::string Write() {
    std::string body;
    body += "<rect class=\"background\"";
    Attribute(body, "width", Num(FDrawing.Width));
    Attribute(body, "height", Num(FDrawing.Height));
    Attribute(body, "fill", Hex(FDrawing.Background));
    body += "/>\n";
    for (const TDrawItem& item : FDrawing.Items) {
      // Each alternative of TDrawItem needs a Write overload below, or this visit does not
      // compile.
      std::visit([&](const auto& shape) { Write(body, shape); }, item);
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                      "xml:space=\"preserve\"";
    Attribute(out, "width", Num(FDrawing.Width));
    Attribute(out, "height", Num(FDrawing.Height));
    std::string viewBox = "0 0 ";
    viewBox += Num(FDrawing.Width);
    viewBox += ' ';
    viewBox += Num(FDrawing.Height);
    Attribute(out, "viewBox", viewBox);
    out += ">\n";
    std::string definitions;
    // Written only after the body, because Fill adds patterns to FPatterns while the shapes are
    // written; an empty result means no hatch and no defs element.
    FPatterns.WriteDefinitions(definitions);
    if (!definitions.empty()) {
      out += "<defs>\n";
      out += definitions;
      out += "</defs>\n";
    }
    out += body;
    out += "</svg>\n";
    return out;
  }

private:
  void Fill(std::string& out, const TDrawFill& fill) {
    // Three cases: unfilled shapes get fill none, a plain fill gets its colour, and a hatched fill
    // refers to its pattern, which is registered on first use.
    if (!fill.Filled) {
      Attribute(out, "fill", "none");
    } else if (fill.Hatch == THatch::None) {
      Attribute(out, "fill", Hex(fill.Color));
    } else {
      std::string reference = "url(#";
      reference += FPatterns.IdOf(fill);
      reference += ')';
      Attribute(out, "fill", reference);
    }
  }

  static void Stroke(std::string& out, const TDrawStroke& stroke) {
    // A zero or negative width writes no stroke attributes at all, so the SVG default of no stroke
    // applies.
    if (stroke.Width <= 0.0) {
      return;
    }
    Attribute(out, "stroke", Hex(stroke.Color));
    Attribute(out, "stroke-width", Num(stroke.Width));
    if (stroke.Dash == TDrawDash::Dashed) {
      // Dashes scale with the width, three parts on and two off: a width of 0.5 gives "1.5 1".
      std::string dashes = Num(3.0 * stroke.Width);
      dashes += ' ';
      dashes += Num(2.0 * stroke.Width);
      Attribute(out, "stroke-dasharray", dashes);
    }
  }

  static void Meta(std::string& out, const TDrawMeta& meta) {
    if (!meta.Class.empty()) {
      Attribute(out, "class", Escaped(meta.Class));
    }
    for (const auto& [name, value] : meta.Data) {
      std::string attribute = "data-";
      // The data attribute name is escaped like a value, but its characters are not checked
      // against the rules for XML names.
      AppendEscaped(attribute, name, true);
      Attribute(out, attribute, Escaped(value));
    }
  }

  /// Closes an element: with its title as content, or empty.
  static void Close(std::string& out, const char* element, const TDrawMeta& meta) {
    // A title is written as a child element, which viewers show on hover; without a title the
    // element closes empty.
    if (meta.Title.empty()) {
      out += "/>\n";
      return;
    }
    out += "><title>";
    AppendEscaped(out, meta.Title, false);
    out += "</title></";
    out += element;
    out += ">\n";
  }

  void Write(std::string& out, const TDrawRect& rect) {
    out += "<rect";
    Meta(out, rect.Meta);
    Attribute(out, "x", Num(rect.X));
    Attribute(out, "y", Num(rect.Y));
    // Negative sizes are clamped to 0, which renders nothing.
    Attribute(out, "width", Num(std::max(rect.Width, 0.0)));
    Attribute(out, "height", Num(std::max(rect.Height, 0.0)));
    Fill(out, rect.Fill);
    Stroke(out, rect.Stroke);
    Close(out, "rect", rect.Meta);
  }

  void Write(std::string& out, const TDrawLine& line) {
    out += "<line";
    Meta(out, line.Meta);
    Attribute(out, "x1", Num(line.X1));
    Attribute(out, "y1", Num(line.Y1));
    Attribute(out, "x2", Num(line.X2));
    Attribute(out, "y2", Num(line.Y2));
    Stroke(out, line.Stroke);
    Close(out, "line", line.Meta);
  }

  void Write(std::string& out, const TDrawPolygon& polygon) {
    out += "<polygon";
    Meta(out, polygon.Meta);
    std::string points;
    // Points are written as "x,y" pairs separated by blanks. A polygon with no points gets an
    // empty points attribute.
    for (const TDrawPoint& point : polygon.Points) {
      if (!points.empty()) {
        points += ' ';
      }
      points += Num(point.X);
      points += ',';
      points += Num(point.Y);
    }
    Attribute(out, "points", points);
    Fill(out, polygon.Fill);
    Stroke(out, polygon.Stroke);
    Close(out, "polygon", polygon.Meta);
  }

  void Write(std::string& out, const TDrawText& text) {
    out += "<text";
    Meta(out, text.Meta);
    Attribute(out, "x", Num(text.X));
    Attribute(out, "y", Num(text.Y));
    // Written by hand and not through Attribute, because FontFamilies escapes the names itself and
    // writes only the value.
    out += " font-family=\"";
    FontFamilies(out, text.Font.Family);
    out += '"';
    Attribute(out, "font-size", Num(text.Font.Size));
    if (text.Font.Bold) {
      Attribute(out, "font-weight", "bold");
    }
    if (text.Font.Italic) {
      Attribute(out, "font-style", "italic");
    }
    // Start is the SVG default, so it writes no attribute.
    switch (text.Anchor) {
    case TTextAnchor::Start:
      break;
    case TTextAnchor::Middle:
      Attribute(out, "text-anchor", "middle");
      break;
    case TTextAnchor::End:
      Attribute(out, "text-anchor", "end");
      break;
    }
    Attribute(out, "fill", Hex(text.Color));
    out += '>';
    // The title comes before the text content, as the first child of the text element.
    if (!text.Meta.Title.empty()) {
      out += "<title>";
      AppendEscaped(out, text.Meta.Title, false);
      out += "</title>";
    }
    // Content escaping keeps line breaks; the root's xml:space preserve keeps runs of blanks.
    AppendEscaped(out, text.Text, false);
    out += "</text>\n";
  }

  const TDrawing& FDrawing;
  TPatterns FPatterns;
};

} // namespace

std::string RenderDrawingSvg(const TDrawing& drawing) {
  return TSvgWriter(drawing).Write();
}

} // namespace laytime
