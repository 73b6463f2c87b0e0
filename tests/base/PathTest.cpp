// Paths as narrow text: the parts of a path, resolving and relating paths,
// and splitting texts. "表" and "ソ" end in the byte 0x5C, a backslash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/StrBytes.h"
#include "base/file/SplitString.h"
#include "base/file/ZelPath.h"

using zelstr::CZelStr;

namespace {

// The cases below meet the backslash byte only if the compiler stores literals in Shift-JIS, which
// is checked here.
TEST(Path, ShiftJisNamesEndInABackslashByte) {
  EXPECT_EQ("\x95\x5c", std::string("表"));
  EXPECT_EQ("\x83\x5c", std::string("ソ"));
}

struct PartCase {
  const char* function;
  // Takes a path function as it is, or a lambda that fixes the second argument of ChangeFileExt.
  std::function<CZelStr(CZelStr)> apply;
  const char* path;
  const char* expected;
};

// The last byte of "/dir/表" is 0x5C, so a plain byte search for a backslash would cut the name in
// two. ExtractFileName splits at "/" only, which leaves "C:\\a\\b" whole. A dot counts only behind
// the last slash, so "/a.d/file" has no extension, and the last dot decides: "x.tar.gz" gives "gz"
// and "x.tar". With an empty extension ChangeFileExt still leaves the dot.
const PartCase kPartCases[] = {
    {"ExtractFilePath", zel::ExtractFilePath, "/a/b.txt", "/a/"},
    {"ExtractFilePath", zel::ExtractFilePath, "b.txt", ""},
    {"ExtractFilePath", zel::ExtractFilePath, "/", "/"},
    {"ExtractFilePath", zel::ExtractFilePath, "/dir/表", "/dir/"},
    {"ExtractFilePath", zel::ExtractFilePath, "/表/a", "/表/"},
    {"ExtractFileName", zel::ExtractFileName, "/a/", ""},
    {"ExtractFileName", zel::ExtractFileName, "/a/b.txt", "b.txt"},
    {"ExtractFileName", zel::ExtractFileName, "b.txt", "b.txt"},
    {"ExtractFileName", zel::ExtractFileName, "/dir/表ソ", "表ソ"},
    {"ExtractFileName", zel::ExtractFileName, "C:\\a\\b", "C:\\a\\b"},
    {"ExtractFileExt", zel::ExtractFileExt, "/a.d/file", ""},
    {"ExtractFileExt", zel::ExtractFileExt, "x.tar.gz", "gz"},
    {"ExtractFileExt", zel::ExtractFileExt, "/p/表.KWD", "KWD"},
    {"ExtractFileExt", zel::ExtractFileExt, "/p/a.", ""},
    {"ExtractFileNameNoExt", zel::ExtractFileNameNoExt, "x.tar.gz", "x.tar"},
    {"ExtractFileNameNoExt", zel::ExtractFileNameNoExt, "/a.d/file", "file"},
    {"ExtractFileNameNoExt", zel::ExtractFileNameNoExt, "/p/.hidden", ""},
    {"ExtractFileNameNoExt", zel::ExtractFileNameNoExt, "/p/表.KWD", "表"},
    {"ChangeFileExt KWD", [](CZelStr p) { return zel::ChangeFileExt(p, "KWD"); }, "/a/b.txt", "/a/b.KWD"},
    {"ChangeFileExt empty", [](CZelStr p) { return zel::ChangeFileExt(p, ""); }, "/a/b.txt", "/a/b."},
    {"ChangeFileExt none", [](CZelStr p) { return zel::ChangeFileExt(p, "KWP"); }, "/a/ソ", "/a/ソ.KWP"},
    {"AddDirSep", zel::AddDirSep, "/a", "/a/"},
    {"AddDirSep", zel::AddDirSep, "/a/", "/a/"},
    {"AddDirSep", zel::AddDirSep, "", ""},
    {"AddDirSep", zel::AddDirSep, "/a/ソ", "/a/ソ/"},
};

TEST(Path, PartsOfAPath) {
  for (const PartCase& c : kPartCases)
    EXPECT_EQ(std::string(c.expected), Bytes(c.apply(c.path))) << c.function << " of " << c.path;
}

struct TwoPathCase {
  const char* base;
  const char* path;
  const char* expected;
};

// For "/prj" and "../../../a" the first ".." removes prj and the other two stay at the root, which
// gives "/a". A path that starts with "/" replaces the base, an empty one returns it, and a slash
// at the end is kept. Backslashes in the path count as separators here, but not when they are the
// second byte of a character.
const TwoPathCase kFullPathCases[] = {
    {"/prj/", "sub/a.KWD", "/prj/sub/a.KWD"},
    {"/prj/x", "../a", "/prj/a"},
    {"/prj", "../../../a", "/a"},
    {"/prj", "/z", "/z"},
    {"/prj", "sub/dir/", "/prj/sub/dir/"},
    {"/prj", "", "/prj"},
    {"/prj", "./a/./b", "/prj/a/b"},
    {"/", "..", "/"},
    {"/prj", "..", "/"},
    {"/prj/..", "a", "/prj/../a"},  // the base is taken as it is
    {"/prj", "sub\\a.KWD", "/prj/sub/a.KWD"},  // as stored by the Windows build
    {"/prj", "..\\x\\", "/x/"},
    {"/prj", "表\\a.KWD", "/prj/表/a.KWD"},
    {"/prj", "表ソ", "/prj/表ソ"},
    {"/表", "../ソ/x", "/ソ/x"},
    {"", "a/b", "a/b"},
    {"rel", "x", "rel/x"},
    {"rel/", "../x", "rel/x"},
};

TEST(Path, MakeFullPath) {
  for (const TwoPathCase& c : kFullPathCases)
    EXPECT_EQ(std::string(c.expected), Bytes(zel::MakeFullPath(c.base, c.path))) << c.base << " + " << c.path;
}

// Whole names are compared, not characters: "/work/abc" and "/work/ab/f" share only "/work", so
// one ".." leaves abc and "ab/f" follows. Equal paths give ".". If just one of the two is
// absolute, the path comes back unchanged.
const TwoPathCase kRelPathCases[] = {
    {"/prj", "/prj/sub/a.KWD", "sub/a.KWD"},
    {"/prj/x", "/prj/y/a", "../y/a"},
    {"/prj", "/prj", "."},
    {"/prj/", "/prj", "."},
    {"/prj", "/PRJ", "../PRJ"},  // names differing in case are different names
    {"/prj/a/b", "/prj", "../.."},
    {"/work/abc", "/work/ab/f", "../ab/f"},
    {"/prj", "rel/a", "rel/a"},
    {"rel", "/a", "/a"},
    {"/prj", "/prj/sub/", "sub/"},
    {"/", "/a", "a"},
    {"/prj/表", "/prj/表/a", "a"},
    {"/prj/表", "/prj/ソ", "../ソ"},
    {"a/b", "a/c", "../c"},
};

TEST(Path, MakeRelPath) {
  for (const TwoPathCase& c : kRelPathCases)
    EXPECT_EQ(std::string(c.expected), Bytes(zel::MakeRelPath(c.base, c.path))) << c.path << " from " << c.base;
}

TEST(Path, RelativeAndFullPathsRoundTrip) {
  // Seen from "/prj" the relative forms are "sub/a.KWD", "../other/表/b", "." and "..", so going
  // down, climbing, the same folder and the root are covered.
  for (const char* target : {"/prj/sub/a.KWD", "/other/表/b", "/prj", "/"}) {
    const CZelStr relative = zel::MakeRelPath("/prj", target);
    EXPECT_EQ(std::string(target), Bytes(zel::MakeFullPath("/prj", relative))) << Bytes(relative);
  }
}

TEST(Path, GetAppPathIsTheRunningProgram) {
  char buffer[PATH_MAX] = {};
  // readlink() writes no terminator; the zeroed buffer and the one byte held back supply it.
  ASSERT_GT(::readlink("/proc/self/exe", buffer, sizeof buffer - 1), 0);
  const CZelStr path = zel::GetAppPath();
  EXPECT_EQ(std::string(buffer), Bytes(path));
  // Ties the test to a program file named base_tests.
  EXPECT_EQ("base_tests", Bytes(zel::ExtractFileName(path)));
}

struct SplitCase {
  const char* text;
  const char* separator;
  std::vector<std::string> pieces;
};

// Empty pieces are kept in front and in the middle but dropped at the end: "a//b" gives three
// pieces, "a/" one and "" none. In "表\\ソ\\x" only the two separate backslashes split, which needs
// a search by characters.
const SplitCase kSplitCases[] = {
    {"a/b", "/", {"a", "b"}},
    {"a//b", "/", {"a", "", "b"}},
    {"/a", "/", {"", "a"}},
    {"a/", "/", {"a"}},
    {"", "/", {}},
    {"\\\\srv\\s", "\\", {"", "", "srv", "s"}},
    {"表\\ソ\\x", "\\", {"表", "ソ", "x"}},
    {"a::b::", "::", {"a", "b"}},
    {"::a", "::", {"", "a"}},
    {"a::::b", "::", {"a", "", "b"}},
    {"販売::受付", "::", {"販売", "受付"}},
};

// The vector takes the separator as a literal and as a string alike.
TEST(SplitString, AppendsThePiecesToAVectorOrADeque) {
  for (const SplitCase& c : kSplitCases) {
    // The entry put in beforehand shows that pieces are appended, so the copy made of this vector
    // below starts at index 1.
    std::vector<CZelStr> vector{"kept"};
    std::vector<CZelStr> byString;
    std::deque<CZelStr> deque;
    zel::SplitString(vector, c.text, c.separator);
    zel::SplitString(byString, c.text, CZelStr(c.separator));
    zel::SplitString(deque, c.text, c.separator);
    std::vector<std::string> fromVector, fromString, fromDeque;
    for (std::size_t i = 1; i < vector.size(); ++i) fromVector.push_back(Bytes(vector[i]));
    for (const CZelStr& piece : byString) fromString.push_back(Bytes(piece));
    for (const CZelStr& piece : deque) fromDeque.push_back(Bytes(piece));
    EXPECT_EQ("kept", Bytes(vector[0]));
    EXPECT_EQ(c.pieces, fromVector) << c.text;
    EXPECT_EQ(c.pieces, fromString) << c.text;
    EXPECT_EQ(c.pieces, fromDeque) << c.text;
  }
}

TEST(SplitString, RefusesAnEmptySeparator) {
  std::vector<CZelStr> pieces;
  try {
    // An empty separator would match at every position, so it has to be refused with an exception.
    zel::SplitString(pieces, "a", "");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("SplitString()", e.what());
  }
}

}  // namespace
