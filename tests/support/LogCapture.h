#pragma once
// The process-wide log, written to a file of its own while this lives.
#include <fstream>
#include <iterator>
#include <string>

#include "base/log/FileLogger.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() { FileLogger_SetLogFileName(path_.c_str()); }
  ~LogCapture() { FileLogger_SetLogFileName(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // What has been logged, in Shift-JIS.
  std::string Text() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Has(const std::string& text) const { return Text().find(text) != std::string::npos; }

 private:
  TempFolder folder_;
  std::string path_ = folder_ / "test.log";
};

}  // namespace testsupport
