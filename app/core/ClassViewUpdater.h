#pragma once
#include "app/core/IScreenUpdater.h"

namespace TUML {

// Passes dictionary changes and the active document window's project on to
// the class view.
class ClassViewUpdater : public IScreenUpdater {
 public:
  void OnRefresh() override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void OnAddDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnActiveDgmWnd(const CPrjDataID& document) override;
  void OnDeactiveDgmWnd(const CPrjDataID& document) override;
  void OnCloseQuery(bool* canClose) override;
};

}  // namespace TUML
