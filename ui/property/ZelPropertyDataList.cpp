/*
 * Holds named property values as one XML tree and the schema describing them as another, and
 * binds, loads, copies and edits the pair. Where no schema is given, the data root must have the
 * right name, and the schema file it names is found and parsed; then the defaults are filled into
 * the data, and only after that does the list take the new trees. Lookups search one level below a
 * parent or a root, and the create functions append what is missing. m_pWriting points to an index
 * of the current data root, so the functions here that exchange that root or its content set it to
 * null.
 */
#include "ui/property/ZelPropertyDataList.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/file/ZelPath.h"
#include "ui/property/PropertyIndex.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/SchemaDefaults.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

using namespace zel::propxml;
using zel::proptext::PropertyName;
using zel::proptext::ToAnsi;
using zel::proptext::ToWide;
using namespace zel::proptree;

namespace {

// Every list starts with two empty roots, and storing a diagram makes lists
// by the thousand: the root names are made once, and their copies count no
// reference.
const zelstr::CZelStrW& DataRootName() {
  static const zelstr::CZelStrW name = zelstr::CZelStrW::Permanent(kDataRoot);
  return name;
}

const zelstr::CZelStrW& SchemaRootName() {
  static const zelstr::CZelStrW name = zelstr::CZelStrW::Permanent(kSchemaRoot);
  return name;
}

// Returns a raw pointer that the caller must own; the callers here put it straight into a handle.
zx::CXmlElement* NewElement(const zelstr::CZelStrW& name) {
  zx::CXmlElement* pElement = new zx::CXmlElement(nullptr);
  pElement->m_name = name;
  return pElement;
}

// The document of a file that parsed without any error entry, else null.
std::unique_ptr<zx::CXmlDocument> ParseCleanly(const zelstr::CZelStr& path) {
  std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile(path));
  // One error entry is enough to refuse the document, even though the parser did return a tree.
  if (!pDoc || pDoc->GetErrList().GetCount() > 0) return nullptr;
  return pDoc;
}

// The schema file that a "SchemaFile" names, resolved against base, as a
// canonical path, when it lies in the data file's folder tree (dataFolder;
// empty when there is no data file) or in the program's "SchemaXml" folder,
// the external-file rule of the XML reader: a data file from elsewhere must
// not make the list read any file and merge its defaults into the user's
// data. False when it lies elsewhere or does not exist.
bool ConfinedSchemaPath(const zelstr::CZelStr& schemaFile, const zelstr::CZelStr& base,
                        const zelstr::CZelStr& dataFolder, zelstr::CZelStr& path) {
  // Both sides are made canonical before they are compared, so a name containing ".." is judged by
  // the place it really leads to.
  zelstr::CZelStr real, folder;
  if (!zel::GetRealPath(zel::MakeFullPath(base, schemaFile), real)) return false;
  // An empty dataFolder skips the first test, which leaves the "SchemaXml" folder as the only
  // place allowed.
  const bool inside =
      (dataFolder.Length() > 0 && zel::GetRealPath(dataFolder, folder) && zel::IsInFolderTree(real, folder)) ||
      (zel::GetRealPath(zel::ExtractFilePath(zel::GetAppPath()) + zelstr::CZelStr("SchemaXml"), folder) &&
       zel::IsInFolderTree(real, folder));
  if (inside) path = real;
  return inside;
}

// The const lookups do the work, and their non-const twins cast the result back. That is sound
// only because those twins are called on a list, and with a parent, that the caller may change.
template <class T>
T* Mutable(const T* p) {
  return const_cast<T*>(p);
}

}  // namespace

// A whole object's properties, as a figure or line stores them: the index
// of a writer starts this large.
constexpr std::size_t kWrittenProperties = 32;

// m_pOuter takes the index in use before the body puts the new one in its place, so writers can be
// nested: the inner one works on its own index and gives the outer one back when it ends.
TZelPropertyDataList::CWriting::CWriting(TZelPropertyDataList& list)
    : m_list(list),
      m_index(new zel::proptree::CPropertyIndex(*list.m_data.Get(), kWrittenProperties)),
      m_pOuter(list.m_pWriting) {
  list.m_pWriting = m_index.get();
}

TZelPropertyDataList::CWriting::~CWriting() {
  // A list rebound meanwhile dropped the outer index too.
  if (m_list.m_pWriting == m_index.get()) m_list.m_pWriting = m_pOuter;
}

