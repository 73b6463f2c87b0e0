#pragma once
#include <memory>

#include "classes/Types.h"
#include "controls/DockOutline.h"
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

}  // namespace Controls
