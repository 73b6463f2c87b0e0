#pragma once
// A new class added to a class dictionary from a tool window: the class
// edit dialog opens on "NewClassName" of the empty package and refuses a
// name the dictionary holds; its OK is one undo step.
namespace Classes {
class TComponent;
}

namespace TUML {

class CPrjDataNameID;

// The dialog is owned by owner and released on every way out. The add runs
// without bringing the dictionary's window up and is recorded only when it
// ran; the recorded pair brings it up on undo and redo. A failure shows
// "コマンドの実行に失敗しました".
void AddNewClassModel(Classes::TComponent* owner, const CPrjDataNameID& dictionary);

}  // namespace TUML
