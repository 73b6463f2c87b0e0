/*
 * Runs a single drag at a time, held in s_Current, from the press to the drop or cancel. Begin
 * stores the state and puts a filter on the application, which passes mouse and key events to
 * MouseMoved, MouseReleased and EscapePressed. A waiting drag starts past its threshold, DragTo
 * then follows the mouse and Finish ends it; dock drags branch off to DockTo and FinishDock.
 * Handlers called on the way can end the drag or free controls, so s_Current and the life tokens
 * are checked again after them.
 */
#include "controls/TDragSession.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>

#include "bridge/EventGuard.h"
#include "bridge/WidgetEventSink.h"
#include "controls/DragSessionState.h"
#include "controls/TControl.h"
#include "forms/TScreen.h"

namespace Controls {

namespace {

QPoint ToQ(const TPoint& p) { return QPoint(p.x, p.y); }

// Hands the program's mouse and key input to the drag while one is on.
class TDragFilter : public QObject {
 public:
  using QObject::QObject;

  // True swallows the event before its widget sees it. Input passes through while a drag is only
  // waiting, so ordinary clicks keep working.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->globalPosition().toPoint();
        return TDragSession::MouseMoved(TPoint(p.x(), p.y()), e->buttons() & Qt::LeftButton);
      }
      case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) return false;
        const QPoint p = e->globalPosition().toPoint();
        return TDragSession::MouseReleased(TPoint(p.x(), p.y()));
      }
      case QEvent::KeyPress:
        // Escape is swallowed only if it cancelled a started drag; otherwise the program gets the
        // key.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && TDragSession::EscapePressed();
      default:
        return false;
    }
  }
};

// The application owns the filter and deletes it; the QPointer then reads null and Listen makes a
// new one.
QPointer<TDragFilter>& Filter() {
  static QPointer<TDragFilter> filter;
  return filter;
}

void Listen(bool on) {
  if (!qApp) return;
  QPointer<TDragFilter>& filter = Filter();
  if (!filter) filter = new TDragFilter(qApp);
  if (on)
    qApp->installEventFilter(filter);
  else
    qApp->removeEventFilter(filter);
}

// The enabled control whose widget lies under the screen point; null when
// none does.
TControl* ControlAt(const TPoint& screenPos) {
  // The search climbs from the innermost widget to the first one that belongs to a control. If
  // that control is disabled the result is null; its parents are not tried.
  for (QWidget* w = QApplication::widgetAt(ToQ(screenPos)); w; w = w->parentWidget()) {
    if (auto* control = dynamic_cast<TControl*>(Vcl::EventSinkOf(w)))
      return control->GetEnabled() ? control : nullptr;
  }
  return nullptr;
}

}  // namespace


// Methods work on their own shared copy, so the state outlives the reset in Finish while they are
// still using it.
std::shared_ptr<TDragSession::TState> TDragSession::s_Current;

namespace {
// Begin receives no position, so NotePress must have recorded the press before it.
TPoint s_LastPress;
}

void TDragSession::NotePress(const TPoint& screenPos) { s_LastPress = screenPos; }

// A call during another drag, or without a source, does nothing. A negative threshold selects Qt's
// own start distance.
void TDragSession::Begin(TControl* source, bool immediate, int threshold) {
  if (s_Current || !source) return;
  auto state = std::make_shared<TState>();
  state->source = source;
  state->sourceLife = source->LifeToken();
  state->from = s_LastPress;
  state->at = s_LastPress;
  state->threshold = threshold >= 0 ? threshold : QApplication::startDragDistance();
  if (source->GetDragKind() == dkDock) {
    state->dock = std::make_unique<TDragDockObject>(source);
    const TPoint origin = source->ClientToScreen(TPoint(0, 0));
    // The press relative to the control's client origin: a press at (130, 70) with the origin at
    // (100, 50) gives (30, 20).
    state->grabOffset = TPoint(s_LastPress.x - origin.x, s_LastPress.y - origin.y);
  }
  // This must be set before Start, which compares s_Current with its state and gives up if they
  // differ.
  s_Current = state;
  Listen(true);
  if (immediate) Start(state);
}

void TDragSession::Start(const std::shared_ptr<TState>& state) {
  // Set before the cursor is overridden, because Finish restores the cursor only for a started
  // drag.
  state->started = true;
  // The press that began it is not a click any more.
  state->source->m_Pressed = false;
  QApplication::setOverrideCursor(Forms::Screen->CursorFor(crNoDrop));
  if (state->dock) {
    TDragDockObject* object = state->dock.get();
    TControl* source = state->source;
    Vcl::CallGuarded([&] { source->DoStartDock(object); });
    // If the handler ended the drag, Finish has already restored the cursor, so no outline may be
    // made.
    if (s_Current != state) return;
    state->outline = std::make_unique<TDockOutline>();
  }
  // The target under the mouse is looked up at once, without waiting for another move.
  DragTo(state, state->at);
}

void TDragSession::End(const TControl* source, bool drop) {
  if (IsSource(source)) Finish(s_Current, drop);
}

