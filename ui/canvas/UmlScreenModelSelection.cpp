#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "base/string/AnsiView.h"
#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/MarkDrawing.h"
#include "ui/canvas/SelectionMarksArea.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

// Selection, connection-point marks and the search for the nearest line end.
namespace TUML {

namespace {

// Inclusive rectangles, edges inside.
bool Inside(const TRect& r, const TPoint& p) {
  return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

bool Meet(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top;
}

constexpr double NearLimit = 2000.0;

constexpr int CnnPntSquare = 1000;

}  // namespace

CUmlScreenModel::CZOrders::CZOrders(const CUmlScreenModel& screen, std::size_t asks) : screen_(screen) {
  // A walk over the list costs about what a few searches of it cost.
  if (asks < 8) return;
  // Sorted by pointer, searched by halves: no allocation per object.
  placeOf_.reserve(screen.objects_.size());
  int z = 0;
  for (const CDrawObject* obj : screen.objects_) placeOf_.emplace_back(obj, z++);
  std::sort(placeOf_.begin(), placeOf_.end());
}

int CUmlScreenModel::CZOrders::Of(const CDrawObject* obj) const {
  if (placeOf_.empty()) return screen_.GetDrawObjectZOrder(obj);
  // The front-most place of the object, as a search of the list finds it.
  const auto found = std::lower_bound(placeOf_.begin(), placeOf_.end(), std::make_pair(obj, -1));
  return found == placeOf_.end() || found->first != obj ? -1 : found->second;
}

bool CUmlScreenModel::SelectionKnown() const {
  return selectionKnown_ && selectionWrites_ == CSelectedFlag::Writes();
}

void CUmlScreenModel::KnowSelection(std::vector<CDrawObject*> selected) const {
  selection_ = std::move(selected);
  selectionKnown_ = true;
  selectionWrites_ = CSelectedFlag::Writes();
}

const std::vector<CDrawObject*>& CUmlScreenModel::Selection() const {
  if (SelectionKnown()) return selection_;
  std::vector<CDrawObject*> selected;
  for (CDrawObject* obj : objects_)
    if (obj->selected_) selected.push_back(obj);
  KnowSelection(std::move(selected));
  return selection_;
}

std::vector<CDrawObject*> CUmlScreenModel::Deselect(CSelectionMarksArea& marks) {
  // A copy: each change of a flag makes the kept list out of date.
  std::vector<CDrawObject*> old = Selection();
  const std::uint64_t before = CSelectedFlag::Writes();
  for (CDrawObject* obj : old) marks.Change(obj, [obj] { obj->Selected(false); });
  // No flag but those is set now, unless an object wrote others.
  if (CSelectedFlag::Writes() == before + old.size()) KnowSelection({});
  return old;
}

void CUmlScreenModel::SelectEverything() {
  // Each object lies apart in memory: the ones a few steps on are fetched
  // meanwhile instead of one after another.
  constexpr std::size_t ahead = 16;
  const std::uint64_t before = CSelectedFlag::Writes();
  std::uint64_t sets = 0;
  // The objects in a plain array, which the selected ones then fill from
  // the front: the list, with its gap, is not asked again at each object.
  std::vector<CDrawObject*> selected(objects_.begin(), objects_.end());
  const std::size_t count = selected.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + ahead < count) __builtin_prefetch(selected[i + ahead]);
    CDrawObject* obj = selected[i];
    if (obj->CanSelect()) {
      obj->Selected(true);
      ++sets;
    }
    if (obj->selected_) selected[kept++] = obj;
  }
  selected.resize(kept);
  // The walk found the selection unless an object wrote flags but its own.
  if (CSelectedFlag::Writes() == before + sets) KnowSelection(std::move(selected));
}

void CUmlScreenModel::KnowSelected(std::vector<std::pair<int, CDrawObject*>> ordered, std::uint64_t writesBefore) const {
  if (CSelectedFlag::Writes() != writesBefore + ordered.size()) return;
  std::sort(ordered.begin(), ordered.end());
  ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
  std::vector<CDrawObject*> selected;
  for (const auto& [z, obj] : ordered) selected.push_back(obj);
  KnowSelection(std::move(selected));
}

void CUmlScreenModel::TellSelectionChanged(const std::vector<CDrawObject*>& objs) {
  if (!OnChangeSelected) return;
  CDrawObjectList list(objs.begin(), objs.end());
  EraseDuplicate(list);
  OnChangeSelected(sender_, list);
}

void CUmlScreenModel::TellDeselected(const std::vector<CDrawObject*>& old, bool repaint) {
  if (old.empty()) return;
  if (repaint) RepaintAll();
  TellSelectionChanged(old);
}

void CUmlScreenModel::ClearSelected(bool repaint) {
  CSelectionMarksArea marks(Zoom(), false);
  TellDeselected(Deselect(marks), repaint);
}

