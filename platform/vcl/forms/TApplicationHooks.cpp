/*
 * Passes the application's change between active and inactive to numbered hooks as a
 * WM_ACTIVATEAPP message. A single Qt connection serves the whole list, made by the first call
 * that finds the application object.
 */
#include <QtGui/QGuiApplication>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "forms/TApplication.h"

namespace Forms {

int TApplication::HookMainWindow(TWindowHook Hook) {
  // Numbers start at 1 and are not used again after a hook goes, so unhooking 1 twice cannot
  // remove a later hook.
  m_Hooks.emplace_back(++m_LastHook, std::move(Hook));
  WatchActivation();
  return m_LastHook;
}

void TApplication::UnhookMainWindow(int Hook) {
  m_Hooks.erase(std::remove_if(m_Hooks.begin(), m_Hooks.end(), [Hook](const auto& hook) { return hook.first == Hook; }),
                m_Hooks.end());
}

// Only once Qt's application object exists; Initialize comes back here.
void TApplication::WatchActivation() {
  if (m_WatchingActivation || !qGuiApp) return;
  m_WatchingActivation = true;
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                   [this](Qt::ApplicationState state) { ActivationChanged(state == Qt::ApplicationActive); });
}

void TApplication::ActivationChanged(bool active) {
  Messages::TMessage message;
  message.Msg = Messages::WM_ACTIVATEAPP;
  message.WParam = active ? 1 : 0;
  // A copy: a hook may add or remove hooks.
  const auto hooks = m_Hooks;
  // The hooks share one message by reference, so a change made by one is seen by the next.
  for (const auto& hook : hooks) {
    bool handled = false;
    Vcl::CallGuarded([&] { return hook.second(message); }, handled);
    if (handled) break;
  }
}

}  // namespace Forms
