// The lines the association dictionaries call for around the one selected
// class box, drawn at once and recorded as one undo step.
#include <stdexcept>

#include "app/commands/AppCommandListUMLObj.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/diagram/uArranger.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

void TfrmChildDgm::OnSelectClassObject(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnSelectClassObject")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  action->SetEnabled(false);
  if (dynamic_cast<TUML::CDrawClass*>(umsScreen->GetSelected())) action->SetEnabled(true);
  ZEL_HANDLER_GUARD_END()
}

// The arranger has added every line by the time it returns: the lists are
// only recorded.
void TfrmChildDgm::actAutoCreateConenctorExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actAutoCreateConenctorExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CDrawObject* selected = umsScreen->GetSelected();
  if (!selected) throw std::runtime_error("オブジェクトを１つだけ選択して再実行してください");
  TUML::CAppCommandListUMLObj redo, undo;
  TUML::CArranger arranger;
  if (!arranger.MakeCommandListAutoCreatingConector(umsScreen, _prjDataID, selected, true, &redo, &undo))
    throw std::runtime_error("自動コネクタの作成に失敗しました");
  g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  ZEL_HANDLER_GUARD_END()
}
