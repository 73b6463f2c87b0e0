#include "base/log/ExceptionFilter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/log/AutoFuncNameLogger.h"
#include "base/log/CrashLogTarget.h"
#include "base/log/LogEntry.h"
#include "base/log/SignalSafeWriter.h"

namespace {

struct CodeName {
  std::uint32_t code;
  const char* name;
};

const CodeName kCodeNames[] = {
    {0xC0000005, "Access Violation"},
    {0x80000003, "Break Point"},
    {0x80000002, "Datatype Miss Alignment"},
    {0x80000004, "Single Step"},
    {0xC000008C, "Array Bounds Exceeded"},
    {0xC000008D, "Floating-Point Denormal Operand"},
    {0xC000008E, "Floating-Point Divide by Zero"},
    {0xC000008F, "Floating-Point Inexact Result"},
    {0xC0000090, "Floating-Point Invalid Operation"},
    {0xC0000091, "Floating-Point Overflow"},
    {0xC0000092, "Floating-Point Stack Check"},
    {0xC0000093, "Floating-Point Underflow"},
    {0xC0000094, "Integer Divide by Zero"},
    {0xC0000095, "Integer Overflow"},
    {0xC0000096, "Not Allow Instruction Code"},
    {0xC0000025, "Noncontinuable Exception"},
};

// Codes the table does not name; they still tell the two faults apart.
constexpr std::uint32_t kIllegalInstruction = 0xC000001D;
constexpr std::uint32_t kFatalAppExit = 0x40000015;  // what an abort raises

const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

constexpr int kMaxFrames = 64;  // a looping frame chain cannot hang the report

// The header line in the log's code, or in UTF-8 for the terminal.
const char kHeader[] = "予期せぬ例外が発生しました\n";
const char kHeaderUtf8[] = u8"予期せぬ例外が発生しました\n";

void WriteRegisters(CSignalSafeWriter& w, const void* context) {
  w.Text("<Registers>\n");
#if defined(__x86_64__)
  if (context) {
    const greg_t* r = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    struct Reg {
      const char* label;
      int index;
    };
    static const Reg kInteger[] = {
        {" RAX   =0x", REG_RAX}, {" RBX   =0x", REG_RBX}, {" RCX   =0x", REG_RCX},
        {" RDX   =0x", REG_RDX}, {" RSI   =0x", REG_RSI}, {" RDI   =0x", REG_RDI},
        {" R8    =0x", REG_R8},  {" R9    =0x", REG_R9},  {" R10   =0x", REG_R10},
        {" R11   =0x", REG_R11}, {" R12   =0x", REG_R12}, {" R13   =0x", REG_R13},
        {" R14   =0x", REG_R14}, {" R15   =0x", REG_R15}, {" RBP   =0x", REG_RBP},
        {" RIP   =0x", REG_RIP}, {" RSP   =0x", REG_RSP},
    };
    for (const Reg& reg : kInteger)
      w.Text(reg.label).Hex(static_cast<unsigned long>(r[reg.index]), 16, true).Text("\n");
    // cs, gs, fs and ss packed in 16-bit fields, ss highest.
    const unsigned long segments = static_cast<unsigned long>(r[REG_CSGSFS]);
    w.Text(" SegCS =0x").Hex(segments & 0xFFFF, 8, true).Text("\n");
    w.Text(" SegSs =0x").Hex(segments >> 48, 8, true).Text("\n");
    w.Text(" EFlags=0x").Hex(static_cast<unsigned long>(r[REG_EFL]) & 0xFFFFFFFF, 8, true).Text("\n");
  }
#endif
  w.Text("\n");
}

std::uintptr_t FaultAddress(const void* context) {
#if defined(__x86_64__)
  if (context) return static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#endif
  return 0;
}

// The unwinder walks out of the handler through the signal frame; the report
// starts at the faulting instruction when it is found among the frames.
void WriteCallStack(CSignalSafeWriter& w, const void* context) {
  w.Text("<Call Stack>\n");
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  const std::uintptr_t fault = FaultAddress(context);
  int first = 0;
  for (int i = 0; i < count; ++i) {
    if (fault && reinterpret_cast<std::uintptr_t>(frames[i]) == fault) {
      first = i;
      break;
    }
  }
  for (int i = first; i < count; ++i)
    w.Text(" 0x").Hex(reinterpret_cast<std::uintptr_t>(frames[i]), 16, true).Text("\n");
  w.Text("\n");
}

unsigned long ParseHex(const char*& p, const char* end) {
  unsigned long value = 0;
  for (; p < end; ++p) {
    const char c = *p;
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return value;
}

// One line of /proc/self/maps: "start-end perms offset dev inode path". The
// first mapping of a file (offset 0) is the module's base.
void WriteModuleLine(CSignalSafeWriter& w, const char* line, const char* end) {
  const char* p = line;
  const unsigned long start = ParseHex(p, end);
  for (int field = 0; field < 2; ++field) {  // the end address, the permissions
    while (p < end && *p != ' ') ++p;
    while (p < end && *p == ' ') ++p;
  }
  const unsigned long offset = ParseHex(p, end);
  for (int field = 0; field < 3; ++field) {  // the device, the inode
    while (p < end && *p == ' ') ++p;
    if (field == 2) break;
    while (p < end && *p != ' ') ++p;
  }
  if (offset != 0 || p >= end || *p != '/') return;
  w.Text(" 0x").Hex(start, 16, true).Text(" : ").Text(p, static_cast<std::size_t>(end - p)).Text("\n");
}

void WriteModules(CSignalSafeWriter& w) {
  w.Text("<Load Modules>\n");
  const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char buffer[4096];
  std::size_t held = 0;
  bool skipping = false;  // inside a line too long for the buffer
  for (;;) {
    const ssize_t n = ::read(fd, buffer + held, sizeof buffer - held);
    if (n <= 0) break;
    held += static_cast<std::size_t>(n);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < held; ++i) {
      if (buffer[i] != '\n') continue;
      if (!skipping) WriteModuleLine(w, buffer + begin, buffer + i);
      skipping = false;
      begin = i + 1;
    }
    if (begin == 0 && held == sizeof buffer) {
      skipping = true;
      held = 0;
    } else {
      std::memmove(buffer, buffer + begin, held - begin);
      held -= begin;
    }
  }
  ::close(fd);
}

[[noreturn]] void EndProcess(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  _exit(128 + signal);
}

std::atomic<bool> g_Reporting{false};

void CrashHandler(int signal, siginfo_t* info, void* context) {
  const AutoFuncNameLogger* scope = AutoFuncNameLogger::Innermost();
  const ExceptionPointers pointers{signal, info, context};
  Exception_Filter(zel::ExceptionCodeFromSignal(signal, info ? info->si_code : 0), &pointers,
                   scope ? scope->GetFile() : "", scope ? scope->GetLine() : 0,
                   scope ? scope->GetFunction() : "");
}

// Installed when the library is loaded, so every guard of the process is
// covered from the start.
struct CrashFilterInstaller {
  CrashFilterInstaller() {
    // The first backtrace loads the unwinder, which allocates: not in the
    // handler.
    void* frame[1];
    backtrace(frame, 1);

    // A stack overflow on the main thread still gets its report.
    static char s_AltStack[64 * 1024];
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
      stack_t alt{};
      alt.ss_sp = s_AltStack;
      alt.ss_size = sizeof s_AltStack;
      sigaltstack(&alt, nullptr);
    }

