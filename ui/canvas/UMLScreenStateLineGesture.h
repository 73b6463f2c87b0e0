#pragma once
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/UMLScreenState.h"

namespace TUML {

// A new connection drawn from an end on one figure to an end on another (or
// another end on the same one): a dotted rubber line follows the pointer and
// the release reports both figures with their ends through OnCnnPnt. The
// state creates nothing and keeps its run mode. The ends are kept by value,
// so a figure is looked up by its ID whenever it is used: one that left the
// screen meanwhile ends the gesture without an event.
class CUMLScreenStateLineGesture : public CUMLScreenState {
 public:
  ~CUMLScreenStateLineGesture() override;

  void OnMouseMove(TShiftState Shift, int X, int Y) override;
  void OnMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void OnDraw(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  bool Holds(const CDrawObject* obj) const override;

  // Idle, no line, empty ends, the default cursor.
  void Clear();

  bool m_bConnecting = false;
  TPoint m_ptLine[2];
  // [0] the end the press found; [1] the end of the release, the start until one is found.
  CDrawCnctInfo m_ciLine[2];

 protected:
  // The names the handlers log under.
  struct Names {
    const char* move;
    const char* down;
    const char* up;
  };
  CUMLScreenStateLineGesture(CUMLScreenContext* pContext, const Names& names);

  // Where the search for an end looks and where the line's end goes.
  virtual TPoint SearchPoint() const = 0;

 private:
  // The end near the search point on a shown figure, skipping skipID.
  bool FindEnd(const AnsiString& skipID, CDrawCnctInfo& ci) const;

  Names m_Names;
};

}  // namespace TUML
