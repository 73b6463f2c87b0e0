#include "base/log/AutoFuncNameLogger.h"

#include <cstdint>

#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"

namespace {
// Initial-exec, so that reading it from a signal handler never allocates.
thread_local AutoFuncNameLogger* t_pInnermost __attribute__((tls_model("initial-exec"))) = nullptr;
}  // namespace

AutoFuncNameLogger::AutoFuncNameLogger(const char* file, int line, const char* function)
    : m_pFile(file), m_nLine(line), m_pFunction(function), m_pOuter(t_pInnermost) {
  t_pInnermost = this;
  if (FileLogger_IsAutoFuncNameLogger) PutEntry(">> START");
}

AutoFuncNameLogger::~AutoFuncNameLogger() {
  if (FileLogger_IsAutoFuncNameLogger) PutEntry("<< END");
  t_pInnermost = m_pOuter;
}

const AutoFuncNameLogger* AutoFuncNameLogger::Innermost() { return t_pInnermost; }

void AutoFuncNameLogger::PutEntry(const char* mark) const {
  // At least 8 hexadecimal digits; a 64-bit address is written whole, so
  // the START and END of one scope always pair up.
  zel::PutLogEntry(m_pFile, m_nLine, m_pFunction, "<%08lx> : %s",
                   static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(this)), mark);
}
