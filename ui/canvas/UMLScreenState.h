#pragma once
#include "classes/ShiftState.h"
#include "classes/Types.h"
#include "controls/ControlTypes.h"
#include "ui/canvas/DrawObjectList.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/UmlScreenModel.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawObject;
class CPaintBoundsIndex;
class CUMLScreenContext;

// One run mode's reading of the pointer. The context hands it every event
// with the positions already stored; a state reports selection changes in
// m_bSelectChanged and m_SelectChangedList, and the context announces them.
class CUMLScreenState {
 public:
  explicit CUMLScreenState(CUMLScreenContext* pContext) : m_pContext(pContext) {}
  CUMLScreenState(const CUMLScreenState&) = delete;
  CUMLScreenState& operator=(const CUMLScreenState&) = delete;
  virtual ~CUMLScreenState() = default;

  virtual void OnMouseMove(TShiftState Shift, int X, int Y) {}
  virtual void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) {}
  virtual void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) {}
  virtual void OnDblClickPre(TShiftState& Shift, int X, int Y) {}
  virtual void OnDblClickPost(TShiftState& Shift, int X, int Y) {}
  virtual CUmlScreenModel::RunModeType GetRunMode() const = 0;
  virtual void OnDraw(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area) {}
  // Whether the gesture in progress keeps a pointer to obj.
  virtual bool Holds(const CDrawObject* obj) const;

  CUMLScreenContext* m_pContext;
  bool m_bSelectChanged = false;
  CDrawObjectList m_SelectChangedList;
  // The context ended this state's gesture (an abort, or a figure it held
  // was removed): a handler that fired an event goes no further.
  bool m_bAborted = false;

 protected:
  // The band of a location gesture, inverting, in the canvas units of the
  // paint whose drawing origin is origin; drawn twice it is gone.
  void DrawSelectLocation(Graphics::TCanvas* canvas, const TPoint& origin, bool active, const TPoint& p1,
                          const TPoint& p2) const;
  // A virtual point in the canvas units of the paint whose drawing origin is origin.
  TPoint ToCanvas(const TPoint& p, const TPoint& origin) const;
  // Sets the flag and records the change for the context to announce.
  void ChangeSelected(CDrawObject* obj, bool selected);
  // The screen's cursor; Qt shows it at once.
  void SetCursor(Controls::TCursor cursor) const;
  // Widened for the zoom, then repainted.
  void RepaintArea(TRect r) const;
  // The areas in one painting.
  void RepaintAreas(std::vector<TRect> areas) const;
  // The same, painting only the objects the index finds near the areas.
  void RepaintAreas(std::vector<TRect> areas, CPaintBoundsIndex& index) const;
};

}  // namespace TUML
