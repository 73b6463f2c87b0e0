#pragma once
#include <cstdint>
#include <vector>

#include "base/dragdrop/ZelDnDDropEvent.h"
#include "base/dragdrop/ZelDnDGetEvent.h"

// The main window's drop target: project files dropped from the desktop
// are opened, each as one undo step. The main window passes its drop
// target's messages here with its own widget as the key.
class CDropEvent : public CZelDnDDropEvent {
 protected:
  // Copy and link for file lists over the main window while it takes input.
  void OnDragOver(void* key, _IDROPTARGET_NOTIFY* notify, QWidget* windowUnderCursor,
                  std::uint32_t format) override;
  // Runs inside the handler guard: the dispatcher would swallow what
  // escapes.
  void OnDropHDrop(void* key, const std::vector<zelstr::CZelStr>& files) override;
};

// The main window offers nothing to drags it starts.
class CGetEvent : public CZelDnDGetEvent {};
