// Finding the dictionaries of open projects and changing what they carry
// besides their models: language, note and the class dictionary's paths.
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassDictionary.h"

namespace TUML {

// Goes from the project to the container of the ID's data type and then to the entry of that name.
// A project that is not found gives null with no log line from here. A missing container, a
// missing entry and an entry that is no dictionary all become null in the cast and share one log
// line, written under the caller's function name.
CUmlDictionaryBase* CUmlApp::FindDictionary(const CPrjDataID& id, const char* function) {
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return nullptr;
  CUmlObjectContainer* container = project->GetContainer(id.GetDataType());
  auto* dictionary = dynamic_cast<CUmlDictionaryBase*>(container ? container->Find(id.GetDataName()) : nullptr);
  if (!dictionary)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "ディクショナリが見つからない(PrjName=%s, DgmType=%s, DgmName=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
  return dictionary;
}

const CUmlDictionaryBase* CUmlApp::Dictionary(const CPrjDataID& id) const {
  // The lookup changes nothing; only the log line's name differs.
  return const_cast<CUmlApp*>(this)->FindDictionary(id, "CUmlApp::Dictionary");
}

CUmlDictionaryBase* CUmlApp::GetDictionary(const CPrjDataID& id) {
  return FindDictionary(id, "CUmlApp::GetDictionary");
}

// Takes the same path as FindDictionary, but the container is fixed to that of the class
// dictionaries, because only the project and data name are taken from this kind of ID.
CUmlClassDictionary* CUmlApp::GetClassDictionary(const CPrjDataNameID& id) {
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return nullptr;
  CUmlObjectContainer* container = project->GetContainer(g_UmlClassDictionaryClassName);
  auto* dictionary = dynamic_cast<CUmlClassDictionary*>(container ? container->Find(id.GetDataName()) : nullptr);
  if (!dictionary)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::GetClassDictionary", "ディクショナリが見つからない(PrjName=%s, DataName=%s",
                     id.GetProjectName().c_str(), id.GetDataName().c_str());
  return dictionary;
}

namespace {

// Every setting replaces the dictionary's value, equal or not, and marks
// the dictionary modified; no window shows these.
template <class Dictionary, class Value>
bool Replace(Dictionary* dictionary, Value Dictionary::*setting, const Value& value) {
  // Callers pass the result of their lookup unchecked; a failed lookup turns into false here, and
  // nothing is marked modified.
  if (!dictionary) return false;
  dictionary->*setting = value;
  dictionary->SetModified(true);
  return true;
}

}  // namespace

bool CUmlApp::SetDicLanguage(const CPrjDataID& id, AnsiString language) {
  return Replace(GetDictionary(id), &CUmlDictionaryBase::_language, language);
}

bool CUmlApp::SetDicNote(const CPrjDataID& id, AnsiString note) {
  return Replace(GetDictionary(id), &CUmlDictionaryBase::_note, note);
}

bool CUmlApp::UpdateClassDictionaryInputList(const CPrjDataNameID& id, const std::deque<AnsiString>& files) {
  CUmlClassDictionary* dictionary = GetClassDictionary(id);
  // In an open project a missing dictionary is logged twice, first by GetClassDictionary and then
  // here. Null is still passed on, since Replace answers it with false.
  if (!dictionary)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::UpdateClassDictionaryInputList", "ディクショナリが見つからない");
  return Replace(dictionary, &CUmlClassDictionary::_inputList, files);
}

bool CUmlApp::SetDicIncludeList(const CPrjDataNameID& id, const std::deque<AnsiString>& paths) {
  // The given paths take the place of the whole list; nothing is merged with the earlier ones.
  return Replace(GetClassDictionary(id), &CUmlClassDictionary::_includeList, paths);
}

}  // namespace TUML
