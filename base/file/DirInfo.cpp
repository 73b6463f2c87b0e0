/*
 * Lists one folder by a Windows-style pattern. GetDirInfo drops the previous listing, splits the
 * pattern into folder and mask, and turns each matching entry into an owned record in m_List.
 * Pointers taken from the list are therefore invalid after the next call or a release.
 */
#include "base/file/DirInfo.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "base/file/FileStat.h"
#include "base/string/OsPath.h"

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The name part of a search pattern as fnmatch reads it: only * and ? are
// wildcards, and "*.*" matches every name.
std::string MaskOf(const std::string& name) {
  if (name == "*.*") return "*";
  std::string mask;
  for (const char c : name) {
    // fnmatch would read these as a character set or an escape: "a[1]*" becomes "a\[1\]*".
    if (c == '[' || c == ']' || c == '\\') mask += '\\';
    mask += c;
  }
  return mask;
}

}  // namespace

CDirInfo::~CDirInfo() { ReleaseDirInfo(); }

void CDirInfo::ReleaseDirInfo() {
  for (zelfile::WIN32_FIND_DATAA* entry : m_List) delete entry;
  m_List.clear();
}

int CDirInfo::GetDirInfo(const char* pattern) {
  ReleaseDirInfo();
  std::string osPattern;
  if (!pattern || !zel::ToOsPath(pattern, osPattern)) return -1;
  const std::string::size_type slash = osPattern.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : osPattern.substr(0, slash + 1);
  const std::string mask = MaskOf(slash == std::string::npos ? osPattern : osPattern.substr(slash + 1));

  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return errno == EACCES ? 0 : -1;
  for (;;) {
    // readdir returns null both at the end and on failure; only errno tells them apart, and the
    // calls in the loop may have changed it.
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (!entry) return errno == 0 ? 0 : -1;
    if (::fnmatch(mask.c_str(), entry->d_name, 0) != 0) continue;
    zelfile::detail::EntryStat st;
    // An entry that went away meanwhile is no longer part of the folder.
    if (!zelfile::detail::StatEntry(::dirfd(dir.get()), entry->d_name, entry->d_name, st)) continue;
    zelstr::CZelStr name;
    // At most 259 bytes fit, since cFileName also holds the terminator.
    if (!zel::FromOsPath(entry->d_name, name) ||
        static_cast<std::size_t>(name.Length()) >= sizeof(zelfile::WIN32_FIND_DATAA::cFileName))
      continue;

    auto data = std::make_unique<zelfile::WIN32_FIND_DATAA>();
    data->dwFileAttributes = st.attributes;
    data->ftCreationTime = st.creation;
    data->ftLastAccessTime = st.lastAccess;
    data->ftLastWriteTime = st.lastWrite;
    // A size of 5368709120 bytes is stored as high 1 and low 1073741824.
    data->nFileSizeHigh = static_cast<std::uint32_t>(st.size >> 32);
    data->nFileSizeLow = static_cast<std::uint32_t>(st.size);
    std::memcpy(data->cFileName, name.c_str(), static_cast<std::size_t>(name.Length()) + 1);
    // Released only after push_back, so the record is still freed if the list cannot grow.
    m_List.push_back(data.get());
    data.release();
  }
}
