/*
 * Wraps one POSIX file descriptor. A mode is turned into open flags, the file is opened, checked
 * and locked, and only then does the descriptor land in the object, where reading, writing and
 * seeking use it. These calls share the kernel's file position, so a read or write goes on where
 * the last one, or a seek, left off. Read and ReadToEnd draw their bytes through the virtual
 * ReadEx, so an override of it feeds both. The static functions work on paths or modes and need no
 * open file.
 */
#include "base/file/ZelFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <string>

#include "base/file/DirInfo.h"
#include "base/file/FileStat.h"
#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"

namespace zelfile {
namespace {

struct ModeRule {
  // Negative for a type outside the enum; CreateFileA turns that into EINVAL without opening
  // anything.
  int flags;
  bool truncate;  // after the lock is taken, so a reader's file is never cut
  // One seek after opening, not O_APPEND: after a later SeekToTop, writes land on the start of the
  // file.
  bool toEnd;
};

ModeRule RuleOf(CZelFile::CreateType type) {
  switch (type) {
    case CZelFile::NewWrite: return {O_WRONLY | O_CREAT | O_EXCL, false, false};
    case CZelFile::CreateWrite:
    case CZelFile::TruncateWrite: return {O_WRONLY | O_CREAT, true, false};
    // Never waits for a writer: a FIFO opens at once and is then refused.
    case CZelFile::ReadShared: return {O_RDONLY | O_NONBLOCK, false, false};
    case CZelFile::ExistingWrite: return {O_WRONLY, false, false};
    case CZelFile::AppendWrite: return {O_WRONLY | O_CREAT, false, true};
  }
  return {-1, false, false};
}

// Closes fd keeping the errno of the failure that made us give up.
void CloseKeepingError(int fd) {
  const int error = errno;
  ::close(fd);
  errno = error;
}

// Readers take regular files only: a folder, FIFO, device or socket named
// as a file would block, never end or mean nothing. errno tells a folder
// (EISDIR) from the others (ENODEV).
bool IsRegularFile(int fd) {
  struct stat st;
  // Asks the descriptor, not the path, so the answer is about the very file that was opened, even
  // if the name has changed since.
  if (::fstat(fd, &st) != 0) return false;
  if (S_ISREG(st.st_mode)) return true;
  errno = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
  return false;
}

// position may be null and is written only on success.
bool Seek(int fd, off_t distance, int method, off_t* position) {
  const off_t result = ::lseek(fd, distance, method);
  if (result < 0) return false;
  if (position) *position = result;
  return true;
}

}  // namespace

// Inside a destructor the virtual call runs this class's Close, not an override in a derived
// class.
CZelFile::~CZelFile() { Close(); }

bool CZelFile::CreateFileA(const char* path, CreateType type, std::uint32_t attributes) {
  Close();
  const ModeRule rule = RuleOf(type);
  if (rule.flags < 0) {
    errno = EINVAL;
    return false;
  }
  std::string osPath;
  if (!path || !zel::ToOsPath(path, osPath)) return false;
  // Takes effect only when open creates the file, and the umask still applies. A new 0444 file can
  // be written through this descriptor, because the permission is checked on later opens.
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  const int fd = ::open(osPath.c_str(), rule.flags | O_CLOEXEC, mode);
  if (fd < 0) return false;
  if (CanRead(type) && !IsRegularFile(fd)) {
    ::close(fd);
    return false;
  }
  const int lock = CanRead(type) ? LOCK_SH : LOCK_EX;
  // The order matters: the lock comes first, so when another user holds the file, CreateWrite
  // gives up with its contents intact. LOCK_NB makes a held lock fail at once instead of waiting.
  if (::flock(fd, lock | LOCK_NB) != 0 || (rule.truncate && ::ftruncate(fd, 0) != 0) ||
      (rule.toEnd && !Seek(fd, 0, SEEK_END, nullptr))) {
    CloseKeepingError(fd);
    return false;
  }
  // Stored only after every step has succeeded; after a failure the object holds no file, since
  // the previous one was closed at the top.
  m_nFd = fd;
  return true;
}

bool CZelFile::Close() {
  if (m_nFd < 0) return true;
  const int fd = m_nFd;
  // Cleared before closing, so that a second Close, such as the destructor's, cannot close a
  // number the system has since given to another file.
  m_nFd = -1;
  return ::close(fd) == 0;
}

bool CZelFile::Read(void* buffer, int size) {
  if (size < 0 || !buffer) return false;
  char* out = static_cast<char*>(buffer);
  int done = 0;
  while (done < size) {
    const int n = ReadEx(out + done, size - done);
    // A short read is normal and the loop asks for the rest: for size 10, a read of 4 is followed
    // by a request for 6 at out + 4. On false, the bytes that did arrive stay in the buffer.
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

bool CZelFile::GetOpenedPath(zelstr::CZelStr& path) const {
  if (m_nFd < 0) return false;
  const std::string link = "/proc/self/fd/" + std::to_string(m_nFd);
  std::string target(PATH_MAX, '\0');
  const ssize_t n = ::readlink(link.c_str(), &target[0], target.size());
  // readlink cuts a long target silently and adds no terminator, so a completely filled buffer is
  // taken as cut and refused.
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return false;
  target.resize(static_cast<std::size_t>(n));
  return zel::FromOsPath(target.c_str(), path);
}

CZelFile::ReadResult CZelFile::ReadToEnd(zelstr::CZelStr& bytes, std::uint64_t limit) {
  // The bytes go straight into the text. The reported size is only a hint
  // for the room to take (it may be 0): one unit more lets the read that
  // finds the end come without growing the text.
  std::size_t room = 64 * 1024;
  struct stat st;
  // A 200000-byte file gets room for 200001: the first read can take everything and the next, with
  // one unit left, returns 0. A size at or above the limit, or beyond what an int length can hold,
  // starts with the default room instead.
  if (::fstat(m_nFd, &st) == 0 && st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) < limit &&
      static_cast<std::uint64_t>(st.st_size) < 0x7FFFFFFF)
    room = static_cast<std::size_t>(st.st_size) + 1;
  zelstr::CZelStr read;
  char* data = read.SetLengthUnfilled(static_cast<int>(room));
  std::size_t got = 0;
  for (;;) {
    // Must grow before reading again: a request for zero bytes would return 0 and pass for the end
    // of the file.
    if (got == room) {
      if (got > limit) return rrTooLarge;
      // Doubles up to limit + 1, the one extra byte being what proves the file too long. With a
      // limit of 100000 the room goes from 65536 to 100001; if that fills, got exceeds the limit.
      room = static_cast<std::size_t>(std::min<std::uint64_t>({2 * static_cast<std::uint64_t>(room), limit + 1, 0x7FFFFFFF}));
      if (room <= got) return rrTooLarge;
      data = read.SetLengthUnfilled(static_cast<int>(room));
    }
    const int n = ReadEx(data + got, static_cast<int>(room - got));
    if (n < 0) return rrFailed;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > limit) return rrTooLarge;
  }
  read.SetLength(static_cast<int>(got));
  // The caller's string changes only here, so it keeps its old text on rrFailed and rrTooLarge.
  bytes = read;
  return rrDone;
}

int CZelFile::ReadEx(void* buffer, int size) {
  if (size < 0 || !buffer) return -1;
  for (;;) {
    const ssize_t n = ::read(m_nFd, buffer, static_cast<std::size_t>(size));
    if (n >= 0) return static_cast<int>(n);
    // A signal that interrupts the call before any byte came is no failure; the same request is
    // made again.
    if (errno != EINTR) return -1;
  }
}

bool CZelFile::Write(const void* data, int size) {
  if (size < 0 || !data) return false;
  const char* in = static_cast<const char*>(data);
  std::size_t done = 0;
  // A write may take fewer bytes than asked; the rest follows.
  do {
    // The loop body runs before its test, so a size of 0 still makes one call and reports that
    // call's failure.
    const ssize_t n = ::write(m_nFd, in + done, static_cast<std::size_t>(size) - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  } while (done < static_cast<std::size_t>(size));
  return true;
}

std::uint32_t CZelFile::SetFilePointer(std::int32_t distanceLow, std::int32_t* distanceHigh, int method) {
  // With a high part, the low part counts as unsigned: high 0 and low -1 mean 4294967295 forward,
  // and one byte back needs -1 in both. Without it, the low part keeps its sign, so -1 is one byte
  // back.
  const std::int64_t distance =
      distanceHigh ? static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                                               static_cast<std::uint32_t>(distanceLow))
                   : distanceLow;
  off_t position = 0;
  if (!Seek(m_nFd, static_cast<off_t>(distance), method, &position)) return 0xFFFFFFFF;
  if (distanceHigh) *distanceHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(position) >> 32);
  return static_cast<std::uint32_t>(position);
}

