// Loading a narrow string from a file and saving it to one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/file/SaveTempFiles.h"
#include "base/file/ZelFile.h"
#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"

namespace zelstr {

namespace {

const char kOpenFailed[] = "ファイルのオープンに失敗しました";
const char kReadFailed[] = "ファイルの読み込みに失敗";
const char kWriteFailed[] = "ファイルの書き込みに失敗";
const char kTooLarge[] = "ファイルサイズ制限";
// The format's limit, and what a string length can hold.
constexpr long long kMaxFileSize = 4026531838LL < INT_MAX ? 4026531838LL : INT_MAX;

// Closes its descriptor on every way out.
class CFd {
 public:
  explicit CFd(int fd) : m_Fd(fd) {}
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  ~CFd() {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  int Get() const { return m_Fd; }
  // Closes now and tells whether that worked (a late write error shows here).
  bool Close() {
    const int fd = m_Fd;
    m_Fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_Fd;
};

std::string OsPathOf(const char* path) {
  std::string osPath;
  if (!zel::ToOsPath(path, osPath) || osPath.empty()) throw std::runtime_error(kOpenFailed);
  return osPath;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

CZelStr& CZelStr::LoadFromFile(const char* path) {
  zelfile::CZelFile file;
  if (!path || !file.CreateFileA(path, zelfile::CZelFile::ReadShared)) throw std::runtime_error(kOpenFailed);
  return LoadFromFile(file);
}

CZelStr& CZelStr::LoadFromFile(zelfile::CZelFile& file) {
  CZelStr text;
  switch (file.ReadToEnd(text, static_cast<std::uint64_t>(kMaxFileSize))) {
    case zelfile::CZelFile::rrDone:
      break;
    case zelfile::CZelFile::rrTooLarge:
      throw std::runtime_error(kTooLarge);
    case zelfile::CZelFile::rrFailed:
      throw std::runtime_error(kReadFailed);
  }
  *this = text;
  return *this;
}

void CZelStr::SaveToFile(const char* path) const {
  SaveBytesToFile(path, [this](const TByteSink& sink) { return sink(c_str(), static_cast<std::size_t>(Length())); });
}

bool SaveBytesToFile(const char* path, const std::function<bool(const TByteSink&)>& produce) {
  std::string target = OsPathOf(path);
  // Write through a link to the file it names rather than replacing the link.
  struct stat info;
  if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(target.c_str(), nullptr);
    if (resolved) {
      target = resolved;
      std::free(resolved);
    }
  }
  // Only a regular file is ever replaced: renaming over a device, a FIFO or
  // a link to one would destroy it and still report success. A file without
  // write permission is refused as the Windows build refuses a read-only
  // file, rather than replaced with a new owner.
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && (!S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                 ::access(target.c_str(), W_OK) != 0))
    throw std::runtime_error(kOpenFailed);
  const bool keepMode = exists;

  zelfile::RemoveStaleTempSaves(target);
  const std::string temp = zelfile::TempSaveName(target);
  CFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Get() < 0) throw std::runtime_error(kOpenFailed);
  bool writeFailed = false;
  const TByteSink sink = [&fd, &writeFailed](const char* bytes, std::size_t size) {
    writeFailed = writeFailed || !WriteAll(fd.Get(), bytes, size);
    return !writeFailed;
  };
  const bool modeKept = !keepMode || ::fchmod(fd.Get(), info.st_mode & 07777) == 0;
  bool produced = false;
  try {
    produced = modeKept && produce(sink);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (modeKept && !produced && !writeFailed) {  // the producer gave up
    ::unlink(temp.c_str());
    return false;
  }
  const bool written = produced && !writeFailed && ::fsync(fd.Get()) == 0 && fd.Close() &&
                       ::rename(temp.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temp.c_str());
    throw std::runtime_error(kWriteFailed);
  }
  // Make the rename itself durable; the file is already complete.
  const std::string::size_type slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  CFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
  return true;
}

}  // namespace zelstr
