/*
 * Sends the lines of a run to the caller's sink and keeps the object alive until its runs are
 * over. Each line goes out through Deliver, which holds the sink's lock, and the fate of a work
 * folder is reported the same way. RunStarted and RunEnded keep a count under m_RunMutex; the
 * destructor raises m_Stopping, then waits for that count to reach zero. ExclusionWord stands
 * apart and uses no state of the object.
 */
#include "reverse/UseDoxygen.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "Classes.h"
#include "app/core/IApplication.h"
#include "base/file/ZelFolder.h"
#include "base/log/CrtSec.h"
#include "base/log/LogEntry.h"
#include "base/time/ZelDatetime.h"
#include "reverse/ErrorMessage.h"
#include "reverse/IUseDoxygenOutput.h"

namespace TUML::re {
namespace {

// How often a deleted run object looks at its runs.
constexpr int kStopPassMs = 10;

bool IsWordSeparator(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The line and one more notification under one hold of the sink's lock.
void Deliver(IUseDoxygenOutput& sink, void (IUseDoxygenOutput::*output)(AnsiString), const AnsiString& line) {
  CCrtSecLock lock(sink.GetLockObject(), true);
  (sink.*output)(line);
  sink.OnOutputLog();
}

}  // namespace

UseDoxygen::UseDoxygen(IUseDoxygenOutput* output) : m_pOutput(output) {
  if (!m_pOutput) throw std::invalid_argument("引数が異常です (output=NULL)");
}

UseDoxygen::~UseDoxygen() {
  // Raised before the wait, so that a worker asking IsStopping can cut its run short while the
  // destructor waits.
  m_Stopping = true;
  std::unique_lock<std::mutex> lock(m_RunMutex);
  while (m_Runs > 0) {
    // RunStarted and RunEnded take the same non-recursive mutex, so holding it while serving a
    // worker would block the very run being waited for.
    lock.unlock();
    // A worker may wait in Synchronize for this very thread.
    if (!Classes::CheckSynchronize(kStopPassMs)) {
      lock.lock();
      // A queued Synchronize call does not signal this condition, hence the short limit; the loop
      // then looks at the count again.
      m_RunsEnded.wait_for(lock, std::chrono::milliseconds(kStopPassMs));
      continue;
    }
    lock.lock();
  }
}

void UseDoxygen::RunStarted() {
  std::lock_guard<std::mutex> lock(m_RunMutex);
  ++m_Runs;
}

void UseDoxygen::RunEnded() {
  std::lock_guard<std::mutex> lock(m_RunMutex);
  --m_Runs;
  // Notified under the lock: the destructor cannot see zero and destroy the condition while this
  // thread still uses it.
  m_RunsEnded.notify_all();
}

bool UseDoxygen::ExecuteReverseEngineeringOutputLog(AnsiString* reverseEngineering, AnsiString* doxygenMessage,
                                                    AnsiString* doxygenError) {
  if (reverseEngineering) {
    // Formatted before locking, so a writer on the other thread waits less.
    *reverseEngineering = CZelDatetime::Now().Format("hh:mm:ss ") + zelstr::CZelStr(*reverseEngineering);
    Deliver(*m_pOutput, &IUseDoxygenOutput::OutputReverseEngineering, *reverseEngineering);
  }
  if (doxygenMessage) Deliver(*m_pOutput, &IUseDoxygenOutput::OutputDoxygenMessage, *doxygenMessage);
  if (doxygenError) Deliver(*m_pOutput, &IUseDoxygenOutput::OutputDoxygenError, *doxygenError);
  return true;
}

bool UseDoxygen::ExecuteReverseEngineeringAfter(AnsiString workFolder) {
  AnsiString line;
  bool result = true;
  if (g_Application && g_Application->IsDebug()) {
    line = "DEBUG : デバッグフラグＯＮのため作業フォルダの削除を行いませんでした";
  } else if (zelfile::RemoveDirectoryForce(workFolder.c_str())) {
    line = "作業フォルダの削除成功";
  } else {
    // Copied at once, because the log calls below may change errno.
    const int error = errno;
    zel::PutLogEntry(__FILE__, __LINE__, "UseDoxygen::ExecuteReverseEngineeringAfter", "file = %s", workFolder.c_str());
    zel::PutLogEntry(__FILE__, __LINE__, "UseDoxygen::ExecuteReverseEngineeringAfter", "ERROR %08x : %s",
                     static_cast<unsigned>(error), GetErrorMessage(error).c_str());
    line = "ERROR : 作業フォルダの削除失敗";
    result = false;
  }
  ExecuteReverseEngineeringOutputLog(&line, nullptr, nullptr);
  return result;
}

bool UseDoxygen::ExclusionWord(zelstr::CZelStr text, zelstr::CZelStr* outStr, zelstr::CZelStr word) {
  if (!outStr) throw std::invalid_argument("UseDoxygen::ExclusionWord : outStr==NULL");
  *outStr = text;
  const int length = text.Length(), wordLength = word.Length();
  if (wordLength == 0) return false;
  const char* bytes = text.c_str();
  // A separator is never the trail byte of a Shift-JIS character, so an
  // occurrence between two of them lies on character boundaries.
  for (int pos = 0; pos + wordLength < length; ++pos) {
    if (pos > 0 && !IsWordSeparator(bytes[pos - 1])) continue;
    if (!IsWordSeparator(bytes[pos + wordLength])) continue;
    if (std::memcmp(bytes + pos, word.c_str(), static_cast<std::size_t>(wordLength)) != 0) continue;
    // In "a static b" the word "static" matches at pos 2, between the blanks at 1 and 8; Replace
    // takes out 2 to 7 and both blanks stay.
    outStr->Replace(pos, pos + wordLength - 1, zelstr::CZelStr());
    return true;
  }
  return false;
}

}  // namespace TUML::re
