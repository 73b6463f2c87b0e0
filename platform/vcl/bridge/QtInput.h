#pragma once
#include <Qt>

#include "controls/ControlTypes.h"

class QEvent;
class QKeyEvent;

// Qt's input in the VCL's terms.
namespace Vcl {

// The user's input (mouse, wheel, keys) and the focus it moves, whose
// handling in a widget may reach the program through the widget's signals.
bool IsUserInput(const QEvent& event);
Classes::TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The keys and mouse buttons held now.
Classes::TShiftState CurrentShiftState();
Controls::TMouseButton MouseButton(Qt::MouseButton button);
// The virtual key code of the key; 0 for keys without one.
Controls::Word VirtualKey(const QKeyEvent& event);
// The character a key press types, as the VCL's key-press event gets it
// (control characters included); 0 when it types none or no single byte.
char TypedChar(const QKeyEvent& event);

}  // namespace Vcl
