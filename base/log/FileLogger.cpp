#include "base/log/FileLogger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "base/log/CrashLogTarget.h"
#include "base/log/CrtSec.h"
#include "base/log/LogEntry.h"
#include "base/string/CodeConv.h"
#include "base/string/OsPath.h"

bool FileLogger_IsAutoFuncNameLogger = false;

namespace {

struct LoggerState {
  LoggerState() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    utcOffset = local.tm_gmtoff;
  }

  CCrtSec lock;
  std::FILE* stream = nullptr;  // the log file, stderr, or none
  bool hasName = false;
  std::string nameUtf8;  // the name as the system calls take it
  std::uint32_t sizeKB = 1024;
  std::int32_t generations = 1;
  char stamp[28] = {};
  // Read by the crash report, which cannot take the lock.
  std::atomic<int> fileFd{-1};
  std::atomic<long> utcOffset{0};
  // Descriptors 0, 1 and 2 as they were before FileLogger_AllocConsole.
  int savedStd[3] = {-1, -1, -1};
};

// Never destroyed: static destructors of other libraries may still log.
LoggerState& State() {
  static LoggerState* state = new LoggerState;
  return *state;
}

// errno is left as the caller had it, so a failing operation can log first
// and dump its error afterwards.
class ErrnoKeeper {
 public:
  ErrnoKeeper() : m_nErrno(errno) {}
  ~ErrnoKeeper() { errno = m_nErrno; }

 private:
  int m_nErrno;
};

bool IsConsole(const LoggerState& s) { return s.stream == stderr; }

void CloseStream(LoggerState& s) {
  if (s.stream && !IsConsole(s)) std::fclose(s.stream);
  s.stream = nullptr;
  s.fileFd = -1;
}

std::FILE* GetStream(LoggerState& s) {
  if (s.stream) return s.stream;
  if (s.hasName) {
    // Not inherited by child processes.
    if (std::FILE* file = std::fopen(s.nameUtf8.c_str(), "ae")) {
      s.stream = file;
      s.fileFd = fileno(file);
      return file;
    }
  }
  s.stream = stderr;
  return stderr;
}

// The file takes the Shift-JIS bytes as they are; the terminal gets UTF-8.
void WriteV(LoggerState& s, const char* format, va_list args) {
  std::FILE* stream = GetStream(s);
  if (!IsConsole(s)) {
    std::vfprintf(stream, format, args);
    return;
  }
  va_list again;
  va_copy(again, args);
  try {
    const int n = std::vsnprintf(nullptr, 0, format, args);
    if (n > 0) {
      std::string text(static_cast<std::size_t>(n) + 1, '\0');
      std::vsnprintf(&text[0], text.size(), format, again);
      text.resize(static_cast<std::size_t>(n));
      std::string utf8;
      if (!zelstr::ConvertCode(text.data(), text.size(), zcc::ctMS932, zcc::ctUtf8, utf8)) utf8 = text;
      std::fwrite(utf8.data(), 1, utf8.size(), stream);
    }
  } catch (...) {
    // Out of memory: the line is lost, the log never throws.
  }
  va_end(again);
}

std::string GenerationName(const std::string& name, int n) { return name + "." + std::to_string(n); }

// Size of the log in bytes, or -1 when it cannot be known.
long long LogSize(LoggerState& s) {
  if (s.stream && !IsConsole(s)) return ftello(s.stream);
  struct stat st;
  if (::stat(s.nameUtf8.c_str(), &st) != 0) return -1;
  return st.st_size;
}

void RotateIfFull(LoggerState& s) {
  if (!s.hasName) return;
  const long long size = LogSize(s);
  if (size < 0 || static_cast<unsigned long long>(size) / 1024 < s.sizeKB) return;
  try {
    const std::string& name = s.nameUtf8;
    const int n = s.generations;
    if (n >= 1) {
      if (::unlink(GenerationName(name, n).c_str()) != 0 && errno != ENOENT) return;
      for (int i = n - 1; i >= 1; --i) {
        if (::rename(GenerationName(name, i).c_str(), GenerationName(name, i + 1).c_str()) != 0 &&
            errno != ENOENT)
          return;
      }
      CloseStream(s);
      ::rename(name.c_str(), GenerationName(name, 1).c_str());
    } else {
      CloseStream(s);
      ::unlink(name.c_str());
    }
  } catch (...) {
    // Out of memory for the names: no rotation for this line.
  }
}

// Trailing CR and LF do not count.
int TrimmedLength(const char* text) {
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
  return n;
}

}  // namespace

