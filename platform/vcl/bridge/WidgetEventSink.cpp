#include "bridge/WidgetEventSink.h"

#include <QtCore/QObject>
#include <QtWidgets/QWidget>

#include <unordered_map>

#include "bridge/EventGuard.h"
#include "bridge/QtInput.h"

namespace Vcl {
namespace {

// Events on their way through sinks now (nested: a handler's own events).
int g_Dispatching = 0;

class TEventBridge;

// Each widget's bridge: asked on every key and focus move, where a search of
// the widget's children by name costs more than the rest of the dispatch.
std::unordered_map<const QObject*, TEventBridge*>& Bridges() {
  // Never freed: widgets may outlive the statics at exit.
  static auto* bridges = new std::unordered_map<const QObject*, TEventBridge*>;
  return *bridges;
}

// Lives as the widget's child, so it goes with the widget.
class TEventBridge : public QObject {
 public:
  TEventBridge(QWidget* widget, IWidgetEventSink* sink) : QObject(widget), m_Sink(sink) {
    Bridges()[widget] = this;
    widget->installEventFilter(this);
  }
  ~TEventBridge() override { Forget(); }
  IWidgetEventSink* Sink() const { return m_Sink; }
  void Detach() {
    m_Sink = nullptr;
    Forget();
    parent()->removeEventFilter(this);
    if (g_Dispatching > 0)
      deleteLater();
    else
      delete this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_Sink || watched != parent()) return false;
    bool handled = false;
    IWidgetEventSink* sink = m_Sink;
    ++g_Dispatching;
    CallGuarded([&] { return sink->WidgetEvent(static_cast<QWidget*>(watched), event); }, handled);
    --g_Dispatching;
    // Nothing of this object is touched after the sink: it may have ended
    // the sink and the widget with it.
    return handled;
  }

 private:
  // A detached one waiting for its deletion may meet the widget's next bridge.
  void Forget() {
    const auto it = Bridges().find(parent());
    if (it != Bridges().end() && it->second == this) Bridges().erase(it);
  }

  IWidgetEventSink* m_Sink;
};

TEventBridge* BridgeOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const auto it = Bridges().find(widget);
  return it == Bridges().end() ? nullptr : it->second;
}

}  // namespace

void AttachEventSink(QWidget* widget, IWidgetEventSink* sink) {
  DetachEventSink(widget);
  new TEventBridge(widget, sink);
}

void DetachEventSink(QWidget* widget) {
  if (TEventBridge* bridge = BridgeOf(widget)) bridge->Detach();
}

void HandleInWidget(QWidget* widget, QEvent* event) {
  // QWidget::event is protected; QObject's is not.
  static_cast<QObject*>(widget)->event(event);
}

namespace {

// The sink of a guarded widget: nothing of its own, the widget's handling inside.
class TInputGuard : public IWidgetEventSink {
 public:
  bool WidgetEvent(QWidget* widget, QEvent* event) override {
    if (!IsUserInput(*event)) return false;
    HandleInWidget(widget, event);
    return true;
  }
};

}  // namespace

void GuardWidgetInput(QWidget* widget) {
  static TInputGuard guard;
  AttachEventSink(widget, &guard);
}

void DeleteWidget(QWidget* widget) {
  widget->blockSignals(true);
  DetachEventSink(widget);
  if (g_Dispatching == 0) {
    delete widget;
    return;
  }
  // Its window would keep it as the child to give the focus back to.
  QWidget* focus = widget->window()->focusWidget();
  if (focus && (focus == widget || widget->isAncestorOf(focus))) focus->clearFocus();
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

IWidgetEventSink* EventSinkOf(const QWidget* widget) {
  const TEventBridge* bridge = BridgeOf(widget);
  return bridge ? bridge->Sink() : nullptr;
}

}  // namespace Vcl
