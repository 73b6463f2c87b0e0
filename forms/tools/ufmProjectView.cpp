// The project view's own handlers: its header, the menu of the level of
// the node under the mouse, opening a document's window and making a
// project the active one.
#include "forms/tools/ufmProjectView.h"

#include "Dialogs.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ActiveProjectRule.h"
#include "forms/main/Enabling.h"
#include "forms/tools/ProjectCommands.h"
#include "model/PrjDataID.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

// Turns mouse, keyboard and menu events of the tree into calls on the application object. The
// tree's selection is the state the handlers share: the context handler first selects the node
// under the mouse, then opens the menu for its level, and the command chosen there reads the
// selection again. Level 0 is a project, level 1 a folder of one document type, level 2 a
// document. Node labels double as keys: the project name and the document type are read back from
// them.
const char kViewUnit[] = "ufmProjectView.cpp";

}  // namespace

void TfrmProjectView::FormCreate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::FormCreate")
  tlvProjectView->SetHeaderString(0, "オブジェクト");
  tlvProjectView->SetHeaderWidth(0, 150);
  tlvProjectView->SetHeaderString(1, "ファイルパス");
  tlvProjectView->SetHeaderWidth(1, 200);
  ZEL_HANDLER_GUARD_END()
}

// (-1, -1) is the keyboard's request: the selected node's menu. The
// platform never adds the tree's own menu once this has run.
void TfrmProjectView::tlvProjectViewTVContextPopup(System::TObject* Sender, const TPoint& MousePos,
                                                   bool& Handled) {
  ZEL_GUARD_BEGIN("TfrmProjectView::tlvProjectViewTVContextPopup")
  Comctrls::TTreeNode* node = nullptr;
  TPoint at = MousePos;
  if (MousePos.x == -1 && MousePos.y == -1) {
    node = tlvProjectView->GetSelected();
    if (node) {
      // The rectangle of the label text alone, so the menu drops from the label's lower left
      // corner.
      const TRect row = node->DisplayRect(true);
      at = TPoint(row.Left, row.Bottom);
    }
  } else {
    node = tlvProjectView->TV->GetNodeAt(MousePos.x, MousePos.y);
    // Selected before the menu opens, because the commands act on the selection and not on this
    // node. A click on empty space passes null here, and no menu opens.
    tlvProjectView->SetSelected(node);
  }
  if (node) {
    const TPoint screen = tlvProjectView->TV->ClientToScreen(at);
    switch (node->GetLevel()) {
      case 0:
        pumProjectTreeView->Popup(screen.x, screen.y);
        break;
      case 1:
        pumProjectTreeViewDgm->Popup(screen.x, screen.y);
        break;
      default:
        // One menu serves all documents, so it is refitted before each opening; otherwise it would
        // keep the state of the last node.
        FitDocumentMenu(node);
        pumProjectTreeViewSub->Popup(screen.x, screen.y);
        break;
    }
  }
  Handled = true;
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::tlvProjectViewTVDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::tlvProjectViewTVDblClick")
  Comctrls::TTreeNode* node = tlvProjectView->GetSelected();
  // Only documents have a window to open; a double click on a project or folder does nothing here.
  if (node && node->GetLevel() == 2) mitPTVSubShowWindowClick(Sender);
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::mitPTVSubShowWindowClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::mitPTVSubShowWindowClick")
  TUML::CommitPropertyInput();
  // It logs a missing node and shows a label that names no data type.
  TUML::CPrjDataID id;
  if (!TUML::ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(tlvProjectView->GetSelected(), &id)) return;
  if (!g_UmlApp->ShowChildWindow(id)) ShowMessage("ウィンドウの表示に失敗しました");
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::actProjectActiveExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actProjectActiveExecute")
  TUML::CommitPropertyInput();
  if (Comctrls::TTreeNode* node = tlvProjectView->GetSelected()) g_UmlApp->SetActiveProject(node->GetText());
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::ActiveProjectUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::ActiveProjectUpdate")
  EnableWhileProjectActive(Sender);
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::pumProjectTreeViewDummyPopup(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::pumProjectTreeViewDummyPopup")
  Comctrls::TTreeNode* node = tlvProjectView->GetSelected();
  if (!node) {
    zel::PutLogEntry(kViewUnit, __LINE__, "TfrmProjectView::pumProjectTreeViewDummyPopup", "ノードが未選択です");
    return;
  }
  // Items keep their state between runs, so all are enabled first. Then the active project loses
  // only the item that would activate it, and another project loses the four that work on the
  // active one.
  EnableMenuItems(pumProjectTreeView->GetItems());
  if (node->GetText() == g_UmlApp->ActiveProjectName()) {
    mitActiveProject->SetEnabled(false);
  } else {
    for (Menus::TMenuItem* item : {mitSaveProject, mitCloseProject, mitAddToProject, mitSetupProject})
      item->SetEnabled(false);
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::FitDocumentMenu(Comctrls::TTreeNode* node) {
  // The node needs a parent; the caller's default case guarantees one, as it starts at level 2.
  const AnsiString dataType = TUML::ProjectViewUpdater::DataTypeFromLabel(node->GetParent()->GetText());
  mitProjectDataSetup->SetEnabled(m_Commands.HasDialog(TUML::SetupDialogOf(dataType)));
  const bool classDictionary = dataType == "CUmlClassDictionary";
  A1->SetVisible(classDictionary);
  // The separator right before A1 goes with it, or the menu would end in a bare line.
  pumProjectTreeViewSub->GetItems()->GetItems(A1->GetMenuIndex() - 1)->SetVisible(classDictionary);
}
