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
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') {
      out.pop_back();
    }
    if (out.back() == '.') {
      out.pop_back();
    }
  }
  return out == "-0" ? "0" : out;
}

std::string Hex(TDrawColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
  return text;
}

/// Text for element content and attribute values: markup characters escaped, characters XML
/// 1.0 does not allow replaced by a blank, line breaks kept in content.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (std::size_t pos = 0; pos < text.size();) {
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
      out += attribute ? "&quot;" : "\"";
      break;
    case '\n':
      out += attribute ? "&#10;" : "\n";
      break;
    default:
      if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
        out += ' ';
      } else {
        AppendUtf8(out, c);
      }
    }
  }
}

std::string Escaped(std::string_view text, bool attribute = true) {
  std::string out;
  AppendEscaped(out, text, attribute);
  return out;
}

std::string FontFamilies(const std::string& family) {
  if (family == "Arial") {
    return "Arial, 'Liberation Sans', Helvetica, sans-serif";
  }
  std::string plain = family;
  std::replace(plain.begin(), plain.end(), '\'', ' ');
  return "'" + Escaped(plain) + "', sans-serif";
}

/// The hatch patterns a drawing uses, each written once in the document's definitions.
class TPatterns {
public:
  /// The id of the pattern of `fill`, made on first use.
  std::string IdOf(const TDrawFill& fill) {
    const auto found = std::find(FFills.begin(), FFills.end(), fill);
    if (found != FFills.end()) {
      return "hatch" + std::to_string(found - FFills.begin());
    }
    FFills.push_back(fill);
    return "hatch" + std::to_string(FFills.size() - 1);
  }

  std::string Definitions() const {
    std::string out;
    for (std::size_t i = 0; i < FFills.size(); ++i) {
      const TDrawFill& fill = FFills[i];
      const std::string size = Num(HatchSpacing);
      const std::string middle = Num(HatchSpacing / 2.0);
      std::string transform;
      if (fill.Hatch == THatch::Forward || fill.Hatch == THatch::Cross) {
        transform = " patternTransform=\"rotate(45)\"";
      } else if (fill.Hatch == THatch::Backward) {
        transform = " patternTransform=\"rotate(-45)\"";
      }
      out += "<pattern id=\"hatch" + std::to_string(i) +
             "\" patternUnits=\"userSpaceOnUse\" width=\"" + size + "\" height=\"" + size + "\"" +
             transform + ">";
      out +=
          "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"" + Hex(fill.Color) + "\"/>";
      const std::string stroke = "\" stroke=\"" + Hex(fill.HatchColor) + "\" stroke-width=\"" +
                                 Num(HatchLineWidth) + "\"/>";
      if (fill.Hatch != THatch::Horizontal) {
        out += "<line x1=\"" + middle + "\" y1=\"0\" x2=\"" + middle + "\" y2=\"" + size + stroke;
      }
      if (fill.Hatch == THatch::Horizontal || fill.Hatch == THatch::Cross) {
        out += "<line x1=\"0\" y1=\"" + middle + "\" x2=\"" + size + "\" y2=\"" + middle + stroke;
      }
      out += "</pattern>\n";
    }
    return out;
  }

private:
  std::vector<TDrawFill> FFills;
};

class TSvgWriter {
public:
  explicit TSvgWriter(const TDrawing& drawing) : FDrawing(drawing) {}

  std::string Write() {
    std::string body;
    body += "<rect class=\"background\" width=\"" + Num(FDrawing.Width) + "\" height=\"" +
            Num(FDrawing.Height) + "\" fill=\"" + Hex(FDrawing.Background) + "\"/>\n";
    for (const TDrawItem& item : FDrawing.Items) {
      std::visit([&](const auto& shape) { Write(body, shape); }, item);
    }
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\" "
        "width=\"" +
        Num(FDrawing.Width) + "\" height=\"" + Num(FDrawing.Height) + "\" viewBox=\"0 0 " +
        Num(FDrawing.Width) + " " + Num(FDrawing.Height) + "\">\n";
    const std::string definitions = FPatterns.Definitions();
    if (!definitions.empty()) {
      out += "<defs>\n" + definitions + "</defs>\n";
    }
    out += body;
    out += "</svg>\n";
    return out;
  }

private:
  std::string FillAttribute(const TDrawFill& fill) {
    if (!fill.Filled) {
      return " fill=\"none\"";
    }
    if (fill.Hatch == THatch::None) {
      return " fill=\"" + Hex(fill.Color) + "\"";
    }
    return " fill=\"url(#" + FPatterns.IdOf(fill) + ")\"";
  }

