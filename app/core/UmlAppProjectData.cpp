// Finding, naming, adding, replacing, renaming and deleting the documents of
// open projects, keeping their windows in step and telling the updaters.
#include <memory>

#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "model/uProjectDataGenerator.h"
#include "sysutils/SysUtilsText.h"

namespace TUML {

// Shared lookup behind the container getters. The caller passes its own name as function, so the
// log entry names the method that was asked and not this helper. A name that is not in the list
// and an entry that is no CUmlProject end the same way, because dynamic_cast gives null for both.
CUmlObjectContainer* CUmlApp::FindPrjDataContainer(const CPrjDataTypeID& id, const char* function) {
  auto* project = dynamic_cast<CUmlProject*>(_projects._projects.Find(id.GetProjectName()));
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "プロジェクトの取得失敗(PrjName=%s)", id.GetProjectName().c_str());
    return nullptr;
  }
  CUmlObjectContainer* container = project->GetContainer(id.GetDataType());
  if (!container)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "コンテナの取得失敗(PrjName=%s, PrjDataType=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str());
  return container;
}

// Null can mean a missing project, a missing container or a missing document. Just the first two
// are logged here, so ExistsProjectData can probe for a free name in an existing container without
// filling the log.
CUmlObject* CUmlApp::ProjectData(const CPrjDataID& id) {
  CUmlObjectContainer* container = FindPrjDataContainer(id, "CUmlApp::ProjectData");
  return container ? container->Find(id.GetDataName()) : nullptr;
}

bool CUmlApp::ExistsProjectData(const CPrjDataID& id) { return ProjectData(id) != nullptr; }

CUmlObjectContainer* CUmlApp::GetPrjDataContainer(const CPrjDataTypeID& id) {
  return FindPrjDataContainer(id, "CUmlApp::GetPrjDataContainer");
}

// Returns -1 when the project or the container is missing; otherwise the result is whatever
// GetIndex gives for the name.
int CUmlApp::ProjectDataPosition(const CPrjDataID& id) {
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ProjectDataPosition", "プロジェクトの取得に失敗(PrjName=%s)",
                     id.GetProjectName().c_str());
    return -1;
  }
  CUmlObjectContainer* container = project->GetContainer(id.GetDataType());
  if (!container) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ProjectDataPosition",
                     "コンテナの取得に失敗(PrjName=%s, PrjDataType=%s)", id.GetProjectName().c_str(),
                     id.GetDataType().c_str());
    return -1;
  }
  return container->GetIndex(id.GetDataName());
}

// Keeps "no such container" (-1) apart from an empty container (0).
int CUmlApp::ProjectDataCount(const CPrjDataTypeID& id) {
  CUmlObjectContainer* container = FindPrjDataContainer(id, "CUmlApp::ProjectDataCount");
  return container ? container->Count() : -1;
}

// The pointer leads into the diagram itself, so it is valid only as long as the diagram is;
// UpdateProjectData and DeleteProjectData both remove the stored object.
CUmlObjectContainer* CUmlApp::GetUMLObjectContainer(const CPrjDataID& id) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  return diagram ? &diagram->GetUmlObjList() : nullptr;
}

// The name goes in as a wish and comes out as one the container does not hold yet. It may already
// be trimmed or filled in when the result is false.
bool CUmlApp::TestMakingProjectDataName(const CPrjDataTypeID& id, AnsiString& name) {
  name = Trim(name);
  // A document is generated just to read its default name. The temporary unique_ptr lives until
  // the end of the statement, so the name is assigned before the object is destroyed.
  if (name.IsEmpty()) name = std::unique_ptr<CUmlObject>(CProjectDataGenerator().Generate(id.GetDataType()))->GetName();
  CUmlObjectContainer* container = GetPrjDataContainer(id);
  if (!container) return false;
  if (container->IsExists(name)) name = container->MakeUniqueName(name);
  return true;
}

// On return dataName holds the name really used, which can differ from the one passed in when that
// was blank or taken.
bool CUmlApp::AddProjectData(const CPrjDataTypeID& id, AnsiString& dataName, bool show) {
  if (!TestMakingProjectDataName(id, dataName)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::AddProjectData", "プロジェクトデータ名の作成に失敗");
    return false;
  }
  std::unique_ptr<CUmlObject> document(CProjectDataGenerator().Generate(id.GetDataType()));
  // The name must be set before the call below, which builds the ID it announces and shows from
  // the document's own name.
  document->SetName(dataName);
  // The current count as position appends: with three documents at 0 to 2, the new one goes in at
  // 3.
  if (!UpdateProjectData(CPrjDataID(id, dataName), document.get(), ProjectDataCount(id), show)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::AddProjectData", "プロジェクトデータの追加に失敗");
    return false;
  }
  return true;
}

