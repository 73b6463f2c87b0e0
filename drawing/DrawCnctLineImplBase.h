#pragma once
#include <vector>

#include "drawing/DrawArrowLine.h"
#include "drawing/DrawCnctLabelIF.h"
#include "ui/canvas/DrawCnctIF.h"

namespace TUML {

class CDrawColleague;
class CDrawMediator;
class CRoutePath;

// The route of a connection line: an arrow line with the line's end table
// and label anchors. Never on a screen itself: it reaches the screen of the
// line that owns it through its parent object, which a copy does not keep.
class CDrawCnctLineImplBase : public CDrawArrowLine, public CDrawCnctIF, public CDrawCnctLabelIF {
 public:
  // A point not placed yet (the Break and About routings start with it).
  static constexpr int Unset = -16777216;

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
  // The polylines Draw paints, each with the route's heads at its ends; by
  // default the arrow line from its start to its end.
  virtual void PaintedRoutes(std::vector<CRoutePath>& out) const;
  // Holds every segment and head Draw paints; by default the rectangle.
  virtual TRect PaintedRect() const { return Rect(); }
  // Whether every handle and connection point lies within PaintedRect
  // grown by a unit, so that the marks' reach is known without them.
  virtual bool PaintedRectHoldsPoints() const { return false; }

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
  // Re-attaches a dragged end to the connection point of target that the
  // entry names (a free-position entry counts as connection point 0).
  void ReattachToCnnPnt(int id, CDrawObject* target, const CDrawCnctInfo& end, const char* function);
  // Where the end's figure on the screen puts that end now (by default its
  // connection point); false when the end has no entry or its figure is
  // not on the screen.
  virtual bool FigurePoint(int id, TPoint& point) const;
  // Writes the end's entry and moves the end onto its figure when the
  // figure is on the screen; false when it is not.
  bool AttachEnd(int id, const CDrawCnctInfo& entry);
  // Moves each end whose figure's point moved, start first; delta holds
  // each end's move, (0, 0) for one that stayed. True when one moved.
  bool FollowEnds(TPoint (&delta)[2]);
  // Both ends moved: every middle point moves by the mean of the two moves,
  // each halved sum truncated toward zero.
  void CarryMiddlePoints(const TPoint (&delta)[2]);
  // The start or the end point is still unplaced.
  bool AnEndUnset() const;
  // Position and size of the route from an inclusive rectangle.
  void SetBounds(const TRect& r);
  // The route's segments with their heads, and the marks shown unless
  // figureOnly.
  TRect RouteFitRect(const CRoutePath& path, int zoom, bool figureOnly) const;
  // The route's start (0) or end (1); another end is logged and refused.
  TPoint EndOfRoute(int end, const char* className) const;
  // 0 the first stored segment, 1 the last one from the end backwards, 2
  // the stored segment whose drawn counterpart holds the centre.
  static double RouteAngle(int which, const CRoutePath& stored, const CRoutePath& drawn, const char* className);
  // Ends 0 and 1 on oldID are attached again, with ChangeCnctPnt, to newID.
  void RenameEnds(const AnsiString& oldID, const AnsiString& newID, const char* function);
  // When deleted, drops the ends on source and answers true.
  bool DropEndsOfDeleted(CDrawColleague* source, bool deleted);
  // Tells the mediator, when there is one, that the owning line changed.
  void TellLineChanged();
  // A free-position end (from a damaged file of another line kind) cannot
  // be followed by a connection-point route: it becomes connection point 0.
  static CDrawCnctInfo AsCnctPointEntry(const CDrawCnctInfo& entry, const char* function);
  // The entry on another object, of the same kind and point.
  static CDrawCnctInfo WithObject(const CDrawCnctInfo& entry, const AnsiString& objID);

 private:
  CDrawObject* parent_ = nullptr;
};

}  // namespace TUML
