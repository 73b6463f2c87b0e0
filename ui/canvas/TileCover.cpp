/*
 * Marks each area in a byte grid with one cell per tile, then reads the grid row by row and turns
 * runs of marked cells into rectangles. Overlaps vanish in the marking, since a cell set twice
 * stays set. A rectangle grows downwards while the next row has a run with the same first and last
 * column; otherwise the run starts a new one.
 */
#include "ui/canvas/TileCover.h"

#include <algorithm>
#include <cstdint>

std::vector<TRect> TileCover(const std::vector<TRect>& areas, const TRect& bounds, long long tile) {
  std::vector<TRect> out;
  if (bounds.Left > bounds.Right || bounds.Top > bounds.Bottom) return out;
  constexpr long long kMostTiles = 1LL << 22;
  // At least 1, since the tile counts and indexes below divide by it.
  tile = std::max(tile, 1LL);
  const long long left = bounds.Left, top = bounds.Top;
  const long long width = static_cast<long long>(bounds.Right) - left + 1;
  const long long height = static_cast<long long>(bounds.Bottom) - top + 1;
  // Rounds up: an extent of 250 with tiles of 100 gives 249 / 100 + 1 = 3. Holds tile by
  // reference, so the loop below sees each doubling.
  const auto tiles = [&tile](long long extent) { return (extent - 1) / tile + 1; };
  while (tiles(width) * tiles(height) > kMostTiles) tile *= 2;
  const long long cols = tiles(width), rows = tiles(height);
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(cols * rows), 0);
  for (const TRect& a : areas) {
    const long long l = std::max<long long>(a.Left, left), r = std::min<long long>(a.Right, bounds.Right);
    const long long t = std::max<long long>(a.Top, top), b = std::min<long long>(a.Bottom, bounds.Bottom);
    if (l > r || t > b) continue;
    for (long long row = (t - top) / tile; row <= (b - top) / tile; ++row)
      std::fill_n(marked.begin() + row * cols + (l - left) / tile, (r - left) / tile - (l - left) / tile + 1, 1);
  }
  const auto edge = [](long long v, long long limit) { return static_cast<int>(std::min(v, limit)); };
  // The rectangles still growing downwards, one for each run of the last row.
  struct TOpen {
    // Both columns are inclusive; at is an index because out may reallocate as it grows.
    long long first, last;
    std::size_t at;
  };
  std::vector<TOpen> open, next;
  for (long long row = 0; row < rows; ++row) {
    next.clear();
    const std::uint8_t* cells = marked.data() + row * cols;
    std::size_t o = 0;
    for (long long c = 0; c < cols;) {
      if (!cells[c]) {
        ++c;
        continue;
      }
      const long long first = c;
      while (c < cols && cells[c]) ++c;
      // Runs and open entries both go left to right, so o only moves forward within a row.
      const long long last = c - 1;
      while (o < open.size() && open[o].last < first) ++o;
      const long long bottom = top + (row + 1) * tile - 1;
      if (o < open.size() && open[o].first == first && open[o].last == last) {
        out[open[o].at].Bottom = edge(bottom, bounds.Bottom);
        next.push_back(open[o]);
      } else {
        out.emplace_back(static_cast<int>(left + first * tile), static_cast<int>(top + row * tile),
                         edge(left + (last + 1) * tile - 1, bounds.Right), edge(bottom, bounds.Bottom));
        next.push_back({first, last, out.size() - 1});
      }
    }
    open.swap(next);
  }
  return out;
}
