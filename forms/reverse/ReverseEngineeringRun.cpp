/*
 * Carries one run from Start to its end and collects its log lines for a reader on the main
 * thread. Start hands this object to UseDoxygen as its sink; the output methods then queue lines
 * under the lock, and TakeNewLines empties the queue. OnEndedRE settles the final state, and
 * records the dictionaries only if no log line told of a failure.
 */
#include "forms/reverse/ReverseEngineeringRun.h"

#include <stdexcept>

#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/reverse/ReverseEngineeringStep.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "reverse/RunFailure.h"
#include "reverse/UseDoxygen.h"

namespace TUML {

CReverseEngineeringRun::CReverseEngineeringRun(const CPrjDataNameID& classDictionary)
    : m_ClassDictionary(classDictionary),
      m_AssociationDictionary(FirstAssociationDictionary(classDictionary.GetProjectName())) {}

// Defined here, where UseDoxygen is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CReverseEngineeringRun::~CReverseEngineeringRun() = default;

bool CReverseEngineeringRun::Start() {
  if (m_State != rsReady) throw std::logic_error("CReverseEngineeringRun::Start");
  const CUmlClassDictionary* classes = g_UmlApp->GetClassDictionaryByID(m_ClassDictionary);
  // Thrown before the state changes, so the run is still rsReady.
  if (!classes) throw std::runtime_error("クラス・ディクショナリが見つからなかった");
  const CUmlAssociationDictionary* associations =
      m_AssociationDictionary.IsEmpty()
          ? nullptr
          : g_UmlApp->GetAssociationDictionary(
                CPrjDataNameID(m_ClassDictionary.GetProjectName(), m_AssociationDictionary));
  m_Re = std::make_unique<re::UseDoxygen>(this);
  m_State = rsRunning;
  try {
    // The run fills copies of its own; the project's stay as they are.
    if (m_Re->ExecuteReverseEngineering(m_ClassDictionary.GetProjectName(), m_ClassDictionary.GetDataName(),
                                        m_AssociationDictionary, true, *classes,
                                        associations ? *associations : CUmlAssociationDictionary()))
      return true;
  } catch (...) {
    // Without this the state would stay rsRunning, and a window that refuses to close during a run
    // could not be closed.
    m_State = rsRefused;
    throw;
  }
  m_State = rsRefused;
  return false;
}

std::vector<CReverseEngineeringRun::TLine> CReverseEngineeringRun::TakeNewLines() {
  std::vector<TLine> lines;
  // The flag is cleared before the lines are taken. A line arriving in between sets it again, at
  // worst causing one empty fetch; clearing it afterwards could leave that line unnoticed.
  if (!m_Grown.exchange(false)) return lines;
  CCrtSecLock lock(GetLockObject(), true);
  lines.swap(m_NewLines);
  return lines;
}

void CReverseEngineeringRun::Keep(TLog log, const AnsiString& line) {
  CCrtSecLock lock(GetLockObject(), true);
  m_NewLines.push_back({log, line});
}

void CReverseEngineeringRun::OutputReverseEngineering(AnsiString line) {
  if (re::TellsRunFailed(line)) m_FailureSeen = true;
  // Kept before the base class is called, so that whatever the call sets off finds the line
  // already queued.
  Keep(lgReverseEngineering, line);
  IUseDoxygenOutput::OutputReverseEngineering(line);
}

void CReverseEngineeringRun::OutputDoxygenMessage(AnsiString line) {
  Keep(lgDoxygenMessage, line);
  IUseDoxygenOutput::OutputDoxygenMessage(line);
}

void CReverseEngineeringRun::OutputDoxygenError(AnsiString line) {
  Keep(lgDoxygenError, line);
  IUseDoxygenOutput::OutputDoxygenError(line);
}

// The window looks at the lines on its own clock, on the main thread.
void CReverseEngineeringRun::OnOutputLog() { m_Grown = true; }

void CReverseEngineeringRun::OnEndedRE(CUmlClassDictionary& classDictionary,
                                       CUmlAssociationDictionary& associationDictionary) {
  // Failure is assumed first, so an exception while recording leaves rsFailed. OnEnded comes last
  // because its receiver reads the final state.
  m_State = rsFailed;
  ZEL_GUARD_BEGIN("CReverseEngineeringRun::OnEndedRE")
  if (!m_FailureSeen &&
      RecordReverseEngineering(m_ClassDictionary, m_AssociationDictionary, classDictionary, associationDictionary))
    m_State = rsApplied;
  ZEL_HANDLER_GUARD_END()
  if (OnEnded) OnEnded();
}

}  // namespace TUML
