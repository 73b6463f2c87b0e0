// The file class: its six open modes, reads, writes, the file pointer, size,
// times and attributes, with Shift-JIS names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "LogTestSupport.h"
#include "base/file/ZelFile.h"
#include "base/string/ZelStr.h"

using logtest::ReadFile;
using logtest::WriteFile;
using zelfile::CZelFile;

namespace {

class ZelFile : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return m_Folder / name; }
  logtest::TempFolder m_Folder;
};

// One open mode against one starting state. Where opens is false, after shows that the refused
// open neither changed nor created the file.
struct ModeCase {
  const char* name;
  CZelFile::CreateType type;
  const char* before;  // null: no file
  bool opens;
  const char* after;  // the content after writing "XY" (null: no file)
};

const ModeCase kModeCases[] = {
    {"NewOnMissing", CZelFile::NewWrite, nullptr, true, "XY"},
    {"NewOnExisting", CZelFile::NewWrite, "abcd", false, "abcd"},
    {"CreateTruncates", CZelFile::CreateWrite, "abcd", true, "XY"},
    {"CreateOnMissing", CZelFile::CreateWrite, nullptr, true, "XY"},
    {"TruncateTruncates", CZelFile::TruncateWrite, "abcd", true, "XY"},
    {"ExistingOverwritesFromTheStart", CZelFile::ExistingWrite, "abcd", true, "XYcd"},
    {"ExistingOnMissing", CZelFile::ExistingWrite, nullptr, false, nullptr},
    {"AppendAppends", CZelFile::AppendWrite, "abcd", true, "abcdXY"},
    {"AppendOnMissing", CZelFile::AppendWrite, nullptr, true, "XY"},
    {"ReadOnMissing", CZelFile::ReadShared, nullptr, false, nullptr},
};

TEST_F(ZelFile, OpenModes) {
  for (const ModeCase& c : kModeCases) {
    const std::string path = Path(c.name);
    if (c.before) WriteFile(path, c.before);
    CZelFile file;
    EXPECT_EQ(c.opens, file.CreateFileA(path.c_str(), c.type)) << c.name;
    if (c.opens) {
      EXPECT_TRUE(file.Write("XY", 2)) << c.name;
    }
    // Close must return true even after a refused open. It comes before the content check, so the
    // file is compared once the writer is done with it.
    EXPECT_TRUE(file.Close());
    if (c.after)
      EXPECT_EQ(c.after, ReadFile(path)) << c.name;
    else
      EXPECT_FALSE(logtest::FileExists(path)) << c.name;
  }
}

TEST_F(ZelFile, NewOnExistingLeavesEexist) {
  WriteFile(Path("f"), "x");
  CZelFile file;
  EXPECT_FALSE(file.CreateFileA(Path("f").c_str(), CZelFile::NewWrite));
  EXPECT_EQ(EEXIST, errno);
}

TEST_F(ZelFile, ReadsExactlyOrFails) {
  WriteFile(Path("four"), "abcd");
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(Path("four").c_str(), CZelFile::ReadShared));
  char buffer[10] = {};
  EXPECT_FALSE(file.Read(buffer, 10));
  // The failed read may already have moved the file pointer over the four bytes, so it goes back
  // to the start before the exact read.
  ASSERT_TRUE(file.SeekToTop());
  EXPECT_TRUE(file.Read(buffer, 4));
  EXPECT_EQ("abcd", std::string(buffer, 4));
  // With the pointer at the end ReadEx gives 0, while a negative count or a null buffer gives -1,
  // so end of file and bad arguments stay distinct.
  EXPECT_EQ(0, file.ReadEx(buffer, 10));
  EXPECT_EQ(-1, file.ReadEx(buffer, -1));
  EXPECT_EQ(-1, file.ReadEx(nullptr, 1));
  EXPECT_FALSE(file.Write("x", 1)) << "a reader does not write";
}

