/*
 * Creates the widget of painting controls and turns a paint event into a canvas repaint of the
 * event's region.
 */
#include "controls/PaintingControl.h"

#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>

#include "bridge/QtApplication.h"

namespace Vcl {

QWidget* NewPaintingWidget() {
  QWidget* widget = NewWidget<QWidget>();
  // Tells Qt not to erase the widget before painting.
  widget->setAttribute(Qt::WA_OpaquePaintEvent);
  return widget;
}

bool PaintOnEvent(QEvent* event, Controls::TControlCanvas& canvas, Graphics::TColor background,
                  const std::function<void()>& paint) {
  if (event->type() != QEvent::Paint) return false;
  canvas.PaintEvent(static_cast<QPaintEvent*>(event)->region(), background, paint);
  return true;
}

}  // namespace Vcl
