/*
 * Names the temporary files of a save and clears away abandoned ones. The process id written into
 * the name by TempSaveName is what RemoveStaleTempSaves later reads back to decide whether the
 * writer still exists.
 */
#include "base/file/SaveTempFiles.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace zelfile {

namespace {

// The process id in "<pid>.<n>.tmp", or 0 when rest has another form.
pid_t OwnerOf(const std::string& rest) {
  // For "1234.0.tmp" the dots are at 4 and 6, both parts before ".tmp" are digits, and the result
  // is 1234.
  const std::string::size_type dot = rest.find('.');
  if (dot == 0 || dot == std::string::npos) return 0;
  const std::string::size_type serialEnd = rest.find('.', dot + 1);
  if (serialEnd == dot + 1 || serialEnd == std::string::npos || rest.compare(serialEnd, std::string::npos, ".tmp") != 0)
    return 0;
  for (std::string::size_type i = 0; i < serialEnd; ++i) {
    if (i != dot && (rest[i] < '0' || rest[i] > '9')) return 0;
  }
  const long pid = std::strtol(rest.c_str(), nullptr, 10);
  return pid > 0 && pid <= 0x7FFFFFFF ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 only tests for existence. A failure other than ESRCH, such as lacking permission, still
// means that the process exists.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string TempSaveName(const std::string& target) {
  // The process id separates processes, and the atomic counter separates saves and threads within
  // one.
  static std::atomic<unsigned> serial{0};
  return target + "." + std::to_string(::getpid()) + "." + std::to_string(serial++) + ".tmp";
}

void RemoveStaleTempSaves(const std::string& target) {
  const std::string::size_type slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  // The final dot keeps target "a" from matching "ab.12.0.tmp".
  const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const pid_t owner = OwnerOf(name.substr(prefix.size()));
    // A file with this process's own id may belong to a save still under way.
    if (owner == 0 || owner == ::getpid() || IsRunning(owner)) continue;
    // Only files; a link or folder of that name is not ours.
    const std::string path = folder + "/" + name;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace zelfile
