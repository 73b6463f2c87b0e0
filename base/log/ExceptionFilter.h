#pragma once
#include <signal.h>

#include <cstdint>

// Crash filter. A hardware fault arrives as a signal (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, and SIGABRT for an abort); the base library installs a
// handler for them when it is loaded. The handler writes a crash report to the
// log and ends the process by that same signal: after a fault the program's
// state cannot be trusted, and going on could save it over the user's files.

// The fault as the handler received it.
struct ExceptionPointers {
  int signal;
  const siginfo_t* info;
  const void* context;  // the ucontext_t of the interrupted thread
};

// Writes the crash report (the exception code and its name, the file, line
// and function of the innermost trace scope, the registers, the call stack
// and the loaded modules) with async-signal-safe writes, then ends the
// process by the fault's signal.
[[noreturn]] void Exception_Filter(std::uint32_t code, const ExceptionPointers* pointers,
                                   const char* file, int line, const char* function);

namespace zel {

// The exception code that names a signal in the report (0xC0000005 for a
// segmentation fault, 0xC0000094 for an integer division by zero, ...).
std::uint32_t ExceptionCodeFromSignal(int signal, int signalCode);

// The name of a code: "Access Violation" and so on; "Unknown Exception" for
// a code outside the table.
const char* ExceptionName(std::uint32_t code);

}  // namespace zel
