#pragma once
#include "classes/Types.h"
#include "controls/ControlTypes.h"
#include "system/TObject.h"

namespace Controls {

class TControl;
class TWinControl;

// The control a dock drag or ManualDock carries, with where it would go:
// the outline on screen (DockRect), the side of the site or of the control
// dropped on, and the site under the mouse.
class TDragDockObject : public System::TObject {
 public:
  explicit TDragDockObject(TControl* AControl) : m_Control(AControl) {}

  TControl* GetControl() const { return m_Control; }
  // Screen coordinates.
  TRect GetDockRect() const { return m_DockRect; }
  void SetDockRect(const TRect& rect) { m_DockRect = rect; }
  TAlign GetDropAlign() const { return m_DropAlign; }
  void SetDropAlign(TAlign align) { m_DropAlign = align; }
  TControl* GetDropOnControl() const { return m_DropOnControl; }
  void SetDropOnControl(TControl* control) { m_DropOnControl = control; }
  TWinControl* GetDragTarget() const { return m_DragTarget; }
  void SetDragTarget(TWinControl* site) { m_DragTarget = site; }
  // True while no site takes the control: it would float at DockRect.
  bool GetFloating() const { return m_Floating; }
  void SetFloating(bool floating) { m_Floating = floating; }

 private:
  TControl* m_Control;
  TRect m_DockRect;
  TAlign m_DropAlign = alNone;
  TControl* m_DropOnControl = nullptr;
  TWinControl* m_DragTarget = nullptr;
  bool m_Floating = false;
};

}  // namespace Controls

using Controls::TDragDockObject;
