/*
 * Gives document readers an owned XML document with uniform line ends, and turns what goes wrong
 * on the way into exceptions. The parser's raw pointer goes through Parsed or ParsedAsRead first,
 * because FailOnParseErrors needs an existing document to inspect. Failures that carry a message
 * leave it in the caller's errorText as well as in the exception.
 */
#include "model/DocumentReading.h"

#include <stdexcept>

#include "app/core/IUIFacade.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"

namespace TUML::DocumentReading {

zelstr::CZelStrW Wide(const AnsiString& text) { return zelstr::CZelStrW(zelstr::CZelStr(text)); }

AnsiString Narrow(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

void Fail(AnsiString& errorText, const AnsiString& text) {
  errorText = text;
  throw std::runtime_error(text.c_str());
}

void Fail(AnsiString& errorText, const char* format, const zelstr::CZelStrW& value) {
  zelstr::CZelStr text;
  text.Format(format, zelstr::CZelStr(value).c_str());
  Fail(errorText, text);
}

void FailOnParseErrors(const zx::CXmlDocument& doc, AnsiString& errorText, const char* function) {
  const zx::CParseErrorList errors = doc.GetErrList();
  if (errors.GetCount() == 0) return;
  zel::PutLogEntry(__FILE__, __LINE__, function, "XML読み込みエラー");
  // Each pass overwrites errorText: with three errors the log gets 2, 1, 0, and message 0 is the
  // one that stays.
  for (int i = errors.GetCount() - 1; i >= 0; --i) {
    errorText = zelstr::CZelStr(errors.GetAt(i).MakeErrMsg());
    zel::PutLogEntry(__FILE__, __LINE__, function, "%s", errorText.c_str());
  }
  // errorText is both source and target here, so the call only throws the message the loop left.
  Fail(errorText, errorText);
}

namespace {

const zelstr::CZelStrW& CrLf() {
  static const zelstr::CZelStrW crLf(L"\r\n");
  return crLf;
}

}  // namespace

std::unique_ptr<zx::CXmlDocument> Parsed(zx::CXmlDocument* pDoc) {
  // Ownership is taken before the conversion, so the document is freed if ConvertReturnCode
  // throws.
  std::unique_ptr<zx::CXmlDocument> doc = ParsedAsRead(pDoc);
  doc->ConvertReturnCode(CrLf());
  return doc;
}

std::unique_ptr<zx::CXmlDocument> ParsedAsRead(zx::CXmlDocument* pDoc) {
  // The parser answers null only after an exception, which it has logged.
  if (!pDoc) throw std::runtime_error("XML読み込みエラー");
  return std::unique_ptr<zx::CXmlDocument>(pDoc);
}

void MakeCrLf(zx::CXmlElement& element) { element.ConvertReturnCode(CrLf()); }

void MakeCrLfInAttributes(zx::CXmlElement& element) {
  for (unsigned i = 0; i < element.m_attList.size(); ++i) element.m_attList[i].ConvertReturnCode(CrLf());
}

ScreenUpdaterCollection* RequireUpdaters(const char* function) {
  const char* failed = nullptr;
  ScreenUpdaterCollection* pUpdaters = nullptr;
  // The facade is tested first because the updaters are fetched through it; the first condition
  // that holds is the one named in the log.
  if (!g_UIFacade)
    failed = "ui==NULL";
  else if (!(pUpdaters = g_UIFacade->GetUpdaters()))
    failed = "updaters==NULL";
  if (failed) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "%s が成立 : %s", failed, "");
    throw std::runtime_error("");
  }
  return pUpdaters;
}

}  // namespace TUML::DocumentReading