// Adds the document when the container has none under id's name, and otherwise replaces the stored
// one. pos counts only for an addition; a replacement keeps the old place.
bool CUmlApp::UpdateProjectData(const CPrjDataID& id, CUmlObject* data, int pos, bool show) {
  static const char kFunction[] = "CUmlApp::UpdateProjectData";
  if (!data) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "pData==NULL");
    return false;
  }
  ScreenUpdaterCollection* updaters = GetUpdaters();
  // Lives until the function returns, so its scope spans each exit below, the failed ones too.
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(updaters, false);
  CUmlObjectContainer* container = GetPrjDataContainer(id);
  if (!container) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "コンテナの取得に失敗");
    return false;
  }
  const CPrjDataID shown(id.GetProjectName(), data->GetName(), id.GetDataType());
  CUmlObject* stored = container->Find(id.GetDataName());
  if (!stored) {
    container->Insert(*data, pos);
    updaters->OnAddProjectData(shown);
  } else {
    // Replacing a document by one of another name is no rename: the
    // window and the views know the document by its name.
    if (data->GetName() != id.GetDataName()) return false;
    // The caller passed the stored object itself. This has to be settled before the Delete below,
    // which would remove the very object that is then to be inserted.
    if (data == stored) {
      if (show && !ShowChildWindow(shown)) {
        zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "MDI子ウィンドウの表示に失敗");
        return false;
      }
      return true;
    }
    // Position and window state are read while the old entry is still there. An entry at 2 is
    // deleted and its replacement inserted at 2, so the order of the others is unchanged.
    const int storedPos = container->GetIndex(id.GetDataName());
    const bool windowOpen = IsChildWindowOpen(id);
    // A failure here leaves the stored document in the container, as nothing has been deleted yet.
    if (!ClearStoredDgm(id, *stored, kFunction)) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "SaveUmlDgmエラー");
      return false;
    }
    container->Delete(id.GetDataName());
    CUmlObject* replacement = container->Insert(*data, storedPos);
    // Reloaded only after the insert, so that a lookup by id meets the replacement and not the old
    // document.
    if (windowOpen && !LoadDataChildWindow(id)) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "LoadDataChildWindow()エラー");
      return false;
    }
    replacement->DoAddAllData(id);
    updaters->OnUpdateProjectData(id);
  }
  return show ? ShowChildWindow(shown) : true;
}

// The new name is taken as given, with no trimming and no unique variant: a name already in use is
// refused. An unchanged name returns early, since IsExists would otherwise find the document
// itself.
bool CUmlApp::ChangeProjectDataName(const CPrjDataID& id, AnsiString newName) {
  if (newName == id.GetDataName()) return true;
  CUmlObjectContainer* container = GetPrjDataContainer(id);
  if (!container) return false;
  if (container->IsExists(newName)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ChangeProjectDataName", "同名のプロジェクトデータが存在する(DataName=%s)",
                     newName.c_str());
    return false;
  }
  // The window stores its content while it closes; one the user kept open
  // would go on showing the old name.
  if (IsChildWindowOpen(id) && !CloseDgmWindow(id)) return false;
  if (!container->Rename(id.GetDataName(), newName)) return false;
  ScreenUpdaterCollection* updaters = GetUpdaters();
  // The updaters get a rename as a removal of the old ID followed by an addition of the new one.
  updaters->OnDeleteProjectData(id);
  updaters->OnAddProjectData(CPrjDataID(id.GetProjectName(), newName, id.GetDataType()));
  return true;
}

// A document that is already gone counts as deleted; a missing container does not.
bool CUmlApp::DeleteProjectData(const CPrjDataID& id) {
  CUmlObjectContainer* container = GetPrjDataContainer(id);
  if (!container) return false;
  if (!container->IsExists(id.GetDataName())) return true;
  // A window the user kept open (its save cancelled) keeps its document.
  if (!CloseDgmWindow(id)) return false;
  // Looked up only now, after the window has closed and could store its content. ClearAllData
  // needs the object, so it runs before Delete, and the updaters hear of it last.
  container->Find(id.GetDataName())->ClearAllData(id);
  container->Delete(id.GetDataName());
  GetUpdaters()->OnDeleteProjectData(id);
  return true;
}

}  // namespace TUML
