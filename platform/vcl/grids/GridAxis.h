#pragma once
#include <cstdint>
#include <vector>

namespace Grids {

// The sizes along one axis of a grid, column widths or row heights (-1
// hides one), and where each starts with nothing scrolled: every shown
// size adds itself and a grid line. The starts are running sums, found
// again only from the first size that changed and as far as asked, so
// that painting and hit-testing a long grid do not add up every cell
// before the one asked.
class TGridAxis {
 public:
  explicit TGridAxis(int line) : m_Line(line) {}

  int Count() const { return static_cast<int>(m_Sizes.size()); }
  // 0 outside the axis.
  int Size(int index) const;
  void SetSize(int index, int size);
  // The room an entry takes: its size and a line; a hidden one none.
  int Room(int index) const;
  // New entries take size.
  void Resize(int count, int size);
  void Fill(int size);

  // Where index (0..Count) starts: the shown sizes before it with their lines.
  std::int64_t Start(int index) const;
  // The shown entry that at (from 0) falls on; -1 past the last one.
  int IndexAt(std::int64_t at) const;

 private:
  void Changed(int index);
  // Makes the starts good up to index.
  void Update(int index) const;

  int m_Line;
  std::vector<int> m_Sizes;
  // m_Starts[i] is Start(i); good up to m_Known, one more than the sizes.
  mutable std::vector<std::int64_t> m_Starts{0};
  mutable std::size_t m_Known = 1;
};

}  // namespace Grids
