#pragma once
#include "system/AnsiString.h"
#include "model/PrjDataID.h"

namespace TUML {

// The observer a window registers to hear of changes to projects, documents,
// dictionary models and drawing objects. Every notification does nothing
// unless the window overrides it; each window filters for itself.
class IScreenUpdater {
 public:
  virtual ~IScreenUpdater();

  virtual bool IsTarget(const CPrjID& project);
  virtual bool IsTarget(const CPrjDataID& document);
  virtual void OnRefresh();
  virtual void BeginUpdate();
  virtual void EndUpdate();
  virtual void OnAddProject(const CPrjID& project);
  virtual void OnUpdateProject(const CPrjID& project);
  virtual void OnDeleteProject(const CPrjID& project);
  virtual void OnAddProjectData(const CPrjDataID& document);
  virtual void OnUpdateProjectData(const CPrjDataID& document);
  virtual void OnDeleteProjectData(const CPrjDataID& document);
  virtual void OnAddDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnSelectedDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnActiveDgmWnd(const CPrjDataID& document);
  virtual void OnDeactiveDgmWnd(const CPrjDataID& document);
  virtual void OnAddDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnDeleteDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnCloseQuery(bool* canClose);

  // Whether the active document window belongs to the project, or shows
  // the document; false while none is active. Without a facade it logs and
  // throws std::runtime_error.
  bool IsTargetByMDIChild(const CPrjID& project);
  bool IsTargetByMDIChild(const CPrjDataID& document);
};

}  // namespace TUML
