/*
 * Starts child processes with posix_spawn, waits for them and reaps them. Each CreateProcessA
 * overload settles the program and its arguments; Spawn converts them and fills a SpawnSetup in a
 * fixed order: streams, folder, isolation, run. The CreateProcessUsePipe overloads go through
 * StartWithPipes, which makes the pipes, starts the child through a callback and leaves the caller
 * only its own ends. A started child stays waitable until CloseProcessHandle reaps it, so a handle
 * kept by a caller needs that call.
 */
#include "base/process/ZelProcess.h"

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/process/CommandLine.h"
#include "base/string/OsPath.h"

extern char** environ;

namespace zel {
namespace {

// Our current folder in front of a relative path: the child changes its
// folder before the program is looked up.
bool Absolute(std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
  char* here = getcwd(nullptr, 0);
  if (here == nullptr) return false;
  path = std::string(here) + "/" + path;
  free(here);
  return true;
}

// Keeps the spawn's resources together so every exit path releases them.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&m_Actions);
    posix_spawnattr_init(&m_Attr);
  }
  ~SpawnSetup() {
    // Only our lifted copies are closed; the descriptors given by the caller stay open.
    for (int fd : m_Lifted)
      if (fd != InvalidHandle) close(fd);
    posix_spawnattr_destroy(&m_Attr);
    posix_spawn_file_actions_destroy(&m_Actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Each given stream is first copied above the standard descriptors, so
  // putting one in place cannot overwrite another still to be placed.
  int Streams(const int (&streams)[3]) {
    for (int i = 0; i < 3; ++i) {
      int rc;
      if (streams[i] != InvalidHandle) {
        // Copies start at descriptor 3. If the output stream were given as descriptor 0, placing
        // the input there first would otherwise replace it.
        m_Lifted[i] = fcntl(streams[i], F_DUPFD_CLOEXEC, 3);
        if (m_Lifted[i] == -1) return errno;
        rc = posix_spawn_file_actions_adddup2(&m_Actions, m_Lifted[i], i);
      } else {
        rc = posix_spawn_file_actions_addopen(&m_Actions, i, "/dev/null", i == 0 ? O_RDONLY : O_WRONLY, 0);
      }
      if (rc != 0) return rc;
    }
    return 0;
  }
  int Folder(const std::string& folder) { return posix_spawn_file_actions_addchdir_np(&m_Actions, folder.c_str()); }
  // Nothing but the three streams reaches the child, and it starts with
  // default signal handling and no blocked signals.
  int Isolate() {
    // File actions run in the order they were added, so this has to follow Streams: by then the
    // lifted copies, at 3 or above, have been duplicated onto 0 to 2.
    int rc = posix_spawn_file_actions_addclosefrom_np(&m_Actions, 3);
    if (rc != 0) return rc;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    if ((rc = posix_spawnattr_setsigmask(&m_Attr, &none)) != 0) return rc;
    // Ignored signals would otherwise stay ignored across exec, just as the blocked mask would be
    // kept.
    if ((rc = posix_spawnattr_setsigdefault(&m_Attr, &all)) != 0) return rc;
    return posix_spawnattr_setflags(&m_Attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  int Run(pid_t& pid, const std::string& program, bool search, char* const* argv) {
    return search ? posix_spawnp(&pid, program.c_str(), &m_Actions, &m_Attr, argv, environ)
                  : posix_spawn(&pid, program.c_str(), &m_Actions, &m_Attr, argv, environ);
  }

 private:
  posix_spawn_file_actions_t m_Actions;
  posix_spawnattr_t m_Attr;
  int m_Lifted[3] = {InvalidHandle, InvalidHandle, InvalidHandle};
};

// Starts program (searched along PATH when search) with args as its
// argument vector.
bool Spawn(const zelstr::CZelStr& program, bool search, const std::vector<zelstr::CZelStr>& args,
           const char* currentFolder, int stdInput, int stdOutput, int stdError, pid_t& pid) {
  std::string osProgram;
  if (!ToOsPath(program.c_str(), osProgram)) return false;
  if (!search && !Absolute(osProgram)) return false;
  std::vector<std::string> osArgs(args.size());
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!ToOsPath(args[i].c_str(), osArgs[i])) return false;
  std::vector<char*> argv;
  // argv points into the strings of osArgs, which must stay unchanged until Run returns.
  for (std::string& arg : osArgs) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  SpawnSetup setup;
  const int streams[3] = {stdInput, stdOutput, stdError};
  int rc = setup.Streams(streams);
  if (rc == 0 && currentFolder != nullptr && *currentFolder != '\0') {
    std::string osFolder;
    if (!ToOsPath(currentFolder, osFolder)) return false;
    rc = setup.Folder(osFolder);
  }
  if (rc == 0) rc = setup.Isolate();
  if (rc == 0) rc = setup.Run(pid, osProgram, search, argv.data());
  if (rc != 0) {
    // The posix_spawn functions return their error code instead of setting errno, which our
    // callers read.
    errno = rc;
    return false;
  }
  return true;
}

bool SearchesPath(const zelstr::CZelStr& program) { return program.Pos("/") < 0; }

// With no one to take the handle it is closed at once, so the child is still reaped.
void HandOver(pid_t pid, ProcessHandle* process) {
  if (process != nullptr)
    *process = pid;
  else
    CloseProcessHandle(pid);
}

// The caller's pipe takes the ends of the local one; its old ends go with
// the local pipe.
void HandOver(CZelPipe& local, CZelPipe* caller) {
  if (caller == nullptr) return;
  std::swap(caller->m_hRead, local.m_hRead);
  std::swap(caller->m_hWrite, local.m_hWrite);
}

template <typename Start>
bool StartWithPipes(CZelPipe* input, CZelPipe* output, CZelPipe* error, Start start) {
  CZelPipe in, out, err;
  // The child receives its ends explicitly, so none of them needs to be
  // inheritable.
  if (output != nullptr) out.Create(0, 1);
  if (error != nullptr) {
    // err takes duplicates of both ends. At the end the caller's pipe first gets the ends of out
    // and then swaps them for those of err; the first set closes with the locals, leaving one read
    // end.
    if (error == output)
      err = out;
    else
      err.Create(0, 1);
  }
  if (input != nullptr) in.Create(0, 1);
  const bool started = start(in.m_hRead, out.m_hWrite, err.m_hWrite);
  // Closing descriptors can change errno, so the reason from the start is kept aside.
  const int reason = errno;
  // These may go only after the start, since the child's streams are duplicated from them.
  CloseEnd(in.m_hRead);
  CloseEnd(out.m_hWrite);
  CloseEnd(err.m_hWrite);
  HandOver(in, input);
  HandOver(out, output);
  HandOver(err, error);
  errno = reason;
  return started;
}

}  // namespace

WaitResult WaitForProcess(ProcessHandle process, int timeoutMs, int* exitCode) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    // With WNOHANG, a child that still runs also gives 0; the zeroed si_pid then stays 0, which
    // tells that case from an ended child.
    siginfo_t info{};
    // WNOWAIT leaves the status in place: the handle can be waited for again.
    if (waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      // A process that is not our child, or one already reaped, ends here.
      return WaitResult::Failed;
    }
    if (info.si_pid == process) {
      // A child killed by signal 9 gives 128 + 9 = 137, the same value as an exit status of 137.
      if (exitCode != nullptr) *exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
      return WaitResult::Ended;
    }
    const Clock::time_point now = Clock::now();
    // Checked after the poll, so a timeout of 0 still asks once.
    if (timeoutMs >= 0 && now >= deadline) return WaitResult::Timeout;
    std::chrono::milliseconds step(2);
    // The rest is cut to whole milliseconds, so 0.4 ms would become 0 and spin; the added one
    // makes it 1 ms. With 5 ms left, the 2 ms step stands.
    if (timeoutMs >= 0) step = std::min(step, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) + std::chrono::milliseconds(1));
    std::this_thread::sleep_for(step);
  }
}

