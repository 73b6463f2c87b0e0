#pragma once

namespace TUML {

class CAppCommand;
class CUndoRedoList;

// The end of a setup dialog's OK: forward runs; when it succeeds the pair
// becomes one step of history (reverse undoes it, forward redoes it) and
// the answer is true. When it fails, reverse puts back what forward's
// finished steps changed, whatever its own result, and nothing is
// recorded. The failing step has shown its own message.
bool ExecuteCommandPair(CAppCommand& forward, CAppCommand& reverse, CUndoRedoList& history);

}  // namespace TUML
