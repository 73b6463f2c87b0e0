/*
 * Copies the stereotypes of a project's class models into a separate map, so that the association
 * phase can recognise interfaces by a plain lookup.
 */
#include "reverse/ClassStereotypes.h"

#include <deque>

#include "app/core/IProjectData.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"

namespace TUML::re {

CClassStereotypes TakeClassStereotypes(const AnsiString& projectName) {
  CClassStereotypes stereotypes;
  if (!g_ProjectData) return stereotypes;
  // An empty dictionary name covers every class dictionary of the project.
  const CPrjDataNameID everyDictionary(projectName, AnsiString());
  std::deque<AnsiString> names;
  g_ProjectData->GetClassModelList(everyDictionary, nullptr, &names, true);
  // A name whose model is not found is left out; emplace keeps the first entry of a repeated name.
  for (const AnsiString& name : names)
    if (const CUmlClassModel* model = g_ProjectData->GetClassModel(everyDictionary, name))
      stereotypes.emplace(name, model->Stereotype());
  return stereotypes;
}

}  // namespace TUML::re
