// The crash filter: a hardware fault writes the crash report and ends the
// process by its signal; nothing behind the fault runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "LogTestSupport.h"
#include "base/log/ExceptionFilter.h"
#include "base/log/ZelGuard.h"

namespace {

// One row of the code table: a signal with its si_code goes in, the exception code and that code's
// name must come out.
struct CodeCase {
  int signal;
  int signalCode;
  std::uint32_t code;
  const char* name;
};

// The signal and its si_code decide the code together. SIGBUS gives 0x80000002 for BUS_ADRALN but
// 0xC0000005 for BUS_ADRERR, the same code as both SIGSEGV rows. The name depends on the code
// alone, so 0xC000001D and 0x40000015 can share "Unknown Exception".
const CodeCase kCodeCases[] = {
    {SIGSEGV, SEGV_MAPERR, 0xC0000005, "Access Violation"},
    {SIGSEGV, SEGV_ACCERR, 0xC0000005, "Access Violation"},
    {SIGBUS, BUS_ADRALN, 0x80000002, "Datatype Miss Alignment"},
    {SIGBUS, BUS_ADRERR, 0xC0000005, "Access Violation"},
    {SIGFPE, FPE_INTDIV, 0xC0000094, "Integer Divide by Zero"},
    {SIGFPE, FPE_INTOVF, 0xC0000095, "Integer Overflow"},
    {SIGFPE, FPE_FLTDIV, 0xC000008E, "Floating-Point Divide by Zero"},
    {SIGFPE, FPE_FLTOVF, 0xC0000091, "Floating-Point Overflow"},
    {SIGFPE, FPE_FLTUND, 0xC0000093, "Floating-Point Underflow"},
    {SIGFPE, FPE_FLTRES, 0xC000008F, "Floating-Point Inexact Result"},
    {SIGFPE, FPE_FLTINV, 0xC0000090, "Floating-Point Invalid Operation"},
    {SIGFPE, FPE_FLTSUB, 0xC000008C, "Array Bounds Exceeded"},
    {SIGILL, ILL_PRVOPC, 0xC0000096, "Not Allow Instruction Code"},
    {SIGILL, ILL_ILLOPN, 0xC000001D, "Unknown Exception"},
    {SIGABRT, 0, 0x40000015, "Unknown Exception"},
};

TEST(ExceptionFilter, NamesTheSignalByTheCodeTable) {
  for (const CodeCase& c : kCodeCases) {
    // The signal numbers are added to the message because the failing line is the same for all
    // rows.
    EXPECT_EQ(c.code, zel::ExceptionCodeFromSignal(c.signal, c.signalCode)) << c.signal << "/" << c.signalCode;
    EXPECT_STREQ(c.name, zel::ExceptionName(c.code));
  }
  // No row above yields these two codes from a signal, so their names are looked up directly.
  EXPECT_STREQ("Break Point", zel::ExceptionName(0x80000003));
  EXPECT_STREQ("Noncontinuable Exception", zel::ExceptionName(0xC0000025));
}

// Faults the optimiser cannot see through.
[[gnu::noinline]] void WriteThroughNull() {
  // The second volatile belongs to the pointer itself: the compiler must load it again and may not
  // assume it is still null. The first one keeps the store.
  volatile int* volatile pointer = nullptr;
  *pointer = 1;
}

[[gnu::noinline]] void DivideByZero() {
  // With volatile operands the division is left to run time, where the processor raises SIGFPE; a
  // constant 1 / 0 could be folded or dropped.
  volatile int zero = 0, one = 1;
  volatile int result = one / zero;
  (void)result;
}

[[gnu::noinline]] void TouchPastTheEndOfAMappedFile(const std::string& folder) {
  // There is no O_TRUNC, so the file is empty only because the folder is fresh. The mapping
  // succeeds on an empty file, but its page lies wholly past the end, and the first read raises
  // SIGBUS.
  const int fd = ::open((folder + "/empty").c_str(), O_RDWR | O_CREAT, 0600);
  void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
  volatile char c = *static_cast<volatile char*>(page);
  (void)c;
}

// Stays 0. Being volatile, it keeps the compiler from proving that Recurse has no end.
volatile int g_Depth = 0;
[[gnu::noinline]] int Recurse(int n) {
  // Makes each frame at least 512 bytes, so an 8 MiB stack is used up in fewer than 16384 calls.
  // Reading pad[0] after the inner call returns keeps the recursion from becoming a loop.
  volatile char pad[512];
  pad[0] = static_cast<char>(n);
  if (g_Depth >= 0) return Recurse(n + 1) + pad[0];
  return n;
}

struct FaultCase {
  const char* name;
  std::function<void(const std::string& folder)> fault;  // files it needs go to folder
  int signal;
  // Text, not a number: it is searched for in the report as it stands there, in lower-case hex.
  const char* code;
  const char* codeName;
};

// GoogleTest finds this by overload lookup and prints the case by name; otherwise it would dump
// the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase kFaultCases[] = {
    {"NullWrite", [](const std::string&) { WriteThroughNull(); }, SIGSEGV, "0xc0000005", "Access Violation"},
    {"IntegerDivision", [](const std::string&) { DivideByZero(); }, SIGFPE, "0xc0000094", "Integer Divide by Zero"},
    {"BusError", TouchPastTheEndOfAMappedFile, SIGBUS, "0xc0000005", "Access Violation"},
    {"StackOverflow", [](const std::string&) { Recurse(0); }, SIGSEGV, "0xc0000005", "Access Violation"},
    {"IllegalInstruction", [](const std::string&) { __builtin_trap(); }, SIGILL, "0xc000001d", "Unknown Exception"},
    {"Abort", [](const std::string&) { std::abort(); }, SIGABRT, "0x40000015", "Unknown Exception"},
};

