// A vector picture as plain data: rectangles, lines, polygons and texts in drawing order, in
// drawing units with the origin at the top left and y growing downwards. A layout builds it
// once; painters (QPainter, SVG) only draw it, so every output shows the same picture.
#pragma once

#include "report/ReportDocument.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace laytime {

/// An opaque colour.
struct TDrawColor {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;

  bool operator==(const TDrawColor&) const = default;
};

/// Lines drawn over a fill, at HatchSpacing units apart and anchored at the drawing's origin,
/// so that neighbouring shapes of one pattern join without a seam.
enum class THatch : std::uint8_t {
  None,
  Forward,    ///< rising lines, like '/'
  Backward,   ///< falling lines, like '\'
  Cross,      ///< both diagonals
  Horizontal, ///< lines along the x axis
};

inline constexpr double HatchSpacing = 4.0;
inline constexpr double HatchLineWidth = 0.8;

struct TDrawFill {
  bool Filled = true; ///< false: the shape has no fill at all
  TDrawColor Color{255, 255, 255};
  THatch Hatch = THatch::None;
  TDrawColor HatchColor;

  bool operator==(const TDrawFill&) const = default;
};

enum class TDrawDash : std::uint8_t { Solid, Dashed };

/// An outline; a width of 0 draws none.
struct TDrawStroke {
  TDrawColor Color;
  double Width = 0.0;
  TDrawDash Dash = TDrawDash::Solid;
};

/// What a painter that keeps structure (SVG) writes beside a shape: a class name, data
/// attributes (name without the data- prefix, value) and a title that viewers show on hover.
/// Other painters ignore it.
struct TDrawMeta {
  std::string Class;
  std::vector<std::pair<std::string, std::string>> Data;
  std::string Title;
};

struct TDrawRect {
  double X = 0.0;
  double Y = 0.0;
  double Width = 0.0;
  double Height = 0.0;
  TDrawFill Fill;
  TDrawStroke Stroke;
  TDrawMeta Meta;
};

struct TDrawLine {
  double X1 = 0.0;
  double Y1 = 0.0;
  double X2 = 0.0;
  double Y2 = 0.0;
  TDrawStroke Stroke;
  TDrawMeta Meta;
};

struct TDrawPoint {
  double X = 0.0;
  double Y = 0.0;
};

/// A closed shape through its points.
struct TDrawPolygon {
  std::vector<TDrawPoint> Points;
  TDrawFill Fill;
  TDrawStroke Stroke;
  TDrawMeta Meta;
};

enum class TTextAnchor : std::uint8_t { Start, Middle, End };

/// One line of text whose baseline passes through Y; X is its start, middle or end by Anchor.
/// The font size is in drawing units.
struct TDrawText {
  double X = 0.0;
  double Y = 0.0;
  TTextAnchor Anchor = TTextAnchor::Start;
  TReportFont Font;
  TDrawColor Color;
  std::string Text; ///< UTF-8
  TDrawMeta Meta;
};

using TDrawItem = std::variant<TDrawRect, TDrawLine, TDrawPolygon, TDrawText>;

struct TDrawing {
  double Width = 0.0;
  double Height = 0.0;
  TDrawColor Background{255, 255, 255};
  std::vector<TDrawItem> Items; ///< in drawing order: later items cover earlier ones
};

} // namespace laytime
