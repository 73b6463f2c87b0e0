// Attribute types: the type lists of a project, their open windows and the
// flat list of all types that the property editor offers.
#include <deque>
#include <stdexcept>
#include <vector>

#include "app/core/ITypeListWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "forms/TForm.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlProject.h"
#include "sysutils/SysUtilsText.h"

namespace TUML {

namespace {

// The elements in container order.
std::vector<const CUmlObject*> Elements(const CUmlObjectContainer& container) {
  // The container hands out names rather than elements, so each name is looked up again; callers
  // check every pointer for null and type before using it.
  std::deque<AnsiString> names;
  container.GetNameList(names);
  std::vector<const CUmlObject*> out;
  for (const AnsiString& name : names) out.push_back(container.Find(name));
  return out;
}

[[noreturn]] void ThrowBadIndex(const char* function, int index) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "##### インデックスの不正(idx=%d) #####", index);
  throw std::invalid_argument("インデックスが不正");
}

// A null element and one of another class both fail the cast, so they share the same log entry and
// exception; the log shows an empty name for null.
const CUmlAttTypeList& TypeListOrThrow(const CUmlObject* element, const char* function) {
  const auto* list = dynamic_cast<const CUmlAttTypeList*>(element);
  if (list) return *list;
  zel::PutLogEntry(__FILE__, __LINE__, function, "##### 属性タイプリストの取得失敗(AttTypeListName=%s) #####",
                   element ? element->GetName().c_str() : "");
  throw std::logic_error("属性タイプリストの取得失敗");
}

const CUmlObject& AttTypeOrThrow(const CUmlObject* element, const char* function) {
  if (dynamic_cast<const CUmlAttType*>(element)) return *element;
  zel::PutLogEntry(__FILE__, __LINE__, function, "##### 属性の取得失敗(AttTypeName=%s) #####",
                   element ? element->GetName().c_str() : "");
  throw std::logic_error("属性の取得失敗");
}

}  // namespace

CUmlAttTypeList* CUmlApp::AttTypeList(const CPrjDataNameID& id) {
  // The cast to const picks the const overload below; without it this method would call itself
  // without end.
  return const_cast<CUmlAttTypeList*>(static_cast<const CUmlApp*>(this)->AttTypeList(id));
}

const CUmlAttTypeList* CUmlApp::AttTypeList(const CPrjDataNameID& id) const {
  // An unknown project gives null without a log entry, while a missing list in a known project is
  // logged further down.
  const CUmlProject* project = Project(id.GetProjectName());
  if (!project) return nullptr;
  const CUmlObjectContainer* lists = project->GetContainer(g_UmlAttTypeListClassName);
  // A missing container, an unknown list name and an element of another class all end up as null
  // here.
  const auto* list = dynamic_cast<const CUmlAttTypeList*>(lists ? lists->Find(id.GetDataName()) : nullptr);
  if (!list)
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlApp::AttTypeList", "属性タイプリストの取得に失敗(PrjName=%s, DicName=%s)",
                     id.GetProjectName().c_str(), id.GetDataName().c_str());
  return list;
}

CUmlAttType* CUmlApp::AttType(const CPrjDataNameID& id, AnsiString typeName) {
  return const_cast<CUmlAttType*>(static_cast<const CUmlApp*>(this)->AttType(id, typeName));
}

const CUmlAttType* CUmlApp::AttType(const CPrjDataNameID& id, AnsiString typeName) const {
  const CUmlAttTypeList* list = AttTypeList(id);
  // A missing type is not logged at this point, which lets AddAttType use this lookup as an
  // existence test.
  return list ? dynamic_cast<const CUmlAttType*>(list->_types.Find(typeName)) : nullptr;
}

bool CUmlApp::AddNewAttType(const CPrjDataNameID& id, AnsiString& typeName) {
  CUmlAttTypeList* list = AttTypeList(id);
  if (!list) return false;
  // Blank input falls back to a default: "  " trims to empty and becomes "Type", and if the list
  // already has "Type", MakeUniqueName supplies another name.
  AnsiString name = Trim(typeName);
  if (name.IsEmpty()) name = "Type";
  if (list->_types.IsExists(name)) name = list->_types.MakeUniqueName(name);
  // The caller's string is overwritten with the name actually used, which can differ from the one
  // passed in.
  typeName = name;
  CUmlAttType type;
  type.SetNameOnly(name);
  list->_types.Add(type);
  // Must follow the Add, because the window update finds the type again by its name.
  UpdateTypeListWindow(id, name);
  return true;
}

// Adds the type or, if the list already has one of that name, overwrites its contents. A new type
// is first created holding just its name and then filled by assignment.
bool CUmlApp::AddAttType(const CPrjDataNameID& id, const CUmlAttType& type) {
  const AnsiString name = type.GetName();
  if (name.IsEmpty()) return false;
  if (!AttType(id, name)) {
    // A name that trimming would change is refused before anything is
    // added: the type could not be found under it afterwards.
    if (Trim(name) != name) return false;
    // AddNewAttType writes to its argument, so it gets a copy and the original name stays
    // available for the lookup below.
    AnsiString added = name;
    if (!AddNewAttType(id, added)) return false;
  }
  CUmlAttType* stored = AttType(id, name);
  if (!stored) return false;
  *stored = type;
  // For a new type this is the second window update; the first, made inside AddNewAttType, showed
  // the entry before its contents were assigned.
  UpdateTypeListWindow(id, name);
  return true;
}

