// Joining string pieces once.
#include <gtest/gtest.h>

#include <string>

#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"

using zelstr::CZelStr;
using zelstr::CZelStrW;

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
  EXPECT_EQ(std::string("a\0bc", 4), std::string(joined.c_str(), 4));
  EXPECT_EQ(4, joined.Length());
  EXPECT_EQ(3, piece.Length());
}
