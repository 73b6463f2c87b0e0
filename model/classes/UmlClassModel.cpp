/*
 * Holds one class with its four member lists, edits those lists by index and turns the whole into
 * a class item and back. ToXML and FromXML open the element as a property list and leave the
 * content to WriteItem and ReadItem, which pass each member list to shared entry helpers. The
 * object name is derived from the package and class names; the two setters and ReadItem rebuild it
 * through UpdateObjectName after changing either.
 */
#include "model/classes/UmlClassModel.h"

#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "model/classes/CheckedMember.h"
#include "model/classes/ClassItemValue.h"
#include "model/classes/ObjectMove.h"
#include "model/classes/TreeItemWriter.h"
#include "model/classes/SetListMember.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

const char kScope[] = "::";

}  // namespace

CUmlClassModel::CUmlClassModel() = default;

CUmlClassModel::CUmlClassModel(const CUmlClassModel& other) = default;

// Names what is carried over by hand: a new field must be added here, while the defaulted copy
// constructor picks it up by itself. The interface bases are not assigned, which a defaulted
// operator would do.
CUmlClassModel& CUmlClassModel::operator=(const CUmlClassModel& other) {
  if (&other == this) return *this;
  CUmlObject::operator=(other);
  CUmlClassModelCharacteristic::operator=(other);
  _className = other._className;
  _packageName = other._packageName;
  _stereotype = other._stereotype;
  _methods = other._methods;
  _attributes = other._attributes;
  _templateArgs = other._templateArgs;
  _typedefs = other._typedefs;
  _comment = other._comment;
  return *this;
}

CUmlClassModel::~CUmlClassModel() = default;

// The error text is left as the caller passed it, so a false from the load and save functions here
// comes without a message.
bool CUmlClassModel::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }
bool CUmlClassModel::LoadFromFile(const AnsiString&, AnsiString&) { return false; }
void CUmlClassModel::ClearFileName() {}
bool CUmlClassModel::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }
bool CUmlClassModel::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }
void CUmlClassModel::ClearAllData(const CPrjDataID&) {}
void CUmlClassModel::DoAddAllData(const CPrjDataID&) {}

CUmlObject* CUmlClassModel::Clone() const { return new CUmlClassModel(*this); }

// The type of the model itself, not the name of the class it describes. It is no counterpart to
// SetClassName, whose value is read from _className.
AnsiString CUmlClassModel::GetClassName() const { return DrawObjectType::CUmlClassModel; }

void CUmlClassModel::SetClassName(const AnsiString& name) {
  _className = name;
  UpdateObjectName();
}

// Changing both names through the setters renames the model twice: going from A::X to B::Y with
// this call first passes through B::X.
void CUmlClassModel::SetPackageName(const AnsiString& name) {
  _packageName = name;
  UpdateObjectName();
}

// Composes the name from the fields, so callers must store the new value before calling it.
void CUmlClassModel::UpdateObjectName() { SetName(_packageName + kScope + _className); }

void CUmlClassModel::SplitObjectID(const AnsiString& objectID, AnsiString* packageName, AnsiString* className) {
  const zelstr::CZelStr id(objectID);
  const zelstr::CZelStr scope(kScope);
  int last = -1;
  // Each search resumes behind the previous hit, so matches never overlap. In a:::b the hit at 1
  // sends the search on to 3, where a single colon is left, and that colon stays with the class
  // name.
  for (int hit = id.Pos(scope); hit >= 0; hit = id.Pos(scope, hit + scope.Length())) last = hit;
  // A hit at 0 counts as found: "::Point" gives an empty package and Point, the reverse of what
  // UpdateObjectName builds.
  if (last < 0) {
    if (packageName) *packageName = AnsiString();
    if (className) *className = objectID;
    return;
  }
  // For a::b::C, 7 characters long, last is 4 and behind is 6: the package takes 4 characters from
  // 0, the class name 1 character from 6.
  const int behind = last + scope.Length();
  if (packageName) *packageName = zelstr::CZelStr(id).SubStr(0, last);
  if (className) *className = zelstr::CZelStr(id).SubStr(behind, id.Length() - behind);
}

void CUmlClassModel::SetMethod(int i, const CUmlClassModelMethod& method) {
  SetListMember(_methods, i, method, "CUmlClassModel::SetMethod", "i=%d, MethodCount=%d");
}

void CUmlClassModel::SetAttribute(int i, const CUmlClassModelAttribute& attribute) {
  SetListMember(_attributes, i, attribute, "CUmlClassModel::SetAttribute", "i=%d, AttributeCount=%d");
}

void CUmlClassModel::SetTemplateArg(int i, const CUmlClassModelTemplateArg& arg) {
  SetListMember(_templateArgs, i, arg, "CUmlClassModel::SetTemplateArg", "i=%d, TemplateArgCount=%d");
}

