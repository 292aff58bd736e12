// Writes a drawing as an SVG document: every shape with its exact coordinates, hatches as
// patterns anchored at the drawing's origin, texts as real text, and each shape's class, data
// attributes and title kept, so that viewers show the titles on hover and programs can read the
// picture back.
#pragma once

#include "report/Drawing.h"

#include <string>

namespace laytime {

/// The drawing as a standalone SVG 1.1 document in UTF-8, one drawing unit per user unit (and
/// per pixel at 100 %). Coordinates are written with two decimals. Characters XML cannot hold
/// become blanks; malformed UTF-8 becomes the replacement character.
std::string RenderDrawingSvg(const TDrawing& drawing);

} // namespace laytime
