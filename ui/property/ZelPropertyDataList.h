#pragma once
#include <memory>
#include <vector>

#include "base/refcnt/ZelRefCnt.h"
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"
#include "ui/property/ZelGridTypes.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlElement.h"

namespace Classes {
class TStringList;
}

namespace zel::proptree {
class CPropertyIndex;
class CSchemaDefaults;
}

// One set of named property values as an XML tree ("GeneralPropertyData":
// "gpdProperty" elements holding "dpdData" values), bound to the tree that
// describes them ("GeneralPropertySchema": "gpsDataType" definitions and value
// lists). Both trees are held through shared handles: a copy of a list owns a
// copy of the data and shares the schema.
//
// A null parent in the lookups stands for the data root (or the schema root
// for the schema lookups); none of them searches below the given parent.
class TZelPropertyDataList {
 public:
  typedef zel::CZelRefCnt<zx::CXmlElement*> TElementHandle;

  // While one lives, the list finds and makes its top-level properties
  // through an index of them instead of a walk: a writer storing a whole
  // object looks each new property up among all before it. Meanwhile the
  // data root's properties change only through the list's *Ex functions,
  // SetData and CreateStruct*, and the list keeps its data root.
  class CWriting {
   public:
    explicit CWriting(TZelPropertyDataList& list);
    CWriting(const CWriting&) = delete;
    CWriting& operator=(const CWriting&) = delete;
    ~CWriting();

   private:
    TZelPropertyDataList& m_list;
    std::unique_ptr<zel::proptree::CPropertyIndex> m_index;
    zel::proptree::CPropertyIndex* m_pOuter;
  };

  TZelPropertyDataList();
  // Deep copy of the data, shared schema, then the defaults.
  TZelPropertyDataList(const TZelPropertyDataList& other);
  TZelPropertyDataList& operator=(const TZelPropertyDataList& other);
  // Takes the other's trees as they are instead of copying the data (then
  // the defaults, as a copy gets them); the other is left with new empty
  // roots.
  TZelPropertyDataList& operator=(TZelPropertyDataList&& other);
  virtual ~TZelPropertyDataList();

  // Binds the list to the given trees. Without a schema element the schema
  // is read from the file that the data's "SchemaFile" names (a relative
  // name starts from the program folder; only files in its "SchemaXml"
  // folder are read). False, with the list unchanged, when that name is
  // empty or names another file, the file does not parse, its defaults
  // would make too many elements, memory runs out or the data handle
  // holds no element; std::runtime_error
  // "エレメント名が不正" when the data root is no "GeneralPropertyData".
  virtual bool RestoreInstance(TElementHandle data, TElementHandle schema);
  // The same with the defaults already read from that schema (and valid
  // for it as it stands): lists bound by the thousand to one schema.
  bool RestoreInstance(TElementHandle data, TElementHandle schema, const zel::proptree::CSchemaDefaults& defaults);
  // RestoreInstance of the data the list holds: a list its owner has just
  // filled is bound to its schema in place.
  bool RestoreSchema(TElementHandle schema) { return RestoreInstance(m_data, schema); }
  bool RestoreSchema(TElementHandle schema, const zel::proptree::CSchemaDefaults& defaults) {
    return RestoreInstance(m_data, schema, defaults);
  }
  // Deep copies of the two roots into the non-null arguments; always true.
  virtual bool SaveInstance(zx::CXmlElement* pData, zx::CXmlElement* pSchema) const;
  // The data root itself, for readers that would otherwise copy it.
  const zx::CXmlElement& GetDataRoot() const { return *m_data.Get(); }
  // Writes the data as a Shift_JIS XML document; the schema is not written.
  virtual bool SaveToFile(const AnsiString& path) const;
  // Reads a data file and the schema its "SchemaFile" names (relative to the
  // data file's folder; read only from that folder's tree or the program's
  // "SchemaXml" folder). Both documents are parsed, checked and filled with
  // the defaults (refused when too many) before either
  // replaces the current content, so on failure (false, or the exception of
  // SchemaFile for a wrong root) the list is as it was. The content goes
  // into the existing root elements, so everyone sharing them sees it.
  virtual bool LoadFromFile(const AnsiString& path);

  // New empty roots; the old trees are released.
  void Init();
  // The data root, for reading its name and what lies below it.
  const zx::CXmlElement* DataRoot() const { return m_data.Get(); }
  // Both roots, for the property editor, which edits its own list in place.
  zx::CXmlElement* DataRoot() { return m_data.Get(); }
  zx::CXmlElement* SchemaRoot() { return m_schema.Get(); }
  const zx::CXmlElement* SchemaRoot() const { return m_schema.Get(); }

  // The data root's "SchemaFile"; both throw std::runtime_error
  // "エレメント名が不正" when the data root is no "GeneralPropertyData".
  AnsiString SchemaFile() const;
  void SchemaFile(const AnsiString& path);

