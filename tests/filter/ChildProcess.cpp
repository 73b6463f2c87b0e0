/*
 * Starts a program with its standard streams on pipes and gathers what it writes while the test
 * feeds it. One thread per stream appends to a shared string under the mutex and wakes waiters, so
 * the program does not stall on a full output pipe while Write is still sending. Finish closes the
 * input, waits for the exit and joins the threads, in that order.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // Close-on-exec keeps the pipe ends out of the program; holding the write end of its own
    // input, it would never see that input end. The copies made by dup2 do not carry the flag.
    if (pipe2(fds, O_CLOEXEC) == 0) {
      read = fds[0];
      write = fds[1];
    }
  }
};

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

CChildProcess::CChildProcess(const std::vector<std::string>& argv, const Options& options) {
  // A program that ends early must not take the test down with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in, out, err;
  // Closed before the start, so that the program's first write already finds no reader. It
  // inherits the ignored SIGPIPE and gets an error from write instead of being killed.
  if (options.closedOutput) CloseFd(out.read);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.stdinPath.empty())
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.stdinPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) m_pid = pid;
  posix_spawn_file_actions_destroy(&actions);

  // The program has its own copies now. Were the write ends kept open here, the readers would
  // never reach the end of the output.
  CloseFd(in.read);
  CloseFd(out.write);
  CloseFd(err.write);
  m_input = in.write;
  if (!options.stdinPath.empty()) CloseInput();
  if (out.read >= 0) m_readers.emplace_back([this, fd = out.read] { Collect(fd, m_output); });
  m_readers.emplace_back([this, fd = err.read] { Collect(fd, m_error); });
}

CChildProcess::~CChildProcess() {
  // Also covers a failed start, where there is no pid but the reader threads still have to be
  // joined before they are destroyed.
  if (m_pid > 0 || !m_readers.empty()) Finish();
}

void CChildProcess::Collect(int fd, std::string& into) {
  char buffer[65536];
  for (;;) {
    // Read without the lock, so that a quiet program does not block OutputSoFar or WaitForOutput.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    std::lock_guard<std::mutex> lock(m_mutex);
    into.append(buffer, static_cast<std::size_t>(got));
    m_arrived.notify_all();
  }
  close(fd);
}

bool CChildProcess::Write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(m_input, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    // A write may take only part of the bytes; the next one goes on from there.
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool CChildProcess::WaitUntilConsumed(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  int pending = 0;
  while (ioctl(m_input, FIONREAD, &pending) == 0 && pending > 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return pending == 0;
}

bool CChildProcess::WaitForOutput(std::size_t bytes, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_arrived.wait_for(lock, timeout, [&] { return m_output.size() >= bytes; });
}

std::string CChildProcess::OutputSoFar() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_output;
}

void CChildProcess::CloseInput() { CloseFd(m_input); }

CChildProcess::Result CChildProcess::Finish() {
  CloseInput();
  Result result;
  if (m_pid > 0) {
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // Forgotten once reaped, so a second Finish does not wait again; it returns the same texts
    // with exit code -1.
    m_pid = -1;
  }
  for (std::thread& reader : m_readers) reader.join();
  m_readers.clear();
  // Read without the lock, as the joined threads can no longer append.
  result.output = m_output;
  result.error = m_error;
  return result;
}

CChildProcess::Result RunWithInput(const std::vector<std::string>& argv, const std::string& input) {
  CChildProcess child(argv);
  child.Write(input);
  return child.Finish();
}
