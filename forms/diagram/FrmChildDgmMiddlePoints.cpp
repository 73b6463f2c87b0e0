// The middle points of an About line, edited with the left button: a
// middle point dragged moves, let go on the straight between its neighbours
// it goes; a drag from the line itself inserts one. Each is one undo step.
#include <stdexcept>

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplBase.h"
#include "forms/diagram/FrmChildDgm.h"
#include "ui/canvas/ZelUmlScreen.h"

void TfrmChildDgm::BindMiddlePoints() {
  umsScreen->OnObjectMouseDown = [this](System::TObject* s, const TPoint& at, Classes::TShiftState shift,
                                        TUML::CDrawObject* pressed, int resizePnt, bool& abort) {
    umsScreenObjectMouseDown(s, at, shift, pressed, resizePnt, abort);
  };
  umsScreen->OnEndMiddlePnt = [this](System::TObject* s, const TPoint& at, bool straight) {
    umsScreenEndMiddlePnt(s, at, straight);
  };
}

// Takes the press over for the middle-point mode with the two points the
// dragged one lies between.
void TfrmChildDgm::umsScreenObjectMouseDown(System::TObject* Sender, const TPoint& MousePos,
                                            Classes::TShiftState Shift, TUML::CDrawObject* clickObj, int resizePnt,
                                            bool& abort) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenObjectMouseDown")
  if (!clickObj || !Shift.Contains(Classes::ssLeft)) return;
  auto* line = dynamic_cast<TUML::CDrawCnctLine*>(clickObj);
  if (!line || line->LineKind() != TUML::CDrawCnctLine::lkAbout) return;
  _middlePntLineID = line->ID();
  _middlePntResizePnt = resizePnt;
  if (resizePnt == -1) {
    TPoint before, after;
    int segment = -1;
    if (!line->Impl()->FindLine(MousePos, &before, &after, &segment))
      throw std::runtime_error("TfrmChildDgm::umsScreenObjectMouseDown マウスが線上に存在しない(内部エラー)");
    _middlePntInsertIdx = segment;
    umsScreen->MiddlePntBefore = before;
    umsScreen->MiddlePntAfter = after;
  } else {
    umsScreen->MiddlePntBefore = line->ResizePnt(resizePnt - 1);
    umsScreen->MiddlePntAfter = line->ResizePnt(resizePnt + 1);
  }
  abort = true;
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmSelectMiddlePnt);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::umsScreenEndMiddlePnt(System::TObject* Sender, const TPoint& Pos, bool straight) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenEndMiddlePnt")
  // A line gone during the gesture (deleted from the keyboard) is left alone.
  auto* line = dynamic_cast<TUML::CDrawCnctLine*>(umsScreen->FindDrawObject(_middlePntLineID));
  const int index = _middlePntResizePnt - 1;
  if (line && index >= 0 && index < line->MiddlePointCount()) {
    const TPoint current = line->MiddlePoint(index);
    if (straight) {
      auto forward = TUML::ChildFor<TUML::CAppCommandSetUMLObjDeleteMiddlePnt>(_prjDataID, line->ID());
      forward.m_iIdx = index;
      auto inverse = TUML::ChildFor<TUML::CAppCommandSetUMLObjInsertMiddlePnt>(_prjDataID, line->ID());
      inverse.m_iIdx = index;
      inverse.m_ptPos = current;
      ExecuteRecorded(inverse, forward);
    } else {
      auto forward = TUML::ChildFor<TUML::CAppCommandSetUMLObjSetMiddlePnt>(_prjDataID, line->ID());
      forward.m_iIdx = index;
      forward.m_ptPos = Pos;
      auto inverse = forward;
      inverse.m_ptPos = current;
      ExecuteRecorded(inverse, forward);
    }
  } else if (line && _middlePntResizePnt == -1 && !straight) {
    auto forward = TUML::ChildFor<TUML::CAppCommandSetUMLObjInsertMiddlePnt>(_prjDataID, line->ID());
    forward.m_iIdx = _middlePntInsertIdx;
    forward.m_ptPos = Pos;
    auto inverse = TUML::ChildFor<TUML::CAppCommandSetUMLObjDeleteMiddlePnt>(_prjDataID, line->ID());
    inverse.m_iIdx = _middlePntInsertIdx;
    ExecuteRecorded(inverse, forward);
  }
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmNormal);
  umsScreen->RedrawObject(nullptr);
  ZEL_HANDLER_GUARD_END()
}
