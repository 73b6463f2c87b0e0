#pragma once
#include <deque>

#include "ui/canvas/UmlScreenContextIF.h"

class TZelUmlScreen;

namespace TUML {

class CUMLScreenState;

// Holds the state of the screen's run mode and hands it the pointer, with
// the positions converted to virtual and grid units first; announces the
// selection changes a state reports, and deletes a replaced state only when
// none of its handlers can still be running.
class CUMLScreenContext : public CUmlScreenContextIF {
 public:
  // Refuses a null screen with std::invalid_argument "pScreen==NULL".
  CUMLScreenContext(TZelUmlScreen* pScreen, CUmlScreenModel::RunModeType rm);
  CUMLScreenContext(const CUMLScreenContext&) = delete;
  CUMLScreenContext& operator=(const CUMLScreenContext&) = delete;
  ~CUMLScreenContext() override;

  CDrawObject* DragObject() const override { return m_pDragObject; }
  int NormalStateResizePnt() const override;
  CDrawObject* GetHierarchyParentCandidate() const override;
  // Modes without a state here are refused with std::invalid_argument "rm is invalid".
  void CreateScreenState(CUmlScreenModel::RunModeType rm) override;
  void OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  void DoMouseMove(TShiftState Shift, int X, int Y) override;
  void DoMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoDblClick(bool pre, int X, int Y) override;
  // A gesture that holds the figure ends as DoAbort ends it, before the
  // figure is gone; no announcement names it afterwards.
  void DrawObjectRemoved(CDrawObject* obj) override;

  // Makes the state current (owned from now on), tidying after the old mode.
  void ChangeScreenState(CUMLScreenState* state);
  // A fresh state of the current mode; the gesture in progress is forgotten.
  void DoAbort();
  void DeleteRetiredStates();

  CDrawObject* m_pDragObject = nullptr;
  TPoint m_ptDownClient;
  TPoint m_ptDownVirtual;
  TPoint m_ptVirtual;
  TPoint m_ptGrid;
  CUMLScreenState* m_pState = nullptr;
  bool m_bButtonDown = false;
  TZelUmlScreen* m_pScreen;

 private:
  // Steps shared by every pointer event: fresh change record and positions.
  void Prepare(CUMLScreenState* state, TShiftState Shift, int X, int Y);
  // The selection changes of the handler, then the retired states go.
  void Finish(CUMLScreenState* state);

  std::deque<CUMLScreenState*> m_DeleteList;
};

}  // namespace TUML