// Runs in the child: logs the line of its guard, then faults inside it.
[[noreturn]] void FaultInsideAGuard(const FaultCase& c, const std::string& folder) {
  // Set before the guard, so that the guard line and the report land in the same file, the one the
  // parent reads.
  FileLogger_SetLogFileName((folder + "/main.log").c_str());
  // The logged line and the guard must share one source line: __LINE__ here is the number the test
  // expects in the report. Wrapping this line would make the two differ.
  FileLogger_PutLine("guard line %d", __LINE__); ZEL_GUARD_BEGIN("CCrashTest::Fault") c.fault(folder); ZEL_HANDLER_GUARD_END()
  FileLogger_PutLine("after the fault");
  // Reached when the fault did not end the process. A normal exit does not satisfy KilledBySignal,
  // so the test fails.
  std::exit(0);
}

// The child is forked at the death test (its default style), so it writes
// into the folder of the parent, which reads the report and removes it.
class CrashReport : public testing::TestWithParam<FaultCase> {};

TEST_P(CrashReport, IsWrittenAndTheProcessEnds) {
  const FaultCase& c = GetParam();
  logtest::TempFolder folder;
  EXPECT_EXIT(FaultInsideAGuard(c, folder.Path()), testing::KilledBySignal(c.signal), "");

  const std::string logFile = folder / "main.log";
  const std::string report = logtest::ReadFile(logFile);
  // The guard line must open the file, since the number is read at a fixed offset from its start;
  // without it the checks below mean nothing, hence ASSERT.
  ASSERT_EQ(0u, report.find("guard line ")) << report;
  // "guard line " is 11 characters long, so atoi starts at the first digit and stops at the line
  // feed.
  const int beginLine = std::atoi(report.c_str() + 11);
  // The report names the source unit alone, without its folders.
  const std::string where = std::string("CrashTest.cpp(") + std::to_string(beginLine) + "): CCrashTest::Fault: ";
  EXPECT_NE(std::string::npos, report.find(where + "予期せぬ例外が発生しました\n<Exception>\n")) << report;
  const std::string exception = std::string(" Code     : ") + c.code + "\n Name     : " + c.codeName + "\n File     : " +
                                "CrashTest.cpp\n Line     : " + std::to_string(beginLine) +
                                "\n Function : CCrashTest::Fault()\n\n<Registers>\n RAX   =0x";
  EXPECT_NE(std::string::npos, report.find(exception)) << report;
  EXPECT_NE(std::string::npos, report.find("\n EFlags=0x")) << report;
  EXPECT_NE(std::string::npos, report.find("\n\n<Call Stack>\n 0x")) << report;
  EXPECT_NE(std::string::npos, report.find("\n\n<Load Modules>\n 0x")) << report;
  EXPECT_NE(std::string::npos, report.find("libZelmoLIB.so\n")) << report;
  // The last pair of line feeds must be the final two bytes of the file.
  EXPECT_EQ(report.size() - 2, report.rfind("\n\n")) << "the report ends with an empty line";
  // The whole line as the log writes it: the report's module paths may hold the word.
  EXPECT_EQ(std::string::npos, report.find("\nafter the fault\n")) << "nothing runs after the fault";
  EXPECT_EQ(std::string::npos, report.find("処理中に")) << "no message after the fault";
}

// GoogleTest allows letters, digits and underscores in these names and needs them unique, which
// the name field of the table provides.
INSTANTIATE_TEST_SUITE_P(ExceptionFilter, CrashReport, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(CrashReport, WithoutLogFileGoesToStandardErrorInUtf8) {
  // Standard error of the child is matched against the UTF-8 bytes of the message; the u8 prefix
  // gives those whatever encoding plain literals have.
  EXPECT_EXIT(
      {
        FileLogger_SetLogFileName(nullptr);
        WriteThroughNull();
      },
      testing::KilledBySignal(SIGSEGV), u8"予期せぬ例外が発生しました");
}

}  // namespace
