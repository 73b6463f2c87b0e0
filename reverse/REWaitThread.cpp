#include "reverse/REWaitThread.h"

#include <exception>
#include <stdexcept>

#include "SysUtils.h"
#include "base/string/OsPath.h"
#include "reverse/IUseDoxygenOutput.h"
#include "reverse/RunFailure.h"
#include "reverse/RunLog.h"
#include "reverse/UseDoxygen.h"

namespace {
// How long one wait for output lasts; also how soon a stop is seen.
constexpr int kWaitThreadPassMs = 50;

// Doxygen writes UTF-8 here (its messages name the files by their paths);
// the logs hold Shift-JIS. A line that is no UTF-8 stays as it came.
AnsiString FromDoxygen(const char* text, int length) {
  const zelstr::CZelStr bytes(text, length);
  zelstr::CZelStr line;
  return zel::FromOsPath(bytes.c_str(), line) ? AnsiString(line) : AnsiString(bytes);
}
}  // namespace

CREWaitThread::CREWaitThread(bool CreateSuspended, TUML::re::UseDoxygen* re)
    : AbstractUsePipeThread(CreateSuspended), m_pRe(re) {
  if (!m_pRe) throw std::invalid_argument("CREWaitThread::CREWaitThread : re==NULL");
}

void CREWaitThread::OutputErrorLog(AnsiString text) { TUML::re::Log(*m_pRe, text); }

bool CREWaitThread::SendLogMsg(zelstr::CZelStr& sMsg, int kind) {
  if (sMsg.Length() == 0) return true;
  sMsg.ReplaceAll("\r\n", "\n");
  int start = 0;
  for (int end = sMsg.Pos("\n", 0); end >= 0; end = start < sMsg.Length() ? sMsg.Pos("\n", start) : -1) {
    AnsiString line = FromDoxygen(sMsg.c_str() + start, end - start);
    if (kind == 0) {
      m_pRe->ExecuteReverseEngineeringOutputLog(nullptr, &line, nullptr);
    } else {
      m_pRe->ExecuteReverseEngineeringOutputLog(nullptr, nullptr, &line);
    }
    start = end + 1;
  }
  // A "\r" that ends the rest may be the first half of a line end.
  sMsg = zelstr::CZelStr(sMsg.c_str() + start, sMsg.Length() - start);
  return true;
}

// Reads both pipes to their ends, then reaps Doxygen. A stop of the run
// object ends Doxygen.
void CREWaitThread::Relay() {
  zelstr::CZelStr output, error;
  bool killed = false;
  const auto stopWhenAsked = [&] {
    if (!killed && m_pRe->IsStopping()) {
      KillChild();
      killed = true;
    }
  };
  while (m_StdOut.m_hRead != zel::InvalidHandle || m_StdErr.m_hRead != zel::InvalidHandle) {
    stopWhenAsked();
    const int ready = WaitForPipes(kWaitThreadPassMs);
    if (ready & 1) {
      ReadPipe(&output, m_StdOut.m_hRead);
      SendLogMsg(output, 0);
    }
    if (ready & 2) {
      ReadPipe(&error, m_StdErr.m_hRead);
      SendLogMsg(error, 1);
    }
  }
  // Doxygen may close its streams before it ends.
  while (!WaitForChild(kWaitThreadPassMs)) stopWhenAsked();
  TUML::re::Log(*m_pRe, "Doxygen の実行が終了しました");
  if (output.Length() > 0) {
    AnsiString line = FromDoxygen(output.c_str(), output.Length());
    m_pRe->ExecuteReverseEngineeringOutputLog(nullptr, &line, nullptr);
  }
  if (error.Length() > 0) {
    AnsiString line = FromDoxygen(error.c_str(), error.Length());
    m_pRe->ExecuteReverseEngineeringOutputLog(nullptr, nullptr, &line);
  }
}

void CREWaitThread::Execute() {
  try {
    TUML::re::Log(*m_pRe, "Doxygenによる解析中...");
    Relay();
    if (m_pRe->IsStopping()) {
      TUML::re::Log(*m_pRe, TUML::re::kStoppedLine);
    } else if (!m_pRe->ExecuteReverseEngineeringXML(m_ProjectName, m_ClassDictionaryName, m_AssociationDictionaryName,
                                                    m_WorkFolder, m_Language, m_ClassDictionary,
                                                    m_AssociationDictionary, m_Stereotypes)) {
      TUML::re::Log(*m_pRe, TUML::re::kXmlFailedLine);
    }
    m_pRe->ExecuteReverseEngineeringAfter(m_WorkFolder);
  } catch (const std::exception& e) {
    TUML::re::Log(*m_pRe, AnsiString(TUML::re::kFatalErrorLine) + e.what());
  } catch (const Exception& e) {
    TUML::re::Log(*m_pRe, AnsiString(TUML::re::kFatalErrorLine) + e.GetMessage());
  } catch (...) {
    TUML::re::Log(*m_pRe, TUML::re::kUnexpectedErrorLine);
  }
  try {
    Synchronize([this] { EndedRE(); });
  } catch (...) {
    // The sink's own failure: the run is over all the same.
  }
  m_pRe->RunEnded();
}

void CREWaitThread::EndedRE() {
  // A stopped run belongs to a run object being deleted: nobody waits for
  // its dictionaries.
  if (!m_pRe->IsStopping()) m_pRe->GetOutput()->OnEndedRE(m_ClassDictionary, m_AssociationDictionary);
}
