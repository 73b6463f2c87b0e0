#pragma once
#include <deque>

#include "base/log/CrtSec.h"
#include "system/AnsiString.h"

namespace TUML {
class CUmlClassDictionary;
class CUmlAssociationDictionary;
}  // namespace TUML

namespace TUML::re {

// Where a reverse-engineering run reports: three logs that only grow (our
// own progress lines, Doxygen's standard output, Doxygen's standard error)
// and the end of a run. The caller derives from it. Lines arrive from the
// caller's thread and from the run's worker; every append and its
// OnOutputLog happen inside the lock of GetLockObject, on the appending
// thread.
class IUseDoxygenOutput {
 public:
  IUseDoxygenOutput();
  IUseDoxygenOutput(const IUseDoxygenOutput&) = delete;
  IUseDoxygenOutput& operator=(const IUseDoxygenOutput&) = delete;
  virtual ~IUseDoxygenOutput();

  // Every writer locks through this, so a derived class may lend its own.
  virtual CCrtSec* GetLockObject();
  virtual void OutputReverseEngineering(AnsiString line);
  virtual void OutputDoxygenMessage(AnsiString line);
  virtual void OutputDoxygenError(AnsiString line);
  // A log has grown (called with the lock held, possibly more than once per
  // line): refresh the view, do not count.
  virtual void OnOutputLog() = 0;
  // Once per run, on the main thread. The dictionaries are the run's own and
  // valid only during the call: copy what is to be kept.
  virtual void OnEndedRE(CUmlClassDictionary& classDictionary, CUmlAssociationDictionary& associationDictionary) = 0;

  // Copies, taken without the lock: a reader on another thread than the
  // writers locks GetLockObject around them.
  std::deque<AnsiString> GetReverseEngineeringLog() const { return m_ReverseEngineeringLog; }
  std::deque<AnsiString> GetDoxygenMessageLog() const { return m_DoxygenMessageLog; }
  std::deque<AnsiString> GetDoxygenErrorLog() const { return m_DoxygenErrorLog; }

 private:
  void Append(std::deque<AnsiString>& log, const AnsiString& line);

  CCrtSec m_Lock;
  std::deque<AnsiString> m_ReverseEngineeringLog;
  std::deque<AnsiString> m_DoxygenMessageLog;
  std::deque<AnsiString> m_DoxygenErrorLog;
};

}  // namespace TUML::re
