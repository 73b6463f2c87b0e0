#pragma once
#include <functional>
#include <utility>

namespace Vcl {

// Creates Qt's application object when there is none yet, so that fonts,
// windows and timers work from the first VCL object on, in programs and in
// tests alike. It lives until the process ends.
void EnsureQtApplication();

// Runs call once the event being handled is over (from the event loop).
void PostToEventLoop(std::function<void()> call);

// A new Qt widget, with the application object made first: controls build
// their widget before anything else of theirs runs.
template <class TWidget, class... Args>
TWidget* NewWidget(Args&&... args) {
  EnsureQtApplication();
  return new TWidget(std::forward<Args>(args)...);
}

}  // namespace Vcl
