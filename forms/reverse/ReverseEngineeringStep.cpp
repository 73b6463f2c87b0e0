/*
 * Turns the result of one run into two command lists: a forward list that stores the new
 * dictionaries and an inverse list that puts back or deletes what they touch. Both lists are
 * complete before either one runs, and a dictionary that cannot be found throws while they are
 * still being built, so the project is unchanged at that point. The stored documents are renamed
 * copies of the caller's dictionaries, which stay as they were passed in. The two name helpers
 * give the association dictionary to replace or a name for a new one.
 */
#include "forms/reverse/ReverseEngineeringStep.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "app/commands/AppCommandListDocuments.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "model/PrjDataID.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/uProjectDataGenerator.h"

namespace TUML {

AnsiString FirstAssociationDictionary(const AnsiString& projectName) {
  const CUmlProject* project = g_UmlApp->Project(projectName);
  const CUmlObjectContainer* dictionaries =
      project ? project->GetContainer(g_UmlAssociationDictionaryClassName) : nullptr;
  std::deque<AnsiString> names;
  if (dictionaries) dictionaries->GetNameList(names);
  // A missing project, a missing container and an empty container all end here as the empty name,
  // which RecordReverseEngineering takes as having nothing to replace.
  return names.empty() ? AnsiString() : names.front();
}

AnsiString NewAssociationDictionaryName(const AnsiString& projectName) {
  // The generated object serves only for its name; the temporary unique_ptr frees it at the end of
  // this statement.
  AnsiString name = std::unique_ptr<CUmlObject>(CProjectDataGenerator().Generate(g_UmlAssociationDictionaryClassName))
                        ->GetName();
  CUmlProject* project = g_UmlApp->Project(projectName);
  CUmlObjectContainer* dictionaries = project ? project->GetContainer(g_UmlAssociationDictionaryClassName) : nullptr;
  if (dictionaries && dictionaries->IsExists(name)) name = dictionaries->MakeUniqueName(name);
  return name;
}

bool RecordReverseEngineering(const CPrjDataNameID& classDictionary, const AnsiString& associationDictionary,
                              const CUmlClassDictionary& classes, const CUmlAssociationDictionary& associations) {
  const AnsiString& projectName = classDictionary.GetProjectName();
  const CPrjDataID classId(classDictionary, classDictionary.GetDataName(), g_UmlClassDictionaryClassName);
  CUmlClassDictionary* current = g_UmlApp->GetClassDictionaryByID(classDictionary);
  if (!current) throw std::runtime_error("クラス・ディクショナリが見つからなかった");

  CAppCommandListDocuments forward, inverse;
  const int classPos = g_UmlApp->ProjectDataPosition(classId);
  // classPos goes into both lists, so running, undoing and redoing all use the place the
  // dictionary was read from.
  inverse.AppendPutDocument(classId, current, classPos);
  CUmlAssociationDictionary runAssociations(associations);
  if (!associationDictionary.IsEmpty()) {
    const CPrjDataID id(projectName, associationDictionary, g_UmlAssociationDictionaryClassName);
    CUmlObject* stored = g_UmlApp->ProjectData(id);
    if (!stored) throw std::runtime_error("関連・ディクショナリが見つからなかった");
    const int pos = g_UmlApp->ProjectDataPosition(id);
    runAssociations.SetNameOnly(associationDictionary);
    forward.AppendPutDocument(id, &runAssociations, pos);
    inverse.AppendPutDocument(id, stored, pos);
  } else if (runAssociations._items.Count() > 0) {
    const CPrjDataID id(projectName, NewAssociationDictionaryName(projectName), g_UmlAssociationDictionaryClassName);
    runAssociations.SetNameOnly(id.GetDataName());
    // The position is the current count of such documents, 2 when two exist. Nothing stood here
    // before, so the inverse is a delete and not a put.
    forward.AppendPutDocument(id, &runAssociations, g_UmlApp->ProjectDataCount(id));
    inverse.AppendDeleteDocument(id);
  }
  // The class dictionary last, so that its window ends up in front.
  CUmlClassDictionary runClasses(classes);
  runClasses.SetNameOnly(classDictionary.GetDataName());
  forward.AppendPutDocument(classId, &runClasses, classPos);
  if (RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward)) return true;
  // Forward may have stored some documents before it stopped, so the whole inverse list runs,
  // whichever document it got to.
  inverse.Execute();
  return false;
}

}  // namespace TUML
