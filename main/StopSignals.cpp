/*
 * Turns SIGTERM and SIGINT into a call made from the Qt event loop: the handler writes one byte to
 * a pipe, and a notifier on the read end drains it and runs the callback. The handler finds the
 * pipe through a file-wide descriptor, so two live objects would overwrite each other's.
 */
#include "StopSignals.h"

#include <QtCore/QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace brwork {

namespace {

int g_WriteEnd = -1;

void OnSignal(int) {
  const char byte = 1;
  // Nothing to do when the pipe is full: a stop is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(g_WriteEnd, &byte, 1);
}

}  // namespace

struct CStopSignals::Impl {
  int ends[2] = {-1, -1};
  QSocketNotifier* notifier = nullptr;
  struct sigaction previous[2] = {};
};

CStopSignals::CStopSignals(std::function<void()> onStop) : m_Impl(new Impl) {
  if (::pipe2(m_Impl->ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    delete m_Impl;
    throw std::runtime_error("シグナル用パイプの作成に失敗");
  }
  // Set before sigaction below, since a signal may arrive as soon as the handler is installed.
  g_WriteEnd = m_Impl->ends[1];
  m_Impl->notifier = new QSocketNotifier(m_Impl->ends[0], QSocketNotifier::Read);
  const int readEnd = m_Impl->ends[0];
  QObject::connect(m_Impl->notifier, &QSocketNotifier::activated, [readEnd, onStop = std::move(onStop)] {
    char buffer[16];
    // The non-blocking read returns -1 once the pipe is empty, so three queued bytes give one
    // onStop.
    while (::read(readEnd, buffer, sizeof buffer) > 0) {
    }
    onStop();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &m_Impl->previous[0]);
  sigaction(SIGINT, &action, &m_Impl->previous[1]);
}

CStopSignals::~CStopSignals() {
  // The previous handlers return before the pipe closes; otherwise a late signal would write to a
  // closed descriptor.
  sigaction(SIGTERM, &m_Impl->previous[0], nullptr);
  sigaction(SIGINT, &m_Impl->previous[1], nullptr);
  delete m_Impl->notifier;
  ::close(m_Impl->ends[0]);
  ::close(m_Impl->ends[1]);
  g_WriteEnd = -1;
  delete m_Impl;
}

}  // namespace brwork
