#pragma once
#include "app/core/IScreenUpdater.h"

namespace TUML {

// Shows in the class info window the members of the class selected in the
// active document window. Every notification refills the tree, except a
// window's activation that finds the same class shown already.
class ClassInfoUpdater : public IScreenUpdater {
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
  void OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnCloseQuery(bool* canClose) override;

  // The dictionary and the class model the tree shows, from its Tag; empty,
  // logged, while it shows none.
  CPrjDataID GetPrjDataID();
  AnsiString GetObjID();

 private:
  void OnRefreshImpl(bool activation);
};

}  // namespace TUML
