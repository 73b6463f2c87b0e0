// Removing a run's work folder, and the system's error texts it logs.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReSinkDouble.h"
#include "reverse/ErrorMessage.h"
#include "reverse/UseDoxygen.h"
#include "tests/base/LogTestSupport.h"

namespace {

namespace fs = std::filesystem;
using logtest::FileExists;
using logtest::LogToTempFile;
using logtest::ReadFile;
using logtest::TempFolder;
using logtest::WriteFile;
using retest::CDebugSwitch;
using retest::CSinkDouble;
using TUML::re::UseDoxygen;

// A work folder with a file, a subfolder, and links to what lies outside:
// a file and a folder that must outlive the run.
class ReWorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeWorkFolder(); }

  // Empties the temporary folder first, because creating a link fails when its name is already
  // taken. That lets a test call this again after SetUp.
  void MakeWorkFolder() {
    fs::remove_all(m_Temp.Path());
    fs::create_directories(m_Work + "/xml/deeper");
    WriteFile(m_Work + "/Doxyfile", "x");
    WriteFile(m_Work + "/xml/deeper/class_a.xml", "x");
    fs::create_directories(m_Outside + "/kept");
    WriteFile(m_Outside + "/kept/file.txt", "kept");
    fs::create_directory_symlink(m_Outside + "/kept", m_Work + "/xml/linked-folder");
    fs::create_symlink(m_Outside + "/kept/file.txt", m_Work + "/linked-file");
  }

  void ExpectOutsideKept() {
    // Reads by the outside path, not through a link, so it works after the work folder is gone.
    EXPECT_EQ("kept", ReadFile(m_Outside + "/kept/file.txt"));
  }

  TempFolder m_Temp;
  std::string m_Work = m_Temp / "re/0000abcd001";
  std::string m_Outside = m_Temp / "outside";
  CSinkDouble m_Sink;
  // Declared after m_Sink, whose address it holds, so it is destroyed first.
  UseDoxygen m_Doxygen{&m_Sink};
};

TEST_F(ReWorkFolderTest, TheDebugFlagKeepsTheFolderWhole) {
  // Not passed to m_Doxygen: it takes effect by being alive during the call, so it must be created
  // before it.
  CDebugSwitch app(true);
  EXPECT_TRUE(m_Doxygen.ExecuteReverseEngineeringAfter(m_Work.c_str()));
  EXPECT_TRUE(FileExists(m_Work + "/xml/deeper/class_a.xml"));
  EXPECT_TRUE(FileExists(m_Work + "/linked-file"));
  EXPECT_EQ(std::vector<std::string>{"DEBUG : デバッグフラグＯＮのため作業フォルダの削除を行いませんでした"},
            m_Sink.Untimed());
}

TEST_F(ReWorkFolderTest, WithoutTheDebugFlagTheFolderGoesAndLinksAreNotFollowed) {
  // Having no application at all must act like a debug flag that is off.
  for (bool withApplication : {true, false}) {
    SCOPED_TRACE(withApplication);
    // The previous pass removed the folder, so each pass needs a new one.
    MakeWorkFolder();
    std::unique_ptr<CDebugSwitch> app(withApplication ? new CDebugSwitch(false) : nullptr);
    EXPECT_TRUE(m_Doxygen.ExecuteReverseEngineeringAfter(m_Work.c_str()));
    EXPECT_FALSE(FileExists(m_Work));
    ExpectOutsideKept();
  }
  // Both passes log to the same sink, hence two equal lines.
  EXPECT_EQ((std::vector<std::string>{"作業フォルダの削除成功", "作業フォルダの削除成功"}), m_Sink.Untimed());
}

TEST_F(ReWorkFolderTest, AWorkFolderThatIsALinkGoesAsALink) {
  CDebugSwitch app(false);
  const std::string link = m_Temp / "re/link-to-outside";
  fs::create_directory_symlink(m_Outside, link);
  EXPECT_TRUE(m_Doxygen.ExecuteReverseEngineeringAfter(link.c_str()));
  // The link's target still exists, so a false result can only mean that the link itself is gone.
  EXPECT_FALSE(FileExists(link));
  ExpectOutsideKept();
}

TEST_F(ReWorkFolderTest, AFolderThatCannotBeRemovedIsLoggedAndReported) {
  CDebugSwitch app(false);
  // Must exist before the call below, whose log lines it captures.
  LogToTempFile log;
  // Below a file: no such folder can exist, whoever runs the test.
  const std::string blocked = m_Work + "/Doxyfile/work";
  EXPECT_FALSE(m_Doxygen.ExecuteReverseEngineeringAfter(blocked.c_str()));
  EXPECT_EQ(std::vector<std::string>{"ERROR : 作業フォルダの削除失敗"}, m_Sink.Untimed());
  const std::string text = log.Text();
  const std::size_t file = text.find("UseDoxygen::ExecuteReverseEngineeringAfter: file = " + blocked + "\n");
  // ENOTDIR is 20 on Linux, logged as eight hexadecimal digits: 00000014.
  const std::size_t error = text.find("UseDoxygen::ExecuteReverseEngineeringAfter: ERROR 00000014 : Not a directory\n");
  EXPECT_NE(std::string::npos, file) << text;
  EXPECT_NE(std::string::npos, error) << text;
  // The path is logged before the error, so a reader of the log knows which folder the error
  // belongs to.
  EXPECT_LT(file, error) << text;
}

// The fallback shows the number as eight hexadecimal digits, so 9999 becomes 0x0000270f and the
// negative -1 appears as its 32-bit pattern, 0xffffffff.
TEST(ReErrorMessageTest, KnownNumbersGiveTheSystemsTextOthersTheFallback) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {EEXIST, "File exists"},
      {ENOTDIR, "Not a directory"},
      {ENOENT, "No such file or directory"},
      {9999, "予期しないエラーが発生しました。\nERROR CODE = 0x0000270f"},
      {-1, "予期しないエラーが発生しました。\nERROR CODE = 0xffffffff"},
  };
  for (const auto& c : cases) {
    const zelstr::CZelStr text = TUML::re::GetErrorMessage(c.code);
    // Built with the explicit length, so stray bytes after a zero byte would fail the comparison.
    EXPECT_EQ(c.text, std::string(text.c_str(), text.Length())) << c.code;
  }
}

}  // namespace