void CUmlScreenModel::SetSelected(CDrawObject* obj) {
  if (runMode_ != rmNormal) return;
  CSelectionMarksArea marks(Zoom(), false);
  std::vector<CDrawObject*> changed = Deselect(marks);
  TellDeselected(changed, true);
  if (GetDrawObjectZOrder(obj) == -1) return;
  const bool noneSelected = SelectionKnown() && selection_.empty();
  const std::uint64_t writes = CSelectedFlag::Writes();
  CSelectionMarksArea selected(Zoom());
  selected.Change(obj, [obj] { obj->Selected(true); });
  if (noneSelected) KnowSelected({{GetDrawObjectZOrder(obj), obj}}, writes);
  RepaintMarks(selected);
  changed.push_back(obj);
  TellSelectionChanged(changed);
}

void CUmlScreenModel::SetSelectedList(const CDrawObjectList& list) { SelectList(list, true); }

void CUmlScreenModel::ReplaceSelection(const CDrawObjectList& list) { SelectList(list, false); }

void CUmlScreenModel::SelectList(const CDrawObjectList& list, bool wholeView) {
  // A paste selects its thousands of objects while the view's redraw is locked.
  CSelectionMarksArea marks(Zoom(), !wholeView && view_.Redraws());
  std::vector<CDrawObject*> changed = Deselect(marks);
  TellDeselected(changed, wholeView);
  const bool noneSelected = SelectionKnown() && selection_.empty();
  const std::uint64_t writes = CSelectedFlag::Writes();
  const CZOrders zOrders(*this, list.size());
  std::vector<std::pair<int, CDrawObject*>> chosen;
  for (CDrawObject* obj : list) {
    const int z = zOrders.Of(obj);
    if (z == -1) continue;
    marks.Change(obj, [obj] { obj->Selected(true); });
    chosen.emplace_back(z, obj);
  }
  for (const auto& entry : chosen) changed.push_back(entry.second);
  // The screen chose them all: the selection is known without a walk.
  if (noneSelected) KnowSelected(std::move(chosen), writes);
  if (!changed.empty()) TellSelectionChanged(changed);
  if (wholeView)
    RepaintAll();
  else
    RepaintMarks(marks);
}

void CUmlScreenModel::RepaintMarks(const CSelectionMarksArea& marks) {
  TRect area;
  if (!marks.Area(area)) return;
  ModifyRectSize(area);
  Repaint(area);
}

CDrawObject* CUmlScreenModel::GetSelected() const {
  const std::vector<CDrawObject*>& selected = Selection();
  return selected.size() == 1 ? selected.front() : nullptr;
}

int CUmlScreenModel::GetSelectedCount() const { return static_cast<int>(Selection().size()); }

CDrawObjectList CUmlScreenModel::GetSelectedList() const {
  const std::vector<CDrawObject*>& selected = Selection();
  return CDrawObjectList(selected.begin(), selected.end());
}

// An object behind another of its hash would have to lose to it: the
// index is rebuilt then, in list order.
void CUmlScreenModel::IndexID(CDrawObject* obj) {
  if (idIndexValid_ && !idIndex_.emplace(zel::AnsiHash(obj->ID()), obj).second) ForgetIDIndex();
}

void CUmlScreenModel::UnindexID(const CDrawObject* obj) {
  if (!idIndexValid_) return;
  auto it = idIndex_.find(zel::AnsiHash(obj->ID()));
  // Another object of the hash may have to take its place.
  if (idIndexDuplicates_ || it == idIndex_.end() || it->second != obj) {
    ForgetIDIndex();
    return;
  }
  idIndex_.erase(it);
}

CDrawObject* CUmlScreenModel::FindDrawObject(const AnsiString& id) const {
  if (!idIndexValid_) {
    idIndex_.clear();
    idIndex_.reserve(objects_.size());
    idIndexDuplicates_ = false;
    for (CDrawObject* obj : objects_)
      if (!idIndex_.emplace(zel::AnsiHash(obj->ID()), obj).second) idIndexDuplicates_ = true;
    idIndexValid_ = true;
  }
  auto it = idIndex_.find(zel::AnsiHash(id));
  if (it != idIndex_.end() && it->second->ID() == id) return it->second;
  // Without a shared hash every listed ID is in the index.
  if (!idIndexDuplicates_) return nullptr;
  return GetDrawObject(GetDrawObjectZOrder(id));
}

void CUmlScreenModel::RedrawObject(CDrawObject* obj) {
  if (!obj) {
    RepaintAll();
    return;
  }
  TRect r = obj->DrawingRect(Zoom());
  ModifyRectSize(r);
  Repaint(r);
}

void CUmlScreenModel::EraseDuplicate(CDrawObjectList& list) const {
  // Each object's places in order: all but its first are repeats. Sorted
  // pairs take no node per object, as a set of the objects would.
  std::vector<std::pair<const CDrawObject*, std::size_t>> places;
  places.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) places.emplace_back(list[i], i);
  std::sort(places.begin(), places.end());
  std::vector<bool> repeated(list.size());
  bool any = false;
  for (std::size_t i = 1; i < places.size(); ++i)
    if (places[i].first == places[i - 1].first) repeated[places[i].second] = any = true;
  if (!any) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!repeated[i]) list[kept++] = list[i];
  list.resize(kept);
}

