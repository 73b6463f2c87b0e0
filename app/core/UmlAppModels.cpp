// Class and association models for the layers that know only IProjectData.
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/core/ScreenUpdaterCollectionEx.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

namespace TUML {

// What differs between class models and association models, so that lookup, update and deletion
// are written once. It stands outside the unnamed namespace because member functions of CUmlApp
// take it as a parameter.
struct CModelKind {
  // Selects the project's container and is also the class name a dictionary found there must
  // report.
  const char* dictionaryType;
  // The class name an element must report for FindModel to return it.
  const char* modelClass;
  const char* clashText;
  // This name and the next one go into the log, so an entry shows the public operation instead of
  // the shared helper.
  const char* updateFunction;
  const char* deleteFunction;
};

namespace {

const CModelKind kClassKind{"CUmlClassDictionary", "CUmlClassModel", "既に同名のクラスが存在する",
                                     "CUmlApp::UpdateClassModel", "CUmlApp::DeleteClassModel"};
const CModelKind kAssociationKind{"CUmlAssociationDictionary", "CUmlAssociation", "既に同名の関連が存在する",
                                           "CUmlApp::UpdateAssociationModel", "CUmlApp::DeleteAssociationModel"};

// The value of _rerationshipKind that marks an inheritance relation.
constexpr int kGeneralization = 3;
// This and kEndEnd index _objectName, the pair of class names an association joins. In a
// generalization the start is the derived class and the end is the base class.
constexpr int kStartEnd = 0;
constexpr int kEndEnd = 1;

// Compares the reported class name exactly, so an object of a derived class with a name of its own
// does not match. Null is accepted and gives false.
bool IsOfClass(const CUmlObject* object, const char* className) {
  return object && object->GetClassName() == className;
}

// The name check separates the two dictionary types, which the cast to their common base could not
// do. Null in gives null out, so lookups can be passed in directly.
CUmlDictionaryBase* AsDictionary(CUmlObject* object, const char* dictionaryType) {
  return IsOfClass(object, dictionaryType) ? dynamic_cast<CUmlDictionaryBase*>(object) : nullptr;
}

// The project's dictionaries of the type in its order: the one named, or
// all of them for the empty name. A name that finds none gives none.
std::vector<CUmlDictionaryBase*> Dictionaries(CUmlProject& project, const char* dictionaryType,
                                              const AnsiString& dataName) {
  std::vector<CUmlDictionaryBase*> out;
  CUmlObjectContainer* container = project.GetContainer(dictionaryType);
  // A project without a container for this type yields an empty list, so callers loop over nothing
  // and need no check of their own.
  if (!container) return out;
  std::deque<AnsiString> names;
  if (dataName.IsEmpty())
    container->GetNameList(names);
  else
    names.push_back(dataName);
  for (const AnsiString& name : names)
    if (CUmlDictionaryBase* dictionary = AsDictionary(container->Find(name), dictionaryType))
      out.push_back(dictionary);
  return out;
}

// The first dictionary in the project's order holding an element of that
// name, or null.
CUmlDictionaryBase* FirstDictionaryHolding(CUmlProject& project, const char* dictionaryType, const AnsiString& name) {
  // When several dictionaries hold the same name, the order of the project's name list decides:
  // with the name in both the second and the third, the second is returned.
  for (CUmlDictionaryBase* dictionary : Dictionaries(project, dictionaryType, AnsiString()))
    if (dictionary->_items.IsExists(name)) return dictionary;
  return nullptr;
}

// Every item of the dictionaries in order, as T (items of another class are
// passed over).
template <class T, class Visit>
void ForEachItem(const std::vector<CUmlDictionaryBase*>& dictionaries, Visit visit) {
  // The count is read again on each pass and items are reached by index, so visit must not add or
  // remove items. It receives the stored item itself and not a copy, which lets callers keep its
  // address.
  for (CUmlDictionaryBase* dictionary : dictionaries)
    for (int i = 0; i < dictionary->_items.Count(); ++i)
      if (T* item = dynamic_cast<T*>(&dictionary->_items.GetAt(i))) visit(*item);
}

// Appends each entry the first time it is offered; the set keeps a list of
// thousands of classes from being searched once per class.
class CListOnce {
 public:
  // The set starts empty and knows nothing of entries already in the list, so callers clear the
  // list first. The list is held by reference and must outlive this object.
  explicit CListOnce(std::deque<AnsiString>& list) : _list(list) {}
  void Append(const AnsiString& entry) {
    // The insertion reports whether the entry was new, which makes test and marking one step.
    // Offering A, B, A leaves A, B: the order of first appearance, not the sorted order of the
    // set.
    if (_seen.insert(entry).second) _list.push_back(entry);
  }

