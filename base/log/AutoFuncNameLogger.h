#pragma once

// Trace scope of a function: while FileLogger_IsAutoFuncNameLogger is set it
// logs "<address> : >> START" when made and "<address> : << END" when it
// goes. The texts passed in must outlive the object (literals).
//
// The scopes of a thread form a stack, so that a crash report can name the
// innermost function that was running.
class AutoFuncNameLogger {
 public:
  AutoFuncNameLogger(const char* file, int line, const char* function);
  ~AutoFuncNameLogger();
  AutoFuncNameLogger(const AutoFuncNameLogger&) = delete;
  AutoFuncNameLogger& operator=(const AutoFuncNameLogger&) = delete;

  const char* GetFile() const { return m_pFile; }
  int GetLine() const { return m_nLine; }
  const char* GetFunction() const { return m_pFunction; }

  // The innermost live scope of the calling thread, or null. Safe to call
  // from a signal handler.
  static const AutoFuncNameLogger* Innermost();

 private:
  void PutEntry(const char* mark) const;

  const char* m_pFile;
  int m_nLine;
  const char* m_pFunction;
  AutoFuncNameLogger* m_pOuter;
};
