/*
 * Passes each setting straight on to the base library's logger functions and variable, keeping no
 * state of its own, so a later call replaces the value for the whole process.
 */
#include "ui/docking/FileLoggerSettings.h"

#include "base/log/FileLogger.h"

namespace TUML {
namespace FileLogger {

bool SetLogFileName(const char* fileName) {
  FileLogger_SetLogFileName(fileName);
  return true;
}

bool SetGenerationNumber(int number) {
  FileLogger_SetGenerationNumber(number);
  return true;
}

void SetLogFileSize(int sizeKB) { FileLogger_SetLogFileSize(static_cast<std::uint32_t>(sizeKB)); }

void SetIsAutoFuncNameLogger(bool on) { FileLogger_IsAutoFuncNameLogger = on; }

}  // namespace FileLogger
}  // namespace TUML
