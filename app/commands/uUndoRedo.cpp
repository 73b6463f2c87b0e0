/*
 * Keeps the undo history as two parallel deques of owned commands with m_iCurPos on the last step
 * done. Recording appends a pair and moves the position up; Undo runs the undo command at the
 * position, Redo the redo command one above it, and the position moves only after success. Both
 * deques must keep the same length, since GetStepCount looks at the undo side alone.
 */
#include "app/commands/uUndoRedo.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "app/commands/AppCommand.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"

namespace TUML {

CUndoRedoList::CUndoRedoList() { Clear(); }

CUndoRedoList::~CUndoRedoList() { Clear(); }

void CUndoRedoList::Clear() {
  m_iCurPos = -1;
  for (CAppCommand* command : m_UndoList) delete command;
  for (CAppCommand* command : m_RedoList) delete command;
  m_UndoList.clear();
  m_RedoList.clear();
}

// The position moves down with the steps, so it still names the same one.
void CUndoRedoList::DropOldest() {
  delete m_UndoList.front();
  m_UndoList.pop_front();
  delete m_RedoList.front();
  m_RedoList.pop_front();
  if (m_iCurPos >= 0) --m_iCurPos;
}

// Leaves m_iCurPos alone, so callers must make sure that the last step is an undone one.
void CUndoRedoList::DropNewest() {
  delete m_UndoList.back();
  m_UndoList.pop_back();
  delete m_RedoList.back();
  m_RedoList.pop_back();
}

void CUndoRedoList::AddCommand(const CAppCommand& undo, const CAppCommand& redo) {
  if (m_iBufferSize < 1) return;
  // Cloned first, so that a failing clone leaves the history as it was.
  std::unique_ptr<CAppCommand> undoClone(undo.Clone());
  std::unique_ptr<CAppCommand> redoClone(redo.Clone());
  AddCommand(std::move(undoClone), std::move(redoClone));
}

// With 20 steps, all done, and a size of 20, the oldest goes first: 19 steps and position 18, then
// 20 and 19 after the push.
void CUndoRedoList::AddCommand(std::unique_ptr<CAppCommand> undo, std::unique_ptr<CAppCommand> redo) {
  if (!undo || !redo) throw std::invalid_argument("CUndoRedoList::AddCommand: NULL");
  if (m_iBufferSize < 1) return;
  while (m_iCurPos + 1 < GetStepCount()) DropNewest();
  while (GetStepCount() >= m_iBufferSize) DropOldest();
  m_UndoList.push_back(undo.get());
  // Released only after push_back, so that the pointer still has an owner if the push throws.
  undo.release();
  try {
    m_RedoList.push_back(redo.get());
  } catch (...) {
    // Takes the undo half out again, or the deques would differ in length and pair the wrong
    // commands.
    delete m_UndoList.back();
    m_UndoList.pop_back();
    throw;
  }
  redo.release();
  ++m_iCurPos;
}

bool CUndoRedoList::Undo() {
  ZEL_GUARD_BEGIN("CUndoRedoList::Undo")
  if (!CanUndo()) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUndoRedoList::Undo",
                     "CUndoRedoList::Undo() アンドゥが出来ない状態で実行した");
    return false;
  }
  // Has to come before the undo runs, which changes the state the redo command may need to look
  // at.
  m_RedoList[m_iCurPos]->KeepForRedo();
  if (!m_UndoList[m_iCurPos]->Execute()) return false;
  --m_iCurPos;
  return true;
  ZEL_RETHROW_GUARD_END()
}

bool CUndoRedoList::Redo() {
  if (!CanRedo()) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUndoRedoList::Redo", "CRedoRedoList::Redo() リドゥが出来ない状態で実行した");
    return false;
  }
  if (!m_RedoList[m_iCurPos + 1]->Execute()) return false;
  ++m_iCurPos;
  return true;
}

bool CUndoRedoList::CanUndo() const { return 0 <= m_iCurPos && m_iCurPos < GetStepCount(); }

// At position -1 the first step is next: with three steps all undone, 0 < 3 holds and step 0 can
// be redone.
bool CUndoRedoList::CanRedo() const { return 0 <= m_iCurPos + 1 && m_iCurPos + 1 < GetStepCount(); }

// Ten steps at position 3 cut to size 2: six undone ones go, then the two oldest, leaving two
// steps at position 1. Size 0 empties the history and stops recording.
void CUndoRedoList::SetBufferSize(int iSize) {
  if (iSize < 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUndoRedoList::SetBufferSize", "不正な引数(iSize=%d)", iSize);
    throw std::invalid_argument("CUndoRedoList::SetBufferSize");
  }
  m_iBufferSize = iSize;
  // Undone steps go first: a kept step is never redone on a state its
  // predecessor did not reach.
  while (GetStepCount() > m_iBufferSize && m_iCurPos + 1 < GetStepCount()) DropNewest();
  while (GetStepCount() > m_iBufferSize) DropOldest();
}

}  // namespace TUML
