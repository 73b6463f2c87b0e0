#pragma once
#include <cstdint>
#include <vector>

#include "base/file/FileAttributes.h"

namespace zelfile {

// One entry of a folder listing.
struct WIN32_FIND_DATAA {
  std::uint32_t dwFileAttributes;  // FILE_ATTRIBUTE_* of the entry itself
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  std::uint32_t nFileSizeHigh;
  std::uint32_t nFileSizeLow;
  char cFileName[260];  // Shift-JIS
};

}  // namespace zelfile

// A one-level folder listing. The entries are owned by the object and kept in
// the order the system gave them, "." and ".." included. Symbolic links are
// listed as themselves, never as the folder they point to.
class CDirInfo {
 public:
  CDirInfo() = default;
  virtual ~CDirInfo();
  CDirInfo(const CDirInfo&) = delete;
  CDirInfo& operator=(const CDirInfo&) = delete;

  void ReleaseDirInfo();

  // Lists the entries that match a pattern: a folder, "/" and a name that may
  // hold the wildcards * and ? ("*.*" matches every name). 0 on success, also
  // when nothing matches or the folder cannot be read for lack of
  // permission; -1 when the folder does not exist or the listing fails (the
  // entries found so far are kept). Names that cannot be written in
  // Shift-JIS are left out.
  int GetDirInfo(const char* pattern);

  std::vector<zelfile::WIN32_FIND_DATAA*> m_List;
};
