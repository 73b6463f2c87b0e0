#pragma once
#include <vector>

#include <sys/types.h>

#include "base/process/ZelPipe.h"
#include "base/string/ZelStr.h"

namespace zel {

// A started child process, named by its process id. The handle keeps the
// child's exit status until CloseProcessHandle, so it can be waited for more
// than once.
using ProcessHandle = pid_t;
constexpr ProcessHandle InvalidProcessHandle = -1;

enum class WaitResult { Ended, Timeout, Failed };

// Waits at most timeoutMs milliseconds (negative: without limit) for the
// child to end. exitCode, when given, receives the child's exit status, or
// 128 plus the number of the signal that ended it.
WaitResult WaitForProcess(ProcessHandle process, int timeoutMs, int* exitCode = nullptr);
// Gives the handle up; a child that still runs is reaped once it ends.
void CloseProcessHandle(ProcessHandle process);

// Starting a child. The program runs directly from an argument vector, never
// through a shell, so no text of a file or folder name can change what runs.
// The child gets exactly the three standard streams given (an InvalidHandle
// one reads from or writes to /dev/null) and no other descriptor of ours. It
// gets no terminal of its own, and the show-window value has no meaning
// here. Names are Shift-JIS and reach the system as UTF-8. False when the
// child could not be started, the reason in errno.
//
// args[0] is the program: searched along PATH unless it holds a "/". A
// relative program path counts from our own current folder, not from the
// child's. process, when given, receives the handle; otherwise it is closed.
bool CreateProcessA(const std::vector<zelstr::CZelStr>& args, const char* currentFolder,
                    ProcessHandle* process, int stdInput, int stdOutput, int stdError);

// The same from a command line, split by SplitCommandLine. Without an
// application name the line's first argument is the program; with one, that
// file runs (no PATH search) and the line, when given, is its whole argument
// vector, its first argument included. threadId receives the id of the
// child's main thread, which equals its process id and is not closed.
bool CreateProcessA(const char* applicationName, const char* commandLine, int showWindow,
                    const char* currentFolder, ProcessHandle* process, pid_t* threadId,
                    int stdInput, int stdOutput, int stdError);

// Starts the child with a new pipe for each stream whose pipe is given; the
// same object for output and error makes both streams share one pipe. Each
// given pipe receives our end only (the write end of the input pipe, the
// read end of the others): the child's ends are closed here, so a reader
// sees the end of the file once the child has ended. The pipes are assigned
// also when the start fails.
bool CreateProcessUsePipe(const std::vector<zelstr::CZelStr>& args, const char* currentFolder,
                          ProcessHandle* process, CZelPipe* input, CZelPipe* output,
                          CZelPipe* error);
bool CreateProcessUsePipe(const char* applicationName, const char* commandLine, int showWindow,
                          const char* currentFolder, ProcessHandle* process, pid_t* threadId,
                          CZelPipe* input, CZelPipe* output, CZelPipe* error);

}  // namespace zel
