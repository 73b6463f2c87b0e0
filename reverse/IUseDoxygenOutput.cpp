/*
 * Collects a run's lines in three logs, all through Append, so that locking and notice are the
 * same for each.
 */
#include "reverse/IUseDoxygenOutput.h"

namespace TUML::re {

IUseDoxygenOutput::IUseDoxygenOutput() = default;

IUseDoxygenOutput::~IUseDoxygenOutput() = default;

CCrtSec* IUseDoxygenOutput::GetLockObject() { return &m_Lock; }

void IUseDoxygenOutput::OutputReverseEngineering(AnsiString line) { Append(m_ReverseEngineeringLog, line); }

void IUseDoxygenOutput::OutputDoxygenMessage(AnsiString line) { Append(m_DoxygenMessageLog, line); }

void IUseDoxygenOutput::OutputDoxygenError(AnsiString line) { Append(m_DoxygenErrorLog, line); }

void IUseDoxygenOutput::Append(std::deque<AnsiString>& log, const AnsiString& line) {
  // Taken through the virtual call, so a lent lock replaces m_Lock; held until OnOutputLog has
  // returned.
  CCrtSecLock lock(GetLockObject(), true);
  log.push_back(line);
  OnOutputLog();
}

}  // namespace TUML::re
