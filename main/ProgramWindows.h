#pragma once
// The creators of the windows built into the program so far: the document
// windows, the five tool windows, the splash window, the print dialog, the
// new-project dialog, the environment options, the setup dialogs, the XMI
// dialogs, the metafile dialog, the page setup and the reverse-engineering
// log window.
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/NewProjectDialog.h"
#include "forms/dialogs/SetupDialogs.h"
#include "forms/dialogs/ufmPrint.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/dialogs/ufmPageSetup.h"
#include "forms/dialogs/ufmSplash.h"
#include "forms/documents/FrmChildAssociationDictionary.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/documents/FrmChildTypeList.h"
#include "exchange/ClipboardCommands.h"
#include "forms/exchange/FrmExportXMI.h"
#include "forms/exchange/FrmImportXMI.h"
#include "forms/exchange/ufmExportEmf.h"
#include "forms/main/AbsentToolWindows.h"
#include "forms/print/PrintCommands.h"
#include "forms/reverse/FrmReverseEngineering.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/tools/ufmClassView.h"
#include "forms/tools/ufmPropertyEditor.h"
#include "forms/tools/ufmClassInfo.h"
#include "forms/tools/ufmObjectView.h"
#include "forms/tools/ufmProjectView.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace brwork {

class CProgramDialogs : public TUML::IFrameDialogs {
 public:
  // The environment options set the fonts of these tool windows again.
  explicit CProgramDialogs(TUML::IToolWindows& tools) : m_Tools(tools) {}
  bool HasDialog(TUML::TFrameDialog kind) override {
    return kind == TUML::TFrameDialog::AppSetting || kind == TUML::TFrameDialog::ExportXMI ||
           kind == TUML::TFrameDialog::ImportXMI || kind == TUML::TFrameDialog::ExportEmf ||
           kind == TUML::TFrameDialog::PageSetup || kind == TUML::TFrameDialog::ReverseEngineering ||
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
      case TUML::TFrameDialog::ExportEmf:
        return new TfrmExportEmf(owner);
      case TUML::TFrameDialog::PageSetup:
        return new TfrmPageSetup(owner, document);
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
    return Constructed(frmProjectView = new TfrmProjectView(owner, m_ProjectCommands));
  }
  Forms::TForm* CreateObjectView(Classes::TComponent* owner) override {
    return Constructed(frmObjectView = new TfrmObjectView(owner));
  }
  TZelTreeListView* ProjectView() override { return frmProjectView ? frmProjectView->tlvProjectView : nullptr; }
  TZelTreeView* ObjectView() override { return frmObjectView ? frmObjectView->trvObjectView : nullptr; }
  TUML::IProjectViewCommands* ProjectViewCommands() override { return &m_ProjectCommands; }
  // The class view and its class tree; each does nothing without it.
  Forms::TForm* CreateClassView(Classes::TComponent* owner) override { return ::CreateClassView(owner); }
  TZelTreeView* ClassViewTree() override { return frmClassView ? frmClassView->trvClassView : nullptr; }
  Comctrls::TTreeNodes* ClassViewNodes() override { return frmClassView ? frmClassView->trvClassView->GetItems() : nullptr; }
  void RefreshClassView() override {
    if (frmClassView) frmClassView->ClassView().Refresh();
  }
  void ClassViewDoChangeModel(const TUML::CPrjDataID& dictionary, AnsiString modelName, bool deleted) override {
    if (frmClassView) frmClassView->ClassView().DoChangeModel(dictionary, modelName, deleted);
  }
  void SetClassViewProjectName(AnsiString projectName) override {
    if (frmClassView) frmClassView->ClassView().SetProjectName(projectName);
  }
  // The property editor and its grid; nothing without it.
  Forms::TForm* CreatePropertyEditor(Classes::TComponent* owner) override { return ::CreatePropertyEditor(owner); }
  TZelPropertyEdit* PropertyEditor() override { return frmPropertyEditor ? frmPropertyEditor->preMain : nullptr; }
  void EndPropertyInput() override {
    if (frmPropertyEditor) frmPropertyEditor->preMain->m_pGrid->EndInput();
  }
  // The class info window; its global is cleared again when it is freed.
  Forms::TForm* CreateClassInfo(Classes::TComponent* owner) override {
    return Constructed(frmClassInfo = new TfrmClassInfo(owner));
  }
  TZelTreeView* ClassInfoTree() override { return frmClassInfo ? frmClassInfo->trvClassInfo : nullptr; }
  void ShowClassModelTree(const TUML::CUmlClassModel& model, TZelTreeView* tree, AnsiString projectName,
                          AnsiString objectName, AnsiString dictionaryName, AnsiString dataType) override {
    TUML::ShowClassModelTree(model, tree, projectName, objectName, dictionaryName, dataType);
  }
  void ClearClassModelTree(TZelTreeView* tree) override { TUML::ClearClassModelTree(tree); }
  TUML::IPrintCommands* PrintCommands() override { return &m_Print; }
  TUML::IClipboardCommands* ClipboardCommands() override { return &m_Clipboard; }

 private:
  // Whole as a constructed VCL form is, so that its end runs OnDestroy and
  // takes its updater off even when it was never shown.
  static Forms::TForm* Constructed(Forms::TForm* form) {
    form->AfterConstruction();
    return form;
  }

  TUML::CNewProjectDialog m_NewProject;
  CProgramDialogs m_Dialogs{*this};
  TUML::CProjectCommands m_ProjectCommands{&m_Dialogs};
  TUML::CPrintCommands m_Print;
  TUML::CClipboardCommands m_Clipboard;
};

}  // namespace brwork
