#pragma once
#include "Classes.h"
#include "base/process/ZelPipe.h"
#include "base/process/ZelProcess.h"
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

namespace TUML {

// A thread that owns a child process and the read ends of its standard
// output and standard error, and reads both pipes to their ends.
class AbstractUsePipeThread : public Classes::TThread {
 public:
  explicit AbstractUsePipeThread(bool CreateSuspended);
  // A child not yet reaped (the thread ended early) is killed and reaped.
  ~AbstractUsePipeThread() override;

  // Reads once what waits in the pipe (after poll said it is readable) and
  // appends it; zero bytes are dropped. ended tells the end of the pipe.
  // False with the system's text on a failed read. Null text or error
  // pointers throw std::invalid_argument.
  static bool GetMsg(zelstr::CZelStr* sMsg, int handle, AnsiString* errorMsg, bool* ended);
  // GetMsg; a failure goes to OutputErrorLog. A pipe that failed or ended
  // is closed (handle becomes InvalidHandle). Always true.
  bool ReadPipe(zelstr::CZelStr* sMsg, int& handle);

  zel::ProcessHandle m_hProcess = zel::InvalidProcessHandle;
  zel::CZelPipe m_StdOut;
  zel::CZelPipe m_StdErr;

 protected:
  virtual void OutputErrorLog(AnsiString text) = 0;
  // Waits up to timeoutMs for either open pipe to be readable or ended.
  // Bit 1: output ready, bit 2: error ready.
  int WaitForPipes(int timeoutMs);
  // Reaps the child once; false while it runs after timeoutMs.
  bool WaitForChild(int timeoutMs);
  // Ends the child at once (it is reaped later).
  void KillChild();
};

}  // namespace TUML
