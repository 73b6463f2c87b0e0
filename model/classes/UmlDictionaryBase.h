#pragma once
#include "system/AnsiString.h"
#include "base/string/ZelStr.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"
#include "xml/dom/CXmlBaseObject.h"

namespace zel {
class CSerializeIF;
}
namespace zx {
class CXmlDocument;
class CXmlElement;
}  // namespace zx

namespace TUML {

// A document of named model items (class models or associations) with a
// language and a free note, stored as one XML document (KCD, KAD). The
// savers and loaders answer false instead of throwing.
class CUmlDictionaryBase : public CUmlObject {
 public:
  explicit CUmlDictionaryBase(const AnsiString& itemClassName);
  // Clones of the items; the copy has no parent.
  CUmlDictionaryBase(const CUmlDictionaryBase& other);
  // The target keeps its parent.
  CUmlDictionaryBase& operator=(const CUmlDictionaryBase& other);
  ~CUmlDictionaryBase() override;

  // The file name is taken only once the file is written.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  // Keeps the file name.
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  // Deletes every item and tells the windows of each, in container order,
  // inside one update bracket; without the facade or its updaters it logs
  // and throws std::runtime_error before any change.
  void ClearAllData(const CPrjDataID& id) override;
  // Announces every item the same way; nothing changes.
  void DoAddAllData(const CPrjDataID& id) override;

  bool SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText);
  // Reads into this dictionary without resetting it first.
  bool LoadFromXMLDocument(const zx::CXmlDocument& doc, AnsiString& errorText);

  // Written as "Ver"; the newest version the reader accepts.
  virtual zelstr::CZelStrW GetVersion() const = 0;
  // Written as "Type"; the reader requires it.
  virtual zelstr::CZelStrW GetType() const = 0;
  // The kind's extra data in "DicInfo".
  virtual bool SaveAdditionalInfo(zx::CXmlElement& dicInfo);
  // Makes this a new dictionary of its kind; the parent stays.
  virtual void ResetToDefault() = 0;
  // A new empty item, owned by the caller.
  virtual zel::CSerializeIF* CreateItem() const = 0;
  virtual bool LoadAdditionalInfo(const zx::CXmlElement& dicInfo);

  CUmlObjectContainer _items;
  AnsiString _language;
  AnsiString _note;

 private:
  // The document's root with its attributes and the elements after the
  // items; the items too when withItems. False after a failure, with its
  // text in errorText.
  bool FillSaveDocument(zx::CXmlDocument& doc, AnsiString& errorText, bool withItems);
  // The item as "ModelData" in modelData; throws when it cannot.
  void WriteItem(CUmlObject& item, zx::CXmlElement& modelData);
  // The item's "ModelData" as the document would write it, without making
  // its element.
  static void WriteItemSource(const CUmlObject& item, zx::TXmlStrBuf& buf);
};

}  // namespace TUML
