/*
 * Makes, copies and closes pipes held as two descriptors. Copying duplicates each open end, and
 * closing marks an end as InvalidHandle, so CloseEnd can run again on the same end without effect.
 * A failed duplication is not reported: that end of the copy is then InvalidHandle.
 */
#include "base/process/ZelPipe.h"

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace zel {
namespace {

// A duplicate that inherits like its source; InvalidHandle when the source
// is not open or the duplication fails.
int Duplicate(int fd) {
  if (fd == InvalidHandle) return InvalidHandle;
  const int flags = fcntl(fd, F_GETFD);
  if (flags == -1) return InvalidHandle;
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  // F_DUPFD_CLOEXEC always sets close-on-exec; writing back the source's flags clears it for an
  // inheritable source.
  if (copy != -1 && !(flags & FD_CLOEXEC)) fcntl(copy, F_SETFD, flags);
  return copy;
}

}  // namespace

void CloseEnd(int& fd) {
  if (fd != InvalidHandle) close(fd);
  fd = InvalidHandle;
}

CZelPipe::CZelPipe(const CZelPipe& other)
    : m_hRead(Duplicate(other.m_hRead)), m_hWrite(Duplicate(other.m_hWrite)) {}

CZelPipe& CZelPipe::operator=(const CZelPipe& other) {
  if (&other == this) return *this;
  CloseEnd(m_hWrite);
  CloseEnd(m_hRead);
  m_hRead = Duplicate(other.m_hRead);
  m_hWrite = Duplicate(other.m_hWrite);
  return *this;
}

CZelPipe::~CZelPipe() {
  CloseEnd(m_hWrite);
  CloseEnd(m_hRead);
}

void CZelPipe::Create(int inheritable, std::uint32_t /*size*/) {
  int ends[2];
  // The new pipe is made before the old ends are closed, so a throw leaves them open.
  if (pipe2(ends, inheritable ? 0 : O_CLOEXEC) != 0)
    throw std::runtime_error("CZelPipe::Create() : パイプの作成に失敗");
  CloseEnd(m_hWrite);
  CloseEnd(m_hRead);
  m_hRead = ends[0];
  m_hWrite = ends[1];
}

}  // namespace zel