// Reading takes regular files only, and never waits: a FIFO named as a file
// is refused at once.
TEST_F(ZelFile, ReadingRefusesWhatIsNoRegularFile) {
  // Nobody opens this FIFO for writing, so an open that waited for a writer would hang the test
  // instead of failing it.
  ASSERT_EQ(0, ::mkfifo(Path("fifo").c_str(), 0600));
  std::filesystem::create_directory(Path("folder"));
  const struct {
    std::string path;
    int error;
  } cases[] = {{Path("fifo"), ENODEV}, {Path("folder"), EISDIR}, {"/dev/null", ENODEV}};
  for (const auto& c : cases) {
    CZelFile file;
    // Cleared so that the check below sees an error set by this open and not one left by an
    // earlier case.
    errno = 0;
    EXPECT_FALSE(file.CreateFileA(c.path.c_str(), CZelFile::ReadShared)) << c.path;
    EXPECT_EQ(c.error, errno) << c.path;
  }
}

// What was opened, links resolved, even after the name points elsewhere.
TEST_F(ZelFile, OpenedPathIsTheFileThatWasOpened) {
  WriteFile(Path("a"), "a");
  WriteFile(Path("b"), "b");
  std::filesystem::create_symlink(Path("a"), Path("link"));
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(Path("link").c_str(), CZelFile::ReadShared));
  // The link is replaced while the file stays open. Looking the name up again would now lead to b,
  // yet both the path and the bytes must still be those of a.
  std::filesystem::remove(Path("link"));
  std::filesystem::create_symlink(Path("b"), Path("link"));
  zelstr::CZelStr opened;
  ASSERT_TRUE(file.GetOpenedPath(opened));
  EXPECT_EQ(std::filesystem::canonical(Path("a")).string(), opened.c_str());
  zelstr::CZelStr bytes;
  EXPECT_EQ(CZelFile::rrDone, file.ReadToEnd(bytes, 100));
  EXPECT_STREQ("a", bytes.c_str());
}

// Whole files from the current position, against the limit at its edges;
// a file at the limit is read without its size as a hint, so its text grows.
TEST_F(ZelFile, ReadToEndTakesTheRestUpToTheLimit) {
  // Running numbers, "0,1,2,...", make a block that is lost, repeated or misplaced show up in the
  // comparison. The last number may overshoot, hence the cut to exactly 200000 bytes.
  std::string content;
  for (int i = 0; content.size() < 200000; ++i) content += std::to_string(i) + ',';
  content.resize(200000);
  WriteFile(Path("big"), content);
  // The limit counts the bytes from the current position, not the file size, and may be met
  // exactly: after skipping 1000 of 200000 bytes 199000 remain, so a limit of 199000 is rrDone and
  // 198999 is rrTooLarge.
  const struct {
    std::uint64_t limit;
    int skip;
    CZelFile::ReadResult result;
  } cases[] = {{1000000, 0, CZelFile::rrDone},   {200000, 0, CZelFile::rrDone},
               {199999, 0, CZelFile::rrTooLarge}, {70000, 0, CZelFile::rrTooLarge},
               {199000, 1000, CZelFile::rrDone},  {198999, 1000, CZelFile::rrTooLarge}};
  for (const auto& c : cases) {
    CZelFile file;
    ASSERT_TRUE(file.CreateFileA(Path("big").c_str(), CZelFile::ReadShared));
    std::string skipped(static_cast<std::size_t>(c.skip), '\0');
    // With skip 0 this asks for no bytes and must still succeed; &skipped[0] of an empty string
    // points at its terminator, so the pointer is not null.
    ASSERT_TRUE(file.Read(&skipped[0], c.skip));
    zelstr::CZelStr bytes;
    EXPECT_EQ(c.result, file.ReadToEnd(bytes, c.limit)) << c.limit << " " << c.skip;
    if (c.result == CZelFile::rrDone) {
      EXPECT_EQ(content.substr(static_cast<std::size_t>(c.skip)), std::string(bytes.c_str(), bytes.Length()))
          << c.limit << " " << c.skip;
    }
  }
}

TEST_F(ZelFile, WriteChecksItsArguments) {
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(Path("w").c_str(), CZelFile::CreateWrite));
  EXPECT_TRUE(file.Write("", 0));
  EXPECT_FALSE(file.Write("x", -1));
  EXPECT_FALSE(file.Write(nullptr, 1));
}

