#pragma once
// The creators of the windows built into the program so far: the diagram
// window, the splash window, the print dialog, the new-project dialog, the
// setup dialogs and the XMI dialogs; the others are still absent.
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/NewProjectDialog.h"
#include "forms/dialogs/SetupDialogs.h"
#include "forms/dialogs/ufmPrint.h"
#include "forms/dialogs/ufmSplash.h"
#include "forms/exchange/FrmExportXMI.h"
#include "forms/exchange/FrmImportXMI.h"
#include "forms/main/AbsentToolWindows.h"

namespace brwork {

class CProgramDialogs : public TUML::IFrameDialogs {
 public:
  bool HasDialog(TUML::TFrameDialog kind) override {
    return kind == TUML::TFrameDialog::ExportXMI || kind == TUML::TFrameDialog::ImportXMI ||
           TUML::IsSetupDialog(kind);
  }
  Forms::TForm* CreateDialog(TUML::TFrameDialog kind, Classes::TComponent* owner,
                             const TUML::CPrjDataID& document) override {
    switch (kind) {
      case TUML::TFrameDialog::ExportXMI:
        return new TfrmExportXMI(owner);
      case TUML::TFrameDialog::ImportXMI:
        return new TfrmImportXMI(owner);
      default:
        return TUML::CreateSetupDialog(kind, owner, document);
    }
  }
};

class CProgramWindows : public TUML::CAbsentToolWindows {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  // Each global is cleared again when its window is freed.
  Forms::TForm* CreateSplash(Classes::TComponent* owner) override { return frmSplash = new TfrmSplash(owner); }
  Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) override { return frmPrint = new TfrmPrint(owner); }
  TUML::INewProjectDialog* NewProjectDialog() override { return &m_NewProject; }
  TUML::IFrameDialogs* FrameDialogs() override { return &m_Dialogs; }

 private:
  TUML::CNewProjectDialog m_NewProject;
  CProgramDialogs m_Dialogs;
};

}  // namespace brwork
