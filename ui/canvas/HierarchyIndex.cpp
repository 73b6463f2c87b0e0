/*
 * Groups a screen's objects by the hash of their parent ID on the first request after Forget, then
 * answers from that map until it is forgotten again.
 */
#include "ui/canvas/HierarchyIndex.h"

#include <functional>
#include <string_view>

#include "base/string/AnsiView.h"
#include "ui/canvas/DrawObject.h"

namespace TUML {

const std::vector<CDrawObject*>& CHierarchyIndex::Children(const CZOrderList& objects,
                                                           const AnsiString& id) {
  if (!valid_) {
    children_.clear();
    // Appending in list order keeps each group in z-order.
    for (CDrawObject* obj : objects)
      if (!obj->hierarchyParentID_.IsEmpty()) children_[zel::AnsiHash(obj->hierarchyParentID_)].push_back(obj);
    valid_ = true;
  }
  static const std::vector<CDrawObject*> none;
  const auto it = children_.find(zel::AnsiHash(id));
  return it == children_.end() ? none : it->second;
}

}  // namespace TUML
