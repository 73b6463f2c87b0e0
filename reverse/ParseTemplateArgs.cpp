/*
 * A small hand-written parser for the head of a template declaration. parseMain checks the keyword
 * and the brackets and lets ReadArgumentList collect the raw argument texts; SplitArguments then
 * cuts each into type, name and default value. The readers pass a pointer along the text and
 * answer null on failure, and what was collected before the failure stays in the info object.
 */
#include "reverse/ParseTemplateArgs.h"

#include <cwchar>
#include <stdexcept>
#include <vector>

namespace TUML::re {
namespace {

const char* const kTextEnded = "解析途中で文字列が終了した";

bool IsWhitespace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

const wchar_t* SkipWhitespace(const wchar_t* p) {
  while (IsWhitespace(*p)) ++p;
  return p;
}

zelstr::CZelStrW TrimBlanks(const wchar_t* begin, const wchar_t* end) {
  while (begin < end && *begin == L' ') ++begin;
  while (end > begin && end[-1] == L' ') --end;
  // Tabs and line ends stay: an argument that ends in a tab before its '>' keeps that tab in
  // m_Text.
  return zelstr::CZelStrW(begin, static_cast<int>(end - begin));
}

// Reads one argument from p up to its ',' or '>' and appends it; a nested
// "<...>" belongs to the argument whole. Answers the delimiter, or null when
// the text ends first.
const wchar_t* ReadArgument(const wchar_t* p, CParseTemplateArgsInfo& info) {
  const wchar_t* const start = p;
  for (;;) {
    const wchar_t c = *p;
    if (c == L'\0') {
      info.m_Message = kTextEnded;
      return nullptr;
    }
    // Seen only outside nested brackets, so "class T = std::pair<int, int>, int N" splits at the
    // second comma alone.
    if (c == L',' || c == L'>') {
      info.m_Args.emplace_back(TrimBlanks(start, p));
      return p;
    }
    ++p;
    if (c != L'<') continue;
    // Starts just past the '<' and leaves p just past its matching '>'. In "A<B<C>>" the depth
    // goes 1, 2, 1, 0.
    for (int depth = 1; depth > 0; ++p) {
      if (*p == L'\0') {
        info.m_Message = kTextEnded;
        return nullptr;
      }
      if (*p == L'<') ++depth;
      if (*p == L'>') --depth;
    }
  }
}

// Reads the arguments after '<'; answers the closing '>' or null when the
// list fails (the text ends, or an argument is empty).
const wchar_t* ReadArgumentList(const wchar_t* p, CParseTemplateArgsInfo& info) {
  for (;;) {
    p = SkipWhitespace(p);
    const wchar_t* const first = p;
    p = ReadArgument(p, info);
    // No movement means a delimiter stood where an argument should begin, as in "template<>" or
    // "<class T,,int N>". ReadArgument has already appended the empty text by then.
    if (!p || p == first) return nullptr;
    if (*p == L'>') return p;
    ++p;  // the comma
  }
}

// The declaration part of an argument (before its first '='), split at
// whitespace into words.
std::vector<zelstr::CZelStrW> Words(const zelstr::CZelStrW& declaration) {
  std::vector<zelstr::CZelStrW> words;
  const wchar_t* p = declaration.c_str();
  const wchar_t* const end = p + declaration.Length();
  while (p < end) {
    while (p < end && IsWhitespace(*p)) ++p;
    const wchar_t* const start = p;
    while (p < end && !IsWhitespace(*p)) ++p;
    if (p > start) words.emplace_back(start, static_cast<int>(p - start));
  }
  return words;
}

bool SplitArguments(CParseTemplateArgsInfo& info) {
  for (CTemplateArg& arg : info.m_Args) {
    // The first '=' divides, so a default value may hold further ones, as in "bool B = x == y".
    const int equals = arg.m_Text.Pos(L"=");
    const zelstr::CZelStrW declaration =
        equals < 0 ? arg.m_Text : zelstr::CZelStrW(arg.m_Text.c_str(), equals);
    const std::vector<zelstr::CZelStrW> words = Words(declaration);
    // "class" alone fails here, since it could be a type without a name.
    if (words.size() < 2) {
      info.m_Message = "型と引数名のどちらかが不完全";
      return false;
    }
    zelstr::CZelStrW type = words.front();
    // From "const unsigned int N = 4" the type becomes "const unsigned int", the name "N" and the
    // default " 4", with its leading blank.
    for (std::size_t i = 1; i + 1 < words.size(); ++i) type = type + L" " + words[i];
    arg.m_Type = type;
    arg.m_Name = words.back();
    arg.m_Default = equals < 0 ? zelstr::CZelStrW() : zelstr::CZelStrW(arg.m_Text.c_str() + equals + 1);
  }
  return true;
}

}  // namespace

int parseMain(const wchar_t* str, CParseTemplateArgsInfo* pi) {
  if (!pi) throw std::invalid_argument("parseMain : pi==NULL");
  if (!str) {
    pi->m_Message = "引数strが異常です";
    return tprNoText;
  }
  const wchar_t* p = SkipWhitespace(str);
  // Just the eight letters are compared; "templates<" passes here and fails at the bracket test
  // below.
  if (std::wcsncmp(p, L"template", 8) != 0) {
    pi->m_Message = "'template' がありません";
    return tprNoTemplate;
  }
  p = SkipWhitespace(p + 8);
  if (*p != L'<') {
    pi->m_Message = "'template'の後ろに '<' がありません";
    return tprNoOpeningBracket;
  }
  p = ReadArgumentList(p + 1, *pi);
  if (!p) return tprBadArgumentList;
  // "template<class T> class X" goes past this to tprTrailingText, with "class T" collected.
  if (*SkipWhitespace(p + 1) == L'\0') return tprComplete;
  pi->m_Message = "末尾に解析不能な文字列があります";
  return tprTrailingText;
}

bool parseMainTemplateArgs1(zelstr::CZelStrW declaration, CParseTemplateArgsInfo* pi) {
  return parseMain(declaration.c_str(), pi) == tprComplete;
}

bool parseMainTemplateArgs2(zelstr::CZelStrW declaration, CParseTemplateArgsInfo* pi) {
  // The split runs only after tprComplete, so trailing text leaves types and names empty.
  return parseMainTemplateArgs1(declaration, pi) && SplitArguments(*pi);
}

}  // namespace TUML::re
