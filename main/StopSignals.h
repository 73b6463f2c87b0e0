#pragma once
// SIGTERM and SIGINT close the main window as its close box does: the
// handler only writes to a pipe, and the event loop reads it.
#include <functional>

namespace brwork {

// Until the returned object goes, each of the two signals runs onStop on
// the main thread. One at a time.
class CStopSignals {
 public:
  explicit CStopSignals(std::function<void()> onStop);
  ~CStopSignals();
  CStopSignals(const CStopSignals&) = delete;
  CStopSignals& operator=(const CStopSignals&) = delete;

 private:
  struct Impl;
  Impl* m_Impl;
};

}  // namespace brwork
