#pragma once

class QEvent;
class QWidget;

namespace Vcl {

// Hears every event of a Qt widget before the widget itself: the path by
// which controls (and any window class of the system) take Qt's input,
// painting and window events.
class IWidgetEventSink {
 public:
  // True when the event is dealt with and the widget must not see it.
  virtual bool WidgetEvent(QWidget* widget, QEvent* event) = 0;

 protected:
  ~IWidgetEventSink() = default;
};

// Routes the widget's events to sink until DetachEventSink or the widget's end.
void AttachEventSink(QWidget* widget, IWidgetEventSink* sink);
void DetachEventSink(QWidget* widget);
// The sink attached to the widget; null when none.
IWidgetEventSink* EventSinkOf(const QWidget* widget);
// From inside a sink: the widget's own handling of the event, now, while
// the event is still on its way through the sink. A handler of the program
// that the widget's signals reach may end the control meanwhile: the widget
// is deleted only once the event is over. The sink then returns true.
void HandleInWidget(QWidget* widget, QEvent* event);
// For a plain widget inside a control (a scroll bar of its own): its input
// is handled as HandleInWidget does, so that a handler its signals reach
// may end the control.
void GuardWidgetInput(QWidget* widget);
// Deletes a widget of a window class that ends, silently: its sink hears
// nothing more. While an event is on its way through a sink (the widget's
// own, or one inside it) it is hidden now and deleted once that is over.
void DeleteWidget(QWidget* widget);

}  // namespace Vcl
