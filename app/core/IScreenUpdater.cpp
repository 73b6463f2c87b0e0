#include "app/core/IScreenUpdater.h"

namespace TUML {

IScreenUpdater::~IScreenUpdater() = default;

bool IScreenUpdater::IsTarget(const CPrjID&) { return true; }
bool IScreenUpdater::IsTarget(const CPrjDataID&) { return true; }
void IScreenUpdater::OnRefresh() {}
void IScreenUpdater::BeginUpdate() {}
void IScreenUpdater::EndUpdate() {}
void IScreenUpdater::OnAddProject(const CPrjID&) {}
void IScreenUpdater::OnUpdateProject(const CPrjID&) {}
void IScreenUpdater::OnDeleteProject(const CPrjID&) {}
void IScreenUpdater::OnAddProjectData(const CPrjDataID&) {}
void IScreenUpdater::OnUpdateProjectData(const CPrjDataID&) {}
void IScreenUpdater::OnDeleteProjectData(const CPrjDataID&) {}
void IScreenUpdater::OnAddDicData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnUpdateDicData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnDeleteDicData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnSelectedDicData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnActiveDgmWnd(const CPrjDataID&) {}
void IScreenUpdater::OnDeactiveDgmWnd(const CPrjDataID&) {}
void IScreenUpdater::OnAddDgmData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnUpdateDgmData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnDeleteDgmData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnSelectedDgmData(const CPrjDataID&, AnsiString) {}
void IScreenUpdater::OnCloseQuery(bool*) {}

}  // namespace TUML
