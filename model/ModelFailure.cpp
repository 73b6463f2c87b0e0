/*
 * Turns the exception in flight into a dump entry first, then into two texts held as AnsiString
 * members that outlive the local buffers.
 */
#include "model/ModelFailure.h"

#include "base/log/FileLogger.h"
#include "base/log/ZelGuard.h"
#include "base/string/ZelStr.h"

namespace TUML {

CModelFailure::CModelFailure(const char* file, int line, const char* function) {
  FileLogger_Dump(file, line, function);
  zelstr::CZelStr what;
  message = ZelCurrentExceptionText(what) ? what.c_str() : "予期せぬ例外が発生";
  shown = ZelPrintOnly(file, line, function).c_str();
}

}  // namespace TUML
