// Which sink a widget's events reach, as sinks are attached, replaced and
// detached, inside an event of the widget as well as outside one.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

#include "bridge/QtApplication.h"
#include "bridge/WidgetEventSink.h"

namespace {

// A sink that counts the QEvent::User events it is given and can run a hook inside one. Each table
// case attaches the first sink, applies a change, then pokes the widget once and compares both
// counts and the sink found. Only User events are counted and consumed, so others a widget
// receives on its own do not disturb the totals.
struct CountingSink : Vcl::IWidgetEventSink {
  bool WidgetEvent(QWidget* widget, QEvent* event) override {
    if (event->type() != QEvent::User) return false;
    ++heard;
    // Runs after the count, so a sink that replaces or detaches itself here has already heard this
    // event.
    if (during) during(widget);
    return true;
  }
  int heard = 0;
  std::function<void(QWidget*)> during;
};

void Poke(QWidget* widget) {
  QEvent event(QEvent::User);
  // sendEvent delivers before it returns and does not take ownership, so the event can live on the
  // stack.
  QCoreApplication::sendEvent(widget, &event);
}

TEST(EventSink, TheLastAttachedSinkHearsAndIsFoundUntilDetached) {
  Vcl::EnsureQtApplication();
  struct Case {
    const char* name;
    std::function<void(QWidget*, CountingSink&, CountingSink&)> change;
    int firstHeard, secondHeard;
    bool secondFound;
  };
  const Case cases[] = {
      {"replaced", [](QWidget* w, CountingSink&, CountingSink& second) { Vcl::AttachEventSink(w, &second); }, 0, 1,
       true},
      {"detached", [](QWidget* w, CountingSink&, CountingSink&) { Vcl::DetachEventSink(w); }, 0, 0, false},
      {"replaced inside its own event",
       [](QWidget* w, CountingSink& first, CountingSink& second) {
         first.during = [&second](QWidget* widget) { Vcl::AttachEventSink(widget, &second); };
         Poke(w);
         // The old bridge waits for its deletion; the new one is the widget's.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       },
       1, 1, true},
      {"detached inside its own event, then attached again",
       [](QWidget* w, CountingSink& first, CountingSink& second) {
         first.during = [](QWidget* widget) { Vcl::DetachEventSink(widget); };
         Poke(w);
         // The second sink is attached while the first bridge's deletion is still pending; the
         // flush after it shows that this late deletion leaves the new sink in place.
         Vcl::AttachEventSink(w, &second);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       },
       1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto widget = std::make_unique<QWidget>();
    CountingSink first, second;
    Vcl::AttachEventSink(widget.get(), &first);
    EXPECT_EQ(Vcl::EventSinkOf(widget.get()), &first);
    c.change(widget.get(), first, second);
    // Without the hook, the closing poke only counts and changes no attachment.
    first.during = nullptr;
    Poke(widget.get());
    EXPECT_EQ(first.heard, c.firstHeard);
    EXPECT_EQ(second.heard, c.secondHeard);
    EXPECT_EQ(Vcl::EventSinkOf(widget.get()), c.secondFound ? &second : nullptr);
  }
  EXPECT_EQ(Vcl::EventSinkOf(nullptr), nullptr);
}

TEST(EventSink, AChildWidgetHasNoneOfItsParentsAndAnEndedWidgetsGoesWithIt) {
  Vcl::EnsureQtApplication();
  CountingSink sink;
  auto parent = std::make_unique<QWidget>();
  auto* child = new QWidget(parent.get());
  Vcl::AttachEventSink(parent.get(), &sink);
  EXPECT_EQ(Vcl::EventSinkOf(child), nullptr);
  Vcl::AttachEventSink(child, &sink);
  // Both widgets share one sink, so this checks that the child's end removes only its own
  // attachment.
  delete child;
  EXPECT_EQ(Vcl::EventSinkOf(parent.get()), &sink);
  Poke(parent.get());
  EXPECT_EQ(sink.heard, 1);
}

}  // namespace
