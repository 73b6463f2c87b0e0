// The real program over a copy of its folder: it starts, activates its main
// window, and a SIGTERM ends it as the close box does, with its settings
// saved and exit code 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "AppSettingTestSupport.h"
#include "base/file/ZelPath.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program itself is copied (it finds its folder through its own path);
// its libraries and read-only data are linked; its settings folder holds
// the defaults and user settings that switch the trace on.
void CopyProgramFolder(const fs::path& from, const fs::path& to) {
  fs::copy_file(from / "brwork", to / "brwork");
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".so") != std::string::npos || (entry.is_directory() && name != "Setting" && name != "logs"))
      fs::create_symlink(entry.path(), to / name);
  }
  fs::create_directory(to / "Setting");
  for (const char* name : {"init_application.xml", "application_schema.xml"})
    fs::copy_file(from / "Setting" / name, to / "Setting" / name);
  const std::string traced =
      apptest::Replaced(ReadAll(from / "Setting" / "init_application.xml"),
                        "\"コンソール表示\">\r\n        <dpdData Data=\"false\"/>",
                        "\"コンソール表示\">\r\n        <dpdData Data=\"true\"/>");
  std::ofstream(to / "Setting" / "application.xml", std::ios::binary) << traced;
}

TEST(BrworkProgram, StartsActivatesItsWindowAndEndsCleanlyOnSigterm) {
  const fs::path bin = zel::ExtractFilePath(zel::GetAppPath()).c_str();
  ASSERT_TRUE(fs::exists(bin / "brwork"));
  testsupport::TempFolder folder;
  const fs::path program = folder.Path();
  CopyProgramFolder(bin, program);
  const std::string log = (program / "logs" / "main.log").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string path = (program / "brwork").string();
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The trace writes the first activation's end into the log.
  bool activated = false;
  for (int i = 0; i < 300 && !activated; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    activated = ReadAll(log).find("TfrmMain::FormActivate") != std::string::npos;
  }
  EXPECT_TRUE(activated) << ReadAll(log);
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(0, WEXITSTATUS(status));
  EXPECT_TRUE(fs::exists(program / "Setting" / "application.xml"));
  EXPECT_EQ(std::string::npos, ReadAll(log).find("エラー")) << ReadAll(log);
}

}  // namespace
