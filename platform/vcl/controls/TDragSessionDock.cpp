// The docking half of the drag session: sites under the pointer, the
// outline, and the dock or float on release.
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <climits>

#include "bridge/EventGuard.h"
#include "bridge/WidgetEventSink.h"
#include "controls/DragSessionState.h"
#include "controls/TControl.h"
#include "controls/TWinControl.h"
#include "controls/WinDocking.h"
#include "forms/TCustomForm.h"
#include "forms/TScreen.h"

namespace Controls {
namespace {

// Lower is nearer the user: windows that stay on top, then the active
// window, then the newer before the older.
int WindowRank(const TWinControl* site) {
  const QWidget* window = site->Widget()->window();
  int rank = 0;
  // A tool window of another window stays above it, as one on top does.
  const bool onTop = (window->windowFlags() & Qt::WindowStaysOnTopHint) ||
                     ((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool && window->parentWidget());
  // The weights keep the tests in order: an inactive window on top scores 524288 plus its form
  // part, still below the 1048576 that an active ordinary window starts from.
  if (!onTop) rank += 1 << 20;
  if (window != QApplication::activeWindow()) rank += 1 << 19;
  const auto* form = dynamic_cast<const Forms::TCustomForm*>(Vcl::EventSinkOf(window));
  // A form later in the Screen's list counts as nearer: of three forms, index 2 adds 1 and index 0
  // adds 3. A window that is not a form adds nothing.
  for (int i = 0; form && i < Forms::Screen->GetFormCount(); ++i)
    if (Forms::Screen->GetForms(i) == form) rank += Forms::Screen->GetFormCount() - i;
  return rank;
}

// The control itself counts, so one without a parent has depth 1.
int Depth(const TControl* control) {
  int depth = 0;
  for (; control; control = control->GetParent()) ++depth;
  return depth;
}

// All four edges count as inside: with Right at 100, a point at x = 100 is still a hit.
bool InsideInclusive(const TRect& rect, const TPoint& p) {
  const TRect r = rect.Normalized();
  return p.x >= r.Left && p.x <= r.Right && p.y >= r.Top && p.y <= r.Bottom;
}

// The showing dock site that takes the control at the point, topmost
// window first and the innermost site of a window first; the control and
// the sites inside it are left out.
TWinControl* DockSiteUnder(TControl* source, const TPoint& screenPos) {
  auto* sourceWin = dynamic_cast<TWinControl*>(source);
  TWinControl* best = nullptr;
  int bestRank = INT_MAX;
  int bestDepth = -1;
  // A copy, because GetSiteInfo can run handlers that switch sites on or off, which changes the
  // list DockSites refers to.
  const std::vector<TWinControl*> sites = DockSites();
  for (TWinControl* site : sites) {
    if (site == source || (sourceWin && sourceWin->ContainsControl(site))) continue;
    if (!site->Widget() || !site->Widget()->isVisible() || !site->GetEnabled()) continue;
    TRect influence;
    bool canDock = false;
    // Taken before the call, as a handler may end the site; the rank and depth below must not read
    // a dead one.
    const auto life = site->LifeToken();
    Vcl::CallGuarded([&] { site->GetSiteInfo(source, influence, screenPos, canDock); });
    if (!DragPartAlive(life) || !canDock || !InsideInclusive(influence, screenPos)) continue;
    const int rank = WindowRank(site);
    const int depth = Depth(site);
    // Depth only decides between equal ranks. On a full tie the site found first stays, since both
    // comparisons are strict.
    if (rank < bestRank || (rank == bestRank && depth > bestDepth)) {
      best = site;
      bestRank = rank;
      bestDepth = depth;
    }
  }
  return best;
}

}  // namespace

void TDragSession::DockTo(const std::shared_ptr<TState>& state, const TPoint& screenPos) {
  if (!DragPartAlive(state->sourceLife)) {
    Finish(state, false);
    return;
  }
  state->at = screenPos;
  TControl* source = state->source;
  TDragDockObject* object = state->dock.get();
  TWinControl* site = DockSiteUnder(source, screenPos);
  // The GetSiteInfo handlers may have ended this drag or its source during the search; the state
  // is then no longer to be worked on.
  if (s_Current != state || !DragPartAlive(state->sourceLife)) return;
  const auto over = [&](TControl* control, TDragState dragState) {
    auto* target = static_cast<TWinControl*>(control);
    bool accept = false;
    const auto life = target->LifeToken();
    const TPoint p = target->ScreenToClient(screenPos);
    // Set before DockOver, so that a handler reading the drag object finds the site it is asked
    // about.
    object->SetDragTarget(target);
    Vcl::CallGuarded([&] { target->DockOver(object, p.x, p.y, dragState, accept); });
    return DragPartAlive(life) && accept;
  };
  if (!FollowTarget(state, site, over)) return;
  if (!DragPartAlive(state->sourceLife)) {
    Finish(state, false);
    return;
  }
  // Only forms can float; for other controls a place without an accepting site means no drop.
  const bool canFloat = dynamic_cast<Forms::TCustomForm*>(source) != nullptr;
  object->SetFloating(!state->accepted && canFloat);
  if (!state->accepted) {
    object->SetDragTarget(nullptr);
    if (canFloat) {
      // The control floats where the pointer holds it, at its floating size.
      const int width = source->GetFloating() ? source->GetWidth() : source->GetUndockWidth();
      const int height = source->GetFloating() ? source->GetHeight() : source->GetUndockHeight();
      // Keeps the pointer within the rectangle: a grab at 300 in a control that floats 200 wide
      // becomes 199, so with the pointer at x = 500 the rectangle runs from 301 to 501. The inner
      // max keeps the clamp's bounds in order for a width of 0.
      const int dx = std::clamp(state->grabOffset.x, 0, std::max(width - 1, 0));
      const int dy = std::clamp(state->grabOffset.y, 0, std::max(height - 1, 0));
      object->SetDockRect(TRect(screenPos.x - dx, screenPos.y - dy, screenPos.x - dx + width,
                                screenPos.y - dy + height));
    } else {
      object->SetDockRect(TRect());
    }
  }
  if (state->outline) state->outline->ShowAt(object->GetDockRect());
  const bool goes = state->accepted || canFloat;
  QApplication::changeOverrideCursor(Forms::Screen->CursorFor(goes ? crDrag : crNoDrop));
}

void TDragSession::FinishDock(const std::shared_ptr<TState>& state, bool drop) {
  state->outline.reset();
  // A part that has ended becomes null here, so the steps below need only test the pointers.
  TControl* source = DragPartAlive(state->sourceLife) ? state->source : nullptr;
  auto* target = static_cast<TWinControl*>(state->target && DragPartAlive(state->targetLife) ? state->target
                                                                                            : nullptr);
  TDragDockObject* object = state->dock.get();
  System::TObject* tookIt = nullptr;
  TPoint p;
  if (drop && source) {
    if (target && state->accepted) {
      p = target->ScreenToClient(state->at);
      object->SetDragTarget(target);
      bool docked = false;
      Vcl::CallGuarded([&] { docked = source->DockWith(*object, p.x, p.y); });
      // DockWith can end the target, which must then not be handed on to DoEndDock.
      if (docked && DragPartAlive(state->targetLife)) tookIt = target;
    } else if (object->GetFloating()) {
      Vcl::CallGuarded([&] { source->ManualFloat(object->GetDockRect()); });
    }
  }
  // The point is relative to the target that took the control, so without one it is reset.
  if (!tookIt) p = TPoint();
  // The source hears of the end after a cancelled drag too, with a null target. Its life is tested
  // again because docking or floating may have ended it.
  if (source && DragPartAlive(state->sourceLife)) Vcl::CallGuarded([&] { source->DoEndDock(tookIt, p.x, p.y); });
}

}  // namespace Controls