TZelPropertyDataList::TZelPropertyDataList() { Init(); }

// The copy does not take over m_pWriting, which stays null: an index that other may have belongs
// to other's tree, not to this copy.
TZelPropertyDataList::TZelPropertyDataList(const TZelPropertyDataList& other)
    : m_data(new zx::CXmlElement(*other.m_data.Get())), m_schema(other.m_schema) {
  MakeDefaultValueForAllSchema();
}

// The new tree is complete before the handle changes, so a copy that runs out of memory leaves the
// old data in place. The index was built on the old root and must go with it.
TZelPropertyDataList& TZelPropertyDataList::operator=(const TZelPropertyDataList& other) {
  if (this == &other) return *this;
  m_data = TElementHandle(new zx::CXmlElement(*other.m_data.Get()));
  m_schema = other.m_schema;
  m_pWriting = nullptr;
  MakeDefaultValueForAllSchema();
  return *this;
}

// Copies the handles, then gives other new roots, so that the two lists do not end up sharing one
// data tree. The order matters, and so does the self test: without it, Init would empty the very
// list being assigned.
TZelPropertyDataList& TZelPropertyDataList::operator=(TZelPropertyDataList&& other) {
  if (this == &other) return *this;
  m_data = other.m_data;
  m_schema = other.m_schema;
  m_pWriting = nullptr;
  other.Init();
  MakeDefaultValueForAllSchema();
  return *this;
}

TZelPropertyDataList::~TZelPropertyDataList() = default;

// Makes new root elements instead of emptying the present ones, because others may hold handles to
// those and keep their content.
void TZelPropertyDataList::Init() {
  m_pWriting = nullptr;
  m_data = TElementHandle(NewElement(DataRootName()));
  m_schema = TElementHandle(NewElement(SchemaRootName()));
}

// The handler below catches running out of memory only; the exception for a wrong root name passes
// through to the caller.
bool TZelPropertyDataList::RestoreInstance(TElementHandle data, TElementHandle schema) try {
  if (!data.Get()) return false;
  if (!schema.Get()) {
    const AnsiString schemaFile = SchemaFileOf(*data.Get());
    if (schemaFile.IsEmpty()) return false;
    // Relative names point at the schemas shipped beside the program, and
    // only those are read.
    const zelstr::CZelStr folder = zel::ExtractFilePath(zel::GetAppPath());
    zelstr::CZelStr schemaPath;
    // The name is resolved against the program folder but must lie in "SchemaXml" below it:
    // "SchemaXml\A.xml" can pass, while a plain "A.xml" points beside the program and is refused.
    if (!ConfinedSchemaPath(zelstr::CZelStr(schemaFile), folder, zelstr::CZelStr(), schemaPath)) return false;
    std::unique_ptr<zx::CXmlDocument> pSchemaDoc = ParseCleanly(schemaPath);
    if (!pSchemaDoc) return false;
    // The root is copied because the parsed document is destroyed at the end of this block, while
    // the handle has to live on.
    schema = TElementHandle(new zx::CXmlElement(pSchemaDoc->m_root));
  }
  return RestoreInstance(data, schema, zel::proptree::CSchemaDefaults(*schema.Get()));
} catch (const std::bad_alloc&) {
  // Out of memory on a huge file: a failed load, the list as it was.
  return false;
}

