// Narrow and wide strings: sharing, search, compare, case and editing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StrBytes.h"
#include "base/string/ZelStr.h"

using zelstr::CZelStr;
using zelstr::CZelStrW;

// Runs the narrow and wide strings through construction, sharing, search, comparison and editing,
// mostly as tables of cases fed to one call. Results are read with Bytes and Units, which keep
// text behind an embedded NUL that a comparison through c_str() would lose. Narrow positions are
// byte offsets and wide ones count wide units, so the same text can give different numbers. Many
// narrow cases hold two-byte characters whose second byte is also an ASCII character, so code that
// looks at single bytes fails them. Because copies share a buffer until one changes, the sharing
// tests look at the other sharer after each change.
TEST(ZelStrConstruct, EmptyStringsShareOneBufferWithoutAllocating) {
  CZelStr a, b(""), c("x");
  c.SetLength(0);
  EXPECT_EQ(a.c_str(), b.c_str());
  EXPECT_EQ(a.c_str(), c.c_str());
  EXPECT_EQ(0, a.Length());
  EXPECT_EQ(-1, a.Pos("a", 0));
  EXPECT_EQ(-1, a.LastChar());
  CZelStrW w, v(L"");
  EXPECT_EQ(w.c_str(), v.c_str());
  EXPECT_EQ(-1, w.LastChar());
}

TEST(ZelStrConstruct, NulUnitsAreKeptByCountedAndCharacterConstructors) {
  // A NUL given as a character is text of length 1, not the empty string.
  EXPECT_EQ(1, CZelStr('\0').Length());
  EXPECT_EQ(1, CZelStrW(L'\0').Length());
  const CZelStr s("ab\0cd", 5);
  EXPECT_EQ(5, s.Length());
  EXPECT_EQ(std::string("ab\0cd", 5), Bytes(s));
  // Without a count the text ends at the first NUL, so the same literal gives 2 here and 5 above.
  EXPECT_EQ(2, CZelStr("ab\0cd").Length());
}

