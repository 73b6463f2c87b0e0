// Joining string pieces once.
#include <gtest/gtest.h>

#include <string>

#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"

using zelstr::CZelStr;
using zelstr::CZelStrW;

// Collects narrow or wide pieces with Append and hands out the joined text with ToString. Calling
// ToString neither empties the buffer nor ends it, so later pieces go on behind the text already
// there. A string copied from the result keeps the text it had then, however much is appended
// afterwards.
TEST(ZelStringBuffer, JoinsPiecesInOrderAcrossCalls) {
  CZelStringBuffer<CZelStrW> buffer;
  EXPECT_EQ(0, buffer.ToString().Length());
  buffer.Append(L"");
  buffer.Append(CZelStrW());
  EXPECT_EQ(0, buffer.ToString().Length());

  buffer.Append(L"A");
  buffer.Append(L"日本");
  EXPECT_STREQ(L"A日本", buffer.ToString().c_str());
  EXPECT_STREQ(L"A日本", buffer.ToString().c_str());
  buffer.Append(L"C");
  EXPECT_STREQ(L"A日本C", buffer.ToString().c_str());
}

TEST(ZelStringBuffer, PiecesAreCopiedWholeAndStayUnchanged) {
  CZelStringBuffer<CZelStr> buffer;
  CZelStr piece("a\0b", 3);
  buffer.Append(piece);
  buffer.Append("c");
  const CZelStr& joined = buffer.ToString();
  // The explicit length 4 is needed here, since reading up to the NUL would see only "a".
  EXPECT_EQ(std::string("a\0bc", 4), std::string(joined.c_str(), 4));
  EXPECT_EQ(4, joined.Length());
  EXPECT_EQ(3, piece.Length());
}

TEST(ZelStringBuffer, GrowsWithoutChangingWhatWasHandedOut) {
  CZelStringBuffer<CZelStrW> buffer;
  std::wstring expected;
  CZelStrW early;
  for (int i = 0; i < 2000; ++i) {
    const std::wstring piece = std::to_wstring(i) + L"本";
    buffer.Append(piece.c_str(), static_cast<int>(piece.size()));
    expected += piece;
    if (i == 10) early = buffer.ToString();  // shares the text of that moment
  }
  EXPECT_EQ(expected, std::wstring(buffer.ToString().c_str()));
  EXPECT_EQ(expected.substr(0, static_cast<std::size_t>(early.Length())), std::wstring(early.c_str()));
  // Ten pieces of two units and one of three make 23.
  EXPECT_EQ(23, early.Length());  // "0本" to "10本"

  // Its own text appended to itself.
  CZelStringBuffer<CZelStr> twice;
  twice.Append("ab");
  twice.Append(twice.ToString());
  // The piece points into the buffer's own text, which growing may move. From "abab" it takes
  // "ba", which gives "ababba".
  twice.Append(twice.ToString().c_str() + 1, 2);
  EXPECT_STREQ("ababba", twice.ToString().c_str());
}
