#pragma once
#include <unordered_set>
#include <vector>

#include "classes/Types.h"

namespace TUML {

class CDrawObject;
class CUmlScreenModel;

// Where a change of some objects shows on a screen: each of them, each
// figure they hold at any depth and each line following any of these (also
// through lines that follow lines), where it was drawn when watched and
// where it is drawn when asked. A small change repaints this area in
// place of the whole view.
class CChangedAreas {
 public:
  CChangedAreas(const CUmlScreenModel& screen, int zoom) : screen_(screen), zoom_(zoom) {}

  // The objects, what they hold and what follows them, as drawn now.
  void Watch(const std::vector<CDrawObject*>& objs);
  // One object alone, as drawn now.
  void WatchOne(const CDrawObject* obj);
  // The union of each watched object's drawing rectangle when watched and
  // now, virtual units; false (out untouched) when nothing is watched.
  bool Area(TRect& out) const;

 private:
  void Record(const CDrawObject* obj);

  const CUmlScreenModel& screen_;
  int zoom_;
  std::vector<const CDrawObject*> watched_;
  std::vector<TRect> before_;
  std::unordered_set<const CDrawObject*> seen_;
};

}  // namespace TUML
