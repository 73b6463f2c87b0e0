#pragma once
#include <string>
#include <vector>

#include "classes/Types.h"

// What the cells of a grid showed at its last paint. A refill writes most
// cells back as they were, often through an empty grid; compared at the
// next paint, only the cells that look different are redrawn, whatever
// happened in between.
class TZelGridShown {
 public:
  // One cell as it is drawn: where it stands, its rectangle with the grid
  // lines, its state (fixed, selected, current) and what it shows, kind
  // and content.
  struct TLook {
    int row = 0;
    int col = 0;
    TRect rect;
    int state = 0;
    int kind = 0;
    std::string content;
  };
  // By row, then column, each cell once.
  using TLooks = std::vector<TLook>;

  // Keeps now as shown and answers the rectangles to redraw: those of the
  // cells that came, went or look different. The frame holds all that
  // decides every cell's pixels at once (size, colours, font, lines); when
  // it changed, or nothing was kept, it answers the frame rectangle whole.
  std::vector<TRect> Take(const std::string& frame, const TRect& whole, TLooks now);
  // The next Take answers the whole.
  void Forget() { m_Known = false; }

 private:
  bool m_Known = false;
  std::string m_Frame;
  TLooks m_Looks;
};
