#include "forms/tools/ufmObjectView.h"

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetRunMode.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/RedrawController.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ToolImages.h"
#include "ui/docking/ZelTreeView.h"

TfrmObjectView* frmObjectView = nullptr;

TfrmObjectView::TfrmObjectView(Classes::TComponent* owner)
    : TToolWindow(owner, "frmObjectView", "オブジェクトビュー") {
  ZEL_GUARD_BEGIN("TfrmObjectView::TfrmObjectView")
  igObjectView = new Imglist::TImageList(this);
  igObjectView->SetName("igObjectView");
  TUML::LoadToolImages(igObjectView, TUML::ToolImagesFolder("objects"));
  trvObjectView = new TZelTreeView(this);
  trvObjectView->SetName("trvObjectView");
  trvObjectView->SetParent(this);
  trvObjectView->SetAlign(Controls::alClient);
  trvObjectView->SetHideSelection(false);
  trvObjectView->SetImages(igObjectView);
  trvObjectView->SetIndent(19);
  trvObjectView->OnChange = [this](System::TObject* sender, Comctrls::TTreeNode* node) {
    trvObjectView2Change(sender, node);
  };
  RegisterUpdater(m_Updater, "TfrmObjectView::FormDestroy");
  ZEL_HANDLER_GUARD_END()
}

// The form's handlers run while its members are whole; nothing reaches
// the window through the global once it has begun to go.
TfrmObjectView::~TfrmObjectView() {
  if (frmObjectView == this) frmObjectView = nullptr;
  BeforeDestruction();
}

// The tree's selected node counts, not the one the event names. Neither
// command is recorded: a selection made here cannot be undone. The
// updater rebuilds the tree while the commands run; it is painted once,
// when they are done.
void TfrmObjectView::trvObjectView2Change(System::TObject* Sender, Comctrls::TTreeNode* Node) {
  ZEL_GUARD_BEGIN("TfrmObjectView::trvObjectView2Change")
  Comctrls::TTreeNode* node = trvObjectView->GetSelected();
  if (!node) {
    zel::PutLogEntry("ufmObjectView.cpp", __LINE__, "TfrmObjectView::trvObjectView2Change", "ノードが未選択");
    return;
  }
  if (node->GetLevel() != 1 || !g_MainWindowServices) return;
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(g_MainWindowServices->ActiveMDIChild());
  if (!window || !window->GetScreen()) return;
  const TUML::CPrjDataID id = window->PrjDataID();
  // What is typed for the object selected now is stored before the
  // selection moves, as a press on the diagram does.
  g_MainWindowServices->EndPropertyInput();
  zel::bcb::CRedrawController<Comctrls::TTreeNodes*> redraw(trvObjectView->GetItems(), false);
  TUML::CAppCommandSetRunMode runMode;
  TUML::AimAt(runMode, id);
  runMode.m_RunMode = TUML::CUmlScreenModel::rmNormal;
  runMode.Execute();
  TUML::CAppCommandSelectUMLObj select;
  select.m_sPrjName = id.GetProjectName();
  select.m_sDgmName = id.GetDataName();
  select.m_sDgmType = id.GetDataType();
  select.m_UMLObjList.push_back(node->GetText());
  select.Execute();
  ZEL_HANDLER_GUARD_END()
}
