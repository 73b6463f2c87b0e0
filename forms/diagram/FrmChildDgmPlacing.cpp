// Placing: a pick on the screen becomes a new object of the pressed tool's
// kind, in the frontmost container that holds it, selected.
#include <algorithm>

#include "Dialogs.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandListAddNewUMLObj.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "model/UmlObject.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// Turns the two points reported by the screen into a new object with an undo step. The pressed
// tool gives the type, the application object gives a name, and one redo list collects the steps
// that build the object. The class-only steps join the same list before it runs. The name has to
// exist first, because the later steps and the delete command find the object by it. The list
// enters the history only after it has run with success.
struct NewObjectRow {
  const char* button;
  const char* type;
};

// The first button down decides, in this order.
const NewObjectRow kNewObjectTools[] = {
    {"tbtAddActorBox", "CDrawActorBox"},   {"tbtAddMemo", "CDrawMemo"},
    {"tbtAddService", "CDrawService"},     {"tbtAddActor", "CDrawActor"},
    {"tbtAddClass", "CDrawClass"},         {"tbtAddPackage", "CDrawPackage"},
    {"tbtAddActivity", "CDrawActivity"},   {"tbtAddDecision", "CDrawDecision"},
    {"tbtAddStart", "CDrawStart"},         {"tbtAddEnd", "CDrawEnd"},
    {"tbtAddSyncBarH", "CDrawSyncBarH"},   {"tbtAddSyncBarV", "CDrawSyncBarV"},
    {"tbtAddSendSig", "CDrawSendSig"},     {"tbtAddRecvSig", "CDrawRecvSig"},
    {"tbtAddClassObject", "CDrawClassObject"}, {"tbtAddTextArea", "CDrawTextArea"},
    {"tbtAddSwimlane", "CDrawSwimlane"},   {"tbtAddLine", "CDrawLine"},
};

}  // namespace

AnsiString TfrmChildDgm::PressedNewObjectType() const {
  for (const NewObjectRow& row : kNewObjectTools) {
    // A row whose button is not found is passed over, so the table may name tools that the window
    // lacks.
    Comctrls::TToolButton* button = ToolButton(row.button);
    if (button && button->GetDown()) return row.type;
  }
  return AnsiString();
}

void TfrmChildDgm::umsScreenSelectedLocation(System::TObject* Sender, const TPoint* pointList, int listCount) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenSelectedLocation")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // The screen reports a press and a release; anything else places nothing.
  if (!pointList || listCount != 2) return;
  TRect rect(pointList[0].x, pointList[0].y, pointList[1].x, pointList[1].y);
  // Sorts the corners, as a drag may run in any direction: a pick from (120, 90) to (40, 30) gives
  // Left 40, Top 30, Right 120, Bottom 90.
  if (rect.Left > rect.Right) std::swap(rect.Left, rect.Right);
  if (rect.Top > rect.Bottom) std::swap(rect.Top, rect.Bottom);
  const AnsiString type = PressedNewObjectType();
  if (type.IsEmpty()) {
    Dialogs::ShowMessage("アクションの定義エラー");
    return;
  }
  AnsiString name;
  if (!g_UmlApp->MakeUMLObjectName(_prjDataID, type, name)) {
    Dialogs::ShowMessage("オブジェクトの名前の生成エラー");
    return;
  }
  // Looked up before the list runs, while the new object does not exist yet, so it cannot be found
  // as its own container.
  TUML::CDrawObject* parent = umsScreen->FindHierarchyObject(rect);
  auto redo = TUML::ChildFor<TUML::CAppCommandListAddNewUMLObj>(_prjDataID);
  redo.AppendSetRunMode(_prjDataID);
  redo.AppendAddNewUMLObj(_prjDataID, type, name);
  if (umsScreen->GetSelectLocationKind() == TUML::CUmlScreenModel::slkRect) {
    redo.AppendSetUMLObjPos(_prjDataID, name, rect.Left, rect.Top);
    redo.AppendSetUMLObjRect(_prjDataID, name, rect);
  } else {
    // A line takes the points as picked, not the sorted rectangle, which would lose its direction.
    redo.AppendSetUMLObjLinePos(_prjDataID, name, pointList[0], pointList[1]);
  }
  if (parent) redo.AppendSetUMLObjHierarchyParent(_prjDataID, name, parent->ID());
  if (type == "CDrawClass") AppendClassDisplayDefaults(redo, name);
  AddNewRecorded(redo, name);
  // Reached after a failed run too, since the result above is not used; only an exception skips
  // it.
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmNormal);
  ZEL_HANDLER_GUARD_END()
}

// Adds the application's display settings as further steps of the creation. They address the
// object by name, so they must follow the step that adds it.
void TfrmChildDgm::AppendClassDisplayDefaults(TUML::CAppCommandListAddNewUMLObj& redo, const AnsiString& name) {
  redo.AppendSetClassViewCtrlPackage(_prjDataID, name, g_UmlApp->_viewCtrlPackage);
  redo.AppendSetClassViewCtrlAttArea(_prjDataID, name, g_UmlApp->_viewCtrlAttArea);
  redo.AppendSetClassViewCtrlAttType(_prjDataID, name, g_UmlApp->_viewCtrlAttType);
  redo.AppendSetClassViewCtrlMtdArea(_prjDataID, name, g_UmlApp->_viewCtrlMtdArea);
  redo.AppendSetClassViewCtrlMtdArg(_prjDataID, name, g_UmlApp->_viewCtrlMtdArg);
  redo.AppendSetClassViewCtrlMtdRet(_prjDataID, name, g_UmlApp->_viewCtrlMtdRet);
}

bool TfrmChildDgm::AddNewRecorded(TUML::CAppCommandListAddNewUMLObj& redo, const AnsiString& name) {
  auto undo = TUML::ChildFor<TUML::CAppCommandDeleteUMLObj>(_prjDataID);
  undo.m_UMLObjList.push_back(name);
  TUML::CUmlObject* diagram = g_UmlApp->ProjectData(_prjDataID);
  // Read before the run, which may change the flag. A diagram that is not found counts as
  // unmodified.
  const bool wasModified = diagram && diagram->IsModified();
  // What a part-way run created goes again: no object without its step,
  // and the diagram is as it was.
  const auto takeBack = [&] {
    // The run may have stopped before the object was created, and then there is nothing to delete.
    // The flag is put back last, so whatever the delete does to it does not stay.
    if (umsScreen->FindDrawObject(name)) undo.Execute();
    g_UmlApp->SetProjectDataModified(_prjDataID, wasModified);
  };
  bool done = false;
  try {
    done = redo.Execute();
  } catch (...) {
    takeBack();
    throw;
  }
  if (!done) {
    Dialogs::ShowMessage("コマンド実行エラー");
    takeBack();
    return false;
  }
  g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  g_UmlApp->SetProjectDataModified(_prjDataID, true);
  // Selecting is a command of its own outside the recorded pair, so it runs once here and is not
  // part of the redo list.
  auto select = TUML::ChildFor<TUML::CAppCommandSelectUMLObj>(_prjDataID);
  select.m_UMLObjList.push_back(name);
  select.Execute();
  return true;
}
