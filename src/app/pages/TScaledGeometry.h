// The display scale of a page or dialog: its font and the fixed sizes of its fields grow with
// the factor, so that nothing is clipped at 125 % to 175 %.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace laytime {

class TScaledGeometry {
public:
  /// Remembers the font of `root` and the minimum and maximum widths set on its children.
  void Capture(QWidget& root);
  /// The remembered font and widths times `scale`.
  void Apply(double scale);
  /// The font at `scale`.
  QFont ScaledFont(double scale) const;

private:
  struct TBase {
    QPointer<QWidget> Widget;
    int MinimumWidth = 0;
    int MaximumWidth = QWIDGETSIZE_MAX;
  };

  QPointer<QWidget> FRoot;
  QFont FFont;
  std::vector<TBase> FWidths;
};

} // namespace laytime
