#include "ui/canvas/ChangedAreas.h"

#include <cstdint>

#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

namespace {

// Beyond this many objects their parts are more than one painting takes
// apart (a line alone gives seven or more): the whole plane is repainted,
// and the parts are not measured.
constexpr std::size_t kMostWatched = 128;

}  // namespace

void CChangedAreas::Record(const CDrawObject* obj) {
  if (!obj || !seen_.insert(obj).second) return;
  watched_.push_back(obj);
}

void CChangedAreas::TakeBefore() {
  if (whole_) return;
  if (watched_.size() > kMostWatched) {
    whole_ = true;
    before_.clear();
    return;
  }
  for (; measured_ < watched_.size(); ++measured_) watched_[measured_]->PaintedParts(canvas_, zoom_, before_);
}

void CChangedAreas::WatchOne(const CDrawObject* obj) {
  Record(obj);
  TakeBefore();
}

void CChangedAreas::Watch(const std::vector<CDrawObject*>& objs) {
  const std::size_t first = watched_.size();
  for (const CDrawObject* obj : objs) Record(obj);
  // What a container holds, from the screen's index (an empty ID holds
  // nothing, as a move carries nothing along for it).
  CDrawMediator::ColleagueList accepters;
  for (std::size_t i = first; i < watched_.size(); ++i) {
    const CDrawObject* obj = watched_[i];
    if (obj->CanHierarchyParent() && !obj->ID().IsEmpty()) {
      const AnsiString& id = obj->ID();
      for (const CDrawObject* child : screen_.HierarchyCandidates(id))
        if (child->hierarchyParentID_ == id) Record(child);
    }
    const auto* colleague = dynamic_cast<const CDrawColleague*>(obj);
    if (!colleague || !screen_.Mediator) continue;
    screen_.Mediator->RelationList(colleague, nullptr, nullptr, &accepters);
    for (const CDrawColleague* accepter : accepters) Record(dynamic_cast<const CDrawObject*>(accepter));
  }
  TakeBefore();
}

bool CChangedAreas::Areas(std::vector<TRect>& out) const {
  if (watched_.empty()) return false;
  if (whole_) {
    out.assign(1, TRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
    return true;
  }
  out = before_;
  for (const CDrawObject* obj : watched_) obj->PaintedParts(canvas_, zoom_, out);
  return true;
}

}  // namespace TUML
