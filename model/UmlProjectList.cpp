/*
 * Holds the open projects in a container and a plain pointer to the current one. The saving and
 * loading operations of the base interface simply answer false here; what the list does itself is
 * forget file names, its own and then those of its projects, and choose the current project by
 * name.
 */
#include "model/UmlProjectList.h"

#include "model/UmlProject.h"

namespace TUML {

const AnsiString g_UmlProjectListClassName("CUmlProjectList");

CUmlProjectList::CUmlProjectList() : _projects(this, g_UmlProjectClassName) {}

CUmlProjectList::~CUmlProjectList() = default;

bool CUmlProjectList::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }

bool CUmlProjectList::LoadFromFile(const AnsiString&, AnsiString&) { return false; }

void CUmlProjectList::ClearFileName() {
  _fileName = AnsiString();
  _projects.ClearFileName();
}

bool CUmlProjectList::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }

bool CUmlProjectList::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }

void CUmlProjectList::ClearAllData(const CPrjDataID&) {}

void CUmlProjectList::DoAddAllData(const CPrjDataID&) {}

AnsiString CUmlProjectList::GetClassName() const { return g_UmlProjectListClassName; }

bool CUmlProjectList::SetCurrentProject(const AnsiString& projectName) {
  if (projectName.IsEmpty()) {
    _currentProject = nullptr;
    return true;
  }
  // The cast gives null both when nothing was found and when the object found is no CUmlProject.
  // One test covers both cases, and the earlier choice stays in place.
  auto* pProject = dynamic_cast<CUmlProject*>(_projects.Find(projectName));
  if (!pProject) return false;
  _currentProject = pProject;
  return true;
}

}  // namespace TUML