bool CZelFile::SetFilePointer(std::uint64_t distance, int method) {
  return Seek(m_nFd, static_cast<off_t>(distance), method, nullptr);
}

bool CZelFile::GetFilePointer(std::uint64_t& position) {
  off_t current = 0;
  // Moving by 0 from the current place reports the position without changing it.
  if (!Seek(m_nFd, 0, SEEK_CUR, &current)) return false;
  position = static_cast<std::uint64_t>(current);
  return true;
}

bool CZelFile::SeekToTop() { return Seek(m_nFd, 0, SEEK_SET, nullptr); }

bool CZelFile::SeekToTail() { return Seek(m_nFd, 0, SEEK_END, nullptr); }

std::uint64_t CZelFile::GetFileSize() const {
  struct stat st;
  if (::fstat(m_nFd, &st) != 0)
    throw std::runtime_error("CZelFile::GetFileSize():ファイルサイズの取得に失敗しました");
  return static_cast<std::uint64_t>(st.st_size);
}

bool CZelFile::GetFileTime(FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) const {
  detail::EntryStat st;
  // The outputs are filled only after this succeeds, so a failure leaves them as they were.
  if (!detail::StatEntry(m_nFd, "", "", st)) return false;
  if (creation) *creation = st.creation;
  if (lastAccess) *lastAccess = st.lastAccess;
  if (lastWrite) *lastWrite = st.lastWrite;
  return true;
}

