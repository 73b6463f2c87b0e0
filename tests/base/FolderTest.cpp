// Folders: creating them with their parents, deleting trees without ever
// following a link out of them, listing one level, and checking names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "LogTestSupport.h"
#include "base/file/DirInfo.h"
#include "base/file/FileNameCheck.h"
#include "base/file/ZelFolder.h"

namespace fs = std::filesystem;
using logtest::FileExists;
using logtest::WriteFile;

namespace {

class Folder : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return m_Folder / name; }
  logtest::TempFolder m_Folder;
};

TEST_F(Folder, CreateAllDirectoryMakesTheMissingParents) {
  EXPECT_TRUE(zelfile::CreateAllDirectory(Path("a/b/c").c_str()));
  EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
  EXPECT_TRUE(zelfile::CreateAllDirectory(Path("x/y/").c_str())) << "a trailing separator";
  EXPECT_TRUE(fs::is_directory(Path("x/y")));
  // 表 ends in the byte 0x5C in Shift-JIS, so a split at backslash bytes would make other folders
  // than these two.
  EXPECT_TRUE(zelfile::CreateAllDirectory(Path("表/ソ").c_str()));
  EXPECT_TRUE(fs::is_directory(m_Folder.Path() + u8"/表/ソ"));
}

// An existing folder counts as a failure with EEXIST, so a caller content with an existing folder
// must check errno. Below a regular file no folder can be made, which fails too.
TEST_F(Folder, CreateAllDirectoryOnAnExistingFolderFails) {
  EXPECT_FALSE(zelfile::CreateAllDirectory(m_Folder.Path().c_str()));
  EXPECT_EQ(EEXIST, errno);
  WriteFile(Path("file"), "");
  EXPECT_FALSE(zelfile::CreateAllDirectory(Path("file/sub").c_str()));
}

// The folder outside holds a file at two depths, so following the link would show at either level.
// The tree holds what a deletion could trip over: a hidden file, a read-only file and a Japanese
// name.
TEST_F(Folder, RemoveDirectoryForceNeverFollowsALink) {
  const std::string outside = Path("outside");
  fs::create_directories(outside + "/deep");
  WriteFile(outside + "/keep.txt", "keep");
  WriteFile(outside + "/deep/keep.txt", "keep");

  const std::string tree = Path("tree");
  fs::create_directories(tree + "/sub/subsub");
  WriteFile(tree + "/a.txt", "a");
  WriteFile(tree + "/.hidden", "h");
  WriteFile(tree + "/sub/subsub/b.txt", "b");
  WriteFile(tree + u8"/sub/表.txt", "c");
  fs::permissions(tree + "/a.txt", fs::perms::owner_read);
  fs::create_directory_symlink(outside, tree + "/sub/toOutside");
  fs::create_symlink(outside + "/keep.txt", tree + "/toFile");
  // The target does not exist, so an existence check that followed links would call this entry
  // missing, leave it, and then find the folder not empty.
  fs::create_symlink(Path("nowhere"), tree + "/dangling");

  EXPECT_TRUE(zelfile::RemoveDirectoryForce(tree.c_str()));
  EXPECT_FALSE(FileExists(tree));
  EXPECT_EQ("keep", logtest::ReadFile(outside + "/keep.txt"));
  EXPECT_EQ("keep", logtest::ReadFile(outside + "/deep/keep.txt"));
}

TEST_F(Folder, RemoveDirectoryForceOnALinkRemovesOnlyTheLink) {
  fs::create_directory(Path("target"));
  WriteFile(Path("target/keep.txt"), "keep");
  fs::create_directory_symlink(Path("target"), Path("link"));
  EXPECT_TRUE(zelfile::RemoveDirectoryForce(Path("link").c_str()));
  EXPECT_FALSE(FileExists(Path("link")));
  EXPECT_TRUE(FileExists(Path("target/keep.txt")));
}

TEST_F(Folder, RemoveDirectoryForceStopsAndLogsWhatItCannotDelete) {
  logtest::LogToTempFile log;
  const std::string tree = Path("tree");
  fs::create_directories(tree + "/sub");
  // A name Shift-JIS cannot write is not listed, so the folder stays non-empty.
  WriteFile(tree + u8"/sub/\U0001F600", "");
  EXPECT_FALSE(zelfile::RemoveDirectoryForce(tree.c_str()));
  const std::string text = log.Text();
  // Once where the folder itself stays, once where the caller's recursion fails.
  const std::string entry = "RemoveDirectoryForce: delete error : folder is " + tree + "/sub\n";
  const auto first = text.find(entry);
  ASSERT_NE(std::string::npos, first) << text;
  // Starting one past the first hit makes this find a second message rather than the same one
  // again.
  EXPECT_NE(std::string::npos, text.find(entry, first + 1)) << text;
  EXPECT_TRUE(FileExists(tree + u8"/sub/\U0001F600"));
  EXPECT_FALSE(zelfile::RemoveDirectoryForce(Path("missing").c_str()));
}

