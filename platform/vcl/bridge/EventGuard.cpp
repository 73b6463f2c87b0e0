/*
 * Wraps handlers in a catch-all, which also takes the bad_function_call of an empty one.
 */
#include "bridge/EventGuard.h"

#include "forms/TApplication.h"

namespace Vcl {

void CallGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Forms::Application->HandleException(nullptr);
  }
}

bool CallGuarded(const std::function<bool()>& handler, bool& result) {
  try {
    // A throw skips the assignment: result keeps the caller's value.
    result = handler();
    return true;
  } catch (...) {
    Forms::Application->HandleException(nullptr);
    return false;
  }
}

}  // namespace Vcl
