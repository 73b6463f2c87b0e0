/*
 * Parses an XML file the first time its path is asked for and answers later requests from a map.
 * Both public methods run the same Load and differ only in the map they pass, so a path read
 * through one is parsed again when asked for through the other. Only a parse without errors is
 * stored, so a path that failed is tried again on the next call.
 */
#include "model/XmlLoader.h"

#include <memory>

#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

TUML::XmlLoader g_XmlLoader;

namespace TUML {

namespace {

const char kLoadXmlFileFunction[] = "XmlLoader::LoadXmlFile";

// Logs why the file was refused, the last message first.
void LogErrors(const zx::CParseErrorList& errors) {
  zel::PutLogEntry(__FILE__, __LINE__, kLoadXmlFileFunction, "XML読み込みエラー");
  for (int i = errors.GetCount() - 1; i >= 0; --i) {
    const zelstr::CZelStr message(errors.GetAt(i).MakeErrMsg());
    zel::PutLogEntry(__FILE__, __LINE__, kLoadXmlFileFunction, "%s", message.c_str());
  }
}

}  // namespace

XmlLoader::XmlLoader() = default;

XmlLoader::~XmlLoader() {
  _initDataCache.clear();
  _schemaCache.clear();
}

bool XmlLoader::LoadXmlFile(const AnsiString& path, TElementHandle* element) {
  return Load(_schemaCache, path, element);
}

bool XmlLoader::LoadInitDataXmlFile(const AnsiString& path, TElementHandle* element) {
  return Load(_initDataCache, path, element);
}

bool XmlLoader::Load(std::map<AnsiString, TElementHandle>& cache, const AnsiString& path, TElementHandle* element) {
  auto entry = cache.find(path);
  if (entry == cache.end()) {
    std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile(zelstr::CZelStr(path)));
    if (!pDoc) {
      // The parser gave up with an exception, which it has logged.
      zel::PutLogEntry(__FILE__, __LINE__, kLoadXmlFileFunction, "XML読み込みエラー");
      return false;
    }
    const zx::CParseErrorList errors = pDoc->GetErrList();
    if (errors.GetCount() > 0) {
      LogErrors(errors);
      return false;
    }
    // The cache needs an element object of its own, because pDoc deletes the document when this
    // block ends.
    entry = cache.emplace(path, TElementHandle(new zx::CXmlElement(pDoc->m_root))).first;
  }
  // With a null element the call still parses and caches the file.
  if (element) *element = entry->second;
  return true;
}

}  // namespace TUML
