#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/shapes/KindInfo.h"

namespace TUML {

// A shape of stored size, at least MinWidth x MinHeight once sized, whose
// name is wrapped and centred in a box inside its outline: the action state
// and the signals. The standard eight handles; it stores its name, "Width",
// "Height" and the font without its style.
class CDrawNamedBox : public CDrawColorObject, public CDrawRectObjectIF, public IObjectView {
 public:
  static constexpr int MinWidth = 7000;   // 70 pixels
  static constexpr int MinHeight = 4000;  // 40 pixels

  CDrawNamedBox(const CDrawNamedBox&) = default;
  CDrawNamedBox& operator=(const CDrawNamedBox&) = default;
  ~CDrawNamedBox() override;

  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  int CnnPntCnt() const override { return 8; }
  int ResizePntCnt() const override { return ResizePntCnt_Rect(); }
  TPoint ResizePnt(int index) const override { return ResizePnt_Rect(index); }
  ObjectResizePntType ResizePntType(int index) const override { return ResizePntType_Rect(index); }
  // Through SetLeft, SetTop, SetWidth and SetHeight, so the minimums hold.
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }
  // The name, "Width" and "Height" are required; nothing of the shape's own
  // changes when one is missing.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  AnsiString GetKindName() const override { return kind_->name; }
  int GetKind() const override { return kind_->code; }

  AnsiString GetText() const { return name_; }
  void SetText(const AnsiString& name) { name_ = name; }
  const CDrawTextObjectImpl& TextFont() const { return font_; }
  CDrawTextObjectImpl& TextFont() { return font_; }

 protected:
  // nameKey is the key of the name in the stored list.
  CDrawNamedBox(const TKindInfo& kind, const char* nameKey) : kind_(&kind), nameKey_(nameKey) {}
  // Throws std::out_of_range "<class>::CnnPnt" for an index without a point.
  void CheckCnnPnt(int index) const;
  // The outline in the shape's colours, the name in its box on the shape's
  // screen, then the focus frame.
  void DrawWithName(CDrawColorObject& outline, TCanvas* canvas, const TPoint& origin, const TRect& area,
                    int nameLeft, int nameTop, int nameWidth, int nameHeight);

 private:
  const TKindInfo* kind_;
  const char* nameKey_;
  AnsiString name_;
  CDrawTextObjectImpl font_;
};

}  // namespace TUML