  static std::string StrokeAttributes(const TDrawStroke& stroke) {
    if (stroke.Width <= 0.0) {
      return {};
    }
    std::string out =
        " stroke=\"" + Hex(stroke.Color) + "\" stroke-width=\"" + Num(stroke.Width) + "\"";
    if (stroke.Dash == TDrawDash::Dashed) {
      out +=
          " stroke-dasharray=\"" + Num(3.0 * stroke.Width) + " " + Num(2.0 * stroke.Width) + "\"";
    }
    return out;
  }

  static std::string MetaAttributes(const TDrawMeta& meta) {
    std::string out;
    if (!meta.Class.empty()) {
      out += " class=\"" + Escaped(meta.Class) + "\"";
    }
    for (const auto& [name, value] : meta.Data) {
      out += " data-" + Escaped(name) + "=\"" + Escaped(value) + "\"";
    }
    return out;
  }

  /// Closes an element: with its title as content, or empty.
  static void Close(std::string& out, const char* element, const TDrawMeta& meta) {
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
    out += "<rect" + MetaAttributes(rect.Meta) + " x=\"" + Num(rect.X) + "\" y=\"" + Num(rect.Y) +
           "\" width=\"" + Num(std::max(rect.Width, 0.0)) + "\" height=\"" +
           Num(std::max(rect.Height, 0.0)) + "\"" + FillAttribute(rect.Fill) +
           StrokeAttributes(rect.Stroke);
    Close(out, "rect", rect.Meta);
  }

  void Write(std::string& out, const TDrawLine& line) {
    out += "<line" + MetaAttributes(line.Meta) + " x1=\"" + Num(line.X1) + "\" y1=\"" +
           Num(line.Y1) + "\" x2=\"" + Num(line.X2) + "\" y2=\"" + Num(line.Y2) + "\"" +
           StrokeAttributes(line.Stroke);
    Close(out, "line", line.Meta);
  }

  void Write(std::string& out, const TDrawPolygon& polygon) {
    out += "<polygon" + MetaAttributes(polygon.Meta) + " points=\"";
    for (std::size_t i = 0; i < polygon.Points.size(); ++i) {
      if (i > 0) {
        out += ' ';
      }
      out += Num(polygon.Points[i].X) + "," + Num(polygon.Points[i].Y);
    }
    out += "\"" + FillAttribute(polygon.Fill) + StrokeAttributes(polygon.Stroke);
    Close(out, "polygon", polygon.Meta);
  }

  void Write(std::string& out, const TDrawText& text) {
    out += "<text" + MetaAttributes(text.Meta) + " x=\"" + Num(text.X) + "\" y=\"" + Num(text.Y) +
           "\" font-family=\"" + FontFamilies(text.Font.Family) + "\" font-size=\"" +
           Num(text.Font.Size) + "\"";
    if (text.Font.Bold) {
      out += " font-weight=\"bold\"";
    }
    if (text.Font.Italic) {
      out += " font-style=\"italic\"";
    }
    switch (text.Anchor) {
    case TTextAnchor::Start:
      break;
    case TTextAnchor::Middle:
      out += " text-anchor=\"middle\"";
      break;
    case TTextAnchor::End:
      out += " text-anchor=\"end\"";
      break;
    }
    out += " fill=\"" + Hex(text.Color) + "\">";
    if (!text.Meta.Title.empty()) {
      out += "<title>";
      AppendEscaped(out, text.Meta.Title, false);
      out += "</title>";
    }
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
