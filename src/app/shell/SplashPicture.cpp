/*
 * Paints the splash picture in layers onto a 667×500 pixmap: sky and sea gradients split at the
 * horizon, swell lines, a ship resting on the horizon, the texts, and a border. Each layer paints
 * over the earlier ones, so the order of the calls in SplashPicture decides what shows in front.
 */
#include "app/shell/SplashPicture.h"

#include "app/session/AppTitles.h"
#include "core/Environment.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace laytime {

namespace {

constexpr int Width = 667;
constexpr int Height = 500;
// The y coordinate where the sky ends and the sea begins; the ship's waterline lies 6 pixels below
// it.
constexpr double Horizon = 330.0;

void PaintSkyAndSea(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, Horizon);
  sky.setColorAt(0.0, QColor(12, 32, 64));
  sky.setColorAt(1.0, QColor(46, 92, 140));
  painter.fillRect(QRectF(0, 0, Width, Horizon), sky);
  QLinearGradient sea(0, Horizon, 0, Height);
  sea.setColorAt(0.0, QColor(20, 58, 96));
  sea.setColorAt(1.0, QColor(8, 24, 44));
  painter.fillRect(QRectF(0, Horizon, Width, Height - Horizon), sea);
  // Swell lines, closer together towards the horizon.
  painter.setPen(QPen(QColor(120, 170, 210, 90), 1.5));
  for (int row = 0; row < 7; ++row) {
    // Spacing grows with each row: rows 0, 1 and 2 lie at y 342, 352 and 370.
    const double y = Horizon + 12 + row * row * 4.0 + row * 6.0;
    QPainterPath wave;
    wave.moveTo(0, y);
    // Each 40-pixel step is two quadratic halves, a crest 3 pixels above the line and a trough 3
    // pixels below.
    for (double x = 0; x < Width; x += 40) {
      wave.quadTo(x + 10, y - 3, x + 20, y);
      wave.quadTo(x + 30, y + 3, x + 40, y);
    }
    painter.drawPath(wave);
  }
}

void PaintShip(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  const double waterline = Horizon + 6;
  // Hull of a bulk carrier, bow to the right.
  QPolygonF hull;
  // With the waterline at 336, the deck runs at y 310 and the bow rises to y 300 at x 548. The
  // bottom runs from x 166 to 530.
  hull << QPointF(150, waterline - 26) << QPointF(520, waterline - 26)
       << QPointF(548, waterline - 36) << QPointF(530, waterline) << QPointF(166, waterline);
  painter.setBrush(QColor(28, 30, 36));
  painter.drawPolygon(hull);
  painter.setBrush(QColor(150, 40, 36));
  painter.drawRect(QRectF(164, waterline - 6, 364, 6));
  // Hatch coamings and cranes.
  painter.setBrush(QColor(60, 66, 76));
  // Hatches start at x 250 and are 54 apart. Cranes at x 296 + 54k stand in the gaps, for example
  // 296 between the first hatch (250–290) and the second (304–344).
  for (int hatch = 0; hatch < 5; ++hatch)
    painter.drawRect(QRectF(250 + hatch * 54, waterline - 36, 40, 10));
  painter.setPen(QPen(QColor(200, 160, 40), 3));
  for (int crane = 0; crane < 4; ++crane) {
    const double x = 296 + crane * 54;
    painter.drawLine(QPointF(x, waterline - 26), QPointF(x, waterline - 70));
    // The jib starts 4 pixels below the top of the post and slants 30 pixels aft and 22 down.
    painter.drawLine(QPointF(x, waterline - 66), QPointF(x - 30, waterline - 44));
  }
  // Accommodation aft with its funnel.
  painter.setPen(Qt::NoPen);
  // The pen was cleared above so these rectangles get no outline in the crane colour.
  painter.setBrush(QColor(232, 234, 238));
  painter.drawRect(QRectF(172, waterline - 76, 52, 50));
  painter.setBrush(QColor(40, 90, 150));
  for (int deck = 0; deck < 3; ++deck)
    painter.drawRect(QRectF(178, waterline - 70 + deck * 15, 40, 5));
  painter.setBrush(QColor(150, 40, 36));
  // The funnel spans y 236 to 260 and sits on the top of the accommodation block at y 260.
  painter.drawRect(QRectF(196, waterline - 100, 18, 24));
}

void PaintTexts(QPainter& painter) {
  painter.setPen(QColor(240, 244, 250));
  QFont title(QStringLiteral("Liberation Sans"), 34, QFont::Bold);
  painter.setFont(title);
  painter.drawText(QRectF(0, 60, Width, 60), Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::fromLatin1(ApplicationTitle));
  QFont maker(QStringLiteral("Liberation Sans"), 16);
  painter.setFont(maker);
  painter.setPen(QColor(200, 216, 236));
  painter.drawText(QRectF(0, 124, Width, 30), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Quillmark"));
  const TProgramVersion version = ProgramVersion();
  QFont small(QStringLiteral("Liberation Sans"), 10);
  painter.setFont(small);
  // Right-aligned 20 pixels from the right edge, with its box ending 12 pixels above the bottom.
  // The four version fields are joined with dots.
  painter.drawText(QRectF(0, Height - 36, Width - 20, 24), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Version %1.%2.%3.%4")
                       .arg(version.Major)
                       .arg(version.Minor)
                       .arg(version.Release)
                       .arg(version.Build));
}

} // namespace

QPixmap SplashPicture() {
  // The pixmap is not cleared first: the sky and sea rectangles together cover every pixel, 0–330
  // and 330–500 across the full width.
  QPixmap picture(Width, Height);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSkyAndSea(painter);
  PaintShip(painter);
  PaintTexts(painter);
  painter.setPen(QPen(QColor(200, 216, 236), 2));
  painter.setBrush(Qt::NoBrush);
  // Inset by 1 pixel so that the 2-pixel pen lies wholly inside the picture.
  painter.drawRect(QRectF(1, 1, Width - 2, Height - 2));
  return picture;
}

} // namespace laytime
