#include "reverse/DoxygenXmlRun.h"

#include <algorithm>
#include <cstdint>

#include "app/core/IApplication.h"
#include "base/log/LogEntry.h"
#include "reverse/UseDoxygen.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseErrorList.h"

namespace TUML::re {
namespace {

// A code point as the UTF-16 unit that decides its order: a surrogate pair
// sorts by its lead unit, below U+E000.
std::uint32_t FirstUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  return u < 0x10000 ? u : 0xD800 + ((u - 0x10000) >> 10);
}

std::uint32_t SecondUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  return u < 0x10000 ? 0 : 0xDC00 + ((u - 0x10000) & 0x3FF);
}

}  // namespace

const wchar_t* const kRefidPrefix = L"%<header>%";

bool CUtf16Less::operator()(const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) const {
  const int n = std::min(a.Length(), b.Length());
  for (int i = 0; i < n; ++i) {
    const wchar_t x = a.c_str()[i], y = b.c_str()[i];
    if (x == y) continue;
    if (FirstUnit(x) != FirstUnit(y)) return FirstUnit(x) < FirstUnit(y);
    return SecondUnit(x) < SecondUnit(y);
  }
  return a.Length() < b.Length();
}

void Log(UseDoxygen& re, const AnsiString& text) {
  AnsiString line = text;
  re.ExecuteReverseEngineeringOutputLog(&line, nullptr, nullptr);
}

bool IsDebugRun() { return g_Application && g_Application->IsDebug(); }

void DebugLog(UseDoxygen& re, const AnsiString& text) {
  if (IsDebugRun()) Log(re, AnsiString("<DEBUG> : ") + text);
}

AnsiString Narrow(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

std::unique_ptr<zx::CXmlDocument> ParseDoxygenFile(UseDoxygen& re, const AnsiString& path) {
  std::unique_ptr<zx::CXmlDocument> document(zx::CParse::ParseForFile(zelstr::CZelStr(path)));
  const zx::CParseErrorList errors = document ? document->GetErrList() : zx::CParseErrorList();
  if (!document || errors.GetCount() > 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "UseDoxygen::ExecuteReverseEngineeringXML", "XML読み込みエラー");
    for (int i = errors.GetCount() - 1; i >= 0; --i) Log(re, Narrow(errors.GetAt(i).MakeErrMsg()));
    zelstr::CZelStr line;
    line.Format("XML読み込みエラー(%s)\n", path.c_str());
    Log(re, line);
    return nullptr;
  }
  document->ConvertReturnCode(L"\r\n");
  return document;
}

}  // namespace TUML::re
