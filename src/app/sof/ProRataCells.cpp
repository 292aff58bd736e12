/*
 * Reads a typed pro-rata quantity and words the refusal for text that is not a number.
 */
#include "app/sof/ProRataCells.h"

#include "core/NumberText.h"
#include "core/ZQTypes.h"

namespace laytime {

std::optional<double> ReadQuantityText(const QString& text, const TFormatContext& context) {
  const std::string typed = text.trimmed().toStdString();
  if (typed.empty())
    return EmptyReal;
  const double value = StrToReal(typed, context);
  // Blank text has already returned, so an EmptyReal here means non-blank text that could not be
  // read.
  if (value == EmptyReal)
    return std::nullopt;
  return value;
}

QString QuantityRefusal(const QString& text) {
  return QStringLiteral("\"%1\" is not a valid quantity; the line keeps its value.")
      .arg(text.trimmed());
}

} // namespace laytime
