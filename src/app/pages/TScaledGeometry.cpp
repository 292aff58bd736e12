/*
 * Records a widget tree's font and the width limits of its children once, then rescales them from
 * those recorded values at any factor. Capture must run before Apply; with no captured root, Apply
 * does nothing. Each Apply starts from the recorded values, so calls do not compound: Apply(1.5)
 * followed by Apply(1.25) gives 1.25 times the original.
 */
#include "app/pages/TScaledGeometry.h"

namespace laytime {

void TScaledGeometry::Capture(QWidget& root) {
  FRoot = &root;
  FFont = root.font();
  FWidths.clear();
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    const bool limited = widget->minimumWidth() > 0 || widget->maximumWidth() < QWIDGETSIZE_MAX;
    // Children without a width limit are skipped, and so are those whose minimum equals their
    // maximum.
    if (limited && widget->minimumWidth() != widget->maximumWidth())
      FWidths.push_back({widget, widget->minimumWidth(), widget->maximumWidth()});
  }
}

QFont TScaledGeometry::ScaledFont(double scale) const {
  QFont scaled = FFont;
  if (FFont.pointSizeF() > 0)
    scaled.setPointSizeF(FFont.pointSizeF() * scale);
  else
    scaled.setPixelSize(static_cast<int>(FFont.pixelSize() * scale));
  return scaled;
}

void TScaledGeometry::Apply(double scale) {
  if (!FRoot)
    return;
  FRoot->setFont(ScaledFont(scale));
  for (const TBase& base : FWidths) {
    if (!base.Widget)
      continue;
    base.Widget->setMinimumWidth(static_cast<int>(base.MinimumWidth * scale));
    if (base.MaximumWidth < QWIDGETSIZE_MAX)
      base.Widget->setMaximumWidth(static_cast<int>(base.MaximumWidth * scale));
  }
}

} // namespace laytime