void CloseProcessHandle(ProcessHandle process) {
  // waitpid takes 0 and negative values as a process group or any child, so InvalidProcessHandle
  // could reap another child.
  if (process <= 0) return;
  if (waitpid(process, nullptr, WNOHANG) != 0) return;  // reaped now, or not ours
  // The child still runs. A detached thread blocks until it ends, so the caller does not wait and
  // no zombie stays behind.
  std::thread([process] {
    while (waitpid(process, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
}

bool CreateProcessA(const std::vector<zelstr::CZelStr>& args, const char* currentFolder,
                    ProcessHandle* process, int stdInput, int stdOutput, int stdError) {
  if (args.empty()) {
    errno = EINVAL;
    return false;
  }
  pid_t pid = 0;
  if (!Spawn(args[0], SearchesPath(args[0]), args, currentFolder, stdInput, stdOutput, stdError, pid))
    return false;
  HandOver(pid, process);
  return true;
}

bool CreateProcessA(const char* applicationName, const char* commandLine, int /*showWindow*/,
                    const char* currentFolder, ProcessHandle* process, pid_t* threadId,
                    int stdInput, int stdOutput, int stdError) {
  std::vector<zelstr::CZelStr> args = SplitCommandLine(commandLine);
  zelstr::CZelStr program;
  bool search = false;
  if (applicationName != nullptr) {
    program = applicationName;
    // An application name alone serves as its own first argument.
    if (args.empty()) args.push_back(program);
  } else if (!args.empty()) {
    program = args[0];
    search = SearchesPath(program);
  } else {
    errno = EINVAL;
    return false;
  }
  pid_t pid = 0;
  if (!Spawn(program, search, args, currentFolder, stdInput, stdOutput, stdError, pid)) return false;
  if (threadId != nullptr) *threadId = pid;
  HandOver(pid, process);
  return true;
}

bool CreateProcessUsePipe(const std::vector<zelstr::CZelStr>& args, const char* currentFolder,
                          ProcessHandle* process, CZelPipe* input, CZelPipe* output,
                          CZelPipe* error) {
  return StartWithPipes(input, output, error, [&](int in, int out, int err) {
    return CreateProcessA(args, currentFolder, process, in, out, err);
  });
}

bool CreateProcessUsePipe(const char* applicationName, const char* commandLine, int showWindow,
                          const char* currentFolder, ProcessHandle* process, pid_t* threadId,
                          CZelPipe* input, CZelPipe* output, CZelPipe* error) {
  return StartWithPipes(input, output, error, [&](int in, int out, int err) {
    return CreateProcessA(applicationName, commandLine, showWindow, currentFolder, process, threadId,
                          in, out, err);
  });
}

}  // namespace zel