bool CZelFile::SetFileTime(const FILETIME* /*creation*/, const FILETIME* lastAccess, const FILETIME* lastWrite) {
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = 0;
  // UTIME_OMIT tells futimens to leave that time alone, so a null pointer changes nothing. Slot 0
  // is the access time, slot 1 the write time.
  times[0].tv_nsec = times[1].tv_nsec = UTIME_OMIT;
  if (lastAccess) times[0] = detail::ToTimespec(*lastAccess);
  if (lastWrite) times[1] = detail::ToTimespec(*lastWrite);
  return ::futimens(m_nFd, times) == 0;
}

bool CZelFile::Delete(const char* path) {
  std::string osPath;
  return path && zel::ToOsPath(path, osPath) && ::unlink(osPath.c_str()) == 0;
}

bool CZelFile::Exists(const char* path) {
  if (!path) return false;
  CDirInfo info;
  return info.GetDirInfo(path) == 0 && !info.m_List.empty();
}

bool CZelFile::GetFileAttr(const char* path, std::uint32_t& attributes) {
  std::string osPath;
  if (!path || !zel::ToOsPath(path, osPath)) return false;
  if (osPath.empty()) {
    errno = ENOENT;
    return false;
  }
  const std::string::size_type slash = osPath.find_last_of('/');
  detail::EntryStat st;
  // The third argument points into osPath just behind its last slash: for "/a/b.txt" that is
  // offset 3, "b.txt".
  if (!detail::StatEntry(AT_FDCWD, osPath.c_str(), osPath.c_str() + (slash == std::string::npos ? 0 : slash + 1), st))
    return false;
  attributes = st.attributes;
  return true;
}

bool CZelFile::SetFileAttr(const char* path, std::uint32_t attributes) {
  std::string osPath;
  struct stat st;
  if (!path || !zel::ToOsPath(path, osPath) || ::stat(osPath.c_str(), &st) != 0) return false;
  // Starts from the present mode, so the other permissions survive: 0644 becomes 0444 when
  // read-only is set, and 0444 becomes 0644 when it is cleared. stat and chmod both follow a link,
  // so its target is changed.
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH))
                                                              : (st.st_mode | S_IWUSR);
  return ::chmod(osPath.c_str(), mode & 07777) == 0;
}

bool CZelFile::CanWrite(CreateType type) {
  return type == NewWrite || type == CreateWrite || type == TruncateWrite || type == ExistingWrite ||
         type == AppendWrite;
}

// Besides answering callers, this decides in CreateFileA whether the lock is shared and whether
// the regular-file check is made.
bool CZelFile::CanRead(CreateType type) { return type == ReadShared; }

}  // namespace zelfile
