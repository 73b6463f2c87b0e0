#include "dialogs/ModalHook.h"

#include <utility>

namespace Vcl {
namespace {

TModalHook& Hook() {
  static TModalHook hook;
  return hook;
}

}  // namespace

TModalHook SetModalHook(TModalHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool HasModalHook() { return static_cast<bool>(Hook()); }

int AskModalHook(TModalRequest& request) {
  // A copy, so that the hook may replace itself while it answers.
  const TModalHook hook = Hook();
  return hook(request);
}

}  // namespace Vcl