// The result tells whether the list was found, not whether a type of that name was in it.
bool CUmlApp::DeleteAttType(const CPrjDataNameID& id, AnsiString typeName) {
  CUmlAttTypeList* list = AttTypeList(id);
  if (!list) return false;
  list->_types.Delete(typeName);
  ITypeListWindow* window = nullptr;
  if (FindChildTypeList(CPrjDataID(id, g_UmlAttTypeListClassName), window)) {
    // Searches from the last row and stops at the first match, so at most one row goes and no
    // index is used after the deletion shifts the rows.
    for (int row = window->TypeRowCount() - 1; row >= 0; --row) {
      if (window->TypeRowCaption(row) == typeName) {
        window->DeleteTypeRow(row);
        break;
      }
    }
    window->AlphaSortTypeRows();
  }
  return true;
}

void CUmlApp::UpdateTypeListWindow(const CPrjDataNameID& id, AnsiString typeName) {
  // Does nothing if the type is not in the list or the list has no open window, so callers need
  // not check either.
  const CUmlAttType* type = AttType(id, typeName);
  ITypeListWindow* window = nullptr;
  if (type && FindChildTypeList(CPrjDataID(id, g_UmlAttTypeListClassName), window)) window->UpdateTypeItem(*type);
}

bool CUmlApp::FindChildTypeList(const CPrjDataID& id, ITypeListWindow*& window) {
  Forms::TForm* form = nullptr;
  // The out parameter is set to null on failure, including when the form found is not a type list
  // window.
  window = FindMDIChild(id, form) ? dynamic_cast<ITypeListWindow*>(form) : nullptr;
  return window != nullptr;
}

// Shared entry check of the index-based queries: an unknown project throws here instead of
// counting as empty. The function argument puts the calling method's name in the log.
const CUmlObjectContainer& CUmlApp::TypeListContainer(const char* function, AnsiString projectName) const {
  const CUmlProject* project = Project(projectName);
  const CUmlObjectContainer* lists = project ? project->GetContainer(g_UmlAttTypeListClassName) : nullptr;
  if (lists) return *lists;
  zel::PutLogEntry(__FILE__, __LINE__, function, "##### プロジェクト名が不正(projectName=%s) #####", projectName.c_str());
  throw std::invalid_argument("プロジェクト名が不正");
}

int CUmlApp::AttTypeListCount(AnsiString projectName) const {
  return TypeListContainer("CUmlApp::AttTypeListCount", projectName).Count();
}

AnsiString CUmlApp::AttTypeListName(AnsiString projectName, int index) const {
  const char* function = "CUmlApp::AttTypeListName";
  const CUmlObjectContainer& lists = TypeListContainer(function, projectName);
  // The vector access below is unchecked, so the range is tested first: with 3 lists, 0 to 2 pass
  // and 3 throws.
  if (index < 0 || index >= lists.Count()) ThrowBadIndex(function, index);
  const CUmlObject* element = Elements(lists)[static_cast<std::size_t>(index)];
  if (!dynamic_cast<const CUmlAttTypeList*>(element)) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "##### 属性タイプリストの取得に失敗(PrjName=%s, AttTypeList=%s) #####",
                     projectName.c_str(), element ? element->GetName().c_str() : "");
    throw std::runtime_error("属性タイプリストの取得に失敗");
  }
  return element->GetName();
}

// Size of the flat numbering that AttTypeName uses, summed over the project's lists. One element
// that is not a type list makes the whole count throw.
int CUmlApp::AttTypeCount(AnsiString projectName) const {
  const char* function = "CUmlApp::AttTypeCount";
  const CUmlObjectContainer& lists = TypeListContainer(function, projectName);
  int count = 0;
  for (const CUmlObject* element : Elements(lists)) count += TypeListOrThrow(element, function)._types.Count();
  return count;
}

AnsiString CUmlApp::AttTypeName(AnsiString projectName, int index) const {
  const char* function = "CUmlApp::AttTypeName";
  const CUmlObjectContainer& lists = TypeListContainer(function, projectName);
  // A negative index would pass the comparison in the loop and reach the vector access, so it is
  // refused up front.
  if (index < 0) ThrowBadIndex(function, index);
  int passed = 0;
  for (const CUmlObject* listElement : Elements(lists)) {
    const CUmlAttTypeList& list = TypeListOrThrow(listElement, function);
    // The index is made relative to the current list by subtracting the types already passed. With
    // lists of 2, 0 and 3 types, index 3 skips the first two lists (passed = 2) and picks element
    // 1 of the third.
    if (index - passed < list._types.Count())
      return AttTypeOrThrow(Elements(list._types)[static_cast<std::size_t>(index - passed)], function).GetName();
    passed += list._types.Count();
  }
  // Reached when the index is at or beyond the total, which includes any index in a project
  // without types.
  ThrowBadIndex(function, index);
}

bool CUmlApp::ExistsAttTypeName(AnsiString projectName, AnsiString typeName) const {
  // A project without types gives false, but an unknown project throws from this call.
  const int count = AttTypeCount(projectName);
  for (int i = 0; i < count; ++i)
    if (AttTypeName(projectName, i) == typeName) return true;
  return false;
}

void CUmlApp::AttTypeNames(AnsiString projectName, std::deque<AnsiString>& names) const {
  const char* function = "CUmlApp::AttTypeNames";
  // Cleared before the project is looked up, so if an exception follows, the old names are gone
  // and the result may be partial. On success the order matches AttTypeName, and a name found in
  // two lists appears twice.
  names.clear();
  for (const CUmlObject* listElement : Elements(TypeListContainer(function, projectName))) {
    for (const CUmlObject* element : Elements(TypeListOrThrow(listElement, function)._types))
      names.push_back(AttTypeOrThrow(element, function).GetName());
  }
}

}  // namespace TUML
