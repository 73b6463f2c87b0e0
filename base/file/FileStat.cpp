/*
 * Reads one entry's metadata with statx and expresses it as Windows attributes, times and size.
 * StatEntry does the whole translation, while ToTimespec turns a time back into the system's form.
 */
#include "base/file/FileStat.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace zelfile::detail {
namespace {

constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;

// Unix time 0 becomes 116444736000000000 ticks; anything finer than 100 nanoseconds is cut off.
FILETIME ToFileTime(const statx_timestamp& t) {
  const std::uint64_t ticks =
      static_cast<std::uint64_t>((t.tv_sec + kSecondsFrom1601To1970) * kTicksPerSecond + t.tv_nsec / 100);
  return FILETIME{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
}

std::uint32_t AttributesOf(unsigned mode, const char* name) {
  std::uint32_t attributes = 0;
  if (S_ISLNK(mode))
    attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
  else if (S_ISDIR(mode))
    attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // The permission bits of a symbolic link say nothing about write access, so links are left out.
  if (!S_ISLNK(mode) && !(mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  if (name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
    attributes |= FILE_ATTRIBUTE_HIDDEN;
  return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace

bool StatEntry(int dirFd, const char* path, const char* name, EntryStat& out) {
  struct statx sx;
  // statx takes an empty path to mean dirFd itself only with AT_EMPTY_PATH.
  const int flags = AT_SYMLINK_NOFOLLOW | (path[0] == '\0' ? AT_EMPTY_PATH : 0);
  if (::statx(dirFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
  out.attributes = AttributesOf(sx.stx_mode, name);
  out.creation = ToFileTime((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime);
  out.lastAccess = ToFileTime(sx.stx_atime);
  out.lastWrite = ToFileTime(sx.stx_mtime);
  out.size = S_ISREG(sx.stx_mode) ? sx.stx_size : 0;
  return true;
}

timespec ToTimespec(const FILETIME& time) {
  const std::int64_t ticks =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  timespec result{};
  // Dividing before the epoch shift keeps the remainder, and so tv_nsec, from going negative for
  // times between 1601 and 1970; only the seconds do.
  result.tv_sec = static_cast<time_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
  result.tv_nsec = static_cast<long>(ticks % kTicksPerSecond * 100);
  return result;
}

}  // namespace zelfile::detail
