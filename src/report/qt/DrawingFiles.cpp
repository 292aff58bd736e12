/*
 * Picks an output format from a file's extension, turns a drawing into SVG text or a PNG image,
 * and saves the bytes through QSaveFile. The whole content is built in memory before the file is
 * opened, so a failed PNG encoding throws before the disk is touched. QSaveFile writes to a
 * temporary file and replaces the target only on commit. Every failure goes through CannotWrite,
 * which throws EFileError with the path and Qt's reason.
 */
#include "report/qt/DrawingFiles.h"

#include "files/FileErrors.h"
#include "report/SvgWriter.h"
#include "report/qt/DrawingPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace laytime {
namespace {

[[noreturn]] void CannotWrite(const std::string& path, const QString& reason) {
  throw EFileError("Cannot write " + path + ": " + reason.toStdString());
}

} // namespace

std::optional<TDrawingFormat> DrawingFormatOf(const std::string& path) {
  // extension() keeps the leading dot and is empty for a name without one, so "Chart.SVG" becomes
  // ".svg" after lowering, and "chart" gives nullopt.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".svg") {
    return TDrawingFormat::Svg;
  }
  if (extension == ".png") {
    return TDrawingFormat::Png;
  }
  return std::nullopt;
}

QImage RenderDrawingImage(const TDrawing& drawing, double scale) {
  // Rounded up and kept at one pixel or more: a width of 100.2 units at scale 2 gives 200.4, so
  // 201 pixels. A drawing of no size still gets a one-pixel image.
  const int width = std::max(1, static_cast<int>(std::ceil(drawing.Width * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil(drawing.Height * scale)));
  QImage image(width, height, QImage::Format_RGB32);
  // The image has no alpha channel and the painter paints only the items, so the drawing's own
  // background must be filled first.
  image.fill(QColor(drawing.Background.R, drawing.Background.G, drawing.Background.B));
  QPainter painter(&image);
  TDrawingPainter().Paint(painter, drawing, QPointF(0.0, 0.0), scale);
  painter.end();
  return image;
}

void WriteDrawingFile(const TDrawing& drawing, const std::string& path, TDrawingFormat format,
                      double pngScale) {
  QByteArray bytes;
  switch (format) {
  case TDrawingFormat::Svg:
    bytes = QByteArray::fromStdString(RenderDrawingSvg(drawing));
    break;
  case TDrawingFormat::Png: {
    // The buffer writes straight into bytes, which the save below then writes out.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderDrawingImage(drawing, pngScale).save(&buffer, "PNG")) {
      CannotWrite(path, QStringLiteral("the picture could not be encoded as PNG"));
    }
    break;
  }
  }
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    CannotWrite(path, file.errorString());
  }
  // A short write counts as a failure. The reason is kept before cancelWriting, which makes
  // QSaveFile drop the temporary file so the target stays as it was.
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    CannotWrite(path, reason);
  }
  if (!file.commit()) {
    CannotWrite(path, file.errorString());
  }
}

} // namespace laytime
