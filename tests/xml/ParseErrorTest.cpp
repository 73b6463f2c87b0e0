/*
 * Checks the error object and the list that collects it. The first part compares message and level
 * of each code with a separate table, then the display form, which depends on how the error was
 * constructed, and equality. The second part covers counting, searching, index limits and copying
 * of the list. Codes are often given as plain numbers, because the table is indexed by code and
 * some tests need values outside it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlTestUtil.h"
#include "xml/parser/CParseErrorList.h"

using xmltest::W;
using zx::CParseError;
using zx::CParseErrorList;

namespace {

// Turns a number into a code, so that tests can loop over the table or use numbers beyond its
// ends, such as 63 and -1.
CParseError::eError Code(int n) { return static_cast<CParseError::eError>(n); }

// One row of the table; the row's position is the error code, so rows can't be reordered or left
// out without shifting the codes after them.
struct SExpected {
  const wchar_t* text;
  int level;
};

// The fixed table, written independently of the library's Shift-JIS copy.
const SExpected kTable[] = {
    {L"", 4},
    {L"ファイルが存在しません。", 0},
    {L"ファイルのオープンに失敗しました。", 0},
    {L"文字コードの判別に失敗しました。", 0},
    {L"メモリ不足です。", 0},
    {L"サポートしない機能を使用しました。", 3},
    {L"文字コードの変換に失敗しました。", 0},
    {L"途中でパースが停止しました。", 0},
    {L"XML宣言が存在しません。", 0},
    {L"XML宣言のバージョン情報が存在しません。", 0},
    {L"１つ以上の空白が必要です。", 1},
    {L"サポートしないバージョン番号です。", 2},
    {L"予期しない属性値が記述されています。", 3},
    {L"XML宣言が正しく終了していません。", 1},
    {L"コメントの終了文字( '-->' )が存在しません。", 1},
    {L"予期せぬ文字が出現しました。", 1},
    {L"処理命令の終了文字( '?>' )が存在しません。", 1},
    {L"属性が重複しています。", 1},
    {L"要素の終了文字( '/>' )が存在しません。", 1},
    {L"予期せぬ位置でソースが終了しました。", 1},
    {L"閉じタグが存在しません。", 1},
    {L"文字参照が不正です。", 1},
    {L"エンティティの終了( ';' )が存在しません。", 1},
    {L"エンティティ名の記述が存在しません。", 1},
    {L"属性値のイコールが存在しません。", 1},
    {L"属性値の終了のクウォートが存在しません。", 1},
    {L"属性値が存在しないか不正です。", 0},
    {L"パースは成功しましたがXMLツリーの作成に失敗しました。", 0},
    {L"未知のエレメントタイプに遭遇しました。", 0},
    {L"開始エレメント名と終了エレメント名が異なります。", 1},
    {L"参照の書式が正しくありません。", 0},
    {L"CDSectの終了記号が存在しません。", 1},
    {L"システムリテラルの終了のクウォートが存在しません。", 1},
    {L"パブリックリテラルの終了のクウォートが存在しません。", 1},
    {L"システムリテラルが存在しません。", 1},
    {L"パブリックリテラルが存在しません。", 1},
    {L"#PCDATAの終了のカッコは')*'でなければいけません", 1},
    {L"要素名が存在しません。", 1},
    {L"要素型宣言が存在しません。", 1},
    {L"要素型宣言の終了記号( '>' )がありません。", 1},
    {L"開始の丸カッコが存在しません。", 1},
    {L"終了の丸カッコが存在しません。", 1},
    {L"記法属性が存在しません。", 1},
    {L"OR記号( '|' )が存在しません。", 1},
    {L"列挙型名が存在しません。", 1},
    {L" #FIXEDがある場合はデフォルト値が必要です。", 1},
    {L"属性名が存在しません。", 1},
    {L"属性型宣言の終了記号が存在しません。", 1},
    {L"属性型が存在しません。", 1},
    {L"デフォルト値定義が存在しません。", 1},
    {L"パラメータ参照の書式が正しくありません。", 1},
    {L"'NDATA'文字列が存在しません。", 1},
    {L"記法名が存在しません。", 1},
    {L"実体宣言が存在しません。", 1},
    {L"実体宣言の終了記号が存在しません。", 1},
    {L"'%'記号が存在しません。", 1},
    {L"外部実体宣言が存在しません。", 1},
    {L"外部実体宣言か記法宣言が存在しません。", 1},
    {L"ルート要素名が存在しません。", 1},
    {L"DOCTYPE宣言の終了記号が存在しません。", 1},
    {L"要素内容モデルが存在しません。", 1},
    {L"http://から始まるシステムリテラルは未実装です。", 0},
    {L"一般エンティティを定義せずにエンティティ参照を使用しました。", 1},
};

}  // namespace

TEST(ParseErrorTest, EveryCodeHasItsTextAndLevel) {
  // Must stop the test if it fails, because the loop below indexes the table up to 62.
  ASSERT_EQ(63u, sizeof(kTable) / sizeof(kTable[0]));
  for (int code = 0; code < 63; ++code) {
    const CParseError error(Code(code));
    EXPECT_EQ(kTable[code].text, W(error.GetErrMsg())) << "code " << code;
    EXPECT_EQ(kTable[code].level, error.GetErrLevel()) << "code " << code;
  }
}

// 63 is the first number past the table and -1 the last before it, so both ends of the lookup must
// be checked before indexing. The number is shown in the message, and the level is LEVEL_NONE.
TEST(ParseErrorTest, CodesOutsideTheTableNameTheirNumber) {
  EXPECT_EQ(L"予期せぬエラー。エラー番号が見つかりません。(63)", W(CParseError(Code(63)).GetErrMsg()));
  EXPECT_EQ(L"予期せぬエラー。エラー番号が見つかりません。(-1)", W(CParseError(Code(-1)).GetErrMsg()));
  EXPECT_EQ(CParseError::LEVEL_NONE, CParseError(Code(63)).GetErrLevel());
  EXPECT_EQ(CParseError::LEVEL_NONE, CParseError(Code(-1)).GetErrLevel());
}

// The fourth argument is shown as a path only when line and column are both -1. Otherwise the
// position goes in front, even a single -1 as it stands, and the text is left out.
TEST(ParseErrorTest, DisplayForms) {
  const zelstr::CZelStrW path(L"/data/図.xml");
  struct {
    CParseError error;
    const wchar_t* shown;
  } cases[] = {
      // About a file: the message and the path.
      {CParseError(CParseError::ERR_FILE_OPEN, -1, -1, path),
       L"ファイルのオープンに失敗しました。(/data/図.xml)"},
      // Only one of line and column is -1: the position form, no path.
      {CParseError(CParseError::ERR_FILE_OPEN, -1, 5, path), L"(-1,5):ファイルのオープンに失敗しました。"},
      {CParseError(CParseError::ERR_NEED_SPACE, 3, 7, path), L"(3,7):１つ以上の空白が必要です。"},
      {CParseError(CParseError::ERR_NONE, 3, 7, path), L"(3,7):"},
      // Without position the bare text, although line and column are 0.
      {CParseError(CParseError::ERR_PARSE_STOPPED), L"途中でパースが停止しました。"},
      {CParseError(), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, W(c.error.MakeErrMsg()));
}

// Each unequal case changes a single field against the base: code, column or text.
TEST(ParseErrorTest, EqualityComparesAllFields) {
  const zelstr::CZelStrW text(L"<a>");
  const CParseError base(CParseError::ERR_UNEXPECTED_CHAR, 1, 2, text);
  EXPECT_TRUE(base == base);
  // The text comes from a separately made string, so it must be compared by content and not by
  // buffer.
  EXPECT_TRUE(base == CParseError(CParseError::ERR_UNEXPECTED_CHAR, 1, 2, zelstr::CZelStrW(L"<a>")));
  EXPECT_FALSE(base == CParseError(CParseError::ERR_NO_END_TAG, 1, 2, text));
  EXPECT_FALSE(base == CParseError(CParseError::ERR_UNEXPECTED_CHAR, 1, 3, text));
  EXPECT_FALSE(base == CParseError(CParseError::ERR_UNEXPECTED_CHAR, 1, 2, zelstr::CZelStrW(L"<b>")));
  // Differing only in the position flag.
  EXPECT_FALSE(CParseError(CParseError::ERR_NONE) ==
               CParseError(CParseError::ERR_NONE, 0, 0, zelstr::CZelStrW()));
}

// Without an argument GetCount counts the whole list; with a level, just the errors of that level.
// The missing space and the unexpected character are syntax errors, the file error is fatal.
TEST(ParseErrorListTest, CountsByLevel) {
  CParseErrorList list;
  list.PushBack(CParseError(CParseError::ERR_FILE_OPEN));
  list.PushBack(CParseError(CParseError::ERR_NEED_SPACE));
  list.PushBack(CParseError(CParseError::ERR_UNEXPECTED_CHAR));
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(2, list.GetCount(CParseError::LEVEL_SYNTAX));
  EXPECT_EQ(1, list.GetCount(CParseError::LEVEL_FATAL));
  EXPECT_EQ(0, list.GetCount(CParseError::LEVEL_NONE));
}

// The list is b, a, b, a. The start index is included in the search, and the result is an index in
// the whole list: from 2 the match is at 3, not 1. A start at or past the end, or a negative one,
// gives -1 and does not throw.
TEST(ParseErrorListTest, FindSearchesFromTheStart) {
  const CParseError a(CParseError::ERR_NO_END_TAG, 2, 1, zelstr::CZelStrW(L"x"));
  const CParseError b(CParseError::ERR_FILE_OPEN);
  CParseErrorList list;
  for (const CParseError* e : {&b, &a, &b, &a}) list.PushBack(*e);
  EXPECT_EQ(1, list.Find(a, 0));
  EXPECT_EQ(3, list.Find(a, 2));
  EXPECT_EQ(-1, list.Find(a, 4));
  EXPECT_EQ(-1, list.Find(a, -1));
  EXPECT_EQ(-1, list.Find(CParseError(CParseError::ERR_NO_ROOT_NAME), 0));
}

// Erase and GetAt accept 0 to count - 1; Insert also accepts the count itself, which appends. With
// three entries, 3 is therefore refused by Erase but valid for Insert.
TEST(ParseErrorListTest, IndexErrorsThrowAndChangeNothing) {
  CParseErrorList list;
  for (int code : {1, 2, 3}) list.PushBack(CParseError(Code(code)));
  for (int bad : {3, -1}) {
    // Caught by hand because the exception's text is checked too, not just its type.
    try {
      list.Erase(bad);
      FAIL() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ("CParseErrorList::Erase()", e.what());
    }
  }
  EXPECT_THROW(list.Insert(CParseError(Code(9)), 4), std::out_of_range);
  EXPECT_THROW(list.Insert(CParseError(Code(9)), -1), std::out_of_range);
  EXPECT_THROW(list.GetAt(3), std::out_of_range);
  EXPECT_THROW(list.GetAt(-1), std::out_of_range);
  // A refused call must leave the list as it was.
  EXPECT_EQ(3, list.GetCount());

  list.Insert(CParseError(Code(7)), 3);  // appends
  list.Insert(CParseError(Code(8)), 0);  // goes first
  list.Erase(2);
  // From 1, 2, 3 the insertions give 1, 2, 3, 7 and then 8, 1, 2, 3, 7; erasing index 2 removes
  // the 2.
  const int expected[] = {8, 1, 3, 7};
  ASSERT_EQ(4, list.GetCount());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(list.GetAt(i) == CParseError(Code(expected[i]))) << i;
}

// A change to the copy must not reach the source of the copy, which still counts one error after
// the copy has two.
TEST(ParseErrorListTest, CopiesAreIndependent) {
  CParseErrorList list;
  list.PushBack(CParseError(CParseError::ERR_FILE_OPEN));
  CParseErrorList copy(list);
  copy.PushBack(CParseError(CParseError::ERR_CODE_DETECT));
  EXPECT_EQ(1, list.GetCount());
  list = copy;
  // Self-assignment must keep the entries; an assignment that cleared the target first would leave
  // none.
  list = list;
  EXPECT_EQ(2, list.GetCount());
}
