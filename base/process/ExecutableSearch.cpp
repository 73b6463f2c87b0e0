/*
 * Walks the PATH folders from left to right and returns the first candidate that passes the file
 * test and converts back to Shift-JIS. The name is converted once at the start and must hold no
 * slash. When PATH is unset, DefaultPath supplies a list in the same colon-separated form.
 */
#include "base/process/ExecutableSearch.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "base/string/OsPath.h"

namespace zel {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to an executable file counts.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string DefaultPath() {
  std::string folders(::confstr(_CS_PATH, nullptr, 0), '\0');
  if (!folders.empty()) ::confstr(_CS_PATH, folders.data(), folders.size());
  // confstr counts the terminating null in its size, so the text is cut there.
  folders.resize(folders.find('\0') == std::string::npos ? folders.size() : folders.find('\0'));
  return folders;
}

}  // namespace

zelstr::CZelStr SearchExecutableOnPath(const char* name) {
  std::string osName;
  if (!name || !*name || !ToOsPath(name, osName) || osName.find('/') != std::string::npos) return {};
  const char* variable = std::getenv("PATH");
  const std::string folders = variable ? variable : DefaultPath();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folders.find(':', start);
    const std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty() && folder[0] == '/') {
      const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + osName;
      zelstr::CZelStr found;
      if (IsExecutableFile(candidate) && FromOsPath(candidate.c_str(), found)) return found;
    }
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

}  // namespace zel
