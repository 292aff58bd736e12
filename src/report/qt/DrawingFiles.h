// Writes a drawing to a file as SVG or PNG, chosen by the file's extension.
#pragma once

#include "report/Drawing.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

namespace laytime {

enum class TDrawingFormat : std::uint8_t { Svg, Png };

/// The format an output file's extension asks for (.svg or .png, in any case); nothing for any
/// other name.
std::optional<TDrawingFormat> DrawingFormatOf(const std::string& path);

/// The drawing as an image of `scale` pixels per drawing unit on a white background.
QImage RenderDrawingImage(const TDrawing& drawing, double scale);

/// Writes the drawing as `format` through a temporary file that replaces `path` only when it is
/// complete; PNG at `pngScale` pixels per drawing unit. Throws EFileError "Cannot write
/// {path}: {reason}" when the file cannot be written; an existing file is then left as it was.
void WriteDrawingFile(const TDrawing& drawing, const std::string& path, TDrawingFormat format,
                      double pngScale);

} // namespace laytime
