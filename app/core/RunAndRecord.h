#pragma once
#include <memory>

namespace TUML {

class CAppCommand;
class CUndoRedoList;

// Runs the forward command of a user's edit and records the pair (inverse
// first) as one step only when it succeeded: a failed edit must leave no
// step that undoes what never happened. A failure is shown as
// "コマンドの実行に失敗しました". True when the command ran.
bool RunAndRecord(CUndoRedoList& history, const CAppCommand& inverse, CAppCommand& forward);
// The same, the forward command recorded itself instead of a clone (a paste
// of thousands of objects is not copied once more).
bool RunAndRecord(CUndoRedoList& history, const CAppCommand& inverse, std::unique_ptr<CAppCommand> forward);

}  // namespace TUML
