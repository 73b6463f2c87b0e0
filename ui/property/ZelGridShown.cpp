/*
 * Works out which parts of a grid need redrawing, by comparing the looks kept from the last paint
 * with those of the coming one. Take merges two lists sorted by row, then column, so an unsorted
 * list would pair the wrong cells.
 */
#include "ui/property/ZelGridShown.h"

namespace {

using TLook = TZelGridShown::TLook;

bool Same(const TLook& a, const TLook& b) {
  return a.rect == b.rect && a.state == b.state && a.kind == b.kind && a.content == b.content;
}

bool Before(const TLook& a, const TLook& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

}  // namespace

std::vector<TRect> TZelGridShown::Take(const std::string& frame, const TRect& whole, TLooks now) {
  std::vector<TRect> changed;
  if (!m_Known || frame != m_Frame) {
    changed.push_back(whole);
  } else {
    // Both in the same order: one pass pairs the cells.
    auto was = m_Looks.begin();
    auto is = now.begin();
    while (was != m_Looks.end() || is != now.end()) {
      // With cells 0 and 2 of a row kept and 0 and 1 new, 0 is compared, 1 is answered as new,
      // then 2 as gone.
      if (is == now.end() || (was != m_Looks.end() && Before(*was, *is))) {
        changed.push_back((was++)->rect);
      } else if (was == m_Looks.end() || Before(*is, *was)) {
        changed.push_back((is++)->rect);
      } else {
        if (!Same(*was, *is)) {
          changed.push_back(was->rect);
          changed.push_back(is->rect);
        }
        ++was;
        ++is;
      }
    }
  }
  m_Known = true;
  m_Frame = frame;
  m_Looks = std::move(now);
  return changed;
}
