/*
 * Shows one port's time line: a copied TPortTimeline is laid out in drawing units at the widget's
 * width divided by Scale, and painted by TDrawingPainter at that same scale. Relayout runs for
 * each new time line, each resize and each font change, and updates geometry when the drawing's
 * height changes. Hit tests divide mouse positions by the scale and look them up in the layout's
 * hit areas, whose Index points into the time line's Bands or Entries; these drive the cursor,
 * tooltips and lineClicked. The selected line is outlined over the painted drawing.
 */
#include "app/widgets/TTimelineWidget.h"

#include <QEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace laytime {
namespace {

// The drawing's labels are 7.5 units high; a font of 10 pixels gives them 8.3 pixels.
constexpr double FontPixelsPerUnit = 9.0;
// Pen width in pixels of the selection outline; its white halo is 2 pixels wider.
constexpr int OutlineWidth = 2;

} // namespace

TTimelineWidget::TTimelineWidget(QWidget* parent) : QWidget(parent) {
  // Mouse tracking delivers moves without a pressed button, so the cursor can change over bands.
  setMouseTracking(true);
  // paintEvent fills its whole rectangle with the base colour first, so Qt need not erase the
  // widget beforehand.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TTimelineWidget::showPort(const TCalculation& calculation, int portIndex,
                               const TFormatContext& format) {
  setTimeline(BuildPortTimeline(calculation, portIndex, format));
}

void TTimelineWidget::setTimeline(TPortTimeline timeline) {
  FTimeline = std::move(timeline);
  FEmpty = false;
  // A note belongs only to the empty state and is dropped when a time line is shown.
  FNote.clear();
  Relayout();
}

void TTimelineWidget::clear(const QString& note) {
  FTimeline = TPortTimeline();
  FEmpty = true;
  FNote = note;
  Relayout();
}

void TTimelineWidget::setSelectedLine(int sofLine) {
  // An unchanged line skips the repaint.
  if (sofLine == FSelectedLine) {
    return;
  }
  FSelectedLine = sofLine;
  update();
}

double TTimelineWidget::Scale() const {
  // A 10-pixel font gives 10 / 9 ≈ 1.11; fonts of 9 pixels or less give 1.0 and fonts of 36 pixels
  // or more give 4.0.
  return std::clamp(QFontInfo(font()).pixelSize() / FontPixelsPerUnit, 1.0, 4.0);
}

void TTimelineWidget::Relayout() {
  // The old height is kept so that updateGeometry, which makes the layout ask sizeHint again, is
  // only called when the drawing's height changed.
  const double oldHeight = FLayout.Drawing.Height;
  if (FEmpty) {
    FLayout = TTimelineLayout();
  } else {
    TTimelineLayoutOptions options;
    // The width in drawing units: 600 pixels at scale 1.5 give 400 units; a width of 0 before the
    // widget is shown counts as 1 pixel.
    options.Width = std::max(width(), 1) / Scale();
    options.ShowTitle = false;
    // No title and no entry list are drawn; entry texts are shown through tooltips instead.
    options.ListEntries = false;
    FLayout = LayoutTimeline(FTimeline, options, FMetrics);
  }
  if (FLayout.Drawing.Height != oldHeight) {
    updateGeometry();
  }
  update();
}

const TTimelineHitArea* TTimelineWidget::BandAt(const QPoint& position) const {
  // Pixels are turned back into drawing units with the paint scale; the first area in list order
  // that contains the point wins.
  const double scale = Scale();
  const double x = position.x() / scale;
  const double y = position.y() / scale;
  for (const TTimelineHitArea& area : FLayout.BandAreas) {
    if (area.Contains(x, y)) {
      return &area;
    }
  }
  return nullptr;
}

const TTimelineHitArea* TTimelineWidget::EntryAt(const QPoint& position) const {
  const double scale = Scale();
  const double x = position.x() / scale;
  const double y = position.y() / scale;
  for (const TTimelineHitArea& area : FLayout.EntryAreas) {
    if (area.Contains(x, y)) {
      return &area;
    }
  }
  return nullptr;
}

int TTimelineWidget::lineAt(const QPoint& position) const {
  const TTimelineHitArea* area = BandAt(position);
  // The band's own SoFLine is returned, so a band that came from no line gives the negative value
  // it holds.
  return area == nullptr ? -1 : FTimeline.Bands[static_cast<std::size_t>(area->Index)].SoFLine;
}

namespace {

QRectF Scaled(const TTimelineHitArea& area, double scale) {
  return {area.X * scale, area.Y * scale, area.Width * scale, area.Height * scale};
}

// Matches by Index, not by position, and gives an empty rectangle when no area carries that index.
QRectF AreaOf(const std::vector<TTimelineHitArea>& areas, int index, double scale) {
  for (const TTimelineHitArea& area : areas) {
    if (area.Index == index) {
      return Scaled(area, scale);
    }
  }
  return {};
}

} // namespace

