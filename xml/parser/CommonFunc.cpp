/*
 * Normalises line ends, turns offsets into line and column, and replaces character and entity
 * references in texts. Numeric references are decoded in one place, CharRefCodePoint; the
 * replacing functions only find the "&#" and the ";" and hand it the range between them, both ends
 * included. Replacements are made by copying untouched stretches and new characters into one
 * buffer, then going on behind the replaced part.
 */
#include "xml/parser/CommonFunc.h"

#include <cwchar>
#include <string>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseChars.h"
#include "xml/grammar/ParseMatch.h"

namespace zx {

namespace {

// Texts are built in one growing buffer, so long texts with many references
// cost no allocation per reference.
zelstr::CZelStrW ToText(const std::wstring& s) { return zelstr::CZelStrW(s.data(), static_cast<int>(s.size())); }

// Returns -1 for a character that is no digit of the base, so "a" is 10 in hexadecimal but invalid
// in decimal.
int DigitValue(wchar_t c, bool hex) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (hex && c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (hex && c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The text with every occurrence of from replaced by to, scanning on after
// each replacement.
zelstr::CZelStrW ReplaceEvery(const zelstr::CZelStrW& text, const wchar_t* from, int fromLength, wchar_t to) {
  int hit = FindFrom(text, 0, from, fromLength);
  if (hit < 0) return text;
  const wchar_t* s = text.c_str();
  std::wstring out;
  out.reserve(static_cast<std::size_t>(text.Length()));
  // Input before this index is already in out, either copied or replaced. The append after the
  // loop adds the rest behind the last hit.
  int copied = 0;
  while (hit >= 0) {
    out.append(s + copied, s + hit);
    out += to;
    copied = hit + fromLength;
    hit = FindFrom(text, copied, from, fromLength);
  }
  out.append(s + copied, s + text.Length());
  return ToText(out);
}

}  // namespace

void NormalizeRetCode(zelstr::CZelStrW& text) {
  // Most texts have no CR; they keep their buffer untouched.
  if (!std::wmemchr(text.c_str(), L'\r', static_cast<std::size_t>(text.Length()))) return;
  text.ConvRetCode(L"\n");
}

void GetLineAndCol(const zelstr::CZelStrW& text, int offset, int& line, int& column) {
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  line = 1;
  column = 0;
  for (int i = 0; i <= offset; ++i) {
    // The test against length keeps the read inside the text when offset lies beyond its end; the
    // column then simply goes on counting.
    if (i > 0 && i <= length && s[i - 1] == L'\n') {
      ++line;
      column = 0;
    }
    ++column;
  }
}

bool CharRefCodePoint(const zelstr::CZelStrW& text, int first, int last, wchar_t& character) {
  // Clamps last to the end of the text, because the pointer version reads up to last without
  // knowing the length.
  return CharRefCodePoint(text.c_str(), first, last < text.Length() ? last : text.Length() - 1, character);
}

template <class Unit>
bool CharRefCodePoint(const Unit* s, int first, int last, wchar_t& character) {
  // An "x" selects base 16: for "x41" the value goes from 4 to 4 * 16 + 1 = 65, which is "A".
  // Without it "65" gives the same character. If no digits follow, the value stays 0 and goes to
  // the same final check as a written zero.
  int p = first;
  const bool hex = p <= last && s[p] == L'x';
  if (hex) ++p;
  while (p <= last && s[p] == L'0') ++p;
  unsigned long value = 0;
  for (; p <= last; ++p) {
    const int digit = DigitValue(s[p], hex);
    if (digit < 0) return false;
    value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    // Beyond the last code point the value can only grow: no character.
    if (value > 0x10FFFF) return false;
  }
  character = static_cast<wchar_t>(value);
  return CParseChars::IsChar(character);
}

// The template body stands only in this source file, so each unit type used elsewhere must be
// instantiated here or linking fails.
template bool CharRefCodePoint(const wchar_t*, int, int, wchar_t&);
template bool CharRefCodePoint(const char16_t*, int, int, wchar_t&);

zelstr::CZelStrW ConvertNumToChar(const zelstr::CZelStrW& text, int first, int last) {
  wchar_t c;
  return CharRefCodePoint(text, first, last, c) ? zelstr::CZelStrW(c) : zelstr::CZelStrW();
}

zelstr::CZelStrW ConvertNumToChar(const zelstr::CZelStrW& text) {
  static const wchar_t kRefStart[] = L"&#";
  int hit = FindFrom(text, 0, kRefStart);
  if (hit < 0) return text;
  const wchar_t* s = text.c_str();
  std::wstring out;
  out.reserve(static_cast<std::size_t>(text.Length()));
  int copied = 0;
  while (hit >= 0) {
    const int semicolon = FindFrom(text, hit + 2, L";", 1);
    // A "&#" without a later ";" ends the search, and the append below copies it unchanged with
    // the rest of the text.
    if (semicolon < 0) break;
    out.append(s + copied, s + hit);
    wchar_t c;
    if (CharRefCodePoint(text, hit + 2, semicolon - 1, c)) out += c;
    copied = semicolon + 1;
    hit = FindFrom(text, copied, kRefStart);
  }
  out.append(s + copied, s + text.Length());
  return ToText(out);
}

zelstr::CZelStrW ConvertEntityToChar(const zelstr::CZelStrW& text) {
  static const struct {
    const wchar_t* reference;
    int length;
    wchar_t character;
  } kEntities[] = {
      {L"&amp;", 5, L'&'}, {L"&quot;", 6, L'"'}, {L"&apos;", 6, L'\''}, {L"&gt;", 4, L'>'}, {L"&lt;", 4, L'<'},
  };
  zelstr::CZelStrW result = text;
  // Each pass reads the result of the one before, so the table order shows in the result:
  // "&amp;lt;" becomes "&lt;" in the first pass and "<" in the last.
  for (const auto& entity : kEntities) result = ReplaceEvery(result, entity.reference, entity.length, entity.character);
  return result;
}

bool ConvertReferenceForString(zelstr::CZelStrW& out, const zelstr::CZelStrW& in, const CXmlDtd* pDtd) {
  static const struct {
    const wchar_t* name;
    int length;
    wchar_t character;
  } kPredefined[] = {
      {L"amp;", 4, L'&'}, {L"quot;", 5, L'"'}, {L"apos;", 5, L'\''}, {L"gt;", 3, L'>'}, {L"lt;", 3, L'<'},
  };
  const wchar_t* s = in.c_str();
  const int length = in.Length();
  // The result grows here and reaches out only at the end, so a failure on the way leaves out as
  // it was.
  std::wstring built;
  built.reserve(static_cast<std::size_t>(length));
  int i = 0;
  while (i < length) {
    const wchar_t* amp = std::wmemchr(s + i, L'&', static_cast<std::size_t>(length - i));
    if (!amp) {
      built.append(s + i, s + length);
      break;
    }
    const int at = static_cast<int>(amp - s);
    built.append(s + i, amp);
    const int semicolon = FindFrom(in, at, L";", 1);
    if (semicolon < 0) return false;
    i = semicolon + 1;
    if (at + 1 < semicolon && s[at + 1] == L'#') {
      wchar_t c;
      // An invalid character reference is dropped and does not make the conversion fail, unlike an
      // undefined entity.
      if (CharRefCodePoint(in, at + 2, semicolon - 1, c)) built += c;
      continue;
    }
    bool predefined = false;
    for (const auto& entity : kPredefined) {
      // The table names include the ";", so the lengths compared do too. For "&lt;" at 0 the
      // semicolon is at 3, and 3 + 1 - 1 = 3 matches "lt;".
      if (semicolon + 1 - (at + 1) == entity.length && MatchAt(in, at + 1, entity.name, entity.length)) {
        built += entity.character;
        predefined = true;
        break;
      }
    }
    if (predefined) continue;
    const zelstr::CZelStrW name = SubText(in, at + 1, semicolon);
    if (!pDtd) {
      zel::PutLogEntry(__FILE__, __LINE__, "ConvertReferenceForString", "DTDを渡していないのに内部実体を使用した");
      return false;
    }
    const auto entity = pDtd->m_internalGE.find(name);
    if (entity == pDtd->m_internalGE.end()) {
      zel::PutLogEntry(__FILE__, __LINE__, "ConvertReferenceForString", "内部実体が未定義です(%s)",
                       zelstr::CZelStr(name).c_str());
      return false;
    }
    // The scan already continues behind the reference, so a "&" inside this text is copied as it
    // stands.
    built.append(entity->second.c_str(), static_cast<std::size_t>(entity->second.Length()));
  }
  out = ToText(built);
  return true;
}

}  // namespace zx
