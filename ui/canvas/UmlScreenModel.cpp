#include "ui/canvas/UmlScreenModel.h"

#include <algorithm>
#include <stdexcept>

#include "base/log/LogEntry.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenContextIF.h"
#include "ui/canvas/UmlScreenViewIF.h"

// The object list, its z-order and the walks over children and relations.
namespace TUML {

namespace {

[[noreturn]] void Refuse(const char* function, const char* text) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "%s", text);
  throw std::invalid_argument(text);
}

}  // namespace

CUmlScreenModel::CUmlScreenModel(CUmlScreenViewIF& view, System::TObject* sender)
    : view_(view), sender_(sender), dpi_(DisplayDPI()) {
  SetRunMode(rmNormal);
  SetSelectLocationKind(slkRect);
}

CUmlScreenModel::~CUmlScreenModel() = default;

void CUmlScreenModel::SetScreenContext(std::unique_ptr<CUmlScreenContextIF> context) {
  context_ = std::move(context);
}

int CUmlScreenModel::Zoom() const { return view_.GetZoom(); }

void CUmlScreenModel::Repaint(const TRect& r) {
  TRect area = r;
  view_.DoDrawImage(&area);
}

void CUmlScreenModel::RepaintAll() { view_.DoDrawImage(nullptr); }

CDrawObject* CUmlScreenModel::GetDrawObject(int index) const {
  if (index < 0 || index >= GetDrawObjectCount()) return nullptr;
  return objects_[index];
}

int CUmlScreenModel::GetDrawObjectZOrder(const CDrawObject* obj) const {
  auto it = std::find(objects_.begin(), objects_.end(), obj);
  return it == objects_.end() ? -1 : static_cast<int>(it - objects_.begin());
}

int CUmlScreenModel::GetDrawObjectZOrder(const AnsiString& id) const {
  for (int i = 0; i < GetDrawObjectCount(); ++i)
    if (objects_[i]->ID() == id) return i;
  return -1;
}

void CUmlScreenModel::AddDrawObject(CDrawObject* obj, int index) {
  if (!obj) return;
  const char* function = "TZelUmlScreen::AddDrawObject";
  // A bad index or a second listing would corrupt the list: refuse before changing anything.
  if (index < 0 || index > GetDrawObjectCount()) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "挿入位置が範囲外 (index=%d)", index);
    throw std::out_of_range(function);
  }
  // Only an object that names this screen can be listed on it (a copy of a
  // listed one names it too).
  if (obj->umlScreen_ == this && GetDrawObjectZOrder(obj) != -1) Refuse(function, "登録済みのオブジェクト");
  if (!obj->hierarchyParentID_.IsEmpty()) {
    const int container = GetDrawObjectZOrder(FindDrawObject(obj->hierarchyParentID_));
    if (container != -1 && container < index) index = container;
  }
  obj->umlScreen_ = this;
  objects_.insert(objects_.begin() + index, obj);
  IndexID(obj);
  ForgetSelection();
  ForgetHierarchyIndex();
  TRect r = obj->DrawingRect(Zoom());
  ModifyRectSize(r);
  Repaint(r);
}

void CUmlScreenModel::AppendDrawObjects(std::vector<std::unique_ptr<CDrawObject>> objs) {
  for (const auto& obj : objs)
    if (!obj) throw std::invalid_argument("TZelUmlScreen::AppendDrawObjects : obj==NULL");
  for (auto& obj : objs) {
    obj->umlScreen_ = this;
    objects_.push_back(obj.release());
    IndexID(objects_.back());
  }
  ForgetSelection();
  ForgetHierarchyIndex();
  RepaintAll();
}

void CUmlScreenModel::RemoveDrawObject(int index) {
  CDrawObject* obj = objects_.at(index);
  // A gesture holding the object ends before the object goes.
  if (context_) context_->DrawObjectRemoved(obj);
  FireColleagueDelete(obj, true, nullptr);
  obj->umlScreen_ = nullptr;
  // The notice may have changed the list; most often it has not, and the
  // object is still where it was (emptying a screen from either end is then
  // linear, not quadratic).
  const bool inPlace = index < GetDrawObjectCount() && objects_[index] == obj;
  auto it = inPlace ? objects_.begin() + index : std::find(objects_.begin(), objects_.end(), obj);
  if (it != objects_.end()) objects_.erase(it);
  UnindexID(obj);
  ForgetSelection();
  ForgetHierarchyIndex();
  delete obj;
}

int CUmlScreenModel::SetDrawObjectZOrder(int index, int n, bool exact) {
  Seen seen;
  return MoveZOrder(index, n, exact, seen);
}

