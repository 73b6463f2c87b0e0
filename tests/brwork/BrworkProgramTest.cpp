// The program from its start to its end. In a child process of the test
// program (its message loop ends the application object for good): settings
// that cannot be read or written. Then the real program over a copy of its
// folder: it starts, opens a project, activates its main window, and a
// SIGTERM ends it as the close box does, with its settings saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppSettingTestSupport.h"
#include "AppWindowsTestSupport.h"
#include "Dialogs.h"
#include "main/Program.h"
#include "ToolWindowsDouble.h"
#include "base/file/ZelPath.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path ProgramFolder() { return zel::ExtractFilePath(zel::GetAppPath()).c_str(); }

std::vector<std::string> Lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line, '\0');) lines.push_back(line);
  return lines;
}

// Windows that end the program with a SIGTERM once the first activation is
// done (the fonts are its last step).
class CStoppingWindows : public frametest::CToolWindowsDouble {
 public:
  void SetFontToWindow() override {
    CToolWindowsDouble::SetFontToWindow();
    ::raise(SIGTERM);
  }
};

// The folder a test shares with the child of its death test, which runs the
// test's body again from its start: the test names it in the environment.
class CSharedFolder {
 public:
  CSharedFolder() {
    if (const char* given = std::getenv(kVariable)) {
      m_Path = given;
      return;
    }
    m_Owned = std::make_unique<testsupport::TempFolder>();
    m_Path = m_Owned->Path();
    ::setenv(kVariable, m_Path.c_str(), 1);
  }
  ~CSharedFolder() {
    if (m_Owned) ::unsetenv(kVariable);
  }
  const std::string& Path() const { return m_Path; }
  std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

 private:
  static constexpr const char* kVariable = "ZEL_PROGRAM_TEST_FOLDER";
  std::unique_ptr<testsupport::TempFolder> m_Owned;
  std::string m_Path;
};

// In the child: runs the program over folder, noting each message shown
// (answered with its first button) in folder/shown and the windows made in
// folder/journal, each entry ended by a zero byte; ends with its code.
[[noreturn]] void RunProgramAndExit(const fs::path& folder) {
  std::ofstream shown(folder / "shown", std::ios::binary);
  Vcl::SetModalHook([&shown](Vcl::TModalRequest& request) {
    shown << request.Text.c_str() << '\0' << std::flush;
    return request.Buttons.empty() ? 0 : request.Buttons.front();
  });
  CStoppingWindows windows;
  const int code = brwork::RunProgram((folder.string() + "/").c_str(), {}, windows);
  std::ofstream journal(folder / "journal", std::ios::binary);
  for (const std::string& entry : windows.Journal) journal << entry << '\0';
  journal.close();
  // Without the test program's own end: the program's end is the real
  // program's test below.
  std::_Exit(code);
}

TEST(BrworkProgramInProcess, WithoutReadableSettingsItShowsTheCoresMessageMakesNoWindowAndEndsWithOne) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  CSharedFolder folder;
  EXPECT_EXIT(RunProgramAndExit(folder.Path()), testing::ExitedWithCode(1), "");
  EXPECT_EQ(std::vector<std::string>{"デフォルトの環境設定の読み込み失敗\n\n" + folder / "Setting/init_application.xml"},
            Lines(folder / "shown"));
  EXPECT_TRUE(Lines(folder / "journal").empty());
  EXPECT_NE(std::string::npos, ReadAll(folder / "logs/main.log").find("アプリケーションクラスの初期化に失敗"));
}

TEST(BrworkProgramInProcess, SettingsThatCannotBeWrittenAtTheEndAreReportedOnceAndEndItWithOne) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  CSharedFolder folder;
  const fs::path setting = fs::path(folder.Path()) / "Setting";
  fs::create_directories(setting);
  for (const char* name : {"init_application.xml", "application_schema.xml"})
    fs::copy_file(ProgramFolder() / "Setting" / name, setting / name, fs::copy_options::overwrite_existing);
  // A folder where the settings file belongs: read as missing, never replaced.
  fs::create_directory(setting / "application.xml");
  EXPECT_EXIT(RunProgramAndExit(folder.Path()), testing::ExitedWithCode(1), "");
  EXPECT_EQ(std::vector<std::string>{"処理中に次のエラーが発生しました。\n\n環境設定ファイルの保存に失敗"},
            Lines(folder / "shown"));
  // A splash window whose time has not come is freed with what the
  // application still owns at the end.
  EXPECT_EQ((std::vector<std::string>{"create Splash", "create PrintDialog", "create ProjectView",
                                      "create ObjectView", "create PropertyEditor", "create ClassInfo",
                                      "create ClassView", "fonts", "delete ProjectView", "delete ObjectView",
                                      "delete ClassView", "delete PropertyEditor", "delete ClassInfo",
                                      "delete PrintDialog", "delete Splash"}),
            Lines(folder / "journal"));
  EXPECT_TRUE(fs::is_directory(setting / "application.xml"));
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

TEST(BrworkProgram, StartsWithAProjectActivatesItsWindowAndEndsCleanlyOnSigterm) {
  const fs::path bin = ProgramFolder();
  ASSERT_TRUE(fs::exists(bin / "brwork"));
  testsupport::TempFolder folder;
  const fs::path program = folder.Path();
  CopyProgramFolder(bin, program);
  // A Japanese file name: UTF-8 on the command line, Shift-JIS inside.
  const std::string project = folder / "受注管理.kwp";
  {
    TUML::CUmlProject fixture = apptest::MakeProject("受注", {});
    AnsiString error;
    ASSERT_TRUE(fixture.SaveToFile(project.c_str(), error, false)) << error.c_str();
  }
  const std::string projectArgument = folder / u8"受注管理.kwp";
  const std::string log = (program / "logs" / "main.log").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string path = (program / "brwork").string();
    ::execl(path.c_str(), path.c_str(), projectArgument.c_str(), static_cast<char*>(nullptr));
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
  const std::string written = ReadAll(log);
  EXPECT_EQ(std::string::npos, written.find("エラー")) << written;
  EXPECT_EQ(std::string::npos, written.find("失敗")) << written;
  TUML::CUmlApp saved((program.string() + "/").c_str());
  ASSERT_TRUE(saved.Initialized());
  ASSERT_FALSE(saved.RecentFiles().empty());
  EXPECT_EQ(project, saved.RecentFiles().front().c_str());
}

}  // namespace
