#pragma once
// The creators of the windows built into the program so far: the diagram
// window, the splash window, the print dialog and the new-project dialog;
// the others are still absent.
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/NewProjectDialog.h"
#include "forms/dialogs/ufmPrint.h"
#include "forms/dialogs/ufmSplash.h"
#include "forms/main/AbsentToolWindows.h"

namespace brwork {

class CProgramWindows : public TUML::CAbsentToolWindows {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  // Each global is cleared again when its window is freed.
  Forms::TForm* CreateSplash(Classes::TComponent* owner) override { return frmSplash = new TfrmSplash(owner); }
  Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) override { return frmPrint = new TfrmPrint(owner); }
  TUML::INewProjectDialog* NewProjectDialog() override { return &m_NewProject; }

 private:
  TUML::CNewProjectDialog m_NewProject;
};

}  // namespace brwork
