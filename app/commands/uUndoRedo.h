#pragma once
#include <deque>
#include <memory>

namespace TUML {

class CAppCommand;

// The undo history: steps of (undo, redo) command clones, oldest first,
// and the position of the last step done. Steps after it are undone and
// can be redone until a new step is recorded.
class CUndoRedoList {
 public:
  CUndoRedoList();
  CUndoRedoList(const CUndoRedoList&) = delete;
  CUndoRedoList& operator=(const CUndoRedoList&) = delete;
  virtual ~CUndoRedoList();

  // Records clones of both after the last step done, discarding the undone
  // ones and the oldest above the buffer size; nothing with a size below 1.
  void AddCommand(const CAppCommand& undo, const CAppCommand& redo);
  // Records the commands themselves where the above records clones: for a
  // command holding a large copy made for the list alone. Null throws
  // std::invalid_argument.
  void AddCommand(std::unique_ptr<CAppCommand> undo, std::unique_ptr<CAppCommand> redo);
  // A step whose command fails (or throws) stays where it was. Before an
  // undo runs, the step's redo command keeps what its next run needs.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // The most steps kept; std::invalid_argument below 0. Shrinking drops
  // undone steps from the newest first, then the oldest done ones.
  void SetBufferSize(int iSize);

  // -1 when nothing can be undone.
  int GetCurPos() const { return m_iCurPos; }
  int GetStepCount() const { return static_cast<int>(m_UndoList.size()); }

 private:
  void Clear();
  void DropOldest();
  void DropNewest();

  // Step i is (m_UndoList[i], m_RedoList[i]); owned.
  std::deque<CAppCommand*> m_UndoList;
  std::deque<CAppCommand*> m_RedoList;
  int m_iCurPos = -1;
  int m_iBufferSize = 20;
};

}  // namespace TUML
