#pragma once
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawCnctLabelIF.h"
#include "ui/canvas/DrawCnctIF.h"

namespace TUML {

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

 private:
  CDrawObject* parent_ = nullptr;
};

}  // namespace TUML
