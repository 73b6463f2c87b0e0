// The connection line's binding to an association model of the project.
#include <stdexcept>

#include "app/core/IProjectData.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawClass.h"
#include "model/classes/UmlAssociation.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

bool CDrawCnctLine::MakeAssociationModelName(AnsiString& name, AnsiString* startName, AnsiString* endName) {
  const CUmlScreenModel* screen = UmlScreen();
  if (!screen) return false;
  // The project comes from the screen once and then stays in the link; the dictionary name already
  // there is carried over unchanged.
  if (associationLink_.GetProjectName().IsEmpty()) {
    if (screen->ProjectName.IsEmpty()) return false;
    associationLink_ = CPrjDataNameID(screen->ProjectName, associationLink_.GetDataName());
  }
  AnsiString ends[2];
  for (int end = 0; end < 2; ++end) {
    CDrawCnctInfo info;
    if (!CnctPnt(end, &info)) return false;
    // The cast gives null for a missing figure and for one that is not a class box, so either case
    // ends with false.
    const auto* box = dynamic_cast<const CDrawClass*>(screen->FindDrawObject(info.ObjID()));
    if (!box) return false;
    ends[end] = box->FullName();
  }
  // The outputs are written only now, when both ends have a name, so a false answer leaves the
  // caller's strings as they were.
  name = CUmlAssociation::MakeModelName(ends[0], rerationshipKind_, ends[1]);
  if (startName) *startName = ends[0];
  if (endName) *endName = ends[1];
  return true;
}

bool CDrawCnctLine::AssociationModel(CUmlAssociation* out) {
  if (!out) throw std::invalid_argument("CDrawCnctLine::AssociationModel model==NULL");
  AnsiString name;
  if (!MakeAssociationModelName(name) || !g_ProjectData) return false;
  // An empty dictionary name means no lookup has succeeded yet. Once found it is reused by later
  // calls, until OnChangeModel empties it.
  if (associationLink_.GetDataName().IsEmpty()) {
    AnsiString dictionary;
    if (!g_ProjectData->GetAssociationDictionaryName(associationLink_.GetProjectName(), name, dictionary))
      return false;
    associationLink_ = CPrjDataNameID(associationLink_.GetProjectName(), dictionary);
  }
  const CUmlAssociation* model = g_ProjectData->GetAssociationModel(associationLink_, name);
  if (!model) return false;
  *out = *model;
  return true;
}

void CDrawCnctLine::OnChangeModel(const CPrjDataID* dictionary, const AnsiString& modelName, bool deleted) {
  CUmlScreenModel* screen = UmlScreen();
  if (!screen || !dictionary) return;
  if (associationLink_.GetProjectName().IsEmpty() || associationLink_.GetDataName().IsEmpty()) {
    // The copy is thrown away; the call is made because AssociationModel fills associationLink_,
    // which the comparisons below read.
    CUmlAssociation found;
    if (!AssociationModel(&found)) return;
  }
  AnsiString own;
  if (!MakeAssociationModelName(own)) return;
  if (dictionary->GetProjectName() != associationLink_.GetProjectName() || modelName != own) return;
  // Taken out first so that the link can be rebuilt with the same project and an empty dictionary
  // name.
  const AnsiString project = associationLink_.GetProjectName();
  // Deleted here, or a model of that name in another dictionary: look again.
  if (dictionary->GetDataName() != associationLink_.GetDataName() || deleted)
    associationLink_ = CPrjDataNameID(project, AnsiString());
  // Reached after a deletion too, so the line is redrawn whether or not its model still exists.
  screen->RedrawObject(this);
}

}  // namespace TUML
