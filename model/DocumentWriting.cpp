/*
 * Saves an XML document to a file or renders it as a wide string; a save that reports failure
 * comes back as false with a logged message, not as an exception thrown here.
 */
#include "model/DocumentWriting.h"

#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"
#include "xml/dom/CXmlDocument.h"

namespace TUML::DocumentWriting {

bool WriteFile(const zx::CXmlDocument& doc, const AnsiString& fileName, AnsiString& errorText, const char* function) {
  // On success errorText keeps whatever the caller had in it.
  if (doc.SaveToFile(zelstr::CZelStr(fileName))) return true;
  zelstr::CZelStr text;
  text.Format("ファイルの書き込みに失敗しました(%s)", fileName.c_str());
  errorText = text;
  zel::PutLogEntry(__FILE__, __LINE__, function, "%s", errorText.c_str());
  return false;
}

zelstr::CZelStrW Source(const zx::CXmlDocument& doc) {
  zx::TXmlStrBuf text;
  doc.GetSource(text);
  return text.ToString();
}

}  // namespace TUML::DocumentWriting
