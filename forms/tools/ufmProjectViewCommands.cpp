// The project view's commands on the document of the selected node:
// delete it, set it up, add a new class to a class dictionary.
#include <memory>
#include <stdexcept>

#include "Dialogs.h"
#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandDocument.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/MouseCursor.h"
#include "forms/tools/NewClassModel.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/tools/ufmProjectView.h"
#include "model/PrjDataID.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

const char kCommandsUnit[] = "ufmProjectViewCommands.cpp";


}  // namespace

bool TfrmProjectView::SelectedDocument(TUML::CPrjDataID& id) const {
  Comctrls::TTreeNode* node = tlvProjectView->GetSelected();
  if (!node || node->GetLevel() != 2) return false;
  const AnsiString label = node->GetParent()->GetText();
  const AnsiString dataType = TUML::ProjectViewUpdater::DataTypeFromLabel(label);
  if (dataType.IsEmpty()) throw std::runtime_error((AnsiString("不正なラベル名です(") + label + ")").c_str());
  id = TUML::CPrjDataID(node->GetParent()->GetParent()->GetText(), node->GetText(), dataType);
  return true;
}

// Recorded once the document is gone, so that a failed deletion leaves no
// step that would restore a document still there.
void TfrmProjectView::actDeleteDgmExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actDeleteDgmExecute")
  TUML::CommitPropertyInput();
  zel::bcb::CMouseCursor hourglass(Controls::crHourGlass);
  TUML::CPrjDataID id;
  if (!SelectedDocument(id)) return;
  const AnsiString projectName = id.GetProjectName(), dataName = id.GetDataName(), dataType = id.GetDataType();
  if (!g_UmlApp->SaveUmlDgm(id)) {
    ShowMessage("ダイアグラムの保存に失敗しました。");
    zel::PutLogEntry(kCommandsUnit, __LINE__, "TfrmProjectView::actDeleteDgmExecute",
                     "ダイアグラムの保存に失敗(PrjName=%s, DgmName=%s, DgmType=%s)", projectName.c_str(),
                     dataName.c_str(), dataType.c_str());
    return;
  }
  TUML::CUmlObject* document = g_UmlApp->ProjectData(id);
  if (!document) {
    ShowMessage("削除対象のオブジェクトの取得に失敗しました。");
    zel::PutLogEntry(kCommandsUnit, __LINE__, "TfrmProjectView::actDeleteDgmExecute",
                     "削除対象のオブジェクトの取得に失敗(PrjName=%s, DgmName=%s, DgmType=%s)", projectName.c_str(),
                     dataName.c_str(), dataType.c_str());
    return;
  }
  TUML::CAppCommandDeleteDgm remove;
  remove.m_sPrjName = projectName;
  remove.m_sDgmName = dataName;
  remove.m_sDgmType = dataType;
  TUML::CAppCommandAddDgm restore;
  restore.m_sPrjName = projectName;
  restore.m_sDgmName = dataName;
  restore.m_sDgmType = dataType;
  restore.SetProjectData(document);
  restore.m_iPos = g_UmlApp->ProjectDataPosition(id);
  if (!remove.Execute()) {
    ShowMessage("コマンドの実行に失敗しました");
    return;
  }
  g_UmlApp->UndoRedoList().AddCommand(restore, remove);
  ZEL_HANDLER_GUARD_END()
}

void TfrmProjectView::mitProjectDataSetupClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::mitProjectDataSetupClick")
  TUML::CommitPropertyInput();
  TUML::CPrjDataID id;
  if (!SelectedDocument(id)) return;
  const TUML::TFrameDialog kind = TUML::SetupDialogOf(id.GetDataType());
  // Run while the dialog is not built in, it does nothing.
  if (m_Commands.HasDialog(kind)) m_Commands.ShowDialog(kind, id);
  ZEL_HANDLER_GUARD_END()
}

// Offered on class dictionaries only. The class is added first, without
// bringing the dictionary's window up, and recorded once it is there;
// undo and redo bring the window up.
void TfrmProjectView::actNewClassModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actNewClassModelExecute")
  TUML::CPrjDataID id;
  if (!SelectedDocument(id) || id.GetDataType() != "CUmlClassDictionary") return;
  TUML::AddNewClassModel(this, TUML::CPrjDataNameID(id.GetProjectName(), id.GetDataName()));
  ZEL_HANDLER_GUARD_END()
}
