#pragma once
// A program started without a shell, its standard streams on pipes, its
// output and error streams collected on threads while the test writes.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CChildProcess {
 public:
  struct Options {
    std::string stdinPath;     // read standard input from this file instead of a pipe
    bool closedOutput = false;  // standard output is a pipe that nobody reads
  };
  struct Result {
    std::string output;
    std::string error;
    int exitCode = -1;  // -1 when the program did not exit normally
  };

  // argv[0] is a path, or a name looked up on PATH.
  explicit CChildProcess(const std::vector<std::string>& argv, const Options& options);
  CChildProcess(const std::vector<std::string>& argv) : CChildProcess(argv, Options()) {}
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  // Writes every byte into standard input.
  bool Write(const std::string& bytes);
  // Waits until the program has read everything written so far.
  bool WaitUntilConsumed(std::chrono::milliseconds timeout);
  // Waits until at least `bytes` bytes of output have arrived.
  bool WaitForOutput(std::size_t bytes, std::chrono::milliseconds timeout);
  std::string OutputSoFar();
  // Closes standard input and waits for the program to end.
  Result Finish();

 private:
  void Collect(int fd, std::string& into);
  void CloseInput();

  pid_t m_pid = -1;
  int m_input = -1;
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::string m_output;
  std::string m_error;
  std::vector<std::thread> m_readers;
};

// Runs the program over the whole input and waits for its end.
CChildProcess::Result RunWithInput(const std::vector<std::string>& argv, const std::string& input);
