/*
 * Shows the new-project form modally and, on OK, copies its six answers into names; on any other
 * result names stays untouched and false is returned.
 */
#include "forms/dialogs/NewProjectDialog.h"

#include <memory>

#include "forms/dialogs/FrmNewProject.h"

namespace TUML {

bool CNewProjectDialog::Execute(Classes::TComponent* owner, TNewProjectNames& names) {
  std::unique_ptr<TfrmNewProject> form(new TfrmNewProject(owner));
  if (form->ShowModal() != Controls::mrOk) return false;
  names = {form->ProjectName(),  form->ProjectFileName(), form->ClassDicName(),
           form->ClassDicFileName(), form->AssDicName(),  form->AssDicFileName()};
  return true;
}

}  // namespace TUML
