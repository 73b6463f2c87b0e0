/*
 * Keeps the state of a drag under way and moves it from one target to the next. Source and target
 * are raw pointers, each paired with a weak life token that tells whether the control still
 * exists. FollowTarget sends the leave before the enter and returns false once a callback has
 * ended or replaced the session.
 */
#pragma once
#include <memory>

#include "classes/Types.h"
#include "controls/DockOutline.h"
#include "controls/TControl.h"
#include "controls/TDragDockObject.h"
#include "controls/TDragSession.h"

namespace Controls {

struct TDragSession::TState {
  TControl* source = nullptr;
  std::weak_ptr<const void> sourceLife;
  bool started = false;
  TPoint from;
  int threshold = 0;
  TControl* target = nullptr;
  std::weak_ptr<const void> targetLife;
  bool accepted = false;
  TPoint at;
  // A dock drag's object, where the pointer holds the control, and its outline.
  std::unique_ptr<TDragDockObject> dock;
  TPoint grabOffset;
  std::unique_ptr<TDockOutline> outline;
};

inline bool DragPartAlive(const std::weak_ptr<const void>& life) { return !life.expired(); }

template <class Over>
bool TDragSession::FollowTarget(const std::shared_ptr<TState>& state, TControl* target, const Over& over) {
  // A dead target counts as a change even at an equal address, where a new control may have been
  // created.
  if (target != state->target || !DragPartAlive(state->targetLife)) {
    TControl* old = state->target;
    const bool oldAlive = old && DragPartAlive(state->targetLife);
    state->target = nullptr;
    state->targetLife.reset();
    state->accepted = false;
    if (oldAlive) over(old, dsDragLeave);
    if (s_Current != state || !DragPartAlive(state->sourceLife)) return false;
    if (target) {
      state->target = target;
      state->targetLife = target->LifeToken();
      const bool accepted = over(target, dsDragEnter);
      // The answer is stored only while this session is still the current one.
      if (s_Current != state) return false;
      state->accepted = accepted;
    }
  } else if (target) {
    const bool accepted = over(target, dsDragMove);
    if (s_Current != state) return false;
    state->accepted = accepted;
  }
  return true;
}

}  // namespace Controls
