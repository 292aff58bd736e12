/*
 * Paints a TDrawing with a QPainter by visiting each variant item with TItemPainter. TItemPainter
 * maps drawing units to device coordinates (origin plus value times scale) and turns strokes,
 * fills and fonts into Qt objects. Paint saves and restores the painter's state around the run, so
 * the caller's pen, brush, font, clip and hints come back afterwards. Hatches are drawn as lines
 * clipped to the filled shape and aligned to the drawing's origin. Fonts come from the long-lived
 * TQtFontCache, but their sizing for the device is kept only for one Paint call.
 */
#include "report/qt/DrawingPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <variant>
#include <vector>

namespace laytime {
namespace {

QColor ToQColor(TDrawColor color) {
  return QColor(color.R, color.G, color.B);
}

// The pen width follows the scale. Flat caps make a line end exactly at its end points, without
// square caps reaching past them.
QPen ToQPen(const TDrawStroke& stroke, double scale) {
  QPen pen(ToQColor(stroke.Color));
  pen.setWidthF(stroke.Width * scale);
  pen.setCapStyle(Qt::FlatCap);
  if (stroke.Dash == TDrawDash::Dashed) {
    pen.setDashPattern({3.0, 2.0}); // in pen widths, as the SVG's dash array
  }
  return pen;
}

/// A text font and its metrics on the device, made once per font of a drawing.
struct TSizedFont {
  TReportFont Key;
  QFont Font;
  QFontMetricsF Metrics;
};

// The visitor for std::visit, with one operator() per item type. It lives for one Paint call, so
// its sized fonts are made again on each call.
class TItemPainter {
public:
  TItemPainter(QPainter& painter, TQtFontCache& fonts, QPointF origin, double scale)
      : FPainter(painter), FFonts(fonts), FOrigin(origin), FScale(scale) {
    const QPaintDevice* device = painter.device();
    // Falls back to 96 dpi when the device is missing or reports no resolution. The value turns
    // device units into point sizes in SizedFont.
    FDpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
  }

  void operator()(const TDrawRect& rect) {
    const QRectF box(Map(rect.X, rect.Y), QSizeF(rect.Width * FScale, rect.Height * FScale));
    if (rect.Fill.Filled) {
      FPainter.fillRect(box, ToQColor(rect.Fill.Color));
      if (rect.Fill.Hatch != THatch::None) {
        // The hatch clip is set between save and restore so it does not reach later items.
        // IntersectClip keeps any clip the caller already set.
        FPainter.save();
        FPainter.setClipRect(box, Qt::IntersectClip);
        Hatch(box, rect.Fill);
        FPainter.restore();
      }
    }
    // Stroke width 0 means no outline. Qt would draw a zero-width pen as a one-pixel cosmetic
    // line, so it is skipped.
    if (rect.Stroke.Width > 0.0) {
      FPainter.setPen(ToQPen(rect.Stroke, FScale));
      FPainter.setBrush(Qt::NoBrush);
      FPainter.drawRect(box);
    }
  }

  void operator()(const TDrawLine& line) {
    if (line.Stroke.Width <= 0.0) {
      return;
    }
    FPainter.setPen(ToQPen(line.Stroke, FScale));
    FPainter.drawLine(Map(line.X1, line.Y1), Map(line.X2, line.Y2));
  }

  void operator()(const TDrawPolygon& polygon) {
    QPolygonF points;
    for (const TDrawPoint& point : polygon.Points) {
      points << Map(point.X, point.Y);
    }
    if (polygon.Fill.Filled) {
      // The fill is drawn without a pen, so only the stroke below decides the edge.
      FPainter.setPen(Qt::NoPen);
      FPainter.setBrush(ToQColor(polygon.Fill.Color));
      FPainter.drawPolygon(points);
      if (polygon.Fill.Hatch != THatch::None) {
        QPainterPath outline;
        outline.addPolygon(points);
        outline.closeSubpath();
        FPainter.save();
        FPainter.setClipPath(outline, Qt::IntersectClip);
        // The hatch covers the polygon's bounding box, and the outline clip cuts it to the
        // polygon's shape.
        Hatch(points.boundingRect(), polygon.Fill);
        FPainter.restore();
      }
    }
    if (polygon.Stroke.Width > 0.0) {
      FPainter.setPen(ToQPen(polygon.Stroke, FScale));
      FPainter.setBrush(Qt::NoBrush);
      FPainter.drawPolygon(points);
    }
  }

