#pragma once
#include "classes/Types.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

// Where changes of selection flags show: each changed object where it is
// drawn before and after the change (a selected object draws its handles
// around it), gathered for one repaint of them all.
class CSelectionMarksArea {
 public:
  // One not measured only runs the changes: for a caller that repaints
  // the whole view or nothing, where measuring every object is wasted.
  explicit CSelectionMarksArea(int zoom, bool measured = true) : zoom_(zoom), measured_(measured) {}

  // Runs change, which sets obj's selected flag, and takes in obj's area.
  template <class Setter>
  void Change(CDrawObject* obj, Setter change) {
    if (!measured_) {
      change();
      return;
    }
    const TRect before = obj->DrawingRect(zoom_);
    change();
    const TRect both = UnionRect(before, obj->DrawingRect(zoom_));
    area_ = any_ ? UnionRect(area_, both) : both;
    any_ = true;
  }
  // false, out untouched, while nothing changed.
  bool Area(TRect& out) const {
    if (any_) out = area_;
    return any_;
  }

 private:
  int zoom_;
  bool measured_;
  bool any_ = false;
  TRect area_;
};

}  // namespace TUML
