#pragma once
#include <memory>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"

class QTimer;

namespace Extctrls {

// Fires OnTimer every Interval milliseconds while enabled (an interval of 0
// stops it). Runs on the main thread's event loop.
class TTimer : public Classes::TComponent {
 public:
  explicit TTimer(Classes::TComponent* AOwner);
  ~TTimer() override;

  bool GetEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  unsigned GetInterval() const { return m_Interval; }
  void SetInterval(unsigned interval);

  Classes::TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void Update();

  std::unique_ptr<QTimer> m_Timer;
  bool m_Enabled = true;
  unsigned m_Interval = 1000;
};

}  // namespace Extctrls

using Extctrls::TTimer;
