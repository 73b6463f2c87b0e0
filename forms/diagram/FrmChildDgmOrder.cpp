// Deleting the selection and moving it in the z-order: the undo of both is
// the whole diagram as it was, stored into its document first.
#include "Dialogs.h"
#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

bool TfrmChildDgm::SnapshotInverse(std::deque<AnsiString>& ids, TUML::CAppCommandAddDgm& inverse,
                                   const char* noDocument) {
  if (!g_UmlApp->SelectedUMLObjectList(_prjDataID, &ids)) {
    Dialogs::ShowMessage("選択中のオブジェクトの一覧の取得に失敗");
    return false;
  }
  if (!g_UmlApp->SaveUmlDgm(_prjDataID)) {
    Dialogs::ShowMessage("ダイアグラムの保存に失敗しました。");
    return false;
  }
  TUML::CUmlObject* document = g_UmlApp->ProjectData(_prjDataID);
  if (!document) {
    Dialogs::ShowMessage(noDocument);
    return false;
  }
  TUML::AimAt(inverse, _prjDataID);
  inverse.SetProjectData(document);
  inverse.m_iPos = g_UmlApp->ProjectDataPosition(_prjDataID);
  return true;
}

void TfrmChildDgm::actDeleteUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actDeleteUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender))
    action->SetEnabled(umsScreen->Focused() && umsScreen->GetSelectedCount() > 0);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actDeleteExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actDeleteExecute")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CAppCommandDeleteUMLObj forward;
  TUML::CAppCommandAddDgm inverse;
  if (!SnapshotInverse(forward.m_UMLObjList, inverse, "プロジェクトデータの取得に失敗しました。")) return;
  TUML::AimAt(forward, _prjDataID);
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actMoveBackUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMoveBackUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetEnabled(umsScreen->GetSelectedCount() > 0);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actMoveMostFrontExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMoveMostFrontExecute")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) {
    Dialogs::ShowMessage("act == NULL");
    return;
  }
  // Counted before the screen is stored.
  const int count = umsScreen->GetDrawObjectCount();
  const AnsiString name = action->GetName();
  TUML::CAppCommandSetUMLObjZOrder forward;
  forward.m_iZOrder = name == "actMoveMostFront" ? -count
                      : name == "actMoveMostBack" ? count
                      : name == "actMoveFront"    ? -1
                                                  : 1;
  TUML::CAppCommandAddDgm inverse;
  if (!SnapshotInverse(forward.m_UMLObjList, inverse, "プロジェクトの取得に失敗しました。")) return;
  TUML::AimAt(forward, _prjDataID);
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}
