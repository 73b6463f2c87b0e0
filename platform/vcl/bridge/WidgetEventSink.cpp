#include "bridge/WidgetEventSink.h"

#include <QtCore/QObject>
#include <QtWidgets/QWidget>

#include "bridge/EventGuard.h"

namespace Vcl {
namespace {

// Lives as the widget's child, so it goes with the widget.
class TEventBridge : public QObject {
 public:
  TEventBridge(QWidget* widget, IWidgetEventSink* sink) : QObject(widget), m_Sink(sink) {
    setObjectName(QStringLiteral("vclEventBridge"));
    widget->installEventFilter(this);
  }
  IWidgetEventSink* Sink() const { return m_Sink; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_Sink || watched != parent()) return false;
    bool handled = false;
    CallGuarded([&] { return m_Sink->WidgetEvent(static_cast<QWidget*>(watched), event); }, handled);
    return handled;
  }

 private:
  IWidgetEventSink* m_Sink;
};

TEventBridge* BridgeOf(const QWidget* widget) {
  return widget ? widget->findChild<TEventBridge*>(QStringLiteral("vclEventBridge"),
                                                   Qt::FindDirectChildrenOnly)
                : nullptr;
}

}  // namespace

void AttachEventSink(QWidget* widget, IWidgetEventSink* sink) {
  DetachEventSink(widget);
  new TEventBridge(widget, sink);
}

void DetachEventSink(QWidget* widget) {
  if (TEventBridge* bridge = BridgeOf(widget)) {
    widget->removeEventFilter(bridge);
    delete bridge;
  }
}

IWidgetEventSink* EventSinkOf(const QWidget* widget) {
  const TEventBridge* bridge = BridgeOf(widget);
  return bridge ? bridge->Sink() : nullptr;
}

}  // namespace Vcl