 private:
  std::deque<AnsiString>& _list;
  std::set<AnsiString> _seen;
};

// A missing out-list is the caller's fault.
void RequireList(const void* list, const char* function, const char* text) {
  if (list) return;
  zel::PutLogEntry(__FILE__, __LINE__, function, "%s", text);
  throw std::invalid_argument(text);
}

}  // namespace

// Returns null when the dictionary is missing or is of another type, since AsDictionary accepts a
// null argument.
CUmlDictionaryBase* CUmlApp::DictionaryOfKind(const CModelKind& kind, const CPrjDataNameID& id) {
  // The lookup whose miss the log names "CUmlApp::Dictionary"; the projects
  // are this object's own to change.
  auto* dictionary = const_cast<CUmlDictionaryBase*>(Dictionary(CPrjDataID(id, kind.dictionaryType)));
  return AsDictionary(dictionary, kind.dictionaryType);
}

// With a dictionary name only that dictionary is searched; without one, the first in the project's
// order that holds the name. UpdateModel and DeleteModel both rely on this search, so they agree
// on which element an ID means.
CUmlObject* CUmlApp::FindModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString modelName) {
  CUmlDictionaryBase* dictionary = nullptr;
  if (!id.GetDataName().IsEmpty()) {
    dictionary = DictionaryOfKind(kind, id);
  } else if (CUmlProject* project = Project(id.GetProjectName())) {
    dictionary = FirstDictionaryHolding(*project, kind.dictionaryType, modelName);
  }
  if (!dictionary) return nullptr;
  CUmlObject* model = dictionary->_items.Find(modelName);
  // An element with the right name but another class counts as not found, so the casts in the
  // public getters meet only objects of the expected class name.
  return IsOfClass(model, kind.modelClass) ? model : nullptr;
}

// dictionaryName is written only on success; after false it still holds what the caller put there.
bool CUmlApp::DictionaryNameOfModel(const CModelKind& kind, AnsiString projectName, AnsiString modelName,
                                    AnsiString& dictionaryName) {
  CUmlProject* project = Project(projectName);
  if (!project) return false;
  CUmlDictionaryBase* dictionary = FirstDictionaryHolding(*project, kind.dictionaryType, modelName);
  if (!dictionary) return false;
  dictionaryName = dictionary->GetName();
  return true;
}

// Three outcomes follow from the old name. If it is found and equals the new name, the element is
// replaced; if it is found and differs, the element is renamed in the same dictionary; if it is
// not found, the model is added as a new one.
bool CUmlApp::UpdateModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString oldModelName,
                          const CUmlObject& model) {
  const AnsiString newName = model.GetName();
  CUmlDictionaryBase* dictionary = nullptr;
  if (CUmlObject* present = FindModel(kind, id, oldModelName)) {
    // The dictionary comes from the element's owner and not from the ID, because the ID may leave
    // the dictionary name empty and let the whole project be searched.
    dictionary = AsDictionary(present->GetOwner(), kind.dictionaryType);
    if (!dictionary) {
      zel::PutLogEntry(__FILE__, __LINE__, kind.updateFunction, "ディクショナリの取得に失敗");
      return false;
    }
    // Carries the name of the dictionary really affected, also when the caller gave none.
    const CPrjDataID notified(id.GetProjectName(), dictionary->GetName(), kind.dictionaryType);
    if (newName == oldModelName) {
      dictionary->_items.Update(newName, model);
      _updaters->OnUpdateDicData(notified, newName);
      return true;
    }
    // Checked before anything is removed, so a name clash leaves the dictionary untouched.
    if (dictionary->_items.IsExists(newName)) {
      zel::PutLogEntry(__FILE__, __LINE__, kind.updateFunction, "%s", kind.clashText);
      return false;
    }
    // Renamed in its place, so that renaming it back gives the dictionary
    // back as it was.
    const int place = dictionary->_items.GetIndex(oldModelName);
    DeleteModel(kind, CPrjDataNameID(id.GetProjectName(), dictionary->GetName()), oldModelName);
    dictionary->_items.Insert(model, place);
    _updaters->OnDeleteDicData(notified, oldModelName);
    _updaters->OnAddDicData(notified, newName);
    return true;
  }

  // Reached when no element has the old name. The dictionary named in the ID is preferred; if
  // there is none of that name, the first in the project's list takes the model.
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return false;
  CUmlObjectContainer* container = project->GetContainer(kind.dictionaryType);
  CUmlObject* target = container ? container->Find(id.GetDataName()) : nullptr;
  // The count is tested first because names.front() needs a list that is not empty. With
  // dictionaries D1 and D2 and an ID naming neither, D1 is chosen.
  if (!target && container && container->Count() > 0) {
    std::deque<AnsiString> names;
    container->GetNameList(names);
    target = container->Find(names.front());
  }
  // Nothing added is a failure, so the command can say so.
  if (!target) {
    zel::PutLogEntry(__FILE__, __LINE__, kind.updateFunction, "ディクショナリがないので追加できない");
    return false;
  }
  dictionary = AsDictionary(target, kind.dictionaryType);
  if (!dictionary) {
    zel::PutLogEntry(__FILE__, __LINE__, kind.updateFunction, "ディクショナリの取得に失敗");
    return false;
  }
  dictionary->_items.Add(model);
  // Announced under the name of the dictionary that took the model, which may differ from the one
  // in the ID.
  _updaters->OnAddDicData(CPrjDataID(id.GetProjectName(), dictionary->GetName(), kind.dictionaryType), newName);
  return true;
}