TEST_F(ZelFile, FilePointerAndSize) {
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(Path("p").c_str(), CZelFile::CreateWrite));
  ASSERT_TRUE(file.Write("0123456789", 10));
  EXPECT_EQ(10u, file.GetFileSize());
  std::uint64_t position = 0;
  ASSERT_TRUE(file.SetFilePointer(std::uint64_t{4}, SEEK_SET));
  ASSERT_TRUE(file.GetFilePointer(position));
  EXPECT_EQ(4u, position);
  std::int32_t high = -1;  // with the low part, the 64-bit distance -2
  // From position 4 the move ends at 4 - 2 = 2. The low half is returned, and high, which carried
  // the upper half in, is overwritten with the new upper half, 0.
  EXPECT_EQ(2u, file.SetFilePointer(-2, &high, SEEK_CUR));
  EXPECT_EQ(0, high);
  high = 1;  // 4 GiB on from the start: past the end is allowed
  EXPECT_EQ(0u, file.SetFilePointer(0, &high, SEEK_SET));
  EXPECT_EQ(1, high);
  // Without a high part the distance is a signed 32-bit number. Seeking past the end has not grown
  // the file, so the end is still 10, and 10 - 3 gives 7.
  EXPECT_EQ(7u, file.SetFilePointer(-3, nullptr, SEEK_END));
  ASSERT_TRUE(file.SeekToTail());
  ASSERT_TRUE(file.GetFilePointer(position));
  EXPECT_EQ(10u, position);
  EXPECT_EQ(0xFFFFFFFFu, file.SetFilePointer(-20, nullptr, SEEK_SET));
}

TEST_F(ZelFile, SizeOfAClosedFileThrows) {
  CZelFile file;
  // A closed file is reported by an exception, so it cannot be mistaken for an empty file of size
  // 0. FAIL is reached when nothing is thrown, and ends the test.
  try {
    file.GetFileSize();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("CZelFile::GetFileSize():ファイルサイズの取得に失敗しました", e.what());
  }
}

TEST_F(ZelFile, WritersExcludeEveryoneReadersOnlyWriters) {
  WriteFile(Path("shared"), "x");
  const std::string path = Path("shared");
  CZelFile reader1, reader2, writer;
  ASSERT_TRUE(reader1.CreateFileA(path.c_str(), CZelFile::ReadShared));
  EXPECT_TRUE(reader2.CreateFileA(path.c_str(), CZelFile::ReadShared));
  // CreateWrite would empty the file, so the exclusion has to be settled before truncating;
  // otherwise the readers would lose their content to an open that fails.
  EXPECT_FALSE(writer.CreateFileA(path.c_str(), CZelFile::CreateWrite));
  EXPECT_EQ("x", ReadFile(path)) << "a refused writer truncates nothing";
  reader1.Close();
  reader2.Close();
  ASSERT_TRUE(writer.CreateFileA(path.c_str(), CZelFile::AppendWrite));
  // The closed reader1 object is used again. This refused attempt must leave it usable, since it
  // opens once more after the writer closes.
  EXPECT_FALSE(reader1.CreateFileA(path.c_str(), CZelFile::ReadShared));
  writer.Close();
  EXPECT_TRUE(reader1.CreateFileA(path.c_str(), CZelFile::ReadShared));
}

TEST_F(ZelFile, ShiftJisNameIsUtf8OnDisk) {
  // In Shift-JIS the second byte of both 表 and ソ is 0x5C, the ASCII backslash. Code that looked
  // for separators byte by byte would split this name.
  const std::string name = Path("表ソ.txt");
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(name.c_str(), CZelFile::CreateWrite));
  file.Close();
  EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() + "/" + u8"表ソ.txt"));
  EXPECT_TRUE(CZelFile::Exists(name.c_str()));
  EXPECT_TRUE(CZelFile::Delete(name.c_str()));
  EXPECT_FALSE(CZelFile::Exists(name.c_str()));
}

