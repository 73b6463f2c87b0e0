/*
 * Keeps a line's ends in a map ordered by point id and gives the defaults for routings without
 * bend points. Callers walk the ends with FirstPntID and NextPntID, in ascending id order.
 */
#include "ui/canvas/DrawCnctIF.h"

#include <stdexcept>

namespace TUML {

bool CDrawCnctIF::CnctPnt(int pntID, CDrawCnctInfo* out) const {
  auto it = ends_.find(pntID);
  if (it == ends_.end()) return false;
  if (out) *out = it->second;
  return true;
}

void CDrawCnctIF::DeleteCnctPnt(int pntID) { ends_.erase(pntID); }

void CDrawCnctIF::DeleteDrawObject(const AnsiString& objID) {
  // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
  for (auto it = ends_.begin(); it != ends_.end();)
    it = it->second.ObjID() == objID ? ends_.erase(it) : std::next(it);
}

void CDrawCnctIF::DeleteCnctPntAll() { ends_.clear(); }

int CDrawCnctIF::CountPntID() const { return static_cast<int>(ends_.size()); }

int CDrawCnctIF::FirstPntID() const { return ends_.empty() ? -1 : ends_.begin()->first; }

// With ids 1 and 4, 1 gives 4 and 4 gives 4, so a walk ends when the id no longer changes.
int CDrawCnctIF::NextPntID(int pntID) const {
  auto it = ends_.find(pntID);
  if (it == ends_.end() || ++it == ends_.end()) return pntID;
  return it->first;
}

void CDrawCnctIF::SetMiddlePoint(int, const TPoint&) {
  throw std::runtime_error("CDrawCnctIF::SetMiddlePoint 未実装");
}

TPoint CDrawCnctIF::MiddlePoint(int) const { throw std::runtime_error("CDrawCnctIF::MiddlePoint 未実装"); }

int CDrawCnctIF::MiddlePointCount() const { return 0; }

void CDrawCnctIF::InsertMiddlePoint(int, const TPoint&) {
  throw std::runtime_error("CDrawCnctIF::InsertMiddlePoint 未実装");
}

void CDrawCnctIF::DeleteMiddlePoint(int) { throw std::runtime_error("CDrawCnctIF::DeleteMiddlePoint 未実装"); }

// Adds or replaces the stored end only; moving the line is left to ChangeCnctPnt.
void CDrawCnctIF::SetCnctPnt(int pntID, const CDrawCnctInfo& end) { ends_[pntID] = end; }

}  // namespace TUML