// Copies the names into a set, since the order in which a folder lists its entries is not fixed.
std::set<std::string> Names(const CDirInfo& info) {
  std::set<std::string> names;
  for (const zelfile::WIN32_FIND_DATAA* entry : info.m_List) names.insert(entry->cFileName);
  return names;
}

TEST_F(Folder, DirInfoListsOneLevel) {
  WriteFile(Path("a.xml"), "12345");
  WriteFile(Path("b.txt"), "");
  WriteFile(Path("[1].xml"), "");
  WriteFile(Path(u8"表.xml"), "");
  fs::create_directories(Path("sub/deeper"));
  fs::create_directory_symlink(Path("sub"), Path("link"));

  CDirInfo info;
  // The pattern *.* matches names without a dot as well, here sub and link, as it does on Windows.
  // sub/deeper is absent because the listing does not descend.
  ASSERT_EQ(0, info.GetDirInfo(Path("*.*").c_str()));
  EXPECT_EQ((std::set<std::string>{".", "..", "a.xml", "b.txt", "[1].xml", "表.xml", "sub", "link"}), Names(info));
  for (const zelfile::WIN32_FIND_DATAA* entry : info.m_List) {
    const std::string name = entry->cFileName;
    if (name == "a.xml") {
      EXPECT_EQ(5u, entry->nFileSizeLow);
    } else if (name == "sub") {
      EXPECT_EQ(zelfile::FILE_ATTRIBUTE_DIRECTORY, entry->dwFileAttributes);
    } else if (name == "link") {
      EXPECT_EQ(zelfile::FILE_ATTRIBUTE_REPARSE_POINT, entry->dwFileAttributes);
    } else if (name == "b.txt") {
      EXPECT_EQ(zelfile::FILE_ATTRIBUTE_NORMAL, entry->dwFileAttributes);
    }
  }

  ASSERT_EQ(0, info.GetDirInfo(Path("*.xml").c_str()));
  EXPECT_EQ((std::set<std::string>{"a.xml", "[1].xml", "表.xml"}), Names(info));
  // The brackets are plain characters here. A glob would read [1] as a character class and look
  // for 1.xml, which does not exist, so the list would be empty.
  ASSERT_EQ(0, info.GetDirInfo(Path("[1].xml").c_str()));
  EXPECT_EQ((std::set<std::string>{"[1].xml"}), Names(info));
}

TEST_F(Folder, DirInfoOfNothingMatchingIsEmptyOfAMissingFolderFails) {
  CDirInfo info;
  WriteFile(Path("a.txt"), "");
  ASSERT_EQ(0, info.GetDirInfo(Path("*.txt").c_str()));
  EXPECT_EQ(1u, info.m_List.size());
  // The same object is used again, and the a.txt entry of the previous call must be gone. No match
  // is a success with an empty list, while a missing folder gives -1.
  EXPECT_EQ(0, info.GetDirInfo(Path("*.xml").c_str()));
  EXPECT_TRUE(info.m_List.empty());
  EXPECT_EQ(-1, info.GetDirInfo(Path("missing/*.*").c_str()));
  EXPECT_TRUE(info.m_List.empty());
}

TEST(FileName, CanUseFileName) {
  for (const char* refused : {"a\\b", "a/b", "a:b", "a,b", "a;b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
    EXPECT_FALSE(zelfile::CanUseFileName(refused)) << refused;
  // The second byte of 表 and ソ in Shift-JIS equals the refused backslash, so the check has to go
  // by whole characters. An empty name is accepted, so a caller that needs a name must test for
  // that itself.
  for (const char* usable : {"", "plain.KWP", "表ソ", "名前 (2)"}) EXPECT_TRUE(zelfile::CanUseFileName(usable)) << usable;
  EXPECT_FALSE(zelfile::CanUseFileName(nullptr));
  EXPECT_EQ(std::string("\\/:,;*?\"<>|"), zelfile::CAN_NOT_USE_FILE_NAME);
}

TEST(FileName, LocalAndNetworkPaths) {
  EXPECT_TRUE(zelfile::IsLocalPath("/home/a"));
  EXPECT_TRUE(zelfile::IsLocalPath("/"));
  for (const char* notLocal : {"home/a", "C:\\a", "1:a", "表", ""}) EXPECT_FALSE(zelfile::IsLocalPath(notLocal)) << notLocal;
  EXPECT_FALSE(zelfile::IsLocalPath(nullptr));
  // None of these counts as a network path, not even the forms that start with two slashes or two
  // backslashes.
  for (const char* path : {"//srv/share", "\\\\srv\\share", "/home"}) EXPECT_FALSE(zelfile::IsNetworkPath(path)) << path;
  EXPECT_FALSE(zelfile::IsNetworkPath(nullptr));
}

}  // namespace
