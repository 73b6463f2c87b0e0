#pragma once
#include <functional>

namespace Vcl {

// Runs an event handler called from Qt. An exception must not cross Qt's
// event dispatch: it goes to Application->HandleException, as the VCL does
// with exceptions from event handlers.
void CallGuarded(const std::function<void()>& handler);
// The same for a handler with a result; false when it threw.
bool CallGuarded(const std::function<bool()>& handler, bool& result);

}  // namespace Vcl
