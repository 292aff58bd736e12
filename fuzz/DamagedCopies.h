// Damaged copies of a valid file, the inputs with which the tests run the fuzz targets' entry
// logic in every build.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace laytime::fuzz {

using TBytes = std::vector<std::uint8_t>;

/// Truncations at up to `cuts` lengths spread over the file (all lengths of a small file), and
/// `flips` copies with one to three bytes changed. The same inputs on every run.
inline std::vector<TBytes> DamagedCopies(const TBytes& valid, std::size_t cuts, std::size_t flips) {
  std::vector<TBytes> corpus;
  const std::size_t step = std::max<std::size_t>(1, valid.size() / cuts);
  for (std::size_t length = 0; length < valid.size(); length += step)
    corpus.emplace_back(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
  std::mt19937 random(20240307);
  for (std::size_t i = 0; i < flips && !valid.empty(); ++i) {
    TBytes copy = valid;
    const int changes = 1 + static_cast<int>(i % 3);
    for (int c = 0; c < changes; ++c)
      copy[random() % copy.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
    corpus.push_back(std::move(copy));
  }
  return corpus;
}

} // namespace laytime::fuzz
