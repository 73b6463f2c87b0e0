#pragma once
#include "system/AnsiString.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"

namespace TUML {

class CUmlProject;

// The open projects in the order they were added, and the current one. The
// application object does the work on them through the two fields; the list
// only checks the choice of the current project. Never copied.
class CUmlProjectList : public CUmlObject {
 public:
  CUmlProjectList();
  ~CUmlProjectList() override;

  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  // Every project forgets its files and those of its documents.
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;
  AnsiString GetClassName() const override;

  // The empty name leaves no project current; otherwise the open project of
  // that name becomes current. False, with nothing changed, when there is
  // none.
  bool SetCurrentProject(const AnsiString& projectName);

  // One of the projects, or null; move it before that project is removed.
  CUmlProject* _currentProject = nullptr;
  CUmlObjectContainer _projects;
};

// "CUmlProjectList".
extern const AnsiString g_UmlProjectListClassName;

}  // namespace TUML
