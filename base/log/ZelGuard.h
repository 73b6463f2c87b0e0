#pragma once
// The two guards that wrap handlers and the operations below them:
//
//   void TfrmMain::actOpenExecute(TObject* Sender) {
//     ZEL_GUARD_BEGIN("TfrmMain::actOpenExecute")
//       ...body...
//     ZEL_HANDLER_GUARD_END()
//   }
//
// Both open a trace scope at the line of ZEL_GUARD_BEGIN. The handler guard
// lets nothing out: an exception is logged (a dump of errno, then the message)
// and shown in the simple message box, and the function goes on behind the
// guard. The rethrowing guard (ZEL_RETHROW_GUARD_END) logs and passes the
// same exception on. The model guard (ZEL_MODEL_GUARD_END), for operations
// on data whose caller looks at the result instead, logs as the handler
// guard does and shows nothing. Their log lines carry the line of the
// closing macro.
//
// A form constructor guards its body with the handler guard: the members are
// whole before the trace scope opens, and after a caught exception the
// constructor completes, so the creator gets the form as far as the body got
// and AfterConstruction still fires its OnCreate.
//
// The entry function (ZEL_ENTRY_GUARD_END) reports as the handler guard does;
// then, after a caught exception and on the normal end alike, an open
// console gets "アプリが終了しました" and is closed:
//
//   int main(int argc, char** argv) {
//     bool console = false;  // before anything that may throw
//     int exitCode = 0;
//     ZEL_GUARD_BEGIN("WinMain")
//       ...console = true once it is opened...
//     ZEL_ENTRY_GUARD_END(console, exitCode)
//     return exitCode;
//   }
//
// A caught exception sets the exit code to 1: whoever started the program
// must not take a failed run for a good one.
//
// A hardware fault inside a guard is not caught here: the crash filter
// (ExceptionFilter.h) writes the report and ends the process.

#include "base/log/AutoFuncNameLogger.h"
#include "base/log/FileLogger.h"
#include "base/string/ZelStr.h"

#define ZEL_GUARD_BEGIN(function)                                      \
  {                                                                    \
    AutoFuncNameLogger zelGuardScope_(__FILE__, __LINE__, function);  \
    try {
#define ZEL_HANDLER_GUARD_END()                                                \
  }                                                                            \
  catch (...) {                                                                \
    FileLogger_Dump(__FILE__, __LINE__, zelGuardScope_.GetFunction());         \
    ZelPrintAndShowMsg(__FILE__, __LINE__, zelGuardScope_.GetFunction());      \
  }                                                                            \
  }
#define ZEL_RETHROW_GUARD_END()                                                \
  }                                                                            \
  catch (...) {                                                                \
    FileLogger_Dump(__FILE__, __LINE__, zelGuardScope_.GetFunction());         \
    ZelPrintAndReThrow(__FILE__, __LINE__, zelGuardScope_.GetFunction());      \
  }                                                                            \
  }

#define ZEL_MODEL_GUARD_END()                                                  \
  }                                                                            \
  catch (...) {                                                                \
    FileLogger_Dump(__FILE__, __LINE__, zelGuardScope_.GetFunction());         \
    ZelPrintOnly(__FILE__, __LINE__, zelGuardScope_.GetFunction());            \
  }                                                                            \
  }

#define ZEL_ENTRY_GUARD_END(console, exitCode)                                 \
  }                                                                            \
  catch (...) {                                                                \
    FileLogger_Dump(__FILE__, __LINE__, zelGuardScope_.GetFunction());         \
    ZelPrintAndShowMsg(__FILE__, __LINE__, zelGuardScope_.GetFunction());      \
    (exitCode) = 1;                                                            \
  }                                                                            \
  ZelCloseEntryConsole(console);                                               \
  }

// When the console is open: "アプリが終了しました" and a line end on standard
// output, then FileLogger_FreeConsole; the flag is cleared.
void ZelCloseEntryConsole(bool& console);

// Only inside a catch block. Both write one log entry for the exception being
// handled; a null file or function counts as the empty text.

// Logs "例外発生(%s)" with the text of a standard or VCL exception, or
// "例外発生" for anything else, and rethrows the same exception object.
[[noreturn]] void ZelPrintAndReThrow(const char* file, int line, const char* function);

// Logs and shows (Dialogs::ShowMessage) "処理中に次のエラーが発生しました。\n\n%s"
// with the text of a standard or VCL exception, or
// "処理中に未知のエラーが発生しました。" for anything else; the exception is
// then finished.
void ZelPrintAndShowMsg(const char* file, int line, const char* function);

// Logs what ZelPrintAndShowMsg logs and shows nothing; the exception is then
// finished. Answers the logged text.
zelstr::CZelStr ZelPrintOnly(const char* file, int line, const char* function);

// The text of the standard or VCL exception being handled; false, with the
// text untouched, for anything else.
bool ZelCurrentExceptionText(zelstr::CZelStr& text);
