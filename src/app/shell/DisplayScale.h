// Display scaling of the grids: row heights and column widths from their base values at 96
// pixels per inch.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace laytime {

/// The row height of every grid at scale 1.
inline constexpr int GridBaseRowHeight = 19;

inline constexpr std::array<int, 4> InfoEntriesBaseWidths{44, 76, 56, 230};
inline constexpr std::array<int, 9> SoFBaseWidths{30, 76, 40, 30, 76, 40, 100, 49, 264};
inline constexpr std::array<int, 5> ProRataPartnersBaseWidths{20, 263, 259, 114, 61};
inline constexpr std::array<int, 6> ProRataSharesBaseWidths{20, 420, 110, 61, 61, 61};

/// `base` × `scale`, truncated (19 at 1.25 gives 23). The scales 1.25, 1.5 and 1.75 are exact
/// in binary, so no product is cut short by rounding.
inline int ScaledLength(int base, double scale) {
  return static_cast<int>(base * scale);
}

inline std::vector<int> ScaledLengths(std::span<const int> bases, double scale) {
  std::vector<int> lengths;
  lengths.reserve(bases.size());
  for (const int base : bases)
    lengths.push_back(ScaledLength(base, scale));
  return lengths;
}

} // namespace laytime