TEST_F(ZelFile, ExistsHonoursWildcards) {
  WriteFile(Path("a.xml"), "");
  EXPECT_TRUE(CZelFile::Exists(Path("*.xml").c_str()));
  EXPECT_TRUE(CZelFile::Exists(Path("?.xml").c_str()));
  EXPECT_FALSE(CZelFile::Exists(Path("*.txt").c_str()));
  EXPECT_FALSE(CZelFile::Exists(Path("missing/*").c_str()));
}

TEST_F(ZelFile, TimesRoundTrip) {
  CZelFile file;
  ASSERT_TRUE(file.CreateFileA(Path("t").c_str(), CZelFile::CreateWrite));
  // 2007-03-05 09:04:03 UTC.
  const std::uint64_t ticks = (1173085443ULL + 11644473600ULL) * 10000000ULL;
  // FILETIME counts ticks of 100 ns since 1601, and 11644473600 is the number of seconds from then
  // to 1970: 1173085443 + 11644473600 = 12817559043 seconds, times 10000000. The result is split
  // into two 32-bit halves, low first.
  const zelfile::FILETIME written{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  ASSERT_TRUE(file.SetFileTime(nullptr, &written, &written));
  zelfile::FILETIME creation{}, access{}, write{};
  ASSERT_TRUE(file.GetFileTime(&creation, &access, &write));
  EXPECT_EQ(written.dwLowDateTime, write.dwLowDateTime);
  EXPECT_EQ(written.dwHighDateTime, write.dwHighDateTime);
  // Access time is compared by its upper half, which changes about every 429 seconds (2^32 ticks).
  // Creation time was passed as null, so it is merely expected to be non-zero.
  EXPECT_EQ(written.dwHighDateTime, access.dwHighDateTime);
  EXPECT_NE(0u, creation.dwHighDateTime);
}

TEST_F(ZelFile, Attributes) {
  WriteFile(Path("file"), "");
  std::filesystem::create_directory(Path("dir"));
  std::filesystem::create_symlink(Path("dir"), Path("link"));
  std::uint32_t attributes = 0;
  ASSERT_TRUE(CZelFile::GetFileAttr(Path("file").c_str(), attributes));
  EXPECT_EQ(zelfile::FILE_ATTRIBUTE_NORMAL, attributes);
  ASSERT_TRUE(CZelFile::GetFileAttr(Path("dir").c_str(), attributes));
  EXPECT_EQ(zelfile::FILE_ATTRIBUTE_DIRECTORY, attributes);
  // The link itself is described, not the folder it points to: the result is exactly the reparse
  // point flag, without the directory flag.
  ASSERT_TRUE(CZelFile::GetFileAttr(Path("link").c_str(), attributes));
  EXPECT_EQ(zelfile::FILE_ATTRIBUTE_REPARSE_POINT, attributes);

  ASSERT_TRUE(CZelFile::SetFileAttr(Path("file").c_str(), zelfile::FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CZelFile::GetFileAttr(Path("file").c_str(), attributes));
  EXPECT_EQ(zelfile::FILE_ATTRIBUTE_READONLY, attributes);
  ASSERT_TRUE(CZelFile::SetFileAttr(Path("file").c_str(), zelfile::FILE_ATTRIBUTE_NORMAL));
  ASSERT_TRUE(CZelFile::GetFileAttr(Path("file").c_str(), attributes));
  EXPECT_EQ(zelfile::FILE_ATTRIBUTE_NORMAL, attributes);

  EXPECT_FALSE(CZelFile::GetFileAttr(Path("missing").c_str(), attributes));
  EXPECT_FALSE(CZelFile::GetFileAttr("", attributes));
}

TEST(ZelFileModes, CanWriteAndCanRead) {
  // The index is the numeric value of CreateType, so renumbering or inserting a mode must be
  // matched here. Of these eight values 2 is the one that reads; 6 and 7 neither read nor write.
  const bool writes[] = {true, true, false, true, true, true, false, false};
  for (int type = 0; type < 8; ++type) {
    EXPECT_EQ(writes[type], CZelFile::CanWrite(static_cast<CZelFile::CreateType>(type))) << type;
    EXPECT_EQ(type == 2, CZelFile::CanRead(static_cast<CZelFile::CreateType>(type))) << type;
  }
}

}  // namespace
