#pragma once
#include <cstdint>

namespace Messages {

// A notification a control receives, as the VCL passes it to its handlers.
// Only the notifications the layer sends exist; they are plain calls.
struct TMessage {
  unsigned Msg = 0;
  std::intptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// The application became active (WParam 1) or inactive (WParam 0); the
// main window's hooks hear of it.
constexpr unsigned WM_ACTIVATEAPP = 0x001C;

// The control's Visible changed; WParam is the new value (1 shown, 0 hidden).
// The number handlers compare with.
constexpr unsigned CM_VISIBLECHANGED = 0xB00B;

}  // namespace Messages

using Messages::CM_VISIBLECHANGED;
using Messages::TMessage;
using Messages::WM_ACTIVATEAPP;
