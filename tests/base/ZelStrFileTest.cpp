// Loading strings from files and saving them, with narrow (Shift-JIS) names.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/string/OsPath.h"
#include "tests/support/StrBytes.h"
#include "base/string/ZelStr.h"

using zelstr::CZelStr;

namespace {

// A fresh folder per test; names inside it are given as narrow text.
class ZelStrFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelstr-file-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(pattern));
    m_Dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + m_Dir + "'").c_str()); }

  // The narrow name of a file in the folder (the folder name is ASCII).
  CZelStr Narrow(const char* name) const { return CZelStr(m_Dir.c_str()) + "/" + name; }
  std::string Os(const char* utf8Name) const { return m_Dir + "/" + utf8Name; }

  static std::string ReadOs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static void WriteOs(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    DIR* dir = ::opendir(m_Dir.c_str());
    while (dirent* e = ::readdir(dir)) {
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    }
    ::closedir(dir);
    return names;
  }

  std::string m_Dir;
};

std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes + bytes;
}

}  // namespace

TEST_F(ZelStrFile, SaveAndLoadKeepEveryByteUnderAJapaneseName) {
  const CZelStr text(AllByteValues().data(), 512);
  text.SaveToFile(Narrow("日本語.txt").c_str());
  EXPECT_EQ(AllByteValues(), ReadOs(Os(u8"日本語.txt")));  // the name on disk is UTF-8
  EXPECT_EQ(std::set<std::string>{u8"日本語.txt"}, Entries());

  CZelStr loaded("previous");
  loaded.LoadFromFile(Narrow("日本語.txt").c_str());
  EXPECT_EQ(AllByteValues(), Bytes(loaded));
}

TEST_F(ZelStrFile, LoadingAnEmptyFileGivesTheEmptyText) {
  WriteOs(Os("empty"), "");
  CZelStr s("previous");
  s.LoadFromFile(Narrow("empty").c_str());
  EXPECT_EQ(0, s.Length());
  EXPECT_EQ(CZelStr().c_str(), s.c_str());
}

TEST_F(ZelStrFile, LoadingWhatIsNoFileFailsToOpen) {
  // A FIFO is refused at once instead of waiting for a writer for ever.
  ASSERT_EQ(0, ::mkfifo(Os("fifo").c_str(), 0600));
  for (const char* name : {"missing", ".", "fifo"}) {
    CZelStr s("kept");
    try {
      s.LoadFromFile(Narrow(name).c_str());
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ("ファイルのオープンに失敗しました", e.what());
    }
    EXPECT_EQ("kept", Bytes(s));
  }
}

// Files under /proc report a size of 0 and still have content.
TEST_F(ZelStrFile, LoadingReadsToTheEndOfTheFile) {
  CZelStr s;
  s.LoadFromFile("/proc/self/status");
  EXPECT_NE(std::string::npos, Bytes(s).find("Pid:"));
}

TEST_F(ZelStrFile, SavingReplacesTheFileAndKeepsItsMode) {
  WriteOs(Os("a.txt"), "a much longer old content");
  ::chmod(Os("a.txt").c_str(), 0640);
  CZelStr("new").SaveToFile(Narrow("a.txt").c_str());
  EXPECT_EQ("new", ReadOs(Os("a.txt")));
  struct stat info;
  ASSERT_EQ(0, ::stat(Os("a.txt").c_str(), &info));
  EXPECT_EQ(0640u, info.st_mode & 0777);
  EXPECT_EQ(std::set<std::string>{"a.txt"}, Entries());

  CZelStr().SaveToFile(Narrow("a.txt").c_str());
  EXPECT_EQ("", ReadOs(Os("a.txt")));
}

