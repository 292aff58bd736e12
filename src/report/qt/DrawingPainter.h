// Draws a drawing (a time line, for instance) with a QPainter: on a widget, an image for PNG,
// a PDF writer or a printer.
#pragma once

#include "report/Drawing.h"
#include "report/qt/QtFontMetrics.h"

#include <QPointF>

class QPainter;

namespace laytime {

/// Keeps the fonts it has made, so that one painter serves every repaint of a widget.
class TDrawingPainter {
public:
  /// Draws `drawing` with its top left corner at `origin` (device coordinates), `scale` device
  /// units per drawing unit. The background is not filled; the caller owns the surface.
  /// Hatches are drawn as lines at their spacing in drawing units, so that they keep their
  /// look on a 1200 dpi PDF as on the screen.
  void Paint(QPainter& painter, const TDrawing& drawing, QPointF origin, double scale);

private:
  TQtFontCache FFonts;
};

} // namespace laytime
