/*
 * Holds one relationship and moves it between its fields and a property list. Saving goes through
 * ToXML to WriteItem and loading through FromXML to ReadItem, so the keys used by the two have to
 * stay in step. The object name is derived from the two end names and the kind, which is why
 * ReadItem calls UpdateObjectName after each change to them.
 */
#include "model/classes/UmlAssociation.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "model/classes/ClassItemValue.h"
#include "model/classes/SetListMember.h"
#include "model/classes/TreeItemWriter.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

const char* const kEndProperty[2] = {"ObjectInfo_1", "ObjectInfo_2"};
// The order matches the values array in WriteItem, which pairs the two by index. ReadItem uses the
// table only to see whether an entry has one of the keys.
const char* const kEndKeys[4] = {"ObjectName", "MultiplicityFrom", "MultiplicityTo", "Role"};

// An ASCII name as the writer takes it.
std::wstring WideKey(const char* name) { return std::wstring(name, name + std::strlen(name)); }

// The relationship kinds that connection lines draw.
constexpr int kLastKind = 8;

}  // namespace

// Compares end names only, so two associations with the same end count as equivalent whatever
// their start or kind. Both pointers must be non-null.
bool CUmlAssociation::CEndNameAsc::operator()(const CUmlAssociation* a, const CUmlAssociation* b) const {
  return a->_objectName[1] < b->_objectName[1];
}

bool CUmlAssociation::CStartNameAsc::operator()(const CUmlAssociation* a, const CUmlAssociation* b) const {
  return a->_objectName[0] < b->_objectName[0];
}

CUmlAssociation::CUmlAssociation() = default;
CUmlAssociation::CUmlAssociation(const CUmlAssociation& other) = default;
CUmlAssociation& CUmlAssociation::operator=(const CUmlAssociation& other) = default;
CUmlAssociation::~CUmlAssociation() = default;

bool CUmlAssociation::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }
bool CUmlAssociation::LoadFromFile(const AnsiString&, AnsiString&) { return false; }
void CUmlAssociation::ClearFileName() {}
bool CUmlAssociation::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }
bool CUmlAssociation::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }
void CUmlAssociation::ClearAllData(const CPrjDataID&) {}
void CUmlAssociation::DoAddAllData(const CPrjDataID&) {}

CUmlObject* CUmlAssociation::Clone() const { return new CUmlAssociation(*this); }

AnsiString CUmlAssociation::GetClassName() const { return DrawObjectType::CUmlAssociation; }

AnsiString CUmlAssociation::GetAssociationName() const { return _associationName; }

void CUmlAssociation::SetAssociationName(const AnsiString& name) { _associationName = name; }

AnsiString CUmlAssociation::MakeModelName(const AnsiString& start, int kind, const AnsiString& end) {
  return start + "." + AnsiString(zelstr::CZelStr(kind).c_str()) + "." + end;
}

void CUmlAssociation::UpdateObjectName() { SetName(MakeModelName(_objectName[0], _rerationshipKind, _objectName[1])); }

void CUmlAssociation::SetTemplateArg(int i, const AnsiString& value) {
  SetListMember(_templateArgs, i, value, "CUmlAssociation::SetTemplateArg", "i=%d");
}

bool CUmlAssociation::ToXML(zel::CZelRefCnt<zx::CXmlElement*> element) {
  try {
    if (!element.Get()) throw std::invalid_argument("element==NULL");
    TZelPropertyDataList list;
    list.Reset(element);
    // The writer keeps a reference to list, so it is declared after it and destroyed first.
    ClassItem::CTreeItemWriter writer(list);
    return WriteItem(writer);
  } catch (const std::exception& e) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlAssociation::ToXML", "error is \"%s\"", e.what());
  } catch (...) {
  }
  return false;
}

bool CUmlAssociation::WriteItem(ClassItem::IItemWriter& writer) const {
  // ReadItem does not read this value back; it rebuilds the name from the kind and the two ends.
  ClassItem::Write(writer, L"ObjectID", GetName());
  ClassItem::Write(writer, L"ObjectType", GetClassName());
  // The cast makes the one-byte kind a number, as in MakeModelName, so kind 3 is written as "3".
  ClassItem::Write(writer, L"RerationshipKind", zelstr::CZelStr(static_cast<int>(_rerationshipKind)));
  ClassItem::Write(writer, L"AssociationName", _associationName);
  ClassItem::Write(writer, L"Stereotype", _stereotype);
  ClassItem::Write(writer, L"Visibility", _visibility);
  ClassItem::Write(writer, L"Comment", _comment);
  for (int end = 0; end < 2; ++end) {
    // The temporary wide string lives until the end of the statement, long enough for the call.
    // Each end is a list property with a single entry, and ReadItem looks for the four keys under
    // that entry.
    writer.BeginList(WideKey(kEndProperty[end]).c_str());
    writer.BeginEntry();
    const AnsiString values[4] = {_objectName[end], _multiplicity[end][0], _multiplicity[end][1], _role[end]};
    for (int k = 0; k < 4; ++k) ClassItem::Write(writer, WideKey(kEndKeys[k]).c_str(), values[k]);
    writer.EndEntry();
    writer.EndList();
  }
  // Written for an association without template arguments too, as a list property with no entries.
  writer.BeginList(L"TemplateArgValList");
  for (const AnsiString& value : _templateArgs) {
    writer.BeginEntry();
    ClassItem::Write(writer, L"TemplateArgVal", value);
    writer.EndEntry();
  }
  writer.EndList();
  return true;
}