// A free line end may lie anywhere on an ordinary figure.
bool CUmlScreenModel::FreeConnection() const {
  CDrawObject::ObjectResizePntType dragged;
  return runMode_ == rmFreeCnct || (DraggingResizePntType(&dragged) && dragged == CDrawObject::FreeEnd);
}

void CUmlScreenModel::DrawCnnPnt(const TPoint& p) {
  const int zoom = Zoom();
  if (FreeConnection()) {
    const CDrawObject* dragged = DraggingObject();
    auto it = objects_.begin();
    for (; it != objects_.end(); ++it) {
      CDrawObject* obj = *it;
      if (!obj->HasCnnPnt() || obj == dragged) continue;
      if (obj->CnnPntStyle() == 0) {
        if (Inside(obj->Rect(), p)) break;
        if (obj->CnnPntView()) obj->SetCnnPntView(false);
      } else if (obj->CnnPntCnt() <= 0 && obj->HitTestCnnPnt(p.x, p.y, zoom) >= 0) {
        break;
      }
    }
    if (it != objects_.end()) {
      (*it)->SetCnnPntView(true);
      for (++it; it != objects_.end(); ++it)
        if ((*it)->HasCnnPnt() && (*it)->CnnPntView()) (*it)->SetCnnPntView(false);
    }
  } else {
    const TRect square(p.x - CnnPntSquare, p.y - CnnPntSquare, p.x + CnnPntSquare, p.y + CnnPntSquare);
    for (CDrawObject* obj : objects_) {
      if (!obj->HasCnnPnt()) continue;
      if (Meet(obj->DrawingRect(zoom), square))
        obj->SetCnnPntView(true);
      else if (obj->CnnPntView())
        obj->SetCnnPntView(false);
    }
  }
  RepaintAll();
}

void CUmlScreenModel::ClearCnnPnt(bool repaint) {
  bool any = false;
  for (CDrawObject* obj : objects_) {
    if (!obj->CnnPntView()) continue;
    obj->SetCnnPntView(false);
    any = true;
  }
  if (repaint && any) RepaintAll();
}

bool CUmlScreenModel::CnnPntShown() const {
  return std::any_of(objects_.begin(), objects_.end(), [](const CDrawObject* obj) { return obj->CnnPntView(); });
}

bool CUmlScreenModel::FindNearCnnPnt(const AnsiString& skipID, CDrawCnctInfo* ci, const TPoint& p,
                                     const CDrawObject* line) const {
  if (!ci) throw std::invalid_argument("TZelUmlScreen::FindNearCnnPnt ci==NULL");
  *ci = CDrawCnctInfo(ci->ObjID(), -1);
  const bool free = FreeConnection();
  const int zoom = Zoom();
  const auto* lineColleague = dynamic_cast<const CDrawColleague*>(line);
  double best = 2 * NearLimit;
  bool found = false;
  // Pass 0 looks at figures, pass 1 at lines, whose points count as farther by the limit.
  for (int pass = 0; pass < 2; ++pass) {
    const double penalty = pass == 0 ? 0.0 : NearLimit;
    for (CDrawObject* obj : objects_) {
      // Asked first: every painting looks here, mostly with no marks shown.
      if (!obj->CnnPntView()) continue;
      if ((dynamic_cast<CDrawCnctIF*>(obj) != nullptr) != (pass == 1)) continue;
      if (obj->ID() == skipID || !obj->HasCnnPnt()) continue;
      const auto* candidate = dynamic_cast<const CDrawColleague*>(obj);
      // Connecting the line here would make something follow itself.
      if (lineColleague && Mediator && candidate && Mediator->TestCrossReference(lineColleague, candidate, candidate))
        continue;
      if (free && obj->CnnPntStyle() == 0) {
        const TRect r = obj->Rect();
        if (!Inside(r, p)) continue;
        *ci = CDrawCnctInfo(obj->ID(), TPoint(p.x - r.Left, p.y - r.Top));
        best = 0.0;
        found = true;
        break;
      }
      auto consider = [&](int i) {
        const TPoint c = obj->CnnPnt(i);
        const double d = zel::Distance(p.x, p.y, c.x, c.y);
        if (d <= NearLimit && penalty + d < best) {
          *ci = CDrawCnctInfo(obj->ID(), i);
          best = d;
          found = true;
        }
      };
      if (obj->CnnPntCnt() <= 0) {
        const int i = obj->HitTestCnnPnt(p.x, p.y, zoom);
        if (i >= 0) consider(i);
      } else {
        for (int i = 0; i < obj->CnnPntCnt(); ++i) consider(i);
      }
    }
  }
  return found;
}

void CUmlScreenModel::DrawNearCnnPnt(TCanvas* canvas, const TPoint& origin, const CDrawCnctInfo& ci) const {
  if (ci.IsPosition() || ci.CnctPnt() < 0) return;
  const CDrawObject* obj = FindDrawObject(ci.ObjID());
  if (!obj) return;
  const TRect mark = obj->GetCnnPntArray(ci.CnctPnt(), CDrawObject::MarkHalfSize, Zoom());
  DrawFilledMarks(canvas, origin, &mark, 1, clYellow);
}

}  // namespace TUML
