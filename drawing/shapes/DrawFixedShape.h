#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawColorObject.h"
#include "drawing/shapes/KindInfo.h"

namespace TUML {

// A shape of constant size without handles or keys of its own: the
// decision and the two nodes. Eight connection points; it stores only the
// base data with its own "ObjectType".
class CDrawFixedShape : public CDrawColorObject, public IObjectView {
 public:
  CDrawFixedShape(const CDrawFixedShape&) = default;
  CDrawFixedShape& operator=(const CDrawFixedShape&) = default;
  ~CDrawFixedShape() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int CnnPntCnt() const override { return 8; }
  bool CanHierarchyChild() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  AnsiString GetKindName() const override { return kind_->name; }
  int GetKind() const override { return kind_->code; }
  // The "ObjectType" it stores.
  const char* KindType() const { return kind_->type; }

 protected:
  CDrawFixedShape(const TKindInfo& kind, int width, int height) : kind_(&kind), width_(width), height_(height) {}
  // Throws std::out_of_range "<class>::CnnPnt" for an index without a point.
  void CheckCnnPnt(int index) const;

 private:
  const TKindInfo* kind_;
  int width_;
  int height_;
};

}  // namespace TUML
