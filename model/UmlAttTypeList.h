#pragma once
#include "system/AnsiString.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"

namespace zx {
class CXmlDocument;
}

namespace TUML {

// The document of attribute types (KWL): a named list of types in an order
// of their own. The savers answer false, the loaders false with the reason
// in errorText; nothing is thrown.
class CUmlAttTypeList : public CUmlObject {
 public:
  CUmlAttTypeList();
  // Clones of the types; the copy has no parent.
  CUmlAttTypeList(const CUmlAttTypeList& other);
  // The target keeps its parent.
  CUmlAttTypeList& operator=(const CUmlAttTypeList& other);
  ~CUmlAttTypeList() override;

  // The file name is taken only once the file is written.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  // The file name becomes the path read, also when reading fails.
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  // Forgets the file; the list and its owner become modified.
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  // Keeps the file name.
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;
  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;

  bool SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText);
  // Reads into this list without resetting it first; the document's line
  // ends become CR LF.
  bool LoadFromXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText);

  CUmlObjectContainer _types;
};

// "CUmlAttTypeList", the data type of the kind in a project.
extern const AnsiString g_UmlAttTypeListClassName;

}  // namespace TUML