bool CUmlApp::DeleteModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString modelName) {
  CUmlObject* model = FindModel(kind, id, modelName);
  if (!model) {
    zel::PutLogEntry(__FILE__, __LINE__, kind.deleteFunction, "存在しないデータを削除しようとした(prj=%s , dic=%s , obj=%s)",
                     id.GetProjectName().c_str(), id.GetDataName().c_str(), modelName.c_str());
    return false;
  }
  // Asked of the element, since FindModel may have found it in a dictionary the ID does not name.
  CUmlDictionaryBase* dictionary = AsDictionary(model->GetOwner(), kind.dictionaryType);
  if (!dictionary) {
    zel::PutLogEntry(__FILE__, __LINE__, kind.deleteFunction, "ディクショナリの取得に失敗");
    return false;
  }
  // The element is gone from the dictionary after this, so the announcement below works with names
  // alone and no longer uses the model pointer.
  dictionary->_items.Delete(modelName);
  // The name the caller gave, also when it was empty.
  _updaters->OnDeleteDicData(CPrjDataID(id, kind.dictionaryType), modelName);
  return true;
}

// Finds the generalizations that have className at matchEnd and collects the class at their other
// end. For one that starts at Dog and ends at Animal, asking for Animal with kEndEnd gives Dog,
// and asking for Dog with kStartEnd gives Animal. Only direct relations are followed.
bool CUmlApp::GeneralizationEnds(const char* function, AnsiString projectName, AnsiString className, int matchEnd,
                                 std::deque<AnsiString>* list) {
  // matchEnd also tells which public function is asking, and so which list the error text names.
  RequireList(list, function, matchEnd == kEndEnd ? "delivedClassList==NULL" : "baseClassList==NULL");
  CUmlProject* project = Project(projectName);
  if (!project) return false;
  const int otherEnd = matchEnd == kEndEnd ? kStartEnd : kEndEnd;
  ForEachItem<CUmlAssociation>(Dictionaries(*project, kAssociationKind.dictionaryType, AnsiString()),
                               [&](CUmlAssociation& association) {
                                 if (association._rerationshipKind == kGeneralization &&
                                     association._objectName[matchEnd] == className)
                                   list->push_back(association._objectName[otherEnd]);
                               });
  // True means the project exists, even if no class was found. Results are appended: the list is
  // not cleared, and a class joined by two generalizations appears twice.
  return true;
}

bool CUmlApp::GetAssociationDictionaryName(AnsiString projectName, AnsiString modelName,
                                           AnsiString& dictionaryName) {
  return DictionaryNameOfModel(kAssociationKind, projectName, modelName, dictionaryName);
}

CUmlAssociationDictionary* CUmlApp::GetAssociationDictionary(const CPrjDataNameID& id) {
  return dynamic_cast<CUmlAssociationDictionary*>(DictionaryOfKind(kAssociationKind, id));
}

CUmlAssociation* CUmlApp::GetAssociationModel(const CPrjDataNameID& id, AnsiString modelName) {
  return dynamic_cast<CUmlAssociation*>(FindModel(kAssociationKind, id, modelName));
}

bool CUmlApp::UpdateAssociationModel(const CPrjDataNameID& id, AnsiString oldModelName,
                                     const CUmlAssociation& model) {
  return UpdateModel(kAssociationKind, id, oldModelName, model);
}

bool CUmlApp::DeleteAssociationModel(const CPrjDataNameID& id, AnsiString modelName) {
  return DeleteModel(kAssociationKind, id, modelName);
}

// Appends pointers to the associations stored in the dictionaries, not copies; the caller must not
// delete them. Entries already in the list stay, and true says only that the project exists.
bool CUmlApp::GetAssociationListForClass(AnsiString projectName, AnsiString className, AnsiString otherClassName,
                                         std::vector<CUmlAssociation*>* associationList) {
  RequireList(associationList, "CUmlApp::GetAssociationListForClass", "associationList==NULL");
  CUmlProject* project = Project(projectName);
  if (!project) return false;
  ForEachItem<CUmlAssociation>(
      Dictionaries(*project, kAssociationKind.dictionaryType, AnsiString()), [&](CUmlAssociation& association) {
        const AnsiString& start = association._objectName[kStartEnd];
        const AnsiString& end = association._objectName[kEndEnd];
        // Without a second class, any association touching className is taken, and one from a
        // class to itself is taken once. With a second class the direction does not matter: for A
        // and B, both A to B and B to A are taken, but A to C is not.
        const bool taken = otherClassName.IsEmpty()
                               ? start == className || end == className
                               : (start == className && end == otherClassName) ||
                                     (start == otherClassName && end == className);
        if (taken) associationList->push_back(&association);
      });
  return true;
}

