/*
 * Wraps a Qt timer as a component: a changed state or interval goes through Update, and each
 * timeout reaches OnTimer by way of the virtual Timer method.
 */
#include "extctrls/TTimer.h"

#include <QtCore/QTimer>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"

namespace Extctrls {

TTimer::TTimer(Classes::TComponent* AOwner) : TComponent(AOwner) {
  Vcl::EnsureQtApplication();
  m_Timer = std::make_unique<QTimer>();
  QObject::connect(m_Timer.get(), &QTimer::timeout, m_Timer.get(), [this] { Vcl::CallGuarded([this] { Timer(); }); });
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  // Setting the same value again returns early, so it does not restart an interval already
  // running.
  if (enabled == m_Enabled) return;
  m_Enabled = enabled;
  Update();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == m_Interval) return;
  m_Interval = interval;
  Update();
}

void TTimer::Update() {
  // As the VCL, a change starts the interval anew.
  m_Timer->stop();
  if (m_Enabled && m_Interval > 0) m_Timer->start(static_cast<int>(m_Interval));
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

}  // namespace Extctrls
