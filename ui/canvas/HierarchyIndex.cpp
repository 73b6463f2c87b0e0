#include "ui/canvas/HierarchyIndex.h"

#include <functional>
#include <string_view>

#include "ui/canvas/DrawObject.h"

namespace TUML {

namespace {

std::size_t HashOf(const AnsiString& id) {
  return std::hash<std::string_view>()(std::string_view(id.c_str(), static_cast<std::size_t>(id.Length())));
}

}  // namespace

const std::vector<CDrawObject*>& CHierarchyIndex::Children(const std::deque<CDrawObject*>& objects,
                                                           const AnsiString& id) {
  if (!valid_) {
    children_.clear();
    for (CDrawObject* obj : objects)
      if (!obj->hierarchyParentID_.IsEmpty()) children_[HashOf(obj->hierarchyParentID_)].push_back(obj);
    valid_ = true;
  }
  static const std::vector<CDrawObject*> none;
  const auto it = children_.find(HashOf(id));
  return it == children_.end() ? none : it->second;
}

}  // namespace TUML
