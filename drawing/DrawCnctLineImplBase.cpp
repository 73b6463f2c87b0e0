#include "drawing/DrawCnctLineImplBase.h"

#include <stdexcept>

#include "base/log/LogEntry.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

CDrawCnctLineImplBase::CDrawCnctLineImplBase(const CDrawCnctLineImplBase& other)
    : CDrawArrowLine(other), CDrawCnctIF(other), CDrawCnctLabelIF(other) {}

CDrawCnctLineImplBase::~CDrawCnctLineImplBase() = default;

bool CDrawCnctLineImplBase::OnRestoreInstance(const TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::OnSaveInstance(TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::FindLine(const TPoint&, TPoint*, TPoint*, int*) {
  throw std::runtime_error("CDrawCnctLineImplBase::FindLine 未実装のメソッドを呼び出しました");
}

CDrawMediator* CDrawCnctLineImplBase::ScreenMediator() const {
  const CUmlScreenModel* screen = UmlScreen();
  return screen ? screen->Mediator : nullptr;
}

CDrawColleague* CDrawCnctLineImplBase::OwningLine() { return dynamic_cast<CDrawColleague*>(parent_); }

void CDrawCnctLineImplBase::MoveEnd(int id, const TPoint& point) {
  if (id == 0) {
    SetStartPoint(point.x, point.y);
  } else {
    SetEndPoint(point.x, point.y);
  }
}

void CDrawCnctLineImplBase::ReattachEnd(int id, CDrawObject* target, const CDrawCnctInfo& entry,
                                        const TPoint& point) {
  CDrawCnctInfo old;
  const bool hadEntry = CnctPnt(id, &old);
  CDrawMediator* mediator = ScreenMediator();
  CDrawCnctInfo other;
  if (hadEntry && mediator && CnctPnt(1 - id, &other) && !(other.ObjID() == old.ObjID())) {
    if (auto* oldFigure = dynamic_cast<CDrawColleague*>(GetObjectA(old.ObjID()))) {
      mediator->ClearRelationship(oldFigure, OwningLine());
    }
  }
  // The figure's ID, the rest from the entry.
  SetCnctPnt(id, entry.IsPosition() ? CDrawCnctInfo(target->ID(), entry.Position())
                                    : CDrawCnctInfo(target->ID(), entry.CnctPnt()));
  MoveEnd(id, point);
  if (hadEntry && mediator) {
    if (auto* figure = dynamic_cast<CDrawColleague*>(target)) mediator->SetRelationship(figure, OwningLine());
  }
}

bool CDrawCnctLineImplBase::FigurePoint(int id, TPoint& point) const {
  CDrawCnctInfo entry;
  if (!CnctPnt(id, &entry)) return false;
  const CDrawObject* figure = GetObjectA(entry.ObjID());
  if (!figure) return false;
  point = figure->CnnPnt(entry.CnctPnt());
  return true;
}

void CDrawCnctLineImplBase::RenameEnds(const AnsiString& oldID, const AnsiString& newID, const char* function) {
  for (int id : {0, 1}) {
    CDrawCnctInfo entry;
    if (!CnctPnt(id, &entry) || !(entry.ObjID() == oldID)) continue;
    ChangeCnctPnt(id, CDrawCnctInfo(newID, AsCnctPointEntry(entry, function).CnctPnt()));
  }
}

bool CDrawCnctLineImplBase::DropEndsOfDeleted(CDrawColleague* source, bool deleted) {
  if (!deleted) return false;
  if (const auto* figure = dynamic_cast<const CDrawObject*>(source)) DeleteDrawObject(figure->ID());
  return true;
}

void CDrawCnctLineImplBase::TellLineChanged() {
  if (CDrawMediator* mediator = ScreenMediator()) mediator->ChangeObject(OwningLine(), nullptr);
}

CDrawCnctInfo CDrawCnctLineImplBase::AsCnctPointEntry(const CDrawCnctInfo& entry, const char* function) {
  if (!entry.IsPosition()) return entry;
  zel::PutLogEntry(__FILE__, __LINE__, function, "free-position end on %s taken as connection point 0",
                   entry.ObjID().c_str());
  return CDrawCnctInfo(entry.ObjID(), 0);
}

}  // namespace TUML