TEST_F(ZelStrFile, SavingThroughALinkWritesTheLinkedFile) {
  WriteOs(Os("target"), "old");
  ASSERT_EQ(0, ::symlink("target", Os("link").c_str()));
  CZelStr("new").SaveToFile(Narrow("link").c_str());
  EXPECT_EQ("new", ReadOs(Os("target")));
  struct stat info;
  ASSERT_EQ(0, ::lstat(Os("link").c_str(), &info));
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

// A write that fails half way (here: the file size limit) reports failure
// and leaves the old file whole, with no temporary file behind.
TEST_F(ZelStrFile, AFailedSaveLeavesTheOldFile) {
  WriteOs(Os("keep.txt"), "old content");
  const std::string big(4096, 'x');

  struct rlimit saved;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
  bool threw = false;
  std::string message;
  try {
    CZelStr(big.c_str()).SaveToFile(Narrow("keep.txt").c_str());
  } catch (const std::runtime_error& e) {
    threw = true;
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(threw);
  EXPECT_EQ(std::string("ファイルの書き込みに失敗"), message);
  EXPECT_EQ("old content", ReadOs(Os("keep.txt")));
  EXPECT_EQ(std::set<std::string>{"keep.txt"}, Entries());
}

// Renaming over a device, a FIFO or a read-only file would destroy it or
// take it from its owner: the save is refused and nothing changes.
TEST_F(ZelStrFile, SavingNeverReplacesWhatIsNoWritableRegularFile) {
  ASSERT_EQ(0, ::mkfifo(Os("fifo").c_str(), 0600));
  ASSERT_EQ(0, ::symlink("fifo", Os("fifo-link").c_str()));
  WriteOs(Os("read-only"), "kept");
  ASSERT_EQ(0, ::chmod(Os("read-only").c_str(), 0444));
  std::vector<std::string> targets = {"fifo", "fifo-link", "read-only"};
  // A device node of our own, like /dev/null, where we may make one.
  if (::mknod(Os("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    ASSERT_EQ(0, ::symlink("device", Os("device-link").c_str()));
    targets.insert(targets.end(), {"device", "device-link"});
  }
  const std::set<std::string> before = Entries();
  for (const std::string& name : targets) {
    SCOPED_TRACE(name);
    struct stat was, is;
    ASSERT_EQ(0, ::lstat(Os(name.c_str()).c_str(), &was));
    try {
      CZelStr("new").SaveToFile(Narrow(name.c_str()).c_str());
      ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ("ファイルのオープンに失敗しました", e.what());
    }
    ASSERT_EQ(0, ::lstat(Os(name.c_str()).c_str(), &is));
    EXPECT_EQ(was.st_ino, is.st_ino);
    EXPECT_EQ(was.st_mode, is.st_mode);
    EXPECT_EQ(before, Entries());
  }
  EXPECT_EQ("kept", ReadOs(Os("read-only")));
}

// A save killed half way leaves its temporary file; the next save of the
// same target removes those of processes that are gone, and only those.
TEST_F(ZelStrFile, ASaveRemovesTheLeftoversOfEndedSaves) {
  const pid_t ended = ::fork();
  ASSERT_LE(0, ended);
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(ended, ::waitpid(ended, nullptr, 0));
  const std::string gone = std::to_string(ended);
  const std::string alive = std::to_string(::getppid());
  for (const std::string& name : std::vector<std::string>{"a.txt." + gone + ".0.tmp", "a.txt." + gone + ".17.tmp", "a.txt." + alive + ".0.tmp",
                                                      "a.txt." + gone + ".x.tmp", "b.txt." + gone + ".0.tmp",
                                                      "a.txt"})
    WriteOs(Os(name.c_str()), "old");
  CZelStr("new").SaveToFile(Narrow("a.txt").c_str());
  EXPECT_EQ((std::set<std::string>{"a.txt", "a.txt." + alive + ".0.tmp", "a.txt." + gone + ".x.tmp",
                                   "b.txt." + gone + ".0.tmp"}),
            Entries());
  EXPECT_EQ("new", ReadOs(Os("a.txt")));
}

TEST_F(ZelStrFile, SavingIntoAMissingFolderFailsToOpen) {
  try {
    CZelStr("x").SaveToFile(Narrow("no-such-folder/x.txt").c_str());
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("ファイルのオープンに失敗しました", e.what());
  }
}

TEST(OsPath, NarrowNamesAreUtf8AtTheSystem) {
  std::string os;
  ASSERT_TRUE(zel::ToOsPath("/tmp/日本語/ソ表.txt", os));
  EXPECT_EQ(u8"/tmp/日本語/ソ表.txt", os);
  CZelStr back;
  ASSERT_TRUE(zel::FromOsPath(os.c_str(), back));
  EXPECT_EQ("/tmp/日本語/ソ表.txt", Bytes(back));
  ASSERT_TRUE(zel::ToOsPath("", os));
  EXPECT_EQ("", os);
}
