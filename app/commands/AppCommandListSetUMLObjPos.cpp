#include "app/commands/AppCommandListSetUMLObjPos.h"

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetScreenRedraw.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/IAppCommandTarget.h"
#include "base/string/AnsiView.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

// How many containers hold the object on its diagram's screen; 0 when the
// object or the screen cannot be had (the child then fails on its own).
int ContainerDepth(const CAppCommandSetUMLObjPos& position) {
  TZelUmlScreen* screen = CAppCommandPrjBase::App().UMLScreen(position.MakePrjDataID());
  const CDrawObject* object = screen ? screen->FindDrawObject(position.m_sUMLObj) : nullptr;
  int depth = 0;
  // A parent cycle (a malformed file) is counted once round.
  std::set<const CDrawObject*> seen;
  while (object && !object->hierarchyParentID_.IsEmpty() && seen.insert(object).second) {
    object = screen->FindDrawObject(object->hierarchyParentID_);
    if (object) ++depth;
  }
  return depth;
}

// Whether the objects the child names are on its diagram's screen; true
// when there is no screen to tell (nothing can move then).
bool NamedObjectsOnScreen(const CAppCommand& child) {
  std::deque<AnsiString> named;
  if (const auto* one = dynamic_cast<const CAppCommandUMLObjBase*>(&child)) named.push_back(one->m_sUMLObj);
  if (const auto* list = dynamic_cast<const CAppCommandUMLObjListBase*>(&child)) named = list->m_UMLObjList;
  const auto* aimed = dynamic_cast<const CAppCommandDgmBase*>(&child);
  if (!aimed || named.empty()) return true;
  // A closed diagram's window opens here, as the child's own step opens it.
  const TZelUmlScreen* screen = CAppCommandPrjBase::App().UMLScreen(aimed->MakePrjDataID());
  return !screen || std::all_of(named.begin(), named.end(),
                                [screen](const AnsiString& id) { return screen->FindDrawObject(id) != nullptr; });
}

}  // namespace

CAppCommandListSetUMLObjPos* CAppCommandListSetUMLObjPos::Clone() const {
  return new CAppCommandListSetUMLObjPos(*this);
}

bool CAppCommandListSetUMLObjPos::Execute() { return Run(); }

bool CAppCommandListSetUMLObjPos::Run() {
  for (CAppCommand* child : m_Collection)
    if (!NamedObjectsOnScreen(*child)) {
      child->Execute();
      return false;
    }
  PutContainersFirst();
  return ExecuteCollection();
}

void CAppCommandListSetUMLObjPos::PutContainersFirst() {
  std::vector<std::size_t> places;
  std::vector<std::pair<int, CAppCommand*>> positions;
  for (std::size_t i = 0; i < m_Collection.size(); ++i)
    if (const auto* position = dynamic_cast<const CAppCommandSetUMLObjPos*>(m_Collection[i])) {
      places.push_back(i);
      positions.emplace_back(ContainerDepth(*position), m_Collection[i]);
    }
  std::stable_sort(positions.begin(), positions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < places.size(); ++k) m_Collection[places[k]] = positions[k].second;
}

void CAppCommandListSetUMLObjPos::AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID,
                                                     const TPoint& pos) {
  AppendObjectPos(*this, diagram, objectID, pos);
}

CAppCommandListMoveUMLObj::CAppCommandListMoveUMLObj(const AnsiString& prjName, const AnsiString& dgmType,
                                                     const AnsiString& dgmName)
    : m_sPrjName(prjName), m_sDgmType(dgmType), m_sDgmName(dgmName) {}

CAppCommandListMoveUMLObj* CAppCommandListMoveUMLObj::Clone() const { return new CAppCommandListMoveUMLObj(*this); }

bool CAppCommandListMoveUMLObj::Execute() {
  return CScreenRedrawBracket(CPrjDataID(m_sPrjName, m_sDgmName, m_sDgmType), "CAppCommandListMoveUMLObj::Execute")
      .Run([this] { return Run(); });
}

void CAppCommandListMoveUMLObj::AppendSetUMLObjZOrder(const CPrjDataID& diagram, const AnsiString& objectID,
                                                      int zOrder) {
  auto child = ChildFor<CAppCommandSetUMLObjZOrder>(diagram);
  child.InsertToUMLObjList(objectID, 0);
  child.m_iZOrder = zOrder;
  AppendChild(*this, child);
}

void CAppCommandListMoveUMLObj::AppendZOrderSteps(const CPrjDataID& diagram, const std::deque<AnsiString>& before,
                                                  const std::deque<AnsiString>& now) {
  // Hashed, the nodes from one arena: a drag records the order of every
  // object on the screen twice.
  using Names = std::pmr::unordered_set<std::string_view>;
  std::pmr::monotonic_buffer_resource arena;
  const auto namesOf = [&arena](const std::deque<AnsiString>& ids) {
    Names names(ids.size(), &arena);
    for (const AnsiString& id : ids) names.emplace(zel::AnsiView(id));
    return names;
  };
  const Names inBefore = namesOf(before), inNow = namesOf(now);
  const auto in = [](const Names& names, const AnsiString& id) {
    return names.count(zel::AnsiView(id)) != 0;
  };
  std::vector<AnsiString> target, order;
  for (const AnsiString& id : before)
    if (in(inNow, id)) target.push_back(id);
  for (const AnsiString& id : now)
    if (in(inBefore, id)) order.push_back(id);
  // Once the objects behind an object's old place stand there in their old
  // order, it stands in front of them: stepping it back (never forward,
  // which would carry what it holds along) puts it at its old place, still
  // in front of its containers, which were behind it before.
  // With each ID once, an object already at its place needs no search: a
  // move that kept the order costs a pass, not a search per object.
  const bool distinct = inBefore.size() == before.size() && inNow.size() == now.size();
  for (std::size_t k = target.size(); k-- > 0;) {
    if (distinct && order[k] == target[k]) continue;
    const auto at = std::find(order.begin(), order.end(), target[k]);
    const auto to = order.begin() + static_cast<std::ptrdiff_t>(k);
    if (at == to) continue;
    std::rotate(at, at + 1, to + 1);
    AppendSetUMLObjZOrder(diagram, target[k], static_cast<int>(to - at));
  }
}

void CAppCommandListMoveUMLObj::AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                                               const AnsiString& parentID) {
  AppendObjectParent(*this, diagram, objectID, parentID);
}

}  // namespace TUML
