#pragma once
#include "ExtCtrls.h"

// A thin panel between one windowed control of its parent (the associated
// control) and the rest of the parent's client area. Dragging it with the
// left button resizes the associated control live, on every pointer move,
// never below Min and never beyond the parent's free client area; the
// parent's alignment then moves the splitter along with the control's edge.
// The associated control is not owned and its end is not watched.
class TZelSplitter : public TPanel {
 public:
  explicit TZelSplitter(TComponent* AOwner);

  TWinControl* GetAssociate() const { return m_Associate; }
  void SetAssociate(TWinControl* associate) { m_Associate = associate; }
  int GetMin() const { return m_Min; }
  void SetMin(int min) { m_Min = min; }

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  // One drag step, in the splitter's client coordinates.
  void MoveSplitter(int X, int Y);
  // The width step (aligned left or right) and the height step (top or bottom).
  void MoveSplitterHorizon(TWinControl* target, int X, int Y);
  void MoveSplitterVertical(TWinControl* target, int X, int Y);
  // The parent's client area left free by its visible aligned children.
  TRect GetParentFreeClientRect(TWinControl* parent);
  // Ends a drag; the size reached stays.
  void DoAbort() { m_bDragging = false; }

 private:
  // The target's new width or height for a pointer moved by `moved` along
  // the axis; -1 when the step changes nothing.
  int StepSize(TWinControl* target, int moved, bool vertical);
  void ApplySize(TWinControl* target, int size, bool vertical);

  TWinControl* m_Associate = nullptr;
  int m_Min = 0;
  bool m_bDragging = false;
  TPoint m_downPoint;
};
