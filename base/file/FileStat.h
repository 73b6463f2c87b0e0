#pragma once
#include <cstdint>
#include <ctime>

#include "base/file/FileAttributes.h"

// What the file class and the folder listing share: the attributes, times
// and size of one entry, and the conversion of times.
namespace zelfile::detail {

struct EntryStat {
  std::uint32_t attributes;
  FILETIME creation;  // the birth time where the file system keeps one, else the last write
  FILETIME lastAccess;
  FILETIME lastWrite;
  std::uint64_t size;  // 0 for anything but a regular file
};

// The entry path names relative to the folder descriptor dirFd (AT_FDCWD
// for the working folder; an empty path for dirFd itself), a symbolic link
// as itself. name is its last component, which tells whether it is hidden.
bool StatEntry(int dirFd, const char* path, const char* name, EntryStat& out);

timespec ToTimespec(const FILETIME& time);

}  // namespace zelfile::detail
