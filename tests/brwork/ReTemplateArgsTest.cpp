// Cutting a template declaration into its arguments.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "reverse/ParseTemplateArgs.h"

#include "tests/support/StrBytes.h"

namespace {

// Named here so that another source's using-declaration in the same batch
// does not hide it.
using ::Bytes;
using TUML::re::CParseTemplateArgsInfo;
using TUML::re::CTemplateArg;
using TUML::re::parseMain;
using TUML::re::parseMainTemplateArgs1;
using TUML::re::parseMainTemplateArgs2;

// Shares the code -4 with an empty argument, which leaves the message empty; only the message
// tells the two apart.
const char* const kEnded = "解析途中で文字列が終了した";

std::wstring Wide(const zelstr::CZelStrW& text) { return std::wstring(text.c_str(), text.Length()); }

std::vector<std::wstring> Texts(const CParseTemplateArgsInfo& info) {
  std::vector<std::wstring> texts;
  for (const CTemplateArg& arg : info.m_Args) texts.push_back(Wide(arg.m_Text));
  return texts;
}

// Zero means the whole text was a declaration, and 1 that the list was complete but text follows
// it. Negative codes name the part that failed: null text, keyword, opening bracket, list.
// Arguments finished before a failure stay in the holder. In "template<bool B = (1 > 2)>" the
// bracket after 1 closes the list, so the argument is "bool B = (1" and the rest counts as
// trailing text. In "template<class T, Vec<int, Map<K, V>" the last bracket closes only Map, so
// the second argument is dropped.
TEST(ReTemplateArgsTest, DeclarationsGiveTheirCodeMessageAndArguments) {
  const struct {
    const wchar_t* text;
    int result;
    const char* message;
    std::vector<std::wstring> args;
  } cases[] = {
      {L"template<class T>", 0, "", {L"class T"}},
      {L"template <class T, int N = 3>", 0, "", {L"class T", L"int N = 3"}},
      // Every whitespace kind between the parts; only blanks are trimmed.
      {L" \t\r\ntemplate\t\r\n<\r\n class T \t,\n\t int N\r\n>\t \r\n", 0, "", {L"class T \t", L"int N\r\n"}},
      // Nested templates keep their commas and brackets.
      {L"template<class T, std::map<int, std::vector<T>> M>", 0, "", {L"class T", L"std::map<int, std::vector<T>> M"}},
      {L"template<class A, Pair<B, C<D, E> > P = Pair<B, C<D, E> >()>", 0, "",
       {L"class A", L"Pair<B, C<D, E> > P = Pair<B, C<D, E> >()"}},
      // Only angle brackets nest.
      {L"template<int N = f(1, 2)>", 0, "", {L"int N = f(1", L"2)"}},
      {L"template<bool B = (1 > 2)>", 1, "末尾に解析不能な文字列があります", {L"bool B = (1"}},
      {L"template<class T> class Foo : public Base<T>", 1, "末尾に解析不能な文字列があります", {L"class T"}},
      {nullptr, -1, "引数strが異常です", {}},
      {L"", -2, "'template' がありません", {}},
      {L"templat", -2, "'template' がありません", {}},
      {L"Template<class T>", -2, "'template' がありません", {}},
      {L"class T", -2, "'template' がありません", {}},
      {L"template", -3, "'template'の後ろに '<' がありません", {}},
      {L"templatex<T>", -3, "'template'の後ろに '<' がありません", {}},
      {L"template (T)", -3, "'template'の後ろに '<' がありません", {}},
      // An empty argument fails without a message of its own.
      {L"template<>", -4, "", {L""}},
      {L"template< \t>", -4, "", {L""}},
      {L"template<class T,>", -4, "", {L"class T", L""}},
      {L"template<, class T>", -4, "", {L""}},
      // The text ends inside the list: the unfinished argument is not kept.
      {L"template<", -4, kEnded, {}},
      {L"template<class T", -4, kEnded, {}},
      {L"template<class T, U", -4, kEnded, {L"class T"}},
      {L"template<class T, Vec<int, Map<K, V>", -4, kEnded, {L"class T"}},
      {L"template<class T, Vec<int, U>", -4, kEnded, {L"class T"}},
  };
  for (const auto& c : cases) {
    // A wide string cannot be built from a null pointer, so the null case gets a label of its own.
    const std::wstring shown = c.text ? c.text : L"(null)";
    CParseTemplateArgsInfo info;
    EXPECT_EQ(c.result, parseMain(c.text, &info)) << shown;
    EXPECT_EQ(c.message, Bytes(info.m_Message)) << shown;
    EXPECT_EQ(c.args, Texts(info)) << shown;
    if (!c.text) continue;
    CParseTemplateArgsInfo again;
    // This form reduces the code to a bool that is true for 0 alone: trailing text, code 1, counts
    // as failure although the same arguments are collected.
    EXPECT_EQ(c.result == 0, parseMainTemplateArgs1(c.text, &again)) << shown;
    EXPECT_EQ(c.args, Texts(again)) << shown;
  }
}

// The first call leaves a message and no argument, the second adds an empty argument but no
// message, and the third succeeds and adds "class T". Neither later call clears anything, so the
// message does not tell whether the latest call failed; the returned code does.
TEST(ReTemplateArgsTest, AReusedHolderAppendsAndKeepsAnEarlierMessage) {
  CParseTemplateArgsInfo info;
  EXPECT_EQ(-2, parseMain(L"templat", &info));
  EXPECT_EQ(-4, parseMain(L"template<>", &info));
  EXPECT_EQ(0, parseMain(L"template<class T>", &info));
  EXPECT_EQ("'template' がありません", Bytes(info.m_Message));
  EXPECT_EQ((std::vector<std::wstring>{L"", L"class T"}), Texts(info));
}

TEST(ReTemplateArgsTest, ANullHolderThrows) {
  // Written out instead of using EXPECT_THROW, because the exception's text is checked too.
  try {
    parseMain(L"template<class T>", nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("parseMain : pi==NULL", e.what());
  }
}

struct Split {
  std::wstring type, name, value;
  bool operator==(const Split& o) const { return type == o.type && name == o.name && value == o.value; }
};

// Found by gtest through argument-dependent lookup, so it must stay in the namespace of Split; it
// makes failed comparisons readable.
void PrintTo(const Split& s, std::ostream* out) {
  *out << "{" << ::testing::PrintToString(s.type) << ", " << ::testing::PrintToString(s.name) << ", "
       << ::testing::PrintToString(s.value) << "}";
}

// The last word before the first equals sign is the name, and the words before it form the type,
// joined by single blanks. The default is everything after that sign with its leading whitespace
// kept, so "class T = a=b" gives " a=b". In "class T, N, class U" the lone N stops the split:
// "class T" is already filled in, while N and "class U" keep empty parts.
TEST(ReTemplateArgsTest, TheSplitGivesTypeNameAndDefaultOfEveryArgument) {
  const struct {
    const wchar_t* text;
    bool ok;
    std::vector<Split> splits;
  } cases[] = {
      {L"template<class T>", true, {{L"class", L"T", L""}}},
      {L"template<unsigned long N, class T = int>", true, {{L"unsigned long", L"N", L""}, {L"class", L"T", L" int"}}},
      {L"template<  const \t unsigned\r\nint   N  >", true, {{L"const unsigned int", L"N", L""}}},
      {L"template<typename\tT\r\n=\tstd::vector<int, A> >", true, {{L"typename", L"T", L"\tstd::vector<int, A>"}}},
      {L"template<int N=3, class T = a=b>", true, {{L"int", L"N", L"3"}, {L"class", L"T", L" a=b"}}},
      // The first argument of too few words stops the split.
      {L"template<class T, N, class U>", false, {{L"class", L"T", L""}, {}, {}}},
      {L"template<=3, class U>", false, {{}, {}}},
      // A declaration that does not parse is not split.
      {L"template<class T> x", false, {{}}},
  };
  for (const auto& c : cases) {
    CParseTemplateArgsInfo info;
    EXPECT_EQ(c.ok, parseMainTemplateArgs2(c.text, &info)) << c.text;
    std::vector<Split> splits;
    // Arguments left unsplit are listed too, with three empty strings, so the number of entries
    // also checks how many were parsed.
    for (const CTemplateArg& arg : info.m_Args) splits.push_back({Wide(arg.m_Type), Wide(arg.m_Name), Wide(arg.m_Default)});
    EXPECT_EQ(c.splits, splits) << c.text;
  }
  // A fresh holder, since messages and arguments from an earlier call would remain in it.
  CParseTemplateArgsInfo info;
  parseMainTemplateArgs2(L"template<class T, N>", &info);
  EXPECT_EQ("型と引数名のどちらかが不完全", Bytes(info.m_Message));
}

}  // namespace
