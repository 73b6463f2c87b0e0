#pragma once
#include "ui/canvas/UMLScreenState.h"

namespace TUML {

// Run mode 3: a rubber band from the press point; on release every object
// wholly inside it is selected and every other one is not, then back to run
// mode 0. A release on the press point or a right press gives the band up.
class CUMLScreenStateSelectRectObj : public CUMLScreenState {
 public:
  explicit CUMLScreenStateSelectRectObj(CUMLScreenContext* pContext) : CUMLScreenState(pContext) {}
  ~CUMLScreenStateSelectRectObj() override;

  void OnMouseMove(TShiftState Shift, int X, int Y) override;
  void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnDblClickPre(TShiftState& Shift, int X, int Y) override {}
  void OnDblClickPost(TShiftState& Shift, int X, int Y) override {}
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmSelectRectObj; }
  void OnDraw(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area) override;

  // Not dragging, the band at (0, 0), the default cursor.
  void Clear();

  bool m_bDragging = false;
  TPoint m_ptBand[2];

 private:
  // The band with left <= right and top <= bottom.
  TRect Band() const;
  // Repaints the whole view and tells the owner the band was given up.
  void GiveUp();
};

}  // namespace TUML
