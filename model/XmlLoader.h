#pragma once
#include <map>

#include "system/AnsiString.h"
#include "base/refcnt/ZelRefCnt.h"

namespace zx {
class CXmlElement;
}

namespace TUML {

// Reads the files the program treats as fixed for the whole run (schema
// files and initial-data files) once each, and hands out their root element
// through shared handles. A path is a key exactly as given: two spellings of
// one file are two entries. Entries are never dropped or refreshed.
class XmlLoader {
 public:
  typedef zel::CZelRefCnt<zx::CXmlElement*> TElementHandle;

  XmlLoader();
  XmlLoader(const XmlLoader&) = delete;
  XmlLoader& operator=(const XmlLoader&) = delete;
  ~XmlLoader();

  // True with *element (when given) sharing the file's root element. A file
  // that does not parse is logged ("XML読み込みエラー" and the parser's
  // messages), answers false, leaves *element alone and is not cached.
  bool LoadXmlFile(const AnsiString& path, TElementHandle* element);
  // The same over the separate cache of initial-data files.
  bool LoadInitDataXmlFile(const AnsiString& path, TElementHandle* element);

 private:
  static bool Load(std::map<AnsiString, TElementHandle>& cache, const AnsiString& path, TElementHandle* element);

  std::map<AnsiString, TElementHandle> _schemaCache;
  std::map<AnsiString, TElementHandle> _initDataCache;
};

}  // namespace TUML

// The program's one loader.
extern TUML::XmlLoader g_XmlLoader;
