/*
 * Routes pointer events to the state of the current run mode. Moves, presses and releases go
 * through Prepare, the state's handler and Finish, which announces selection changes and then
 * deletes retired states. A handler may cause its own state to be replaced, so a replaced state
 * waits in m_DeleteList until the event is over. m_bButtonDown pairs presses with releases; an
 * unpaired one makes DoAbort start the mode afresh.
 */
#include "ui/canvas/UMLScreenContext.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Forms.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "bridge/QtInput.h"
#include "ui/canvas/UMLScreenStateCnct.h"
#include "ui/canvas/UMLScreenStateFreeCnct.h"
#include "ui/canvas/UMLScreenStateNormal.h"
#include "ui/canvas/UMLScreenStateRectPos.h"
#include "ui/canvas/UMLScreenStateSelectMiddlePnt.h"
#include "ui/canvas/UMLScreenStateSelectRectObj.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

// Null is refused before a state is made, because ChangeScreenState draws through the screen at
// once.
CUMLScreenContext::CUMLScreenContext(TZelUmlScreen* pScreen, CUmlScreenModel::RunModeType rm) : m_pScreen(pScreen) {
  if (!pScreen) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUMLScreenContext::CUMLScreenContext", "pScreen==NULL");
    throw std::invalid_argument("pScreen==NULL");
  }
  CreateScreenState(rm);
}

CUMLScreenContext::~CUMLScreenContext() {
  // The screen is going: the states' resets have no screen to reach.
  m_pScreen = nullptr;
  DeleteRetiredStates();
  // m_pState still points at the state while its destructor runs: the normal state's Clear
  // compares the two before it resets m_pDragObject.
  delete m_pState;
  m_pState = nullptr;
}

// -1 in the other modes, and in normal mode while no handle is held.
int CUMLScreenContext::NormalStateResizePnt() const {
  const auto* normal = dynamic_cast<const CUMLScreenStateNormal*>(m_pState);
  return normal ? normal->m_iResizePnt : -1;
}

CDrawObject* CUMLScreenContext::GetHierarchyParentCandidate() const {
  const auto* normal = dynamic_cast<const CUMLScreenStateNormal*>(m_pState);
  return normal ? normal->m_pHierarchyParent : nullptr;
}

// An unknown mode throws before ChangeScreenState is reached, so a state that was current stays
// current.
void CUMLScreenContext::CreateScreenState(CUmlScreenModel::RunModeType rm) {
  std::unique_ptr<CUMLScreenState> state;
  switch (rm) {
    case CUmlScreenModel::rmNormal:
      state = std::make_unique<CUMLScreenStateNormal>(this);
      break;
    case CUmlScreenModel::rmCnct:
      state = std::make_unique<CUMLScreenStateCnct>(this);
      break;
    case CUmlScreenModel::rmFreeCnct:
      state = std::make_unique<CUMLScreenStateFreeCnct>(this);
      break;
    case CUmlScreenModel::rmRectPos:
      state = std::make_unique<CUMLScreenStateRectPos>(this);
      break;
    case CUmlScreenModel::rmSelectRectObj:
      state = std::make_unique<CUMLScreenStateSelectRectObj>(this);
      break;
    case CUmlScreenModel::rmSelectMiddlePnt:
      state = std::make_unique<CUMLScreenStateSelectMiddlePnt>(this);
      break;
    default:
      throw std::invalid_argument("rm is invalid");
  }
  ChangeScreenState(state.release());
}

// The first matching branch decides the tidying: rmNormal to rmCnct clears the selection,
// rmRectPos to rmNormal restores the cursor. Passing the current state does nothing; it would
// otherwise be queued for deletion while still in use.
void CUMLScreenContext::ChangeScreenState(CUMLScreenState* state) {
  if (state == m_pState) return;
  if (m_pState) {
    const auto o = m_pState->GetRunMode();
    const auto n = state->GetRunMode();
    if (n == CUmlScreenModel::rmSelectMiddlePnt) {
      // A middle-point drag keeps the selection and the marks on show.
    } else if (o == CUmlScreenModel::rmNormal && n != CUmlScreenModel::rmNormal) {
      m_pScreen->ClearSelected(true);
    } else if ((o == CUmlScreenModel::rmCnct && n != CUmlScreenModel::rmCnct) ||
               (o == CUmlScreenModel::rmFreeCnct && n != CUmlScreenModel::rmFreeCnct)) {
      m_pScreen->ClearCnnPnt(true);
    } else if (o == CUmlScreenModel::rmRectPos && n != CUmlScreenModel::rmRectPos) {
      Screen->SetCursor(crDefault);
    }
  }
  m_pScreen->DoDrawImage(nullptr);
  // Queued rather than deleted, as one of its handlers may be on the call stack. The entry is null
  // for the first state and after DoAbort, and deleting null does nothing.
  m_DeleteList.push_back(m_pState);
  // The gesture belonged to the retired state.
  if (m_pState) m_pDragObject = nullptr;
  m_pState = state;
  // A release now finds no press, unless the new state is handed the press and sets the flag
  // again.
  m_bButtonDown = false;
}

void CUMLScreenContext::DoAbort() {
  AutoFuncNameLogger logger(__FILE__, __LINE__, "CUMLScreenContext::DoAbort");
  if (!m_pState) return;
  const auto rm = m_pState->GetRunMode();
  m_pState->m_bAborted = true;
  m_DeleteList.push_back(m_pState);
  // Emptied before CreateScreenState: ChangeScreenState would otherwise queue the same state a
  // second time, and it would be deleted twice.
  m_pState = nullptr;
  // ChangeScreenState clears this only when it replaces a state, and here it finds none.
  m_pDragObject = nullptr;
  CreateScreenState(rm);
}

