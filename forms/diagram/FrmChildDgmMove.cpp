// Moving objects by drag, made undoable after the fact, and selecting all.
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

// The screen has moved the objects: the pair is recorded, neither run.
// The inverse puts back the positions, then the parents, then the order
// of the press for every object whose place changed: a drop into a
// container brings along what the dropped objects hold, which the listed
// objects' own places alone would leave in front.
void TfrmChildDgm::umsScreenObjectMoved(System::TObject* Sender, const TUML::CDrawObjectList& objlist,
                                        const TUML::ObjectInfoList& oldinfo) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenObjectMoved")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  const TUML::CPrjDataID& id = _prjDataID;
  TUML::CAppCommandListMoveUMLObj forward(id.GetProjectName(), id.GetDataType(), id.GetDataName());
  TUML::CAppCommandListMoveUMLObj inverse(id.GetProjectName(), id.GetDataType(), id.GetDataName());
  for (const TUML::CDrawObject* object : objlist) {
    forward.AppendSetUMLObjPos(id, object->ID(), TPoint(object->Left(), object->Top()));
    forward.AppendSetUMLObjHierarchyParent(id, object->ID(), object->hierarchyParentID_);
  }
  for (std::size_t i = 0; i < objlist.size(); ++i) inverse.AppendSetUMLObjPos(id, objlist[i]->ID(), oldinfo[i].Position);
  for (std::size_t i = 0; i < objlist.size(); ++i)
    inverse.AppendSetUMLObjHierarchyParent(id, objlist[i]->ID(), oldinfo[i].ParentID);
  std::deque<AnsiString> now;
  for (int i = 0; i < umsScreen->GetDrawObjectCount(); ++i) now.push_back(umsScreen->GetDrawObject(i)->ID());
  inverse.AppendZOrderSteps(id, _pressOrder, now);
  g_UmlApp->UndoRedoList().AddCommand(inverse, forward);
  for (const TUML::CDrawObject* object : objlist) g_UmlApp->GetUpdaters()->OnUpdateDgmData(id, object->ID());
  g_UmlApp->SetProjectDataModified(id, true);
  ZEL_HANDLER_GUARD_END()
}

// No edit: nothing recorded, the diagram not marked, and one notice for
// the whole selection in place of the screen's own event.
void TfrmChildDgm::actSelectAllExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actSelectAllExecute")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  umsScreen->SelectEverything();
  umsScreen->RedrawObject(nullptr);
  g_UmlApp->GetUpdaters()->OnSelectedDgmData(_prjDataID, AnsiString());
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actSelectAllUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actSelectAllUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender))
    action->SetEnabled(umsScreen->Focused() && umsScreen->GetRunMode() == TZelUmlScreen::rmNormal);
  ZEL_HANDLER_GUARD_END()
}
