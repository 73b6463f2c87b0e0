#pragma once
#include "ui/canvas/UMLScreenState.h"

namespace TUML {

// Run mode 5: a middle point of a line dragged between its two neighbours,
// which the owner left in the screen before handing the press on. The
// release reports the point and whether it lies on the straight segment;
// the owner changes the line and the run mode.
class CUMLScreenStateSelectMiddlePnt : public CUMLScreenState {
 public:
  explicit CUMLScreenStateSelectMiddlePnt(CUMLScreenContext* pContext);
  ~CUMLScreenStateSelectMiddlePnt() override;

  void OnMouseMove(TShiftState Shift, int X, int Y) override;
  void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmSelectMiddlePnt; }
  void OnDraw(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area) override;

  // Not dragging, the points at (0, 0), the default cursor.
  void Clear();
  // The middle point is nearer than 500 units to the segment of its neighbours.
  bool IsStraight() const;

  bool m_bDragging = false;
  // The previous point, the dragged middle point, the next point.
  TPoint m_ptLine[3];
};

}  // namespace TUML
