#pragma once
// The creators of the windows built into the program so far: the document
// windows, the project view and the object view, the splash window, the
// print dialog, the new-project dialog, the environment options, the setup
// dialogs, the XMI dialogs and the reverse-engineering log window; the
// others are still absent.
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/NewProjectDialog.h"
#include "forms/dialogs/SetupDialogs.h"
#include "forms/dialogs/ufmPrint.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/dialogs/ufmSplash.h"
#include "forms/documents/FrmChildAssociationDictionary.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/documents/FrmChildTypeList.h"
#include "forms/exchange/FrmExportXMI.h"
#include "forms/exchange/FrmImportXMI.h"
#include "forms/main/AbsentToolWindows.h"
#include "forms/reverse/FrmReverseEngineering.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/tools/ufmObjectView.h"
#include "forms/tools/ufmProjectView.h"
#include "ui/docking/ZelTreeListView.h"

namespace brwork {

class CProgramDialogs : public TUML::IFrameDialogs {
 public:
  // The environment options set the fonts of these tool windows again.
  explicit CProgramDialogs(TUML::IToolWindows& tools) : m_Tools(tools) {}
  bool HasDialog(TUML::TFrameDialog kind) override {
    return kind == TUML::TFrameDialog::AppSetting || kind == TUML::TFrameDialog::ExportXMI ||
           kind == TUML::TFrameDialog::ImportXMI || kind == TUML::TFrameDialog::ReverseEngineering ||
           TUML::IsSetupDialog(kind);
  }
  Forms::TForm* CreateDialog(TUML::TFrameDialog kind, Classes::TComponent* owner,
                             const TUML::CPrjDataID& document) override {
    switch (kind) {
      case TUML::TFrameDialog::AppSetting:
        return new TfrmAppSetting(owner, m_Tools);
      case TUML::TFrameDialog::ExportXMI:
        return new TfrmExportXMI(owner);
      case TUML::TFrameDialog::ImportXMI:
        return new TfrmImportXMI(owner);
      case TUML::TFrameDialog::ReverseEngineering:
        return new TfrmReverseEngineering(owner, document);
      default:
        return TUML::CreateSetupDialog(kind, owner, document);
    }
  }

 private:
  TUML::IToolWindows& m_Tools;
};

class CProgramWindows : public TUML::CAbsentToolWindows {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString projectName,
                                           AnsiString dataName) override {
    return ::CreateChildClassDictionary(owner, TUML::CPrjDataNameID(projectName, dataName));
  }
  // Each global is cleared again when its window is freed.
  Forms::TForm* CreateSplash(Classes::TComponent* owner) override { return frmSplash = new TfrmSplash(owner); }
  Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) override { return frmPrint = new TfrmPrint(owner); }
  void SetFontToWindow() override { TfrmAppSetting::SetFontToWindow(*this); }
  TUML::INewProjectDialog* NewProjectDialog() override { return &m_NewProject; }
  TUML::IFrameDialogs* FrameDialogs() override { return &m_Dialogs; }
  Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString projectName, AnsiString dataName) override {
    return ::CreateChildTypeList(owner, TUML::CPrjDataNameID(projectName, dataName));
  }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                 AnsiString dataName) override {
    return ::CreateChildAssociationDictionary(owner, TUML::CPrjDataNameID(projectName, dataName));
  }
  // The project view and the object view; each global is cleared again
  // when its window is freed.
  Forms::TForm* CreateProjectView(Classes::TComponent* owner) override {
    return frmProjectView = new TfrmProjectView(owner, m_ProjectCommands);
  }
  Forms::TForm* CreateObjectView(Classes::TComponent* owner) override {
    return frmObjectView = new TfrmObjectView(owner);
  }
  TZelTreeListView* ProjectView() override { return frmProjectView ? frmProjectView->tlvProjectView : nullptr; }
  TZelTreeView* ObjectView() override { return frmObjectView ? frmObjectView->trvObjectView : nullptr; }
  TUML::IProjectViewCommands* ProjectViewCommands() override { return &m_ProjectCommands; }

 private:
  TUML::CNewProjectDialog m_NewProject;
  CProgramDialogs m_Dialogs{*this};
  TUML::CProjectCommands m_ProjectCommands{&m_Dialogs};
};

}  // namespace brwork