int CUmlScreenModel::MoveZOrder(int index, int n, bool exact, Seen& seen) {
  const int count = GetDrawObjectCount();
  if (index < 0 || index >= count) return -1;
  CDrawObject* obj = objects_[index];
  const long long target = static_cast<long long>(index) + n;
  int t = static_cast<int>(std::clamp<long long>(target, 0, count - 1));
  if (n > 0 && !obj->hierarchyParentID_.IsEmpty()) {
    // A parent ID naming no listed object is no container.
    const int container = GetDrawObjectZOrder(FindDrawObject(obj->hierarchyParentID_));
    if (container != -1 && t >= container) t = std::max(container - 1, 0);
  }
  if (n < 0 && !exact) {
    // Far enough to take all descendants along in front of it.
    const int d = GetHierarchyChildrenCount(obj);
    n -= d;
    t = std::max(t - d, 0);
  }
  const auto at = objects_.begin();
  if (t < index) std::rotate(at + t, at + index, at + index + 1);
  if (t > index) std::rotate(at + index, at + index + 1, at + t + 1);
  ForgetSelection();
  if (t != index) ForgetHierarchyIndex();
  // The order decides only between objects of one ID.
  if (idIndexDuplicates_) ForgetIDIndex();
  if (n < 0) {
    // Moving obj left its children in their order.
    seen.insert(obj);
    CDrawObjectList children;
    GetHierarchyChildren(obj, children);
    for (CDrawObject* child : children)
      if (!seen.count(child)) MoveZOrder(GetDrawObjectZOrder(child), n, false, seen);
  }
  return t;
}

void CUmlScreenModel::SetDrawObjectZOerdrForSelecting(int n) {
  if (n == 0) return;
  // Bound by the last moved one, no selected object passes another.
  if (n < 0) {
    int last = -1;
    for (int i = 0; i < GetDrawObjectCount(); ++i)
      if (objects_[i]->selected_) last = SetDrawObjectZOrder(i, std::max(n, last - i + 1), true);
  } else {
    int last = GetDrawObjectCount();
    for (int i = GetDrawObjectCount() - 1; i >= 0; --i)
      if (objects_[i]->selected_) last = SetDrawObjectZOrder(i, std::min(n, last - i - 1), true);
  }
  RedrawObject(nullptr);
}

void CUmlScreenModel::GetHierarchyChildren(const CDrawObject* parent, CDrawObjectList& out) const {
  if (!parent) Refuse("TZelUmlScreen::GetHierarchyChildren", "pParent==NULL");
  out.clear();
  const AnsiString id = parent->ID();
  // An empty parent ID means no parent: an object without an ID has no children.
  if (id.IsEmpty()) return;
  for (CDrawObject* obj : HierarchyCandidates(id))
    if (obj->hierarchyParentID_ == id) out.push_back(obj);
}

int CUmlScreenModel::GetHierarchyChildrenCount(const CDrawObject* parent) const {
  if (!parent) Refuse("TZelUmlScreen::GetHierarchyChildrenCount", "pParent==NULL");
  Seen seen{parent};
  return CountDescendants(parent, seen);
}

// An object met again (a parent cycle in a malformed file) counts once.
int CUmlScreenModel::CountDescendants(const CDrawObject* parent, Seen& seen) const {
  CDrawObjectList children;
  GetHierarchyChildren(parent, children);
  int total = 0;
  for (const CDrawObject* child : children) {
    if (!seen.insert(child).second) continue;
    ++total;
    if (!child->hierarchyParentID_.IsEmpty()) total += CountDescendants(child, seen);
  }
  return total;
}

void CUmlScreenModel::GetDrawObjectAndRerations(int index, std::vector<AnsiString>* names) const {
  if (!names) Refuse("TZelUmlScreen::GetDrawObjectAndRerations", "nameList==NULL");
  CDrawObject* obj = objects_.at(index);
  Seen seen;
  CollectRelations(obj, *names, seen);
}

// Depth first, each object once: its caller deletes every name it gets,
// and a relation loop must end.
void CUmlScreenModel::CollectRelations(CDrawObject* obj, std::vector<AnsiString>& names, Seen& seen) const {
  seen.insert(obj);
  auto* colleague = dynamic_cast<CDrawColleague*>(obj);
  if (Mediator && colleague) {
    CDrawMediator::ColleagueList related;
    Mediator->RelationList(colleague, nullptr, nullptr, &related);
    for (CDrawColleague* accepter : related) {
      auto* dependent = dynamic_cast<CDrawObject*>(accepter);
      if (dependent && !seen.count(dependent) && GetDrawObjectZOrder(dependent) != -1)
        CollectRelations(dependent, names, seen);
    }
  }
  names.push_back(obj->ID());
}

CDrawObject* CUmlScreenModel::DraggingObject() const {
  if (runMode_ != rmNormal || !context_) return nullptr;
  CDrawObject* obj = context_->DragObject();
  return obj && context_->NormalStateResizePnt() >= 0 ? obj : nullptr;
}

bool CUmlScreenModel::DraggingResizePntType(CDrawObject::ObjectResizePntType* out) const {
  if (!out) throw std::invalid_argument("TZelUmlScreen::DraggingResizePntType orp == NULL");
  const CDrawObject* obj = DraggingObject();
  if (!obj) return false;
  *out = obj->ResizePntType(context_->NormalStateResizePnt());
  return true;
}

}  // namespace TUML
