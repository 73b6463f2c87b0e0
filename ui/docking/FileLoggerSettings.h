#pragma once

// The process-wide log's settings, for programs that link this library:
// the same log, and the same values, as the base library's own setters.
namespace TUML {
namespace FileLogger {

// Null sends the log to standard error. Always true: storing the name
// cannot fail.
bool SetLogFileName(const char* fileName);
// Always true.
bool SetGenerationNumber(int number);
// The size limit in kilobytes.
void SetLogFileSize(int sizeKB);
// Entry and exit lines of every traced scope, in every module.
void SetIsAutoFuncNameLogger(bool on);

}  // namespace FileLogger
}  // namespace TUML
