#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "base/log/LogEntry.h"
#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenModel.h"

// Containment: parents by ID, re-parenting, children following their parent,
// and the notices to the mediator. Parent chains of malformed files may loop,
// so every walk stops at an object it has met.
namespace TUML {

namespace {

const char* const NoSuchObject = "存在しないオブジェクト (ID=%s)";

}  // namespace

bool CUmlScreenModel::IsHierarchyChildren(const MoveObjectMap& moved) const {
  if (moved.empty()) return false;
  for (const auto& entry : moved)
    if (!entry.first->CanHierarchyChild()) return false;
  return true;
}

CDrawObject* CUmlScreenModel::FindHierarchyParent(const TPoint& p, const MoveObjectMap& moved) const {
  for (CDrawObject* obj : objects_) {
    if (!obj->CanHierarchyParent() || moved.count(obj) || !obj->HitTest(p.x, p.y)) continue;
    // A container inside a moved object would make that object contain itself.
    for (const auto& entry : moved)
      if (CheckHierarchyParent(obj, entry.first->ID())) return nullptr;
    return obj;
  }
  return nullptr;
}

CDrawObject* CUmlScreenModel::FindHierarchyObject(const TRect& r) const {
  for (CDrawObject* obj : objects_) {
    if (dynamic_cast<CDrawCnctIF*>(obj)) continue;
    const TRect o = obj->Rect();
    if (o.Left <= r.Left && o.Top <= r.Top && r.Right <= o.Right && r.Bottom <= o.Bottom)
      return obj->CanHierarchyParent() ? obj : nullptr;
  }
  return nullptr;
}

bool CUmlScreenModel::IsParentSelected(const CDrawObject* obj) const {
  Seen seen{obj};
  for (const CDrawObject* child = obj; !child->hierarchyParentID_.IsEmpty();) {
    const CDrawObject* parent = FindDrawObject(child->hierarchyParentID_);
    if (!parent) {
      // Answered, not thrown: no guard would catch it in the middle of a drag.
      zel::PutLogEntry(__FILE__, __LINE__, "TZelUmlScreen::IsParentSelected", NoSuchObject,
                       child->hierarchyParentID_.c_str());
      return false;
    }
    if (!seen.insert(parent).second) return false;
    if (parent->selected_) return true;
    child = parent;
  }
  return false;
}

bool CUmlScreenModel::CheckHierarchyParent(const CDrawObject* obj, const AnsiString& id) const {
  const char* function = "TZelUmlScreen::CheckHierarchyParent";
  if (!obj) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "pObj==NULL");
    throw std::invalid_argument("pObj==NULL");
  }
  Seen seen;
  for (const CDrawObject* child = obj; seen.insert(child).second;) {
    const AnsiString parentID = child->hierarchyParentID_;
    if (parentID.IsEmpty()) return false;
    if (parentID == id) return true;
    child = FindDrawObject(parentID);
    if (!child) {
      // A parent ID naming no object ends the chain.
      zel::PutLogEntry(__FILE__, __LINE__, function, NoSuchObject, parentID.c_str());
      return false;
    }
  }
  return false;
}

bool CUmlScreenModel::SetHierarchyParent(CDrawObject* child, const CDrawObject* parent) {
  const char* function = "TZelUmlScreen::SetHierarchyParent";
  if (!child) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "pChildObj==NULL");
    throw std::invalid_argument("pChildObj==NULL");
  }
  // The child itself, or an object inside it, cannot contain it: the parent chain would loop.
  if (parent && (!parent->CanHierarchyParent() || parent == child || parent->ID() == child->ID() ||
                 CheckHierarchyParent(parent, child->ID()))) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "親に成れないオブジェクトを指定した");
    return false;
  }
  if (!child->CanHierarchyChild()) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "子に成れないオブジェクトを指定した");
    return false;
  }
  const AnsiString parentID = parent ? parent->ID() : AnsiString();
  if (parentID == child->hierarchyParentID_) return true;
  auto* colleague = dynamic_cast<CDrawColleague*>(child);
  CDrawMediator* mediator = colleague ? Mediator : nullptr;
  if (mediator) mediator->ClearRelationshipEventAccepter(colleague);
  child->hierarchyParentID_ = parentID;
  ForgetHierarchyIndex();
  if (mediator) {
    std::deque<AnsiString> sources;
    colleague->Relationship(sources);
    for (const AnsiString& id : sources) {
      // An object not on this screen cannot tell the child anything.
      auto* source = dynamic_cast<CDrawColleague*>(FindDrawObject(id));
      if (source) mediator->SetRelationship(source, colleague);
    }
  }
  if (parent) {
    const int parentIndex = GetDrawObjectZOrder(parent);
    const int childIndex = GetDrawObjectZOrder(child);
    if (parentIndex != -1 && childIndex != -1 && parentIndex < childIndex)
      SetDrawObjectZOrder(childIndex, parentIndex - childIndex, true);
  }
  return true;
}

void CUmlScreenModel::ChangeHierarchyParent(const CDrawObjectList& list, const AnsiString& parentID) {
  const CDrawObject* parent = FindDrawObject(parentID);
  auto set = [&](CDrawObject* child) {
    if (SetHierarchyParent(child, parent)) return;
    zel::PutLogEntry(__FILE__, __LINE__, "TZelUmlScreen::ChangeHierarchyParent",
                     "階層親オブジェクトの設定失敗(Child=%s, Parent=%s)", child->ID().c_str(),
                     parent ? parentID.c_str() : "NULL");
  };
  if (!parent) {
    for (CDrawObject* child : list) set(child);
    return;
  }
  // Front-most first, each index once: unlisted objects share -1.
  std::map<int, CDrawObject*> ordered;
  for (CDrawObject* child : list) ordered.emplace(GetDrawObjectZOrder(child), child);
  for (const auto& entry : ordered) set(entry.second);
}

void CUmlScreenModel::ChangeHierarchyObject(CDrawObject* obj, const TPoint& oldPos) {
  Seen seen{obj};
  MoveChildren(obj, oldPos, seen);
}

void CUmlScreenModel::MoveChildren(CDrawObject* obj, const TPoint& oldPos, Seen& seen) {
  if (obj->Left() == oldPos.x && obj->Top() == oldPos.y) return;
  const AnsiString id = obj->ID();
  // An empty parent ID means no parent: an object without an ID has no children.
  if (id.IsEmpty()) return;
  // A follower's handler may change the list: the children are then asked
  // for again, those already moved passed over.
  const unsigned revision = hierarchyIndex_.Revision();
  const std::vector<CDrawObject*> children = hierarchyIndex_.Children(objects_, id);
  for (CDrawObject* child : children) {
    if (child->hierarchyParentID_ != id || !seen.insert(child).second) continue;
    const TPoint childOld(child->Left(), child->Top());
    child->MoveHierarchyChild(obj, oldPos);
    FireColleagueUpdate(child, nullptr);
    MoveChildren(child, childOld, seen);
    if (hierarchyIndex_.Revision() != revision) {
      MoveChildren(obj, oldPos, seen);
      return;
    }
  }
}

void CUmlScreenModel::FireColleagueUpdate(CDrawObject* obj, void* data) {
  auto* colleague = dynamic_cast<CDrawColleague*>(obj);
  if (colleague && Mediator) Mediator->ChangeObject(colleague, data);
}

void CUmlScreenModel::FireColleagueDelete(CDrawObject* obj, bool flag, void* data) {
  auto* colleague = dynamic_cast<CDrawColleague*>(obj);
  if (colleague && Mediator) Mediator->DeleteObject(colleague, flag, data);
}

}  // namespace TUML
