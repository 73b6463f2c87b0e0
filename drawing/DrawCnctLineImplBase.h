#pragma once
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawCnctLabelIF.h"
#include "ui/canvas/DrawCnctIF.h"

namespace TUML {

class CDrawColleague;
class CDrawMediator;

// The route of a connection line: an arrow line with the line's end table
// and label anchors. Never on a screen itself: it reaches the screen of the
// line that owns it through its parent object, which a copy does not keep.
class CDrawCnctLineImplBase : public CDrawArrowLine, public CDrawCnctIF, public CDrawCnctLabelIF {
 public:
  CDrawCnctLineImplBase() = default;
  CDrawCnctLineImplBase(const CDrawCnctLineImplBase& other);
  CDrawCnctLineImplBase& operator=(const CDrawCnctLineImplBase&) = delete;
  ~CDrawCnctLineImplBase() override;

  bool CanSelect() const override { return true; }
  CDrawObject* ParentObject() override { return parent_; }
  const CDrawObject* ParentObject() const override { return parent_; }
  void SetParentObject(CDrawObject* parent) override { parent_ = parent; }
  // The owning line stores the route's ends and middle points itself.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  // The segment under pt; only routings with free middle points answer.
  virtual bool FindLine(const TPoint& pt, TPoint* segStart, TPoint* segEnd, int* segIndex);

 protected:
  // The mediator of the owning line's screen; null while there is none.
  CDrawMediator* ScreenMediator() const;
  // The owning line as the mediator knows it; null without a parent.
  CDrawColleague* OwningLine();
  // End 0 moves the start point, end 1 the end point.
  void MoveEnd(int id, const TPoint& point);
  // Re-attaches a dragged end to target: the relation to the old figure is
  // dropped only when the other end names a different one, a new relation
  // made only when the end had an entry before.
  void ReattachEnd(int id, CDrawObject* target, const CDrawCnctInfo& entry, const TPoint& point);
  // Where the end's figure on the screen has its connection point; false
  // when the end has no entry or its figure is not on the screen.
  bool FigurePoint(int id, TPoint& point) const;
  // Ends 0 and 1 on oldID are attached again, with ChangeCnctPnt, to newID.
  void RenameEnds(const AnsiString& oldID, const AnsiString& newID, const char* function);
  // When deleted, drops the ends on source and answers true.
  bool DropEndsOfDeleted(CDrawColleague* source, bool deleted);
  // Tells the mediator, when there is one, that the owning line changed.
  void TellLineChanged();
  // A free-position end (from a damaged file of another line kind) cannot
  // be followed by a connection-point route: it becomes connection point 0.
  static CDrawCnctInfo AsCnctPointEntry(const CDrawCnctInfo& entry, const char* function);

 private:
  CDrawObject* parent_ = nullptr;
};

}  // namespace TUML
