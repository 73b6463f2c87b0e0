#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawArrowLine.h"

namespace TUML {

// The free line: an arrow line the user draws, moves and keeps in a
// diagram. It offers no connection points and is never selected as a whole.
class CDrawLine : public CDrawArrowLine, public IObjectView {
 public:
  CDrawLine() = default;
  CDrawLine(const CDrawLine&) = default;
  CDrawLine& operator=(const CDrawLine&) = default;
  ~CDrawLine() override;

  bool CanMove() const override { return true; }
  bool CanHierarchyChild() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  AnsiString GetKindName() const override;
  int GetKind() const override { return kindLine; }
};

}  // namespace TUML
