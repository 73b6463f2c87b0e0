// The built recoder driven through real pipes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "JisText.h"

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kRecoder = {RECODER_PATH};
const std::vector<std::string> kIconv = {"iconv", "-f", "SHIFT_JIS", "-t", "EUC-JP"};

// Narrow literals are Shift-JIS bytes.
const std::string kSjisNihongo = "日本語";
const std::string kEucNihongo = "\xC6\xFC\xCB\xDC\xB8\xEC";

// Long enough for a process to reach its next read; a slow machine only
// makes the "nothing yet" checks weaker, never wrong.
constexpr auto kSettle = 200ms;
constexpr auto kPatience = 10s;

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name + "." + std::to_string(getpid());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(Recoder, ConvertsShiftJisToEucJp) {
  const CChildProcess::Result r = RunWithInput(kRecoder, "A " + kSjisNihongo + " \xB1\n");
  EXPECT_EQ(r.output, "A " + kEucNihongo + " \x8E\xB1\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.error, "");
}

TEST(Recoder, EmptyInputWritesNothing) {
  const CChildProcess::Result r = RunWithInput(kRecoder, "");
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(r.exitCode, 0);
}

TEST(Recoder, LoneLeadByteAloneFails) {
  const CChildProcess::Result r = RunWithInput(kRecoder, "\x82");
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.error, "recoder: the input ends inside a two-byte character\n");
}

// One read delivers the text and the lone lead byte; the extra read finds the end.
TEST(Recoder, LoneLeadByteAfterTextIsDropped) {
  const CChildProcess::Result r = RunWithInput(kRecoder, kSjisNihongo + "\x82");
  EXPECT_EQ(r.output, kEucNihongo);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.error, "");
}

// A chunk cut inside a character waits for exactly one more byte, then is
// converted whole, and the result equals that of the same input written at once.
TEST(Recoder, CompletesAChunkCutInsideACharacter) {
  const struct {
    const char* name;
    std::string first;   // one read; ends in an unpaired lead byte
    std::string second;  // the byte that completes the chunk
    std::string rest;
  } cases[] = {
      {"split kanji", "\x93\xFA\x96\x7B\x8C", "\xEA", "abc"},
      // 0x80 and 0xFD to 0xFF lead nothing: the character after them is
      // still completed across the read.
      {"kanji cut after 0x80", "\x80\x93", "\xFA", "Z"},
      {"kanji cut after 0xFD", "\xFD\x93", "\xFA", "Z"},
      {"kanji cut after 0xFF", "\xFF\x93", "\xFA", "Z"},
      {"0x82 0x41 0x82", "\x82\x41\x82", "\xA0", "Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string whole = RunWithInput(kRecoder, c.first + c.second + c.rest).output;
    const std::string firstChunk = RunWithInput(kRecoder, c.first + c.second).output;
    ASSERT_FALSE(firstChunk.empty());

    CChildProcess child(kRecoder);
    ASSERT_TRUE(child.Write(c.first));
    ASSERT_TRUE(child.WaitUntilConsumed(kPatience));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(child.OutputSoFar(), "") << "converted before the character was complete";
    ASSERT_TRUE(child.Write(c.second));
    EXPECT_TRUE(child.WaitForOutput(firstChunk.size(), kPatience));
    EXPECT_EQ(child.OutputSoFar(), firstChunk);
    ASSERT_TRUE(child.Write(c.rest));
    const CChildProcess::Result r = child.Finish();
    EXPECT_EQ(r.output, whole);
    EXPECT_EQ(r.exitCode, 0);
  }
}

// Bytes that begin no character convert like any invalid byte, alone too.
TEST(Recoder, SingleInvalidBytesConvertToTheSubstitute) {
  for (const char* lone : {"\x80", "\xFD", "\xFE", "\xFF"}) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(lone[0])));
    const CChildProcess::Result alone = RunWithInput(kRecoder, lone);
    EXPECT_EQ(alone.exitCode, 0);
    EXPECT_FALSE(alone.output.empty());
    EXPECT_EQ(RunWithInput(kRecoder, std::string(lone) + "A").output, alone.output + "A");
  }
}

