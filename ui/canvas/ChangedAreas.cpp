#include "ui/canvas/ChangedAreas.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "base/string/AnsiView.h"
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

void CChangedAreas::Watch(const std::vector<CDrawObject*>& objs) { WatchAmong(objs, nullptr); }

void CChangedAreas::Watch(const std::vector<CDrawObject*>& objs, const std::vector<const CDrawObject*>& held) {
  WatchAmong(objs, &held);
}

void CChangedAreas::WatchAmong(const std::vector<CDrawObject*>& objs, const std::vector<const CDrawObject*>* held) {
  const std::size_t first = watched_.size();
  for (const CDrawObject* obj : objs) Record(obj);
  // The children of each container by its ID, built once and only when a
  // container is among the watched (an empty ID holds nothing, as a move
  // carries nothing along for it). The held objects at hand are gone over
  // for each of the first few containers instead.
  constexpr int kScannedContainers = 8;
  int scanned = 0;
  std::unordered_map<std::string_view, std::vector<const CDrawObject*>> children;
  bool indexed = false;
  CDrawMediator::ColleagueList accepters;
  for (std::size_t i = first; i < watched_.size(); ++i) {
    const CDrawObject* obj = watched_[i];
    if (obj->CanHierarchyParent() && !obj->ID().IsEmpty() && held && !indexed && scanned < kScannedContainers) {
      ++scanned;
      for (const CDrawObject* child : *held)
        if (zel::AnsiView(child->hierarchyParentID_) == zel::AnsiView(obj->ID())) Record(child);
    } else if (obj->CanHierarchyParent() && !obj->ID().IsEmpty()) {
      if (!indexed) {
        const auto index = [&](const CDrawObject* child) {
          if (!child->hierarchyParentID_.IsEmpty()) children[zel::AnsiView(child->hierarchyParentID_)].push_back(child);
        };
        if (held)
          for (const CDrawObject* child : *held) index(child);
        else
          for (int k = 0; k < screen_.GetDrawObjectCount(); ++k) index(screen_.GetDrawObject(k));
        indexed = true;
      }
      auto found = children.find(zel::AnsiView(obj->ID()));
      if (found != children.end())
        for (const CDrawObject* child : found->second) Record(child);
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