bool TZelPropertyDataList::RestoreInstance(TElementHandle data, TElementHandle schema,
                                           const zel::proptree::CSchemaDefaults& defaults) try {
  if (!data.Get() || !schema.Get()) return false;
  // The defaults go straight into the element behind the handle, so others sharing it see them
  // too. The list's own handles change only once the filling has succeeded.
  if (!FillDefaults(defaults, *data.Get())) return false;
  m_pWriting = nullptr;
  m_data = data;
  m_schema = schema;
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// Assigns into the caller's elements, so these stay the same objects and lose what they held
// before.
bool TZelPropertyDataList::SaveInstance(zx::CXmlElement* pData, zx::CXmlElement* pSchema) const {
  if (pData) *pData = *m_data.Get();
  if (pSchema) *pSchema = *m_schema.Get();
  return true;
}

// The file leads back to its schema only through the root's "SchemaFile" attribute. A list where
// that is empty can be written, but LoadFromFile will refuse the file.
bool TZelPropertyDataList::SaveToFile(const AnsiString& path) const {
  zx::CXmlDocument doc(nullptr);
  doc.m_root = *m_data.Get();
  doc.m_version = L"1.0";
  doc.m_encoding = L"Shift_JIS";
  return doc.SaveToFile(zelstr::CZelStr(path));
}

bool TZelPropertyDataList::LoadFromFile(const AnsiString& path) try {
  const zelstr::CZelStr dataPath(path);
  std::unique_ptr<zx::CXmlDocument> pDataDoc = ParseCleanly(dataPath);
  if (!pDataDoc) return false;
  const AnsiString schemaFile = SchemaFileOf(pDataDoc->m_root);
  if (schemaFile.IsEmpty()) return false;
  // The path is made absolute first: a bare file name has no folder part, and with an empty folder
  // ConfinedSchemaPath would leave out the data file's own tree.
  const zelstr::CZelStr dataFolder = zel::ExtractFilePath(zel::GetAbsolutePath(dataPath));
  zelstr::CZelStr schemaPath;
  if (!ConfinedSchemaPath(zelstr::CZelStr(schemaFile), dataFolder, dataFolder, schemaPath)) return false;
  std::unique_ptr<zx::CXmlDocument> pSchemaDoc = ParseCleanly(schemaPath);
  if (!pSchemaDoc) return false;
  // Filled before they replace the content, so that a refused schema leaves
  // the list as it was.
  if (!FillDefaults(zel::proptree::CSchemaDefaults(pSchemaDoc->m_root), pDataDoc->m_root)) return false;

  // The assignments below replace the children of the root while the root element itself stays, so
  // the index has to be dropped although the handle does not change.
  m_pWriting = nullptr;
  *m_data.Get() = pDataDoc->m_root;
  *m_schema.Get() = pSchemaDoc->m_root;
  return true;
} catch (const std::bad_alloc&) {
  // Out of memory on a huge file: a failed load, the list as it was.
  return false;
}

void TZelPropertyDataList::CheckDataRoot(const zx::CXmlElement& root) {
  if (root.GetName() != zelstr::CZelStrW(kDataRoot)) throw std::runtime_error("エレメント名が不正");
}

AnsiString TZelPropertyDataList::SchemaFileOf(const zx::CXmlElement& root) {
  CheckDataRoot(root);
  return ToAnsi(root.GetAttValue(kSchemaFile));
}

AnsiString TZelPropertyDataList::SchemaFile() const { return SchemaFileOf(*m_data.Get()); }

// Checks the root before touching it, so a wrong root is left unchanged. Only the attribute is
// set: the schema the list holds stays bound until a restore or load replaces it.
void TZelPropertyDataList::SchemaFile(const AnsiString& path) {
  CheckDataRoot(*m_data.Get());
  m_data->SetAttValue(kSchemaFile, ToWide(path));
}

// Walks the children even while a CWriting lives; the index serves only the functions that find or
// create.
const zx::CXmlElement* TZelPropertyDataList::FindPropElement(const AnsiString& name,
                                                             const zx::CXmlElement* pParent) const {
  return FindNamedChild(pParent ? *pParent : *m_data.Get(), TreeNames().property, PropertyName(name));
}

// The cast to const selects the other overload; without it this function would call itself without
// end.
zx::CXmlElement* TZelPropertyDataList::FindPropElement(const AnsiString& name, zx::CXmlElement* pParent) {
  return Mutable(static_cast<const TZelPropertyDataList*>(this)->FindPropElement(name, pParent));
}

const zx::CXmlElement* TZelPropertyDataList::FindPropDataElement(const AnsiString& name,
                                                                 const zx::CXmlElement* pParent) const {
  return FindPropDataElement(0, name, pParent);
}

zx::CXmlElement* TZelPropertyDataList::FindPropDataElement(const AnsiString& name, zx::CXmlElement* pParent) {
  return FindPropDataElement(0, name, pParent);
}

// index counts the property's value children from 0. A missing property and an index outside the
// values both give null.
const zx::CXmlElement* TZelPropertyDataList::FindPropDataElement(int index, const AnsiString& name,
                                                                 const zx::CXmlElement* pParent) const {
  const zx::CXmlElement* pProp = FindPropElement(name, pParent);
  return pProp ? FindNthChild(*pProp, TreeNames().value, index) : nullptr;
}

zx::CXmlElement* TZelPropertyDataList::FindPropDataElement(int index, const AnsiString& name,
                                                           zx::CXmlElement* pParent) {
  return Mutable(static_cast<const TZelPropertyDataList*>(this)->FindPropDataElement(index, name, pParent));
}

int TZelPropertyDataList::ArrayCount(const AnsiString& name, const zx::CXmlElement* pParent) const {
  const zx::CXmlElement* pProp = FindPropElement(name, pParent);
  return pProp ? pProp->GetElementCount(TreeNames().value) : 0;
}

zx::CXmlElement* TZelPropertyDataList::FindPropElementEx(const AnsiString& name, zx::CXmlElement* pParent) {
  return FindPropElementEx(PropertyName(name), pParent);
}

zx::CXmlElement* TZelPropertyDataList::GetPropDataElementEx(const AnsiString& name, zx::CXmlElement* pParent) {
  return GetPropDataElementEx(PropertyName(name), pParent);
}

// The index knows the data root's own properties only, so it is used when the parent is that root,
// whether passed explicitly or as null. Properties inside a structure are found by walking.
zx::CXmlElement* TZelPropertyDataList::FindPropElementEx(const zelstr::CZelStrW& name, zx::CXmlElement* pParent) {
  zx::CXmlElement& parent = pParent ? *pParent : *m_data.Get();
  if (m_pWriting && &parent == m_data.Get()) return m_pWriting->FindOrAppend(parent, name);
  return FindOrAppendProperty(parent, name);
}

// A property that exists without a value, as CreateStructOnly leaves it, gets its first value
// here.
zx::CXmlElement* TZelPropertyDataList::GetPropDataElementEx(const zelstr::CZelStrW& name,
                                                            zx::CXmlElement* pParent) {
  zx::CXmlElement* pProp = FindPropElementEx(name, pParent);
  if (zx::CXmlElement* pValue = pProp->GetFirstChildElement(TreeNames().value)) return pValue;
  return AppendChild(*pProp, TreeNames().value);
}

zx::CXmlElement* TZelPropertyDataList::SetData(const AnsiString& name, const zx::CXmlAttribute& att,
                                               zx::CXmlElement* pParent) {
  return SetData(name, TreeNames().data, att, pParent);
}

zx::CXmlElement* TZelPropertyDataList::SetData(const AnsiString& name, const zelstr::CZelStrW& attName,
                                               const zx::CXmlAttribute& att, zx::CXmlElement* pParent) {
  return SetData(PropertyName(name), attName, att, pParent);
}

// Only the attribute's value is used. The name stored is attName, whatever att itself is called.
zx::CXmlElement* TZelPropertyDataList::SetData(const zelstr::CZelStrW& name, const zelstr::CZelStrW& attName,
                                               const zx::CXmlAttribute& att, zx::CXmlElement* pParent) {
  return SetData(name, attName, att.m_value, pParent);
}

// The other overloads all end here. A first call for a new name creates the property, its value
// and the attribute; a second call with the same names finds all three and overwrites the text.
// Further values of an array property are not touched.
zx::CXmlElement* TZelPropertyDataList::SetData(const zelstr::CZelStrW& name, const zelstr::CZelStrW& attName,
                                               const zelstr::CZelStrW& value, zx::CXmlElement* pParent) {
  zx::CXmlElement* pValue = GetPropDataElementEx(name, pParent);
  // Set in place where the value has the attribute (a kind each class of a
  // figure writes over), else appended: no attribute is made to be copied.
  for (unsigned i = 0; i < pValue->m_attList.size(); ++i) {
    if (pValue->m_attList[i].m_name == attName) {
      pValue->m_attList[i].m_value = value;
      return pValue;
    }
  }
  pValue->AddAtt(attName, value);
  return pValue;
}

// Calling this again for the same name returns the same value and adds none.
zx::CXmlElement* TZelPropertyDataList::CreateStruct(const AnsiString& name, zx::CXmlElement* pParent) {
  return GetPropDataElementEx(name, pParent);
}

// Makes the property without a value, as the start of an array filled by CreateStructArray. Three
// such calls after this one give three values; after CreateStruct on a new property they would
// give four, as that already makes one.
zx::CXmlElement* TZelPropertyDataList::CreateStructOnly(const AnsiString& name, zx::CXmlElement* pParent) {
  return FindPropElementEx(name, pParent);
}

// pParent has to be the property element itself, not one of its values. Each call appends another
// value, without looking at "MaxCount".
zx::CXmlElement* TZelPropertyDataList::CreateStructArray(zx::CXmlElement* pParent) {
  if (!pParent) throw std::invalid_argument("TZelPropertyDataList::CreateStructArray : parent==NULL");
  return AppendChild(*pParent, TreeNames().value);
}

// Searches the definitions directly below the parent, so a member of a structure is found only
// when that structure's definition is passed.
const zx::CXmlElement* TZelPropertyDataList::FindSchemaElement(const AnsiString& name,
                                                               const zx::CXmlElement* pParent) const {
  return FindNamedChild(pParent ? *pParent : *m_schema.Get(), kDefinition, PropertyName(name));
}

zx::CXmlElement* TZelPropertyDataList::FindSchemaElement(const AnsiString& name, zx::CXmlElement* pParent) {
  return Mutable(static_cast<const TZelPropertyDataList*>(this)->FindSchemaElement(name, pParent));
}

// A definition with neither count gives 1 here and 1 from GetArrayMax, meaning exactly one value.
int TZelPropertyDataList::GetArrayMin(const zx::CXmlElement* pDef) {
  if (!pDef) throw std::invalid_argument("TZelPropertyDataList::GetArrayMin");
  return pDef->IsExistAtt(kMinCount) ? pDef->GetAtt(kMinCount).ToInt() : 1;
}

int TZelPropertyDataList::GetArrayMax(const zx::CXmlElement* pDef) {
  if (!pDef) throw std::invalid_argument("TZelPropertyDataList::GetArrayMax");
  return pDef->IsExistAtt(kMaxCount) ? pDef->GetAtt(kMaxCount).ToInt() : 1;
}

// Climbs from the value to its property and on to the value holding that, checking the element
// name at each step. For a top-level value the second step reaches the data root, which is no
// value, so the answer is null.
const zx::CXmlElement* TZelPropertyDataList::FindPropDataParentElement(const zx::CXmlElement* pEle) const {
  if (!pEle) throw std::invalid_argument("pEle is NULL");
  if (pEle->GetName() != zelstr::CZelStrW(kValue)) return nullptr;
  const zx::CXmlElement* pProp = pEle->GetParentElement();
  if (!pProp || pProp->GetName() != zelstr::CZelStrW(kProperty)) return nullptr;
  const zx::CXmlElement* pHolder = pProp->GetParentElement();
  if (!pHolder || pHolder->GetName() != zelstr::CZelStrW(kValue)) return nullptr;
  return pHolder;
}

zx::CXmlElement* TZelPropertyDataList::FindPropDataParentElement(zx::CXmlElement* pEle) {
  return Mutable(static_cast<const TZelPropertyDataList*>(this)->FindPropDataParentElement(pEle));
}

// Goes one step further up than FindPropDataParentElement, from the structure's value to the
// property it belongs to, and gives null wherever that climb does.
const zx::CXmlElement* TZelPropertyDataList::FindPropParentElement(const zx::CXmlElement* pEle) const {
  const zx::CXmlElement* pHolder = FindPropDataParentElement(pEle);
  if (!pHolder) return nullptr;
  const zx::CXmlElement* pProp = pHolder->GetParentElement();
  return pProp && pProp->GetName() == zelstr::CZelStrW(kProperty) ? pProp : nullptr;
}

zx::CXmlElement* TZelPropertyDataList::FindPropParentElement(zx::CXmlElement* pEle) {
  return Mutable(static_cast<const TZelPropertyDataList*>(this)->FindPropParentElement(pEle));
}

// The local handle keeps the tree alive while m_data moves to a new root. The index belongs to the
// tree handed over, so the list must stop using it.
TZelPropertyDataList::TElementHandle TZelPropertyDataList::Release() {
  TElementHandle data = m_data;
  m_pWriting = nullptr;
  m_data = TElementHandle(NewElement(DataRootName()));
  return data;
}

// Only handles change places, so the cost does not depend on the size of the trees. Both indexes
// are dropped because each was built on a root that now belongs to the other list; a CWriting
// still alive then finds its index no longer in use and restores nothing.
void TZelPropertyDataList::Swap(TZelPropertyDataList& other) {
  m_pWriting = other.m_pWriting = nullptr;
  std::swap(m_data, other.m_data);
  std::swap(m_schema, other.m_schema);
}

// data is a handle of its own, so even a tree this list already holds survives the Init. The root
// name is not checked here, and no defaults are filled until a schema is bound.
void TZelPropertyDataList::Reset(TElementHandle data) {
  Init();
  if (data.Get()) m_data = data;
}
