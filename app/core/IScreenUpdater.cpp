/*
 * Supplies do-nothing defaults for the notifications, so a window overrides just those it needs,
 * and accepts every target unless IsTarget is overridden. The two IsTargetByMDIChild overloads are
 * a ready filter for windows that follow the active document. Both fetch its ID through the UI
 * facade, then compare either the project name or the whole ID.
 */
#include "app/core/IScreenUpdater.h"

#include <stdexcept>

#include "app/core/IUIFacade.h"
#include "base/log/LogEntry.h"

namespace TUML {

namespace {

// The active document window's document; false while none is active.
bool ActiveDocument(CPrjDataID& active) {
  // A missing facade is an error and throws, while a missing active window is an ordinary false.
  if (!g_UIFacade) {
    zel::PutLogEntry("uUpdaters", __LINE__, "IScreenUpdater::IsTargetByMDIChild", "%s が成立 : %s", "ui==NULL", "");
    throw std::runtime_error("");
  }
  return g_UIFacade->GetActiveMDIChildPrjDataID(&active);
}

}  // namespace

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

bool IScreenUpdater::IsTargetByMDIChild(const CPrjID& project) {
  CPrjDataID active;
  // The order matters: with no active window the comparison is skipped, so a default-built ID is
  // not matched against the project.
  return ActiveDocument(active) && active.GetProjectName() == project.GetProjectName();
}

bool IScreenUpdater::IsTargetByMDIChild(const CPrjDataID& document) {
  CPrjDataID active;
  return ActiveDocument(active) && active == document;
}

}  // namespace TUML
