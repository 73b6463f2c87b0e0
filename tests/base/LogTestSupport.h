#pragma once
// What the log, guard, crash and file tests share: a temporary folder, and
// the process log pointed at a file inside one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/log/FileLogger.h"
#include "tests/support/TempFolder.h"

namespace logtest {

using testsupport::TempFolder;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline bool FileExists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

// The process log goes to "main.log" in a temporary folder for the test's
// lifetime, with the default size and generations; then back to no file.
class LogToTempFile {
 public:
  LogToTempFile() : m_File(m_Folder / "main.log") {
    FileLogger_SetLogFileName(m_File.c_str());
    FileLogger_SetLogFileSize(1024);
    FileLogger_SetGenerationNumber(1);
  }
  ~LogToTempFile() {
    FileLogger_SetLogFileName(nullptr);
    FileLogger_SetLogFileSize(1024);
    FileLogger_SetGenerationNumber(1);
    FileLogger_IsAutoFuncNameLogger = false;
  }
  LogToTempFile(const LogToTempFile&) = delete;
  LogToTempFile& operator=(const LogToTempFile&) = delete;

  const TempFolder& Folder() const { return m_Folder; }
  const std::string& File() const { return m_File; }
  // What the log file holds now (the stream is flushed after every line).
  std::string Text() const { return ReadFile(m_File); }

 private:
  TempFolder m_Folder;
  std::string m_File;
};

}  // namespace logtest
