#pragma once
#include "ui/canvas/UMLScreenState.h"

namespace TUML {

// Run mode 2: the owner asks where a new figure goes. A left drag draws a
// band (a rectangle or a line, by the screen's select-location kind) and the
// release reports its two grid points; a right press gives the choice up.
// The state creates nothing and keeps run mode 2.
class CUMLScreenStateRectPos : public CUMLScreenState {
 public:
  explicit CUMLScreenStateRectPos(CUMLScreenContext* pContext) : CUMLScreenState(pContext) {}
  ~CUMLScreenStateRectPos() override;

  void OnMouseMove(TShiftState Shift, int X, int Y) override;
  void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmRectPos; }
  void OnDraw(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area) override;

  // Not dragging, the band at (0, 0), the default cursor.
  void Clear();

  bool m_bDragging = false;
  TPoint m_ptBand[2];
};

}  // namespace TUML