TEST(ZelStrConstruct, SubstringClampsItsBounds) {
  const CZelStr s("abcde");
  // Both bounds are inclusive: 1 and 2 cut "bc" out of "abcde". A negative end means up to the
  // last byte, and bounds outside the text are pulled in.
  struct Case { int start, end; const char* expected; };
  const Case cases[] = {
      {0, -1, "abcde"}, {-5, 1000, "abcde"}, {0, 4, "abcde"}, {3, 2, ""}, {1, 2, "bc"}, {4, 4, "e"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Bytes(CZelStr(s, c.start, c.end))) << c.start << "," << c.end;
  // An end one before the start gives the empty string, as 3 and 2 do above. An end further back
  // is an error.
  EXPECT_THROW(CZelStr(s, 4, 1), std::out_of_range);
  EXPECT_EQ(L"bc", Units(CZelStrW(CZelStrW(L"abcd"), 1, 2)));
  EXPECT_EQ(std::string("\0b", 2), Bytes(CZelStr(CZelStr("a\0bc", 4), 1, 2)));
}

// Every change to one of two sharing strings leaves the other as it was,
// also when the original is a permanent text, whose copies are not counted.
TEST(ZelStrCopyOnWrite, ChangesNeverReachTheOtherSharer) {
  // Each entry makes one kind of change through a reference, so the loop below can apply it to a
  // string that shares its buffer. GetBuffer is the one that writes through a raw pointer: it has
  // to unshare before it hands the pointer out.
  const std::vector<std::pair<const char*, std::function<void(CZelStr&)>>> changes = {
      {"Upper", [](CZelStr& s) { s.Upper(); }},
      {"Replace", [](CZelStr& s) { s.Replace(0, 0, "Z"); }},
      {"ReplaceAll", [](CZelStr& s) { s.ReplaceAll("b", "xx"); }},
      {"ConvRetCode", [](CZelStr& s) { s.ConvRetCode("\n"); }},
      {"SetLength", [](CZelStr& s) { s.SetLength(2); }},
      {"GetBuffer", [](CZelStr& s) { s.GetBuffer()[0] = 'Q'; }},
      {"operator+=", [](CZelStr& s) { s += "tail"; }},
      {"SubStr", [](CZelStr& s) { s.SubStr(0, 2); }},
      {"Format", [](CZelStr& s) { s.Format("%d", 7); }},
  };
  // Static, as every permanent text is: its buffer is never freed.
  static const CZelStr kPermanent = CZelStr::Permanent("ab\r\nc");
  for (const bool permanent : {false, true}) {
    // The permanent round matters because such a buffer has no count to show that it is shared. A
    // change that relied on the count alone could write into it.
    for (const auto& [name, change] : changes) {
      const CZelStr original = permanent ? kPermanent : CZelStr("ab\r\nc");
      CZelStr copy(original);
      EXPECT_EQ(original.c_str(), copy.c_str()) << name;  // copying shares
      change(copy);
      EXPECT_EQ("ab\r\nc", Bytes(original)) << name;

      // After the first change copy holds text of its own, which it now shares with other.
      // Changing copy again tests the string that had the buffer first, where the round above
      // tested the one that joined later.
      CZelStr other(copy);
      const std::string before = Bytes(other);
      change(copy);
      EXPECT_EQ(before, Bytes(other)) << name << " (changing the first sharer)";
    }
  }
}

TEST(ZelStrCopyOnWrite, UnsharingKeepsTextBehindAnEmbeddedNul) {
  const CZelStr original("ab\0cd", 5);
  CZelStr copy(original);
  // The private copy has to be made by length. Copying up to the first NUL would lose "CD" and
  // leave "AB".
  copy.Upper();
  EXPECT_EQ(std::string("AB\0CD", 5), Bytes(copy));
  EXPECT_EQ(std::string("ab\0cd", 5), Bytes(original));

  const CZelStrW wide(L"x\0y", 3);
  CZelStrW wideCopy(wide);
  wideCopy.GetBuffer()[0] = L'z';
  EXPECT_EQ(std::wstring(L"z\0y", 3), Units(wideCopy));
}

// Counts are atomic: strings sharing one buffer (the empty one above all)
// may be copied and dropped on several threads at once.
TEST(ZelStrCopyOnWrite, SharedBuffersSurviveCopiesOnManyThreads) {
  const CZelStr shared("shared text");
  const CZelStrW sharedWide(L"wide");
  static const CZelStrW permanent = CZelStrW::Permanent(L"permanent");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The threads use the shared strings by reference, so they must be joined before those strings
    // go out of scope.
    threads.emplace_back([&] {
      for (int i = 0; i < 100000; ++i) {
        CZelStr copy(shared), empty;
        CZelStrW wideCopy(sharedWide), wideEmpty, permanentCopy(permanent);
        // One round in a thousand also changes its copy, so unsharing runs while other threads are
        // raising and lowering the same count.
        if (i % 1000 == 0) copy += "x";
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ("shared text", Bytes(shared));
  EXPECT_EQ(L"permanent", Units(permanent));
  // A count left too low by the threads would make Upper take the buffer for unshared and write in
  // place, which would show in shared.
  CZelStr copy(shared);
  copy.Upper();
  EXPECT_EQ("shared text", Bytes(shared));
  EXPECT_EQ(0, CZelStr().Length());
}

// "ソ" is 0x83 0x5C and "ポ" is 0x83 0x7C: their trail bytes are "\" and "|".
TEST(ZelStrSearch, PosMatchesOnlyAtCharacterBoundaries) {
  // Start and expected are byte offsets: in "表示\\x" the backslash is found at 4 because two
  // characters of two bytes come before it. The second byte of "示" does not count as a position of
  // its own.
  struct Case { const char* text; const char* pattern; int start; int expected; };
  const Case cases[] = {
      {"abcabc", "bc", 0, 1},
      {"abcabc", "bc", 2, 4},
      {"abcabc", "abc", 1, 3},
      {"abc", "abc", 1, -1},
      {"abc", "", 0, -1},
      {"abc", "abc", 3, -1},
      {"ソ", "\\", 0, -1},
      {"ソ\\", "\\", 0, 2},
      {"表示\\x", "\\", 0, 4},
      {"ポ", "|", 0, -1},
      {"ポ|ポ|", "|", 0, 2},
      {"ポ|ポ|", "|", 3, 5},
      {"aソb", "\\b", 0, -1},
      {"日本語ソフト", "ソフト", 0, 6},
      {"ア", "A", 0, -1},  // 0x83 0x41
      {"アA", "A", 0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, CZelStr(c.text).Pos(c.pattern, c.start)) << c.text << " / " << c.pattern;
  // A start equal to the length is allowed and finds nothing, as the case "abc" from 3 shows. One
  // further throws.
  EXPECT_THROW(CZelStr("abc").Pos("a", 4), std::out_of_range);
}

TEST(ZelStrSearch, WidePosSearchesCodePoints) {
  // Here "ソフト" is found at 3, where the narrow search above gives 6 for the same text.
  struct Case { const wchar_t* text; const wchar_t* pattern; int start; int expected; };
  const Case cases[] = {
      {L"abcabc", L"bc", 0, 1}, {L"abcabc", L"bc", 2, 4}, {L"abc", L"", 0, -1},
      {L"日本語ソフト", L"ソフト", 0, 3}, {L"ソ\\", L"\\", 0, 1}, {L"abc", L"abcd", 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, CZelStrW(c.text).Pos(c.pattern, c.start));
}

TEST(ZelStrSearch, LastCharStartsTheLastCharacter) {
  // The last byte alone cannot tell where the last character starts: in "a\\" it is a character,
  // in "ソ" it is a trail byte. A lead byte with nothing behind it counts as a character, so
  // "a\x83" gives 1.
  struct Case { const char* text; int expected; };
  const Case cases[] = {
      {"", -1}, {"a", 0}, {"aソ", 1}, {"ソa", 2}, {"ソ", 0}, {"a\\", 1}, {"ポ", 0}, {"ソソ", 2}, {"a\x83", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, CZelStr(c.text).LastChar()) << c.text;
  EXPECT_EQ(1, CZelStrW(L"aソ").LastChar());
}

// Reduces a comparison result to -1, 0 or 1, so the tables fix only its sign and not its size.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(ZelStrCompare, StrncmpAndStrnicmpCountMultibyteCharacters) {
  // Positions are byte offsets but count is in characters. "日本語" from 2 therefore starts at "本",
  // and a count of 3 against "日本" gives 1 because the second text ends first.
  struct Case { const char* a; int pos; const char* b; int otherPos; int count; int cmp; int icmp; };
  const Case cases[] = {
      {"abcdef", 0, "abc", 0, -1, 0, 0},    // a negative count compares to the end of b
      {"abcdef", 0, "abd", 0, -1, -1, -1},
      {"xabc", 1, "zabc", 1, 3, 0, 0},
      {"abc", 0, "ABC", 0, 3, 1, 0},
      {"abc", 0, "ABD", 0, -1, 1, -1},
      {"日本語", 0, "日本", 0, -1, 0, 0},    // two characters, not four bytes
      {"日本語", 0, "日本", 0, 2, 0, 0},
      {"日本語", 0, "日本", 0, 3, 1, 1},
      {"日本語", 2, "本", 0, -1, 0, 0},
      {"ソa", 0, "ソA", 0, 2, 1, 0},
      {"ソ", 0, "\x83\\", 0, 1, 0, 0},
      {"\x83\x61", 0, "\x83\x41", 0, 1, 1, 1},  // trail bytes are not letters
      {"a", 0, "ア", 0, 1, -1, -1},
      {"ab", 0, "abc", 0, 5, -1, -1},
  };
  for (const Case& c : cases) {
    // The same row goes through both calls, so cmp and icmp differ only where the case of
    // single-byte letters decides.
    EXPECT_EQ(c.cmp, Sign(CZelStr(c.a).Strncmp(c.pos, c.b, c.otherPos, c.count))) << c.a << " / " << c.b;
    EXPECT_EQ(c.icmp, Sign(CZelStr(c.a).Strnicmp(c.pos, c.b, c.otherPos, c.count))) << c.a << " / " << c.b;
  }
  // Position 2 lies behind the end of a text of length 1.
  EXPECT_THROW(CZelStr("a").Strncmp(2, "a", 0, 1), std::out_of_range);
}

TEST(ZelStrCompare, WideStrncmpCountsUnits) {
  // With a negative count only the end of b limits the comparison: "abcdef" equals "abc", but "ab"
  // is less than "abc".
  struct Case { const wchar_t* a; int pos; const wchar_t* b; int otherPos; int count; int cmp; int icmp; };
  const Case cases[] = {
      {L"abcdef", 0, L"abc", 0, -1, 0, 0}, {L"abc", 0, L"ABC", 0, -1, 1, 0}, {L"ab", 0, L"abc", 0, -1, -1, -1},
      {L"日本語", 1, L"本語", 0, -1, 0, 0}, {L"abc", 0, L"abd", 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cmp, Sign(CZelStrW(c.a).Strncmp(c.pos, c.b, c.otherPos, c.count)));
    EXPECT_EQ(c.icmp, Sign(CZelStrW(c.a).Strnicmp(c.pos, c.b, c.otherPos, c.count)));
  }
}

TEST(ZelStrCompare, EqualityAndOrder) {
  EXPECT_TRUE(CZelStr("a\0b", 3) != CZelStr("a\0c", 3));  // narrow: full length
  EXPECT_TRUE(CZelStr("a\0b", 3) != CZelStr("a"));
  EXPECT_TRUE(CZelStrW(L"a\0b", 3) == CZelStrW(L"a\0c", 3));  // wide: up to the NUL
  // The wide text starts with a NUL, so it equals the empty string although it was built from two
  // units.
  EXPECT_TRUE(CZelStrW() == CZelStrW(L"\0x", 2));
  EXPECT_TRUE(CZelStrW(L"ab") != CZelStrW(L"b"));
  EXPECT_TRUE(CZelStrW(L"ab") != CZelStrW(L"a"));
  EXPECT_TRUE("abc" == CZelStr("abc"));
  EXPECT_TRUE("abc" != CZelStr("abd"));
  EXPECT_TRUE(CZelStr("abc") == "abc");

  // "z" is 0x7A and "ア" starts with 0x83. Compared as signed bytes the second would be negative
  // and the order would turn round.
  struct Case { const char* a; const char* b; bool less; };
  const Case cases[] = {
      {"a", "b", true}, {"b", "a", false}, {"ab", "abc", true}, {"abc", "ab", false},
      {"", "a", true}, {"a", "a", false}, {"z", "ア", true},  // bytes compare unsigned
  };
  for (const Case& c : cases) EXPECT_EQ(c.less, CZelStr(c.a) < CZelStr(c.b)) << c.a << " < " << c.b;
  EXPECT_TRUE(CZelStrW(L"z") < CZelStrW(L"日"));
  EXPECT_TRUE(CZelStrW(L"ab") < CZelStrW(L"abc"));
}

TEST(ZelStrEdit, UpperChangesSingleByteLettersOnly) {
  // In "a\x83\x61z" the byte 0x61 is a trail byte that looks like "a". It must stay, while the
  // letters on both sides change.
  struct Case { const char* text; const char* expected; };
  const Case cases[] = {
      {"abcXYZ09", "ABCXYZ09"}, {"a\x83\x61z", "A\x83\x61Z"}, {"ｱa", "ｱA"}, {"ソa", "ソA"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Bytes(CZelStr(c.text).Upper()));
  // Wide text is upper-cased in the ASCII range only.
  EXPECT_EQ(L"ABC日本\u00E4ｚ", Units(CZelStrW(L"abc日本\u00E4ｚ").Upper()));
}

TEST(ZelStrEdit, ReplaceAndConcatenate) {
  // The first two arguments are the first and last position to replace, both inclusive. A last
  // position one before the first replaces nothing and inserts, so 2 and 1 put "X" between "b" and
  // "c", and 4 and 3 append it.
  EXPECT_EQ("abXcd", Bytes(CZelStr("abcd").Replace(2, 1, "X")));
  EXPECT_EQ("Z", Bytes(CZelStr("abcd").Replace(0, 3, "Z")));
  EXPECT_EQ("acd", Bytes(CZelStr("abcd").Replace(1, 1, "")));
  EXPECT_EQ("abcdX", Bytes(CZelStr("abcd").Replace(4, 3, "X")));
  // Both throw: 4 is behind the last byte, and 1 is more than one position before 3.
  EXPECT_THROW(CZelStr("abcd").Replace(3, 4, "X"), std::out_of_range);
  EXPECT_THROW(CZelStr("abcd").Replace(3, 1, "X"), std::out_of_range);

  EXPECT_EQ("abcd", Bytes("ab" + CZelStr("cd")));
  EXPECT_EQ(std::string("a\0b", 3), Bytes(CZelStr("a\0", 2) + CZelStr("b")));
  EXPECT_EQ(L"日本", Units(CZelStrW(L"日") + CZelStrW(L"本")));
  CZelStr s("ab");
  // Source and target are one object, so the text must still be readable after the buffer has
  // grown or moved.
  s += s;
  EXPECT_EQ("abab", Bytes(s));
  CZelStr e;
  e += "x";
  EXPECT_EQ("x", Bytes(e));
  // Unlike Replace, SubStr takes a start and a count. Taking 2 from position 2 of "abc" would need
  // a fourth byte and throws instead of being cut short.
  EXPECT_EQ("cd", Bytes(CZelStr("abcde").SubStr(2, 2)));
  EXPECT_EQ("", Bytes(CZelStr("abc").SubStr(3, 0)));
  EXPECT_THROW(CZelStr("abc").SubStr(2, 2), std::out_of_range);
}

TEST(ZelStrEdit, ReplaceAllGoesOnBehindTheInsertedText) {
  // In "aaa" each "a" becomes "aa". A search that went on inside the inserted text would find its
  // own "a" again and never finish. An empty search text changes nothing.
  struct Case { const char* text; const char* from; const char* to; const char* expected; };
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"abc", "", "x", "abc"},
      {"abab", "ab", "ba", "baba"},
      {"xyxy", "xy", "", ""},
      {"a\\b\\c", "\\", "/", "a/b/c"},
      {"ソ\\表", "\\", "/", "ソ/表"},      // the trail bytes 0x5C stay
      {"ポ|ポ", "|", "!", "ポ!ポ"},
      {"日本日本", "本", "語", "日語日語"},
      {"none", "x", "y", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Bytes(CZelStr(c.text).ReplaceAll(c.from, c.to))) << c.text;
  EXPECT_EQ(L"a/b", Units(CZelStrW(L"a\\b").ReplaceAll(L"\\", L"/")));
}

TEST(ZelStrEdit, ConvRetCodeRewritesEveryLineEnd) {
  // "\r\n" counts as one line end, a lone "\r" or "\n" as one each. "\r\r\n\n" therefore splits
  // into "\r", "\r\n" and "\n" and gives three. The argument "\n\r" is accepted and writes a plain
  // "\n".
  struct Case { const char* text; const char* lineEnd; const char* expected; };
  const Case cases[] = {
      {"a\rb\nc\r\nd", "\r\n", "a\r\nb\r\nc\r\nd"},
      {"a\rb\nc\r\nd", "\n", "a\nb\nc\nd"},
      {"a\rb\nc\r\nd", "\n\r", "a\nb\nc\nd"},
      {"a\rb\nc\r\nd", "\r", "a\rb\rc\rd"},
      {"\n\n", "\r\n", "\r\n\r\n"},
      {"\r\r\n\n", "\r\n", "\r\n\r\n\r\n"},
      {"\r\n\r\n", "\r\n", "\r\n\r\n"},
      {"\r\n", "\n", "\n"},
      {"\r", "\r\n", "\r\n"},
      {"x\n", "\r\n", "x\r\n"},
      {"\nx", "\r\n", "\r\nx"},
      {"abc", "\r\n", "abc"},
      {"", "\n", ""},
  };
  for (const Case& c : cases) {
    CZelStr s(c.text);
    s.ConvRetCode(c.lineEnd);
    EXPECT_EQ(c.expected, Bytes(s)) << "case " << (&c - cases);
  }
  // The argument is checked before the text is touched, so the string is unchanged after the
  // exception.
  for (const char* bad : {"", "x", "\r\r", "\r\n\r"}) {
    CZelStr s("a\nb");
    EXPECT_THROW(s.ConvRetCode(bad), std::invalid_argument);
    EXPECT_EQ("a\nb", Bytes(s));
  }
  CZelStrW w(L"a\rb\nc\r\nd");
  w.ConvRetCode(L"\r\n");
  EXPECT_EQ(L"a\r\nb\r\nc\r\nd", Units(w));
  // The second conversion shortens the text that the first one made longer, so the length has to
  // follow in both directions.
  w.ConvRetCode(L"\n");
  EXPECT_EQ(L"a\nb\nc\nd", Units(w));
}

TEST(ZelStrAccess, SetLengthCutsOrPadsWithNul) {
  CZelStr s("abc");
  s.SetLength(5);
  EXPECT_EQ(std::string("abc\0\0", 5), Bytes(s));
  s.SetLength(1);
  EXPECT_EQ("a", Bytes(s));
  // A negative length is refused, not taken as zero.
  EXPECT_THROW(s.SetLength(-1), std::length_error);
}
