#pragma once
#include "classes/ShiftState.h"
#include "controls/ControlTypes.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

// What the screen asks of its interaction context: the gesture in progress,
// the state of a run mode, the pointer input and the overlay of a gesture.
// The interaction context implements it; the screen owns it.
class CUmlScreenContextIF {
 public:
  virtual ~CUmlScreenContextIF() = default;

  // The object the gesture in progress works on (m_pDragObject); null when none.
  virtual CDrawObject* DragObject() const = 0;
  // The handle the run-mode-0 state drags (its m_iResizePnt); -1 when no
  // handle is dragged or another state is current.
  virtual int NormalStateResizePnt() const = 0;
  // The container the run-mode-0 state proposes for a drop; null otherwise.
  virtual CDrawObject* GetHierarchyParentCandidate() const = 0;
  // Makes a fresh state of the mode current, tidying after the old one.
  virtual void CreateScreenState(CUmlScreenModel::RunModeType rm) = 0;
  // The overlay of the gesture in progress, drawn last.
  virtual void OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) = 0;

  // Pointer input in client pixels of the image control.
  virtual void DoMouseMove(TShiftState shift, int x, int y) = 0;
  virtual void DoMouseDown(Controls::TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void DoMouseUp(Controls::TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void DoDblClick(bool pre, int x, int y) = 0;
  // The object is about to leave the screen and be deleted.
  virtual void DrawObjectRemoved(CDrawObject* obj) {}
};

}  // namespace TUML
