#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/shapes/KindInfo.h"

namespace TUML {

class CDrawRoundRect;

// A synchronisation bar: a solid bar in the outer colour, Thickness across
// and at least MinLength along once its length is set (0 until then). Ten
// connection points, five on each long side, and a handle at each end.
// Only the length is stored; the setter of the other axis does nothing.
class CDrawSyncBar : public CDrawColorObject, public CDrawRectObjectIF, public IObjectView {
 public:
  static constexpr int Thickness = 800;   // 8 pixels
  static constexpr int MinLength = 4000;  // 40 pixels

  CDrawSyncBar(const CDrawSyncBar&) = default;
  CDrawSyncBar& operator=(const CDrawSyncBar&) = default;
  ~CDrawSyncBar() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  int Width() const override { return vertical_ ? Thickness : CDrawRectObjectIF::Width(); }
  int Height() const override { return vertical_ ? CDrawRectObjectIF::Height() : Thickness; }
  // In the bar's rectangle, edges included.
  bool HitTest(int x, int y) override;
  int CnnPntCnt() const override { return 10; }
  // 0 to 4 along the top (left) side a quarter of the length apart, 5 to 9
  // beside them one pixel inside the other side.
  TPoint CnnPnt(int index) const override;
  int ResizePntCnt() const override { return 2; }
  // The middles of the two ends, the far one one pixel inside.
  TPoint ResizePnt(int index) const override;
  // Left and right (top and bottom) middle handles' kind, for any index.
  ObjectResizePntType ResizePntType(int index) const override;
  // Moves the end to x (y) as it stands, swaps the ends when they cross,
  // then sets the position and the length, which keeps its minimum.
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  AnsiString GetKindName() const override { return kind_->name; }
  int GetKind() const override { return kind_->code; }

  // The bar as a plain rectangle filled and outlined in the outer colour.
  void MakeRoundRect(CDrawRoundRect& rect) const;

 protected:
  CDrawSyncBar(const TKindInfo& kind, bool vertical) : kind_(&kind), vertical_(vertical) {}

 private:
  int Length() const { return vertical_ ? Height() : Width(); }
  void SetLength(int length);
  // The point at the offsets along and across the bar from its position.
  TPoint At(int along, int across) const;
  // Throws std::out_of_range "<class>::<operation>" for an index outside 0 to count - 1.
  void CheckIndex(int index, int count, const char* operation) const;

  const TKindInfo* kind_;
  bool vertical_;
};

}  // namespace TUML
