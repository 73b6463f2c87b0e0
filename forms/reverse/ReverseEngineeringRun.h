#pragma once
// One reverse-engineering run over a class dictionary of a project: the
// sink of the run's three logs, the run object, and, when the run ended
// whole, the run's dictionaries put in place of the project's as one undo
// step. A run that was refused or failed changes nothing.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "model/PrjDataID.h"
#include "reverse/IUseDoxygenOutput.h"

namespace TUML {

namespace re {
class UseDoxygen;
}

class CReverseEngineeringRun : public re::IUseDoxygenOutput {
 public:
  enum TState { rsReady, rsRunning, rsRefused, rsApplied, rsFailed };
  enum TLog { lgReverseEngineering, lgDoxygenMessage, lgDoxygenError };
  struct TLine {
    TLog log;
    AnsiString text;
  };

  // The association dictionary is the project's first as it is now; none
  // makes the run start from an empty one.
  explicit CReverseEngineeringRun(const CPrjDataNameID& classDictionary);
  // A run under way is stopped; it changes nothing.
  ~CReverseEngineeringRun() override;
  CReverseEngineeringRun(const CReverseEngineeringRun&) = delete;
  CReverseEngineeringRun& operator=(const CReverseEngineeringRun&) = delete;

  const CPrjDataNameID& ClassDictionary() const { return m_ClassDictionary; }
  // Empty when the project has none.
  const AnsiString& AssociationDictionary() const { return m_AssociationDictionary; }

  // Once, on the main thread: Doxygen reads the dictionary's sources as
  // Shift-JIS through the encoding filter. False when the run ended before
  // Doxygen ran (the log says why). Errors of the settings and the project
  // data pass through.
  bool Start();
  TState State() const { return m_State; }
  // The lines that came since the last call, in order. Main thread.
  std::vector<TLine> TakeNewLines();

  // On the main thread once the run has ended, applied or failed.
  std::function<void()> OnEnded;

  void OutputReverseEngineering(AnsiString line) override;
  void OutputDoxygenMessage(AnsiString line) override;
  void OutputDoxygenError(AnsiString line) override;
  void OnOutputLog() override;
  void OnEndedRE(CUmlClassDictionary& classDictionary, CUmlAssociationDictionary& associationDictionary) override;

 private:
  void Keep(TLog log, const AnsiString& line);

  CPrjDataNameID m_ClassDictionary;
  AnsiString m_AssociationDictionary;
  TState m_State = rsReady;
  // Filled under the sink's lock by whichever thread writes.
  std::vector<TLine> m_NewLines;
  std::atomic<bool> m_Grown{false};
  std::atomic<bool> m_FailureSeen{false};
  // Last, so that a run it stops still finds the rest whole.
  std::unique_ptr<re::UseDoxygen> m_Re;
};

}  // namespace TUML