void CUmlClassModel::SetTypedef(int i, const CUmlClassModelTypedef& typedefModel) {
  SetListMember(_typedefs, i, typedefModel, "CUmlClassModel::SetTypedef", "i=%d, TpedefCount=%d");
}

void CUmlClassModel::ClearMethods() { _methods.clear(); }
void CUmlClassModel::ClearAttributes() { _attributes.clear(); }
void CUmlClassModel::ClearTypedefs() { _typedefs.clear(); }
void CUmlClassModel::DeleteMethod(int i) { EraseMember(_methods, i); }
void CUmlClassModel::DeleteAttribute(int i) { EraseMember(_attributes, i); }
void CUmlClassModel::DeleteTypedef(int i) { EraseMember(_typedefs, i); }

int CUmlClassModel::MoveUpMethod(int i) { return ObjectMoveUp1(_methods, i); }
int CUmlClassModel::MoveDownMethod(int i) { return ObjectMoveDown1(_methods, i); }
int CUmlClassModel::MoveUpAttribute(int i) { return ObjectMoveUp1(_attributes, i); }
int CUmlClassModel::MoveDownAttribute(int i) { return ObjectMoveDown1(_attributes, i); }
int CUmlClassModel::MoveUpTypedef(int i) { return ObjectMoveUp1(_typedefs, i); }
int CUmlClassModel::MoveDownTypedef(int i) { return ObjectMoveDown1(_typedefs, i); }

bool CUmlClassModel::ToXML(zel::CZelRefCnt<zx::CXmlElement*> element) {
  return ClassItem::OnElement("CUmlClassModel::ToXML", element, [this](TZelPropertyDataList& list) {
    ClassItem::CTreeItemWriter writer(list);
    return WriteItem(writer);
  });
}

bool CUmlClassModel::FromXML(zel::CZelRefCnt<zx::CXmlElement*> element) {
  return ClassItem::OnElement("CUmlClassModel::FromXML", element,
                              [this](TZelPropertyDataList& list) { return ReadItem(list); });
}

bool CUmlClassModel::WriteItem(ClassItem::IItemWriter& writer) const {
  // Composed from the fields instead of taken from the object name, so it agrees with the names
  // written below even where they were assigned directly and the object name was not rebuilt.
  ClassItem::Write(writer, L"ObjectID", _packageName + kScope + _className);
  ClassItem::Write(writer, L"ObjectType", GetClassName());
  ClassItem::Write(writer, L"ClassName", _className);
  ClassItem::WriteIfAny(writer, L"PackageName", _packageName);
  ClassItem::WriteIfAny(writer, L"Stereotype", _stereotype);
  ClassItem::Write(writer, L"Visibility", _visibility);
  if (!_comment.ToXML(writer, L"")) return false;
  // The chain stops at the first list that fails, leaving the later ones unwritten.
  return ClassItem::WriteEntries(writer, L"MethodList", _methods) &&
         ClassItem::WriteEntries(writer, L"AttrList", _attributes) &&
         ClassItem::WriteEntries(writer, L"TemplateArgList", _templateArgs) &&
         ClassItem::WriteEntries(writer, L"TypedefList", _typedefs);
}

// Names, stereotype, visibility and comment are replaced, but entries are added to the member
// lists. To reload a model in use, start from a fresh one, or its members appear twice.
bool CUmlClassModel::ReadItem(TZelPropertyDataList& list) {
  _className = ClassItem::Read(list, nullptr, "ClassName");
  _packageName = ClassItem::Read(list, nullptr, "PackageName");
  // "ObjectID" is not consulted: the name always follows from the two.
  UpdateObjectName();
  _stereotype = ClassItem::Read(list, nullptr, "Stereotype");
  // The fallback "+" is also the sign a new model starts with.
  SetVisibility(ClassItem::Read(list, nullptr, "Visibility", "+"));
  if (!_comment.FromXML(list, nullptr, "")) return false;
  // Lists are looked up by name, so their order in the data does not matter; the order here
  // decides which ones are already filled when one fails.
  return ClassItem::ReadEntries(list, list.FindPropDataElement("MethodList"), _methods) &&
         ClassItem::ReadEntries(list, list.FindPropDataElement("AttrList"), _attributes) &&
         ClassItem::ReadEntries(list, list.FindPropDataElement("TemplateArgList"), _templateArgs) &&
         ClassItem::ReadEntries(list, list.FindPropDataElement("TypedefList"), _typedefs);
}

bool CUmlClassModel::OnRestoreInstance(const TZelPropertyDataList* list) {
  return ClassItem::ReadFromList(*this, list);
}

bool CUmlClassModel::OnSaveInstance(TZelPropertyDataList* list) { return ClassItem::WriteToList(*this, list); }

}  // namespace TUML