    struct sigaction action {};
    action.sa_sigaction = CrashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A second fault while reporting kills the process at once.
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
  }
} g_CrashFilterInstaller;

}  // namespace

void Exception_Filter(std::uint32_t code, const ExceptionPointers* pointers, const char* file, int line,
                      const char* function) {
  const int signal = pointers ? pointers->signal : SIGABRT;
  // A second thread that faults meanwhile waits for the first to end it all.
  if (g_Reporting.exchange(true))
    for (;;) pause();

  const void* context = pointers ? pointers->context : nullptr;
  bool console = false;
  CSignalSafeWriter w(zel::crashlog::Descriptor(console));
  w.Timestamp(zel::crashlog::UtcOffset());
  w.Text(zel::SourceUnit(file)).Text("(").Dec(line).Text("): ").Text(function).Text(": ");
  w.Text(console ? kHeaderUtf8 : kHeader);
  w.Text("<Exception>\n Code     : 0x").Hex(code, 8, false);
  w.Text("\n Name     : ").Text(zel::ExceptionName(code));
  w.Text("\n File     : ").Text(zel::SourceUnit(file));
  w.Text("\n Line     : ").Dec(line);
  w.Text("\n Function : ").Text(function).Text("()\n");
  w.Text("\n");
  WriteRegisters(w, context);
  WriteCallStack(w, context);
  WriteModules(w);
  w.Text("\n");
  w.Flush();
  EndProcess(signal);
}

namespace zel {

std::uint32_t ExceptionCodeFromSignal(int signal, int signalCode) {
  switch (signal) {
    case SIGSEGV:
      return 0xC0000005;
    case SIGBUS:
      return signalCode == BUS_ADRALN ? 0x80000002 : 0xC0000005;
    case SIGFPE:
      switch (signalCode) {
        case FPE_INTDIV: return 0xC0000094;
        case FPE_INTOVF: return 0xC0000095;
        case FPE_FLTDIV: return 0xC000008E;
        case FPE_FLTOVF: return 0xC0000091;
        case FPE_FLTUND: return 0xC0000093;
        case FPE_FLTRES: return 0xC000008F;
        case FPE_FLTSUB: return 0xC000008C;
        default: return 0xC0000090;
      }
    case SIGILL:
      return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? 0xC0000096 : kIllegalInstruction;
    default:
      return kFatalAppExit;
  }
}

const char* ExceptionName(std::uint32_t code) {
  for (const CodeName& entry : kCodeNames)
    if (entry.code == code) return entry.name;
  return "Unknown Exception";
}

}  // namespace zel
