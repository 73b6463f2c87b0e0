#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "system/AnsiString.h"
#include "ui/canvas/ZOrderList.h"

namespace TUML {

class CDrawObject;

// The objects held by each container, by the container's ID, each list in
// z-order: a moved container finds what it carries without a walk over
// the whole screen per container. Built on first use from the object list;
// the screen forgets it whenever its list, an order, a parent ID or an ID
// changes. Keyed by the ID's hash: the caller checks each child's parent
// ID.
class CHierarchyIndex {
 public:
  void Forget() {
    valid_ = false;
    ++revision_;
  }
  // Changes each time the index is forgotten: a walk whose followers
  // changed the list asks again.
  unsigned Revision() const { return revision_; }
  // The objects whose parent ID may be id, front-most first.
  const std::vector<CDrawObject*>& Children(const CZOrderList& objects, const AnsiString& id);

 private:
  std::unordered_map<std::size_t, std::vector<CDrawObject*>> children_;
  bool valid_ = false;
  unsigned revision_ = 0;
};

}  // namespace TUML
