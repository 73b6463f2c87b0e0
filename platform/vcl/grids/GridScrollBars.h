#pragma once
#include <functional>
#include <memory>

class QScrollBar;
class QWidget;

namespace Grids {

// The two scroll bars of a grid, inside its widget along the right and the
// bottom edge. Each tells of the user's moves; setting them from the grid
// tells nothing.
class TGridScrollBars {
 public:
  struct TRange {
    bool shown = false;
    int min = 0;
    int max = 0;
    int page = 1;
    int position = 0;
  };

  TGridScrollBars(QWidget* grid, std::function<void(int)> vertical, std::function<void(int)> horizontal);
  ~TGridScrollBars();
  TGridScrollBars(const TGridScrollBars&) = delete;
  TGridScrollBars& operator=(const TGridScrollBars&) = delete;

  // The thickness of a bar in pixels.
  int Extent() const;
  // Shows, ranges and places both bars; width and height are the grid's.
  void Set(const TRange& vertical, const TRange& horizontal, int width, int height);

 private:
  class TBars;
  std::unique_ptr<TBars> m_Bars;
};

}  // namespace Grids
