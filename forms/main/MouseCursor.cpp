#include "forms/main/MouseCursor.h"

#include "forms/TScreen.h"

namespace zel {
namespace bcb {

// The screen object's cursor shows at once, without waiting for the next
// mouse move.
CMouseCursor::CMouseCursor(Controls::TCursor cursor) : _active(true), _saved(Screen->GetCursor()) {
  Screen->SetCursor(cursor);
}

CMouseCursor::~CMouseCursor() {
  if (!_active) return;
  _active = false;
  Screen->SetCursor(_saved);
}

}  // namespace bcb
}  // namespace zel
