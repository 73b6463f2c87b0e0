/*
 * Lets a worker thread collect what a child process writes to its two pipes and then reap the
 * child. WaitForPipes tells which pipe has something, ReadPipe takes one piece and closes a pipe
 * that has ended, and WaitForChild gives up the process handle once the child is gone. The handles
 * record the progress: a closed pipe or a reaped child is marked by its invalid value.
 */
#include "reverse/AbstractUsePipeThread.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

#include "reverse/ErrorMessage.h"

namespace TUML {

AbstractUsePipeThread::AbstractUsePipeThread(bool CreateSuspended) : TThread(CreateSuspended) {}

AbstractUsePipeThread::~AbstractUsePipeThread() {
  if (m_hProcess == zel::InvalidProcessHandle) return;
  KillChild();
  WaitForChild(-1);
}

bool AbstractUsePipeThread::GetMsg(zelstr::CZelStr* sMsg, int handle, AnsiString* errorMsg, bool* ended) {
  if (!sMsg) throw std::invalid_argument("AbstractUsePipeThread::GetMsg : sMsg==NULL");
  if (!errorMsg) throw std::invalid_argument("AbstractUsePipeThread::GetMsg : errorMsg==NULL");
  char buffer[65536];
  ssize_t n;
  do {
    n = ::read(handle, buffer, sizeof buffer);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    *errorMsg = re::GetErrorMessage(errno);
    return false;
  }
  if (ended) *ended = n == 0;
  // A zero byte would end the line as a C text; it carries nothing.
  int kept = 0;
  for (ssize_t i = 0; i < n; ++i)
    if (buffer[i] != '\0') buffer[kept++] = buffer[i];
  if (kept > 0) *sMsg += zelstr::CZelStr(buffer, kept);
  return true;
}

bool AbstractUsePipeThread::ReadPipe(zelstr::CZelStr* sMsg, int& handle) {
  AnsiString error;
  bool ended = false;
  if (!GetMsg(sMsg, handle, &error, &ended)) {
    OutputErrorLog(error);
    // GetMsg leaves ended untouched when it fails, so it is set here to close a pipe that cannot
    // be read.
    ended = true;
  }
  if (ended) zel::CloseEnd(handle);
  return true;
}

int AbstractUsePipeThread::WaitForPipes(int timeoutMs) {
  // poll skips negative descriptors, so a closed pipe may stay in the array; with both closed the
  // call just waits out the timeout.
  pollfd pipes[2] = {{m_StdOut.m_hRead, POLLIN, 0}, {m_StdErr.m_hRead, POLLIN, 0}};
  if (::poll(pipes, 2, timeoutMs) <= 0) return 0;
  int ready = 0;
  // A hang-up counts as ready too, since ReadPipe needs the read of 0 bytes to close the pipe.
  // Both pipes ready give 1 | 2 = 3.
  for (int i = 0; i < 2; ++i)
    if (pipes[i].fd >= 0 && (pipes[i].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) ready |= 1 << i;
  return ready;
}

bool AbstractUsePipeThread::WaitForChild(int timeoutMs) {
  if (m_hProcess == zel::InvalidProcessHandle) return true;
  if (zel::WaitForProcess(m_hProcess, timeoutMs) == zel::WaitResult::Timeout) return false;
  zel::CloseProcessHandle(m_hProcess);
  m_hProcess = zel::InvalidProcessHandle;
  return true;
}

void AbstractUsePipeThread::KillChild() {
  // Only this thread reaps the child, so the id is still the child's.
  if (m_hProcess != zel::InvalidProcessHandle) ::kill(m_hProcess, SIGKILL);
}

}  // namespace TUML
