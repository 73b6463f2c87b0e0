#pragma once
// The caller's side of reverse engineering in tests: a sink that counts its
// notifications and can run a check inside each, and readable copies of its
// logs.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "reverse/IUseDoxygenOutput.h"

namespace retest {

class CSinkDouble : public TUML::re::IUseDoxygenOutput {
 public:
  std::atomic<int> Notifications{0};
  // Runs inside every OnOutputLog, with the sink's lock held; may throw.
  std::function<void()> OnLog;

  void OnOutputLog() override {
    ++Notifications;
    if (OnLog) OnLog();
  }
  void OnEndedRE(TUML::CUmlClassDictionary&, TUML::CUmlAssociationDictionary&) override {}

  std::vector<std::string> ReverseEngineering() const { return Lines(GetReverseEngineeringLog()); }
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
