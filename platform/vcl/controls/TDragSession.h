#pragma once
#include <memory>

#include "classes/Types.h"

namespace Controls {

class TControl;

// The one in-program drag under way; a source with DragKind dkDock docks
// (TDragSessionDock.cpp) instead of dropping. It follows the mouse through an
// application-wide event filter while the button is held (Qt's implicit
// grab keeps the moves and the release coming), finds the control under
// the pointer as the target, and tells targets and the source through the
// controls' drag handlers. Source and target are held with their life
// tokens: a control that ends during the drag is never called again, and
// a source that ends cancels the drag.
class TDragSession {
 public:
  // Where the last left press happened, in screen coordinates: the start
  // of a drag that waits for its threshold.
  static void NotePress(const TPoint& screenPos);
  // Starts a drag from source unless one is under way.
  static void Begin(TControl* source, bool immediate, int threshold);
  // Ends the drag of source, if it is the source: with drop onto the
  // target under the pointer if that accepts, otherwise cancelled.
  static void End(const TControl* source, bool drop);
  static bool IsSource(const TControl* control);
  // The control ends: a drag it is the source of is cancelled, and as the
  // target it hears nothing more.
  static void ControlGone(const TControl* control);

  // Mouse and key input while the drag is on; true when the drag took it.
  static bool MouseMoved(const TPoint& screenPos, bool leftHeld);
  static bool MouseReleased(const TPoint& screenPos);
  static bool EscapePressed();

 private:
  struct TState;
  static void Start(const std::shared_ptr<TState>& state);
  static void DragTo(const std::shared_ptr<TState>& state, const TPoint& screenPos);
  // A dock drag: the site under the pointer, or floating at the pointer.
  static void DockTo(const std::shared_ptr<TState>& state, const TPoint& screenPos);
  static void FinishDock(const std::shared_ptr<TState>& state, bool drop);
  // Leaves the old target and enters target, or moves over it, through
  // over(control, dragState), which answers whether it accepts; false when
  // a handler ended the drag.
  template <class Over>
  static bool FollowTarget(const std::shared_ptr<TState>& state, TControl* target, const Over& over);
  // By value: it clears s_Current, which callers may pass.
  static void Finish(std::shared_ptr<TState> state, bool drop);
  static std::shared_ptr<TState> s_Current;
};

}  // namespace Controls