QRectF TTimelineWidget::bandRect(int bandIndex) const {
  return AreaOf(FLayout.BandAreas, bandIndex, Scale());
}

QRectF TTimelineWidget::entryRect(int entryIndex) const {
  return AreaOf(FLayout.EntryAreas, entryIndex, Scale());
}

QString TTimelineWidget::toolTipAt(const QPoint& position) const {
  // Entries are tested before bands, so an entry drawn over a band shows its own text.
  if (const TTimelineHitArea* entry = EntryAt(position)) {
    const TTimelineEntry& item = FTimeline.Entries[static_cast<std::size_t>(entry->Index)];
    return QString::fromStdString(item.When + "\n" + item.Text);
  }
  if (const TTimelineHitArea* band = BandAt(position)) {
    return QString::fromStdString(
        TimelineBandDescription(FTimeline.Bands[static_cast<std::size_t>(band->Index)]));
  }
  return {};
}

QSize TTimelineWidget::sizeHint() const {
  const double scale = Scale();
  // The drawing's height scaled and rounded up, at least 80 units' worth: scale 1.5 and a 40-unit
  // drawing give 60 pixels, raised to 120.
  const int height = FEmpty ? 0 : static_cast<int>(std::ceil(FLayout.Drawing.Height * scale));
  return {static_cast<int>(600 * scale), std::max(height, static_cast<int>(80 * scale))};
}

QSize TTimelineWidget::minimumSizeHint() const {
  // Fixed pixels, not scaled with the font.
  return {200, 60};
}

bool TTimelineWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    // With no text, any shown tip is hidden and the event ignored; both branches return true so
    // QWidget's own tooltip handling never runs.
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void TTimelineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Filling first keeps the opaque-paint promise made in the constructor.
  painter.fillRect(rect(), palette().base());
  if (FEmpty) {
    if (!FNote.isEmpty()) {
      painter.setPen(palette().color(QPalette::PlaceholderText));
      painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, FNote);
    }
    return;
  }
  const double scale = Scale();
  FPainter.Paint(painter, FLayout.Drawing, QPointF(0.0, 0.0), scale);
  if (FSelectedLine < 0) {
    return;
  }
  // One outline around each run of touching periods of the selected line, on a white halo so
  // that it stands out on a fill of the highlight's own colour.
  QPen halo(Qt::white, OutlineWidth + 2);
  halo.setJoinStyle(Qt::MiterJoin);
  QPen pen(palette().color(QPalette::Highlight), OutlineWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setBrush(Qt::NoBrush);
  const std::vector<TTimelineHitArea>& areas = FLayout.BandAreas;
  // Walks BandAreas in order, joining following areas of the selected line whose X starts within
  // 0.01 units of the previous right edge: areas at X 10 width 5 and X 15 width 3 give one outline
  // from 10 to 18. The outline takes the first area's Y and height.
  for (std::size_t i = 0; i < areas.size();) {
    if (FTimeline.Bands[static_cast<std::size_t>(areas[i].Index)].SoFLine != FSelectedLine) {
      ++i;
      continue;
    }
    double left = areas[i].X;
    double right = areas[i].X + areas[i].Width;
    std::size_t next = i + 1;
    while (next < areas.size() &&
           FTimeline.Bands[static_cast<std::size_t>(areas[next].Index)].SoFLine == FSelectedLine &&
           std::abs(areas[next].X - right) < 0.01) {
      right = areas[next].X + areas[next].Width;
      ++next;
    }
    const QRectF outline =
        QRectF(left * scale, areas[i].Y * scale, (right - left) * scale, areas[i].Height * scale)
            .adjusted(1.0, 1.0, -1.0, -1.0);
    // The wider white halo goes first and the highlight pen over it, leaving a white rim around
    // the coloured line.
    painter.setPen(halo);
    painter.drawRect(outline);
    painter.setPen(pen);
    painter.drawRect(outline);
    // Jumps past the areas already joined into this outline.
    i = next;
  }
}

void TTimelineWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout depends on the width, so each resize lays the drawing out again.
  Relayout();
}

void TTimelineWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new font changes Scale, and with it the layout width and the text sizes.
  if (event->type() == QEvent::FontChange) {
    Relayout();
  }
}

void TTimelineWidget::mouseMoveEvent(QMouseEvent* event) {
  // A pointing hand over bands that belong to a line, the arrow elsewhere.
  setCursor(lineAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QWidget::mouseMoveEvent(event);
}

void TTimelineWidget::mousePressEvent(QMouseEvent* event) {
  // Other buttons go to the base class; left presses are not passed on, whether or not a band was
  // hit.
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const int line = lineAt(event->position().toPoint());
  if (line >= 0) {
    emit lineClicked(line);
  }
}

} // namespace laytime