extern "C" {

void FileLogger_SetLogFileName(const char* fileName) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  CloseStream(s);
  s.hasName = false;
  s.nameUtf8.clear();
  if (!fileName) return;
  try {
    s.hasName = zel::ToOsPath(fileName, s.nameUtf8);
  } catch (...) {
    // Out of memory: no name, the log goes to standard error.
  }
  if (!s.hasName) s.nameUtf8.clear();
}

void FileLogger_SetLogFileSize(std::uint32_t sizeKB) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  CloseStream(s);
  s.sizeKB = sizeKB;
}

void FileLogger_SetGenerationNumber(std::int32_t count) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  CloseStream(s);
  s.generations = count;
}

void FileLogger_Put(const char* format, ...) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  va_list args;
  va_start(args, format);
  WriteV(s, format, args);
  va_end(args);
}

void FileLogger_PutLine(const char* format, ...) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  va_list args;
  va_start(args, format);
  WriteV(s, format, args);
  va_end(args);
  std::FILE* stream = GetStream(s);
  std::fputc('\n', stream);
  std::fflush(stream);
  RotateIfFull(s);
}

void FileLogger_PutTimestamp() {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  s.utcOffset = local.tm_gmtoff;
  // Each field is held to its width, so the text always fits the buffer.
  auto field = [](int value, unsigned modulus) { return static_cast<unsigned>(value) % modulus; };
  std::snprintf(s.stamp, sizeof s.stamp, "%04u-%02u-%02u %02u:%02u:%02u.%03u ",
                field(local.tm_year + 1900, 10000), field(local.tm_mon + 1, 100), field(local.tm_mday, 100),
                field(local.tm_hour, 100), field(local.tm_min, 100), field(local.tm_sec, 100),
                field(static_cast<int>(now.tv_nsec / 1000000), 1000));
  FileLogger_Put("%s", s.stamp);
}

void FileLogger_Dump(const char* file, int line, const char* function) {
  // The last system error of this platform is errno itself.
  const int error = errno;
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  char buffer[256];
  const char* text = strerror_r(error, buffer, sizeof buffer);
  const int length = TrimmedLength(text);
  zel::PutLogPrefix(file, line, function);
  FileLogger_PutLine("auto dump infomation.\n\terrno     = % 8d %.*s\n\tLastError = %08x %.*s", error,
                     length, text, static_cast<unsigned>(error), length, text);
}

void FileLogger_AllocConsole() {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  CloseStream(s);
  if (isatty(STDERR_FILENO)) return;  // the process has a console already
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty < 0) return;  // no controlling terminal
  const int streams[3] = {STDOUT_FILENO, STDIN_FILENO, STDERR_FILENO};
  const char* done[3] = {"initialized STDOUT\n", "initialized STDIN\n", "initialized STDERR\n"};
  for (int i = 0; i < 3; ++i) {
    const int fd = streams[i];
    std::fflush(fd == STDERR_FILENO ? stderr : stdout);
    if (s.savedStd[fd] < 0) s.savedStd[fd] = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (::dup2(tty, fd) < 0) break;
    std::FILE* out = fd == STDERR_FILENO ? stderr : stdout;
    std::fputs(done[i], out);
    std::fflush(out);
  }
  ::close(tty);
}

void FileLogger_FreeConsole() {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  CloseStream(s);
  std::fflush(stdout);
  std::fflush(stderr);
  for (int fd = 0; fd < 3; ++fd) {
    if (s.savedStd[fd] < 0) continue;
    ::dup2(s.savedStd[fd], fd);
    ::close(s.savedStd[fd]);
    s.savedStd[fd] = -1;
  }
}

}  // extern "C"

namespace zel {

void PutLogPrefix(const char* file, int line, const char* function) {
  ErrnoKeeper keep;
  CCrtSecLock lock(State().lock, true);
  FileLogger_PutTimestamp();
  FileLogger_Put("%s(%d): %s: ", SourceUnit(file), line, function ? function : "");
}

void PutLogEntry(const char* file, int line, const char* function, const char* format, ...) {
  ErrnoKeeper keep;
  LoggerState& s = State();
  CCrtSecLock lock(s.lock, true);
  PutLogPrefix(file, line, function);
  va_list args;
  va_start(args, format);
  WriteV(s, format, args);
  va_end(args);
  FileLogger_PutLine("%s", "");
}

namespace crashlog {

int Descriptor(bool& console) {
  LoggerState& s = State();
  console = false;
  const int open = s.fileFd;
  if (open >= 0) return open;
  if (s.hasName) {
    const int fd = ::open(s.nameUtf8.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
  }
  console = true;
  return STDERR_FILENO;
}

long UtcOffset() { return State().utcOffset; }

}  // namespace crashlog
}  // namespace zel
