#pragma once

namespace Controls {

class TControl;

// The control a mouse button was pressed on while that button is held (the
// control holding the mouse capture); null when no button is held.
TControl* GetCaptureControl();

}  // namespace Controls

using Controls::GetCaptureControl;
