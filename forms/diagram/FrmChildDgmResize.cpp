// Resizing and reconnecting: the screen has made the change while the user
// dragged, so the window records it without running it again.
#include "Dialogs.h"
#include "app/commands/AppCommandChangeCnct.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawUMLBase.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// Told to the others and marked modified after a recorded drag.
void TellDragRecorded(const TUML::CPrjDataID& id, const AnsiString& objectID) {
  g_UmlApp->GetUpdaters()->OnUpdateDgmData(id, objectID);
  g_UmlApp->SetProjectDataModified(id, true);
}

}  // namespace

// Builds the redo from the state the object has now, then copies it and replaces only the old
// value for the undo, so both aim at the same object. Only the first object of the list is
// recorded.
void TfrmChildDgm::umsScreenObjectResized(System::TObject* Sender, const TUML::CDrawObjectList& objlist,
                                          TRect original_rect, int iResizePnt, const TPoint& original_point) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenObjectResized")
  if (objlist.empty()) return;
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CDrawObject* obj = objlist.front();
  // A connector is recorded by the one point that was dragged, any other object by its whole
  // rectangle.
  if (dynamic_cast<TUML::CDrawCnctLine*>(obj)) {
    auto redo = TUML::ChildFor<TUML::CAppCommandResizeUMLObj>(_prjDataID, obj->ID());
    redo.m_iResizePnt = iResizePnt;
    // The drag is already done, so this reads the new place: for a point dragged from (10, 10) to
    // (50, 40), redo holds (50, 40) and undo gets (10, 10).
    redo.m_ptPos = obj->ResizePnt(iResizePnt);
    auto undo = redo;
    undo.m_ptPos = original_point;
    g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  } else {
    auto redo = TUML::ChildFor<TUML::CAppCommandSetUMLObjRect>(_prjDataID, obj->ID());
    redo.m_rcRect = obj->Rect();
    auto undo = redo;
    undo.m_rcRect = original_rect;
    g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  }
  TellDragRecorded(_prjDataID, obj->ID());
  ZEL_HANDLER_GUARD_END()
}

// Records a connector end that was moved, unless the new connection is refused. Both refusals, no
// usable target and a recursive relation, leave before the history is touched and try to put the
// end back.
void TfrmChildDgm::umsScreenObjectChangeCnnPnt(System::TObject* Sender, const TUML::CDrawObjectList& objlist,
                                               int iPntID, const TUML::CDrawCnctInfo& ciBefore,
                                               const TUML::CDrawCnctInfo& ciAfter) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenObjectChangeCnnPnt")
  if (objlist.empty()) return;
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CDrawObject* line = objlist.front();
  auto redo = TUML::ChildFor<TUML::CAppCommandChangeCnct>(_prjDataID, line->ID());
  redo.m_iPntID = iPntID;
  redo.m_CnctInfo = ciAfter;
  auto undo = redo;
  undo.m_CnctInfo = ciBefore;
  // Null both when no object has this ID and when the object is of another kind; either way the
  // end cannot stay there.
  auto* target = dynamic_cast<TUML::CDrawUMLBase*>(umsScreen->FindDrawObject(ciAfter.ObjID()));
  if (!target) {
    // The history stays as the screen was: the end goes back.
    PutCnctEndBack(line, iPntID, ciBefore);
    throw std::runtime_error("CDrawUMLBaseへのポインタの取得に失敗しました");
  }
  // An end that only moved along the same object makes no new relation, so the test is left out.
  if (ciBefore.ObjID() != ciAfter.ObjID()) {
    auto* lineColleague = dynamic_cast<TUML::CDrawColleague*>(line);
    const TUML::CDrawColleague* targetColleague = target;
    if (_mediator.TestCrossReference(lineColleague, targetColleague, targetColleague)) {
      Dialogs::ShowMessage("関連は再帰的な関係を持てません。");
      // The undo command serves here just to restore the end and is never added to the history. If
      // it fails, the line is changed directly on the screen.
      if (!undo.Execute()) {
        Dialogs::ShowMessage("コマンドの実行に失敗しました");
        PutCnctEndBack(line, iPntID, ciBefore);
      }
      // Comes after the attempt to restore, so the mediator does not work from the refused
      // connection.
      _mediator.ChangeObject(lineColleague, nullptr);
      return;
    }
  }
  g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  TellDragRecorded(_prjDataID, line->ID());
  ZEL_HANDLER_GUARD_END()
}

// Reconnects the end on the drawn line itself, without a command. If the former object is no
// longer on the screen, the line stays as it is.
void TfrmChildDgm::PutCnctEndBack(TUML::CDrawObject* line, int iPntID, const TUML::CDrawCnctInfo& ciBefore) {
  TUML::CDrawObject* old = umsScreen->FindDrawObject(ciBefore.ObjID());
  if (!old) return;
  TUML::CDrawCnctInfo end = ciBefore;
  line->DoResizeEx(iPntID, old, end, umsScreen->GetZoom());
  // Those that depend on the line are updated before the repaint, so the image is drawn after
  // their change.
  umsScreen->FireColleagueUpdate(line, nullptr);
  umsScreen->DoDrawImage(nullptr);
}