bool CUmlAssociation::FromXML(zel::CZelRefCnt<zx::CXmlElement*> element) {
  return ClassItem::OnElement("CUmlAssociation::FromXML", element,
                              [this](TZelPropertyDataList& list) { return ReadItem(list); });
}

bool CUmlAssociation::ReadItem(TZelPropertyDataList& list) {
  const zx::CXmlElement* pKind = list.FindPropDataElement("RerationshipKind");
  // Thrown before a field is assigned; the guard in OnElement turns it into a logged false.
  if (!pKind) throw std::runtime_error("XML内に必須項目が存在しません。");
  // A kind no connection line knows would make every line bound to this
  // association fail to save, so it is refused rather than truncated.
  const int kind = pKind->GetAtt(L"Data").ToInt();
  // 0 and 8 pass, -1 and 9 are refused. The check also ensures that the cast to std::int8_t below
  // keeps the value.
  if (kind < 0 || kind > kLastKind) {
    zelstr::CZelStr text;
    text.Format("関連の種類が範囲外です(%d)", kind);
    throw std::runtime_error(text.c_str());
  }
  _rerationshipKind = static_cast<std::int8_t>(kind);
  // The name follows each step, using whatever the ends hold at that moment. Loading C to D with
  // kind 3 over an association A to B with kind 1 takes it from "A.1.B" through "A.3.B", ".3.B",
  // ".3." and "C.3." to "C.3.D".
  UpdateObjectName();
  SetAssociationName(ClassItem::Read(list, nullptr, "AssociationName"));
  _stereotype = ClassItem::Read(list, nullptr, "Stereotype");
  _comment = ClassItem::Read(list, nullptr, "Comment");
  // A missing visibility reads as "+", while the other missing texts read as empty.
  SetVisibility(ClassItem::Read(list, nullptr, "Visibility", "+"));
  for (int end = 0; end < 2; ++end) {
    // Both ends are emptied first because the next loop skips an end that has no entry or none of
    // the known keys; without this it would keep its earlier values.
    _objectName[end] = _multiplicity[end][0] = _multiplicity[end][1] = _role[end] = AnsiString();
    UpdateObjectName();
  }
  for (int end = 0; end < 2; ++end) {
    zx::CXmlElement* pEntry = list.FindPropDataElement(kEndProperty[end]);
    if (!pEntry) continue;
    bool any = false;
    // One key out of the four is enough for the entry to count.
    for (const char* key : kEndKeys) any = any || list.FindPropDataElement(key, pEntry);
    if (!any) continue;
    // Keys an entry lacks read as empty.
    _objectName[end] = ClassItem::Read(list, pEntry, "ObjectName");
    _multiplicity[end][0] = ClassItem::Read(list, pEntry, "MultiplicityFrom");
    _multiplicity[end][1] = ClassItem::Read(list, pEntry, "MultiplicityTo");
    _role[end] = ClassItem::Read(list, pEntry, "Role");
    UpdateObjectName();
  }
  // An entry without the key still appends an empty text, so the later arguments keep their
  // positions.
  for (zx::CXmlElement* pEntry = list.FindPropDataElement("TemplateArgValList"); pEntry;
       pEntry = pEntry->GetNextElement(L"dpdData"))
    _templateArgs.push_back(ClassItem::Read(list, pEntry, "TemplateArgVal"));
  return true;
}

bool CUmlAssociation::OnRestoreInstance(const TZelPropertyDataList* list) {
  // Comes back to FromXML on this object, so a restored item passes the same checks as a loaded
  // one.
  return ClassItem::ReadFromList(*this, list);
}

// Goes through ToXML, which turns exceptions into false, so WriteToList gets to hand the list its
// data root back.
bool CUmlAssociation::OnSaveInstance(TZelPropertyDataList* list) { return ClassItem::WriteToList(*this, list); }

}  // namespace TUML