  void operator()(const TDrawText& text) {
    if (text.Text.empty()) {
      return;
    }
    const TSizedFont& font = SizedFont(text.Font);
    const QString content = QString::fromStdString(text.Text);
    QPointF at = Map(text.X, text.Y);
    switch (text.Anchor) {
    case TTextAnchor::Start:
      break;
    case TTextAnchor::Middle:
      // Centred text starts half its advance to the left: text 40 device units wide anchored at x
      // 100 starts at 80. The point given to drawText is the baseline.
      at.rx() -= font.Metrics.horizontalAdvance(content) / 2.0;
      break;
    case TTextAnchor::End:
      at.rx() -= font.Metrics.horizontalAdvance(content);
      break;
    }
    FPainter.setFont(font.Font);
    FPainter.setPen(ToQColor(text.Color));
    FPainter.drawText(at, content);
  }

private:
  QPointF Map(double x, double y) const {
    return {FOrigin.x() + x * FScale, FOrigin.y() + y * FScale};
  }

  /// The lines of a hatch over `box` (device coordinates), at the positions the SVG pattern
  /// gives them: half a spacing from the drawing's origin, then every spacing.
  void Hatch(const QRectF& box, const TDrawFill& fill) {
    QPen pen(ToQColor(fill.HatchColor));
    pen.setWidthF(HatchLineWidth * FScale);
    pen.setCapStyle(Qt::FlatCap);
    FPainter.setPen(pen);
    const double spacing = HatchSpacing * FScale;
    // Positions are taken relative to the drawing's origin, so hatch lines of neighbouring shapes
    // line up with each other.
    const double left = box.left() - FOrigin.x();
    const double top = box.top() - FOrigin.y();
    const double right = box.right() - FOrigin.x();
    const double bottom = box.bottom() - FOrigin.y();
    if (fill.Hatch == THatch::Horizontal) {
      // Lines lie at (k + 0.5) × spacing. With spacing 6 and top 20, k starts at floor(2.83) = 2,
      // so the first line is at 15, above the box, where the clip trims it. The loop stops past
      // the bottom.
      for (double k = std::floor(top / spacing - 0.5); (k + 0.5) * spacing <= bottom; k += 1.0) {
        const double y = FOrigin.y() + (k + 0.5) * spacing;
        FPainter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
      }
      return;
    }
    // Diagonals: x + y = c rising, x − y = c falling, c every spacing × √2.
    const double step = spacing * std::sqrt(2.0);
    if (fill.Hatch == THatch::Forward || fill.Hatch == THatch::Cross) {
      // Rising lines x + y = c cover c from left + top to right + bottom. Each line runs from the
      // bottom edge's y to the top edge's y, and the clip cuts off whatever lies outside the box.
      for (double k = std::floor((left + top) / step - 0.5); (k + 0.5) * step <= right + bottom;
           k += 1.0) {
        const double c = (k + 0.5) * step;
        FPainter.drawLine(QPointF(FOrigin.x() + c - bottom, FOrigin.y() + bottom),
                          QPointF(FOrigin.x() + c - top, FOrigin.y() + top));
      }
    }
    if (fill.Hatch == THatch::Backward || fill.Hatch == THatch::Cross) {
      // Falling lines x − y = c cover c from left − bottom to right − top, drawn between the top
      // and bottom y in the same way.
      for (double k = std::floor((left - bottom) / step - 0.5); (k + 0.5) * step <= right - top;
           k += 1.0) {
        const double c = (k + 0.5) * step;
        FPainter.drawLine(QPointF(FOrigin.x() + c + top, FOrigin.y() + top),
                          QPointF(FOrigin.x() + c + bottom, FOrigin.y() + bottom));
      }
    }
  }

  // A linear search over the fonts made in this call. A returned reference stays valid only until
  // a new font is added, because push_back may move the vector's elements.
  const TSizedFont& SizedFont(const TReportFont& key) {
    for (const TSizedFont& font : FSized) {
      if (font.Key == key) {
        return font;
      }
    }
    // The font is as many device units high as its size in drawing units times the scale.
    QFont font = FFonts.Font(key);
    // The point size is device units × 72 / dpi: size 10 at scale 2 on a 96 dpi device is 20
    // device units, so 15 points.
    font.setPointSizeF(key.Size * FScale * 72.0 / FDpi);
    // The metrics are measured on the painter's device, so the advances used for anchoring match
    // the output.
    FSized.push_back({key, font, QFontMetricsF(font, FPainter.device())});
    return FSized.back();
  }

  QPainter& FPainter;
  TQtFontCache& FFonts;
  QPointF FOrigin;
  double FScale;
  double FDpi = 96.0;
  std::vector<TSizedFont> FSized;
};

} // namespace

void TDrawingPainter::Paint(QPainter& painter, const TDrawing& drawing, QPointF origin,
                            double scale) {
  painter.save();
  // The hints are set after save, so restore puts back the caller's settings.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  TItemPainter items(painter, FFonts, origin, scale);
  for (const TDrawItem& item : drawing.Items) {
    std::visit(items, item);
  }
  painter.restore();
}

} // namespace laytime
