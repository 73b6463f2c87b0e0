#pragma once
#include <unordered_set>
#include <vector>

#include "classes/Types.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawObject;
class CUmlScreenModel;

// Where a change of some objects shows on a screen: each of them, each
// figure they hold at any depth and each line following any of these (also
// through lines that follow lines), where it was drawn when watched and
// where it is drawn when asked, as the parts each object paints on the
// screen's canvas (a line: strips along its route and its labels). A small
// change repaints these areas in place of the whole view.
class CChangedAreas {
 public:
  CChangedAreas(const CUmlScreenModel& screen, const Graphics::TCanvas* canvas, int zoom)
      : screen_(screen), canvas_(canvas), zoom_(zoom) {}

  // The objects, what they hold and what follows them, as drawn now.
  void Watch(const std::vector<CDrawObject*>& objs);
  // One object alone, as drawn now.
  void WatchOne(const CDrawObject* obj);
  // The parts each watched object painted when watched and paints now,
  // virtual units; the whole plane for very many objects; false (out
  // untouched) when nothing is watched.
  bool Areas(std::vector<TRect>& out) const;
  // Every object watched.
  const std::vector<const CDrawObject*>& Watched() const { return watched_; }

 private:
  void Record(const CDrawObject* obj);
  // The parts of the objects recorded since, as they are now.
  void TakeBefore();

  const CUmlScreenModel& screen_;
  const Graphics::TCanvas* canvas_;
  int zoom_;
  std::vector<const CDrawObject*> watched_;
  std::vector<TRect> before_;
  std::size_t measured_ = 0;
  bool whole_ = false;
  std::unordered_set<const CDrawObject*> seen_;
};

}  // namespace TUML
