// What the two pro-rata grids share: the marker of the active row and the reading of a typed
// quantity.
#pragma once

#include "core/FormatContext.h"

#include <QString>

#include <optional>

namespace laytime {

/// The glyph of the active row.
inline const QString ActiveRowMarker = QStringLiteral("\u25B6");

/// A typed quantity: EmptyReal for a blank text, nothing for a text that is no number.
std::optional<double> ReadQuantityText(const QString& text, const TFormatContext& context);

/// The refusal shown in the status bar for a text that is no quantity.
QString QuantityRefusal(const QString& text);

} // namespace laytime
