/*
 * Reads and moves the pointer through QCursor, first making sure that the Qt application it
 * depends on exists.
 */
#include "controls/TMouse.h"

#include <QtGui/QCursor>

#include "bridge/QtApplication.h"

namespace Controls {

TMouse* Mouse = new TMouse;

TPoint TMouse::GetCursorPos() const {
  Vcl::EnsureQtApplication();
  const QPoint p = QCursor::pos();
  return TPoint(p.x(), p.y());
}

void TMouse::SetCursorPos(const TPoint& pos) {
  Vcl::EnsureQtApplication();
  QCursor::setPos(pos.x, pos.y);
}

}  // namespace Controls
