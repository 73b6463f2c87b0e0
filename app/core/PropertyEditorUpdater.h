#pragma once
#include "app/core/IScreenUpdater.h"

namespace TUML {

// Binds the property editor to the object selected in the active document
// window. It remembers the document it bound last (the target): change
// notifications about other projects leave the editor alone.
class PropertyEditorUpdater : public IScreenUpdater {
 public:
  void OnRefresh() override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void OnAddProject(const CPrjID& project) override;
  void OnUpdateProject(const CPrjID& project) override;
  void OnDeleteProject(const CPrjID& project) override;
  void OnAddProjectData(const CPrjDataID& document) override;
  void OnUpdateProjectData(const CPrjDataID& document) override;
  void OnDeleteProjectData(const CPrjDataID& document) override;
  void OnAddDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnSelectedDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnActiveDgmWnd(const CPrjDataID& document) override;
  void OnDeactiveDgmWnd(const CPrjDataID& document) override;
  void OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  // Commits the text of a cell being edited before any window closes.
  void OnCloseQuery(bool* canClose) override;

  const CPrjDataID& Target() const { return m_Target; }

 private:
  // OnRefresh when no document is bound or the project is the target's.
  void RefreshFor(const CPrjID& project);

  CPrjDataID m_Target;
};

}  // namespace TUML
