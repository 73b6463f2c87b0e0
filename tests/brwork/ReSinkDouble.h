#pragma once
// The caller's side of reverse engineering in tests: a sink that counts its
// notifications and can run a check inside each, and readable copies of its
// logs.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "app/core/IApplication.h"
#include "reverse/IUseDoxygenOutput.h"

namespace retest {

// The application as reverse engineering asks it: the debug flag only.
class CDebugSwitch : public TUML::IApplication {
 public:
  explicit CDebugSwitch(bool debug) : m_Debug(debug) {}
  bool IsDebug() const override { return m_Debug; }
  void BeginUpdate() override {}
  void EndUpdate() override {}

 private:
  bool m_Debug;
};

class CSinkDouble : public TUML::re::IUseDoxygenOutput {
 public:
  std::atomic<int> Notifications{0};
  // Runs inside every OnOutputLog, with the sink's lock held; may throw.
  std::function<void()> OnLog;

  void OnOutputLog() override {
    ++Notifications;
    if (OnLog) OnLog();
  }
  // Counts the ends of runs and hands their dictionaries to OnEnded.
  std::atomic<int> EndedRuns{0};
  std::function<void(TUML::CUmlClassDictionary&, TUML::CUmlAssociationDictionary&)> OnEnded;
  void OnEndedRE(TUML::CUmlClassDictionary& classes, TUML::CUmlAssociationDictionary& associations) override {
    if (OnEnded) OnEnded(classes, associations);
    ++EndedRuns;
  }

  std::vector<std::string> ReverseEngineering() const { return Lines(GetReverseEngineeringLog()); }
  // Our lines without their time of day.
  std::vector<std::string> Untimed() const {
    std::vector<std::string> lines;
    for (const std::string& line : ReverseEngineering()) lines.push_back(line.substr(9));
    return lines;
  }
  std::vector<std::string> Messages() const { return Lines(GetDoxygenMessageLog()); }
  std::vector<std::string> Errors() const { return Lines(GetDoxygenErrorLog()); }

 private:
  static std::vector<std::string> Lines(const std::deque<AnsiString>& log) {
    std::vector<std::string> lines;
    for (const AnsiString& line : log) lines.emplace_back(line.c_str(), line.Length());
    return lines;
  }
};

}  // namespace retest