bool TDragSession::IsSource(const TControl* control) {
  // The address alone is not enough, since a new control could be created where a freed source
  // stood.
  return control && s_Current && s_Current->source == control && DragPartAlive(s_Current->sourceLife);
}

void TDragSession::ControlGone(const TControl* control) {
  if (!s_Current) return;
  if (s_Current->source == control) {
    // Dropping the token first makes Finish treat the source as gone, so it is not called again. A
    // target still gets its leave call, with a null source.
    s_Current->sourceLife.reset();
    Finish(s_Current, false);
  } else if (s_Current->target == control) {
    // Losing the target does not end the drag; it goes on without one.
    s_Current->target = nullptr;
    s_Current->targetLife.reset();
  }
}

bool TDragSession::MouseMoved(const TPoint& screenPos, bool leftHeld) {
  const auto state = s_Current;
  if (!state) return false;
  if (!state->started) {
    // A drag that waits ends with the button, and starts past the threshold.
    if (!leftHeld || !DragPartAlive(state->sourceLife)) {
      Finish(state, false);
      return false;
    }
    // The drag waits while both distances are below the threshold: with 10 and a press at (100,
    // 100), (109, 109) still waits and (110, 100) starts.
    if (std::abs(screenPos.x - state->from.x) < state->threshold &&
        std::abs(screenPos.y - state->from.y) < state->threshold)
      return false;
    state->at = screenPos;
    Start(state);
    return true;
  }
  DragTo(state, screenPos);
  return true;
}

bool TDragSession::MouseReleased(const TPoint& screenPos) {
  const auto state = s_Current;
  if (!state) return false;
  if (!state->started) {
    Finish(state, false);
    return false;
  }
  // A release can come at a point no move reported, so the target is brought up to date first.
  // That step may itself end the drag, hence the check before the drop.
  if (screenPos != state->at) DragTo(state, screenPos);
  if (s_Current == state) Finish(state, true);
  return true;
}

bool TDragSession::EscapePressed() {
  const auto state = s_Current;
  if (!state || !state->started) return false;
  Finish(state, false);
  return true;
}

void TDragSession::DragTo(const std::shared_ptr<TState>& state, const TPoint& screenPos) {
  if (state->dock) {
    DockTo(state, screenPos);
    return;
  }
  if (!DragPartAlive(state->sourceLife)) {
    Finish(state, false);
    return;
  }
  // Recorded for Finish, which drops at this point.
  state->at = screenPos;
  TControl* target = ControlAt(screenPos);
  TControl* source = state->source;
  // Each handler may end the drag or free controls: look again after it.
  const auto over = [&](TControl* control, TDragState dragState) {
    bool accept = false;
    const auto life = control->LifeToken();
    const TPoint p = control->ScreenToClient(screenPos);
    Vcl::CallGuarded([&] { control->DragOver(source, p.x, p.y, dragState, accept); });
    // A control that was freed by its own handler counts as refusing.
    return DragPartAlive(life) && accept;
  };
  if (!FollowTarget(state, target, over)) return;
  if (!DragPartAlive(state->sourceLife)) {
    Finish(state, false);
    return;
  }
  // Changing the cursor, not setting another, leaves a single override for Finish to restore.
  QApplication::changeOverrideCursor(Forms::Screen->CursorFor(state->accepted ? crDrag : crNoDrop));
}

// The state is taken by value because End passes s_Current itself, which the reset would otherwise
// empty.
void TDragSession::Finish(std::shared_ptr<TState> state, bool drop) {
  if (!state || s_Current != state) return;
  // Cleared before any handler runs, so a nested call to finish the same drag does nothing.
  s_Current.reset();
  Listen(false);
  if (!state->started) return;
  QApplication::restoreOverrideCursor();
  if (state->dock) {
    FinishDock(state, drop);
    return;
  }
  TControl* source = DragPartAlive(state->sourceLife) ? state->source : nullptr;
  TControl* target = state->target && DragPartAlive(state->targetLife) ? state->target : nullptr;
  TPoint p;
  bool accepted = false;
  if (target) {
    // The target's last word decides the drop.
    p = target->ScreenToClient(state->at);
    bool accept = false;
    Vcl::CallGuarded([&] { target->DragOver(source, p.x, p.y, dsDragLeave, accept); });
    // After Escape the target still gets its leave call, but drop is false and its answer is
    // ignored.
    accepted = drop && accept && source && DragPartAlive(state->targetLife);
  }
  if (accepted) {
    Vcl::CallGuarded([&] { target->DragDrop(source, p.x, p.y); });
    if (!DragPartAlive(state->targetLife)) target = nullptr;
  } else {
    target = nullptr;
    p = TPoint();
  }
  // The source hears of the end after a refusal too, then with a null target. Its token is checked
  // again, as the drop may have freed it.
  if (source && DragPartAlive(state->sourceLife)) Vcl::CallGuarded([&] { source->DoEndDrag(target, p.x, p.y); });
}

}  // namespace Controls
