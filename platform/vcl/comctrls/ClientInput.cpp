/*
 * Rebuilds a mouse or context-menu event with its local position moved by shift, leaving the
 * global position alone, and passes it on.
 */
#include "comctrls/ClientInput.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>

#include "controls/TWinControl.h"

namespace Comctrls {

void HandInClient(Controls::TWinControl& control, QWidget* widget, QEvent* event, const QPoint& shift) {
  if (event->type() == QEvent::ContextMenu) {
    auto* e = static_cast<QContextMenuEvent*>(event);
    QContextMenuEvent inClient(e->reason(), e->pos() + shift, e->globalPos(), e->modifiers());
    // The qualified name calls TWinControl's handling itself, not an override in the control's
    // class.
    control.Controls::TWinControl::WidgetEvent(widget, &inClient);
    return;
  }
  // Whatever is not a context-menu event is cast unchecked, so callers must pass only mouse events
  // here.
  auto* e = static_cast<QMouseEvent*>(event);
  QMouseEvent inClient(event->type(), e->position() + QPointF(shift), e->scenePosition(), e->globalPosition(),
                       e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
  control.Controls::TWinControl::WidgetEvent(widget, &inClient);
}

}  // namespace Comctrls