void CUMLScreenContext::DeleteRetiredStates() {
  while (!m_DeleteList.empty()) {
    CUMLScreenState* state = m_DeleteList.front();
    // Taken off the list first, so the list never holds a pointer to a deleted state.
    m_DeleteList.pop_front();
    delete state;
  }
}

void CUMLScreenContext::DrawObjectRemoved(CDrawObject* obj) {
  bool abort = false;
  auto forget = [&](CUMLScreenState* state, bool current) {
    if (!state) return;
    auto& list = state->m_SelectChangedList;
    list.erase(std::remove(list.begin(), list.end(), obj), list.end());
    if (!state->Holds(obj)) return;
    // A retired state may still be running a handler: it stops after it.
    state->m_bAborted = true;
    if (current) abort = true;
  };
  for (CUMLScreenState* state : m_DeleteList) forget(state, false);
  forget(m_pState, true);
  // Only after the states were asked, because the base Holds compares against m_pDragObject.
  if (m_pDragObject == obj) m_pDragObject = nullptr;
  // Left until the end, as DoAbort appends to m_DeleteList, which must not happen while the loop
  // above walks it.
  if (abort) DoAbort();
}

void CUMLScreenContext::OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  if (m_pState) m_pState->OnDraw(canvas, origin, area);
}

void CUMLScreenContext::Prepare(CUMLScreenState* state, TShiftState Shift, int X, int Y) {
  // Emptied before the handler runs, so Finish announces the changes of this event alone.
  state->m_bSelectChanged = false;
  state->m_SelectChangedList.clear();
  m_ptVirtual = m_pScreen->ClientToVirtual(TPoint(X, Y));
  m_ptGrid = m_pScreen->ConvertGridAlignment(m_ptVirtual, Shift.Contains(ssAlt));
}

void CUMLScreenContext::Finish(CUMLScreenState* state) {
  // The state that ran the handler, also when it was replaced meanwhile:
  // retired states live until the end of the event.
  if (state->m_bSelectChanged && m_pScreen->OnChangeSelected) {
    // ChangeSelected appends at each call, so a figure changed twice in one event is listed twice
    // up to here.
    m_pScreen->EraseDuplicate(state->m_SelectChangedList);
    m_pScreen->OnChangeSelected(m_pScreen, state->m_SelectChangedList);
  }
  // May delete the state passed in, so nothing may use it after this.
  DeleteRetiredStates();
}

void CUMLScreenContext::DoMouseMove(TShiftState Shift, int X, int Y) {
  // Kept in a local, since the handler may replace m_pState and Finish needs the record of the
  // state that ran.
  CUMLScreenState* state = m_pState;
  if (!state) return;
  Prepare(state, Shift, X, Y);
  state->OnMouseMove(Shift, X, Y);
  Finish(state);
}

void CUMLScreenContext::DoMouseDown(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) {
  AutoFuncNameLogger logger(__FILE__, __LINE__, "CUMLScreenContext::DoMouseDown");
  if (m_bButtonDown) {
    // The release of the earlier press never came.
    DoAbort();
    // DoAbort returns early when there is no state and leaves the flag set; without this line the
    // call below would recurse without end.
    m_bButtonDown = false;
    DoMouseDown(Button, Shift, X, Y);
    return;
  }
  m_bButtonDown = true;
  CUMLScreenState* state = m_pState;
  if (!state) return;
  Prepare(state, Shift, X, Y);
  if (Button == mbLeft) {
    // Only a left press moves the start of a drag. Moves are measured from it: a press at x 1000
    // and a pointer at 1300 give an offset of 300.
    m_ptDownClient = TPoint(X, Y);
    m_ptDownVirtual = m_ptVirtual;
  }
  state->OnMouseDown(Button, Shift, X, Y);
  Finish(state);
}

void CUMLScreenContext::DoMouseUp(Controls::TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Also the case after a mode change in mid-press, which cleared the flag; the state's release
  // handler is not run.
  if (!m_bButtonDown) {
    DoAbort();
    m_bButtonDown = false;
    return;
  }
  m_bButtonDown = false;
  CUMLScreenState* state = m_pState;
  if (!state) return;
  m_pScreen->SetCursor(crDefault);
  Prepare(state, Shift, X, Y);
  state->OnMouseUp(Button, Shift, X, Y);
  Finish(state);
}

// Goes without Prepare and Finish, so selection changes made here are not announced through
// OnChangeSelected.
void CUMLScreenContext::DoDblClick(bool pre, int X, int Y) {
  AutoFuncNameLogger logger(__FILE__, __LINE__, "CUMLScreenContext::DoDblClick");
  if (m_bButtonDown) {
    DoAbort();
    m_bButtonDown = false;
  }
  CUMLScreenState* state = m_pState;
  if (!state) return;
  // The call brings no key state, so it is read here; only Alt, Shift and Ctrl are passed on.
  const TShiftState keys = Vcl::CurrentShiftState();
  TShiftState Shift;
  for (auto key : {ssAlt, ssShift, ssCtrl})
    if (keys.Contains(key)) Shift << key;
  m_ptVirtual = m_pScreen->ClientToVirtual(TPoint(X, Y));
  m_ptGrid = m_pScreen->ConvertGridAlignment(m_ptVirtual, Shift.Contains(ssAlt));
  if (pre)
    state->OnDblClickPre(Shift, X, Y);
  else
    state->OnDblClickPost(Shift, X, Y);
  DeleteRetiredStates();
}

}  // namespace TUML
