#pragma once
#include <array>

#include "app/core/IObjectView.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawLineStr.h"
#include "drawing/DrawRectObjectIF.h"

namespace TUML {

// The actor: a stick figure of fixed proportions, centred in its width, with
// its name in one line below the feet. Sizing never scales the figure; it
// only moves it and gives the name more room. It numbers its own handles
// and connection points.
class CDrawActor : public CDrawColorObject, public CDrawRectObjectIF, public IObjectView {
 public:
  static constexpr int DefaultWidth = 5000;
  static constexpr int DefaultHeight = 10600;
  // The narrowest a drag leaves it; SetWidth keeps DefaultWidth.
  static constexpr int FigureWidth = 4000;

  // At (0, 0), DefaultWidth x DefaultHeight, without a name.
  CDrawActor();
  CDrawActor(const CDrawActor&) = default;
  CDrawActor& operator=(const CDrawActor&) = default;
  ~CDrawActor() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  // The arms' extent across, the head's top to the name's bottom down.
  TRect VisibleTermRect() const override;
  bool HitTest(int x, int y) override;
  int CnnPntCnt() const override { return 8; }
  TPoint CnnPnt(int index) const override;
  int ResizePntCnt() const override { return 8; }
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int index) const override;
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  void SetWidth(int width) override;
  void SetHeight(int height) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindActor; }

  // Places the figure and the name for the rectangle; applies no minimum.
  void SetBounds(int left, int top, int width, int height);
  AnsiString GetName() const { return nameLabel_.GetText(); }
  void SetName(const AnsiString& name) { nameLabel_.SetText(name); }

  // The members in drawing order; they borrow the actor's screen only while drawn.
  const CDrawEllipse& Head() const { return head_; }
  const CDrawArrowLine& Body() const { return body_; }
  const CDrawArrowLine& Arms() const { return arms_; }
  const CDrawArrowLine& LeftLeg() const { return leftLeg_; }
  const CDrawArrowLine& RightLeg() const { return rightLeg_; }
  const CDrawLineStr& NameLabel() const { return nameLabel_; }
  CDrawLineStr& NameLabel() { return nameLabel_; }

 private:
  std::array<CDrawColorObject*, 6> Members();

  CDrawEllipse head_;
  CDrawArrowLine body_;
  CDrawArrowLine arms_;
  CDrawArrowLine leftLeg_;
  CDrawArrowLine rightLeg_;
  CDrawLineStr nameLabel_;
};

}  // namespace TUML
