#pragma once
#include <vector>

#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/PaintBoundsIndex.h"
#include "ui/canvas/UMLScreenState.h"
#include "ui/canvas/UmlScreenMoveObjectInfo.h"

class TZelUmlScreen;

namespace TUML {

class CSelectionMarksArea;

// Run mode 0: hover cursors, selecting by clicks, moving the selection,
// dragging resize handles, line ends and inner objects. The press records
// what the gesture acts on, the moves carry it out, the release reports it.
class CUMLScreenStateNormal : public CUMLScreenState {
 public:
  explicit CUMLScreenStateNormal(CUMLScreenContext* pContext) : CUMLScreenState(pContext) {}
  ~CUMLScreenStateNormal() override;

  void OnMouseMove(TShiftState Shift, int X, int Y) override;
  void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnDblClickPre(TShiftState& Shift, int X, int Y) override;
  void OnDblClickPost(TShiftState& Shift, int X, int Y) override {}
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmNormal; }
  bool Holds(const CDrawObject* obj) const override;

  // Deselects every selected object but the drag object, repainting them.
  void ClearAllSelectedObjects(TZelUmlScreen* screen, int zoom);
  // The drag members back at rest, the cursor the default one.
  void Clear();

  MoveObjectMap m_MoveObjects;
  int m_iMoveX = 0;
  int m_iMoveY = 0;
  int m_iInnerObjectID = -1;
  TPoint m_ptInnerInitPos;
  int m_iResizePnt = -1;
  TRect m_rcOriginal;
  TPoint m_ptOriginal;
  CDrawCnctInfo m_ciBefore;
  CDrawCnctInfo m_ciAfter;
  CDrawObject* m_pHierarchyParent = nullptr;

 private:
  // The pointer moves.
  void Hover();
  void DragHandle(CDrawObject* obj, int zoom);
  void DragInnerObject(CDrawObject* obj, int zoom);
  void MoveStep(TShiftState Shift, int X, int Y);
  // Where the moving objects go: the offset with the grid and the axis lock applied.
  void MoveOffset(const std::vector<CDrawObject*>& moving, TShiftState Shift, int& dx, int& dy) const;
  // Where the objects paint, kept through one move of the selection: each
  // step tells it what the step changed.
  CPaintBoundsIndex m_PaintIndex;

  // The press.
  void PressRight(TShiftState Shift);
  void PressHandle(Controls::TMouseButton Button, TShiftState Shift, int X, int Y);
  void PressCanvas(Controls::TMouseButton Button, TShiftState Shift, int X, int Y);

  // The release.
  void ReportMove();
  void ReportHandle(CDrawObject* obj);
  void Click(CDrawObject* obj, TShiftState Shift);

  // Sets the flag, recording the change and repainting the object's area.
  void SelectWithRepaint(CDrawObject* obj, bool selected, int zoom);
  // Deselects every selected object but the drag object, recording the
  // changes and taking in their areas.
  void DeselectOthers(TZelUmlScreen* screen, CSelectionMarksArea& marks);
  // The drag object obj the selection's only member, with one repaint.
  void SelectAlone(CDrawObject* obj, int zoom);
  void RepaintMarks(const CSelectionMarksArea& marks) const;
};

}  // namespace TUML