// A chunk that ends in ASCII or half-width katakana goes out without waiting.
TEST(Recoder, CompleteChunkIsConvertedAtOnce) {
  CChildProcess child(kRecoder);
  ASSERT_TRUE(child.Write("ab"));
  EXPECT_TRUE(child.WaitForOutput(2, kPatience));
  ASSERT_TRUE(child.Write("\xB1"));
  EXPECT_TRUE(child.WaitForOutput(4, kPatience));
  EXPECT_EQ(child.OutputSoFar(), "ab\x8E\xB1");
  EXPECT_EQ(child.Finish().exitCode, 0);
}

// ICU's table exchanges these control codes; the filter passes them through.
TEST(Recoder, ControlCodesPassUnchanged) {
  const std::string controls("\x00\x09\x0A\x0D\x1A\x1B\x1C\x7F", 8);
  EXPECT_EQ(RunWithInput(kRecoder, controls).output, controls);
}

// What EUC-JP cannot hold gets the converter's substitute, and the run goes on.
TEST(Recoder, UnconvertibleCharactersAreSubstituted) {
  const CChildProcess::Result r = RunWithInput(kRecoder, "a\xF0\x40" "b\x85\x40" "c");
  EXPECT_EQ(r.output, "a\xF4\xFE" "b\xF4\xFE" "c");
  EXPECT_EQ(r.exitCode, 0);
}

TEST(Recoder, EqualsIconvOverAllJisX0208) {
  int count = 0;
  const std::string text = AllJisX0208ShiftJis(&count);
  EXPECT_EQ(count, 6879);
  const CChildProcess::Result expected = RunWithInput(kIconv, text);
  ASSERT_EQ(expected.exitCode, 0) << expected.error;
  const CChildProcess::Result r = RunWithInput(kRecoder, text);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.output == expected.output) << "differs from iconv";
}

// Full reads from a file cut characters at the chunk ends; through a pipe the
// chunks are whatever the pipe holds.
TEST(Recoder, LargeInputOfManyChunks) {
  std::string text = "x";  // an odd start, so that chunk ends fall inside characters
  while (text.size() < 1200000) text += AllJisX0208ShiftJis();
  const CChildProcess::Result expected = RunWithInput(kIconv, text);
  ASSERT_EQ(expected.exitCode, 0) << expected.error;

  const std::string path = WriteTempFile("recoder_large", text);
  CChildProcess::Options fromFile;
  fromFile.stdinPath = path;
  const CChildProcess::Result byFile = CChildProcess(kRecoder, fromFile).Finish();
  std::remove(path.c_str());
  EXPECT_EQ(byFile.exitCode, 0);
  EXPECT_TRUE(byFile.output == expected.output) << "from a file: differs from iconv";

  const CChildProcess::Result byPipe = RunWithInput(kRecoder, text);
  EXPECT_EQ(byPipe.exitCode, 0);
  EXPECT_TRUE(byPipe.output == expected.output) << "from a pipe: differs from iconv";
}

TEST(Recoder, FailedReadIsReported) {
  CChildProcess::Options fromFolder;
  fromFolder.stdinPath = "/";
  const CChildProcess::Result r = CChildProcess(kRecoder, fromFolder).Finish();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.error.rfind("recoder: cannot read the input: ", 0), 0u) << r.error;
}

TEST(Recoder, FailedWriteIsReported) {
  CChildProcess::Options noReader;
  noReader.closedOutput = true;
  CChildProcess child(kRecoder, noReader);
  ASSERT_TRUE(child.Write(kSjisNihongo));
  const CChildProcess::Result r = child.Finish();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.error.rfind("recoder: cannot write the output: ", 0), 0u) << r.error;
}

}  // namespace