  zx::CXmlElement* FindPropElement(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  const zx::CXmlElement* FindPropElement(const AnsiString& name,
                                         const zx::CXmlElement* pParent = nullptr) const;
  // The property's first value.
  zx::CXmlElement* FindPropDataElement(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  const zx::CXmlElement* FindPropDataElement(const AnsiString& name,
                                             const zx::CXmlElement* pParent = nullptr) const;
  // The property's value at index; null outside its values.
  zx::CXmlElement* FindPropDataElement(int index, const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  const zx::CXmlElement* FindPropDataElement(int index, const AnsiString& name,
                                             const zx::CXmlElement* pParent = nullptr) const;
  // Number of values; 0 when the property is missing.
  int ArrayCount(const AnsiString& name, const zx::CXmlElement* pParent = nullptr) const;

  // Find or create; new elements are appended after the parent's children.
  zx::CXmlElement* FindPropElementEx(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* GetPropDataElementEx(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  // The same for a name already in the tree's own code: writers that know
  // their names skip converting them at every property.
  zx::CXmlElement* FindPropElementEx(const zelstr::CZelStrW& name, zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* GetPropDataElementEx(const zelstr::CZelStrW& name, zx::CXmlElement* pParent = nullptr);
  // Sets "Data" (or the named attribute) of the property's first value,
  // creating what is missing; returns that value.
  zx::CXmlElement* SetData(const AnsiString& name, const zx::CXmlAttribute& att,
                           zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* SetData(const AnsiString& name, const zelstr::CZelStrW& attName,
                           const zx::CXmlAttribute& att, zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* SetData(const zelstr::CZelStrW& name, const zelstr::CZelStrW& attName,
                           const zx::CXmlAttribute& att, zx::CXmlElement* pParent = nullptr);
  // The same for a value as text, as the writers that store thousands of
  // values have it.
  zx::CXmlElement* SetData(const zelstr::CZelStrW& name, const zelstr::CZelStrW& attName,
                           const zelstr::CZelStrW& value, zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* CreateStruct(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  zx::CXmlElement* CreateStructOnly(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  // Appends one empty value to the property pParent; std::invalid_argument
  // for a null property.
  zx::CXmlElement* CreateStructArray(zx::CXmlElement* pParent);

  zx::CXmlElement* FindSchemaElement(const AnsiString& name, zx::CXmlElement* pParent = nullptr);
  const zx::CXmlElement* FindSchemaElement(const AnsiString& name,
                                           const zx::CXmlElement* pParent = nullptr) const;
  // "MinCount" and "MaxCount" of a definition, 1 when absent;
  // std::invalid_argument for a null definition.
  static int GetArrayMin(const zx::CXmlElement* pDef);
  static int GetArrayMax(const zx::CXmlElement* pDef);

  // For a value inside a structure: the structure value that holds its
  // property, and that structure's property. Null for a top-level value and
  // for an element that is no "dpdData"; std::invalid_argument "pEle is NULL"
  // for a null element.
  zx::CXmlElement* FindPropDataParentElement(zx::CXmlElement* pEle);
  const zx::CXmlElement* FindPropDataParentElement(const zx::CXmlElement* pEle) const;
  zx::CXmlElement* FindPropParentElement(zx::CXmlElement* pEle);
  const zx::CXmlElement* FindPropParentElement(const zx::CXmlElement* pEle) const;

  // Hands the data tree over and starts an empty one; the schema stays.
  TElementHandle Release();
  // Exchanges both trees with other's, as they stand: no defaults are filled.
  void Swap(TZelPropertyDataList& other);
  // Init, then shares the given data tree (a handle without an element
  // leaves the new empty one); the schema is left empty.
  void Reset(TElementHandle data);

  // Whether value may be stored under the definition; on false, message
  // says why (in Japanese, for the user). Never throws for a bad value.
  bool Validate(AnsiString value, const zx::CXmlElement* pDef, AnsiString& message) const;

  // Creates what the schema requires and the data lacks: properties with an
  // "InitData" and structures, up to their "MinCount" values. Existing values
  // are never changed. A filling that would create more than a million
  // elements creates none and is logged. A null definition or parent is a
  // std::invalid_argument, as for MakeInitData.
  void MakeDefaultValueForAllSchema();
  void MakeDefaultValueForOneSchema(zx::CXmlElement* pDef, zx::CXmlElement* pDataParent);
  // One complete new value of the definition, replacing whatever out held.
  void MakeInitData(const zx::CXmlElement* pDef, zx::CXmlElement& out) const;

  // The schema's list of the kind the cell type uses (ctComboBox to
  // ctCheckBox3State); other cell types log and throw std::invalid_argument.
  zx::CXmlElement* FindListElement(TZelGridTypes::ECellType cellType, const AnsiString& listName);
  const zx::CXmlElement* FindListElement(TZelGridTypes::ECellType cellType,
                                         const AnsiString& listName) const;
  // The item texts of a list: mode 0 the display texts, else the stored
  // texts; for check-box lists the stored texts of checked, unchecked and
  // grayed ("0", "1", "2" where an item is missing). A missing list gives
  // an empty out list; a null out list is a std::invalid_argument.
  void GetListItems(TZelGridTypes::ECellType cellType, const AnsiString& listName, int mode,
                    Classes::TStringList* pItems) const;
  int GetFixedListItemIndexByData(const AnsiString& listName, const AnsiString& data) const;
  int GetFixedListItemIndexByDisplay(const AnsiString& listName, const AnsiString& display) const;
  AnsiString GetFixedListItemDataByIndex(const AnsiString& listName, int index) const;

 private:
  std::vector<AnsiString> ListItems(TZelGridTypes::ECellType cellType, const AnsiString& listName,
                                    int mode) const;
  // The data root name check that SchemaFile and the loaders share.
  static void CheckDataRoot(const zx::CXmlElement& root);
  static AnsiString SchemaFileOf(const zx::CXmlElement& root);
  // The defaults of the schema's definitions into data; false, logged and
  // with nothing created, when they would make too many elements.
  static bool FillDefaults(const zel::proptree::CSchemaDefaults& defaults, zx::CXmlElement& data);

  TElementHandle m_data;
  TElementHandle m_schema;
  // The index of the data root's properties while a CWriting lives; null
  // again once the root is replaced or filled past it.
  zel::proptree::CPropertyIndex* m_pWriting = nullptr;
};