bool CUmlApp::GetDelivedClassList(AnsiString projectName, AnsiString className,
                                  std::deque<AnsiString>* delivedClassList) {
  // The class is matched at the end, where the base stands, so the starts collected are its
  // derived classes.
  return GeneralizationEnds("CUmlApp::GetDelivedClassList", projectName, className, kEndEnd, delivedClassList);
}

bool CUmlApp::GetBasedClassList(AnsiString projectName, AnsiString className, std::deque<AnsiString>* baseClassList) {
  // The reverse question: the class is matched at the start, and the ends collected are its base
  // classes.
  return GeneralizationEnds("CUmlApp::GetBasedClassList", projectName, className, kStartEnd, baseClassList);
}

CUmlClassDictionary* CUmlApp::GetClassDictionaryByID(const CPrjDataNameID& id) {
  return dynamic_cast<CUmlClassDictionary*>(DictionaryOfKind(kClassKind, id));
}

CUmlClassModel* CUmlApp::GetClassModel(const CPrjDataNameID& id, AnsiString modelName) {
  return dynamic_cast<CUmlClassModel*>(FindModel(kClassKind, id, modelName));
}

bool CUmlApp::GetClassDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& dictionaryName) {
  return DictionaryNameOfModel(kClassKind, projectName, modelName, dictionaryName);
}

void CUmlApp::GetClassModelList(const CPrjDataNameID& id, const AnsiString* packageFilter,
                                std::deque<AnsiString>* classList, bool qualified) {
  // Cleared before the project is looked up, so an unknown project gives an empty list and no
  // leftovers from an earlier call.
  classList->clear();
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return;
  CListOnce classes(*classList);
  ForEachItem<CUmlClassModel>(Dictionaries(*project, kClassKind.dictionaryType, id.GetDataName()),
                              [&](CUmlClassModel& model) {
                                // A null filter lets every package through, while a filter that
                                // points to an empty name keeps only the classes without a
                                // package.
                                if (packageFilter && *packageFilter != model._packageName) return;
                                // Duplicates are judged by the text that is listed. With Order in
                                // the packages a and b, the qualified list has a::Order and
                                // b::Order, the plain list has Order once. A class without a
                                // package is listed as "::Order" when qualified.
                                classes.Append(qualified ? model._packageName + "::" + model._className
                                                         : model._className);
                              });
}

// Gives pointers to the stored models, which stay owned by their dictionaries. Of several models
// with the same name only the first is listed, so the project's dictionary order decides which
// one.
void CUmlApp::GetClassModels(const CPrjDataNameID& id, std::vector<CUmlClassModel*>* models) {
  RequireList(models, "CUmlApp::GetClassModels", "models==NULL");
  models->clear();
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return;
  std::unordered_set<std::string> seen;
  ForEachItem<CUmlClassModel>(Dictionaries(*project, kClassKind.dictionaryType, id.GetDataName()),
                              [&](CUmlClassModel& model) {
                                const AnsiString name = model.GetName();
                                // The key is built with its length, so it covers the whole name
                                // even if that contains a zero character. Insertion succeeds only
                                // for a name not seen before.
                                if (seen.emplace(name.c_str(), static_cast<std::size_t>(name.Length())).second)
                                  models->push_back(&model);
                              });
}

// Lists each package once, in the order in which the classes first mention it. Packages have no
// store of their own here, so one without classes does not appear, while classes without a package
// contribute one empty entry.
void CUmlApp::ClassModelPackageList(const CPrjDataNameID& id, std::deque<AnsiString>* packageList) {
  RequireList(packageList, "CUmlApp::ClassModelPackageList", "packageList==NULL");
  packageList->clear();
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return;
  CListOnce packages(*packageList);
  ForEachItem<CUmlClassModel>(Dictionaries(*project, kClassKind.dictionaryType, id.GetDataName()),
                              [&](CUmlClassModel& model) { packages.Append(model._packageName); });
}

bool CUmlApp::UpdateClassModel(const CPrjDataNameID& id, AnsiString oldModelName, const CUmlClassModel& model) {
  return UpdateModel(kClassKind, id, oldModelName, model);
}

bool CUmlApp::DeleteClassModel(const CPrjDataNameID& id, AnsiString modelName) {
  return DeleteModel(kClassKind, id, modelName);
}

}  // namespace TUML
