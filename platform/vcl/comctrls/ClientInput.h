#pragma once
#include <QtCore/QPoint>

class QEvent;
class QWidget;

namespace Controls {
class TWinControl;
}

namespace Comctrls {

// A mouse or context-menu event of the rows of an item view, moved by shift
// into client coordinates, handed to the control's own handling as an event
// of widget (the control's widget): the VCL's mouse events, clicks and
// pop-up menu.
void HandInClient(Controls::TWinControl& control, QWidget* widget, QEvent* event, const QPoint& shift);

}  // namespace Comctrls
