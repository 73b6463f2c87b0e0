#pragma once
#include "actnlist/TCustomAction.h"

namespace Forms {
class TCustomForm;
}

namespace Stdactns {

// What a standard action of the Window menu does to the frame's children.
// wcTileHorizontal: one above another, each as wide as the client area;
// wcArrange: the minimized ones lined up along its bottom.
enum TWindowCommand { wcCascade, wcTileHorizontal, wcTileVertical, wcMinimizeAll, wcArrange };

// An action on the children of the program's MDI frame (the main form when
// it is one). Without handlers of the program's own, it is enabled while
// the frame has children and runs its command on the frame.
class TWindowAction : public Actnlist::TCustomAction {
 public:
  TWindowAction(Classes::TComponent* AOwner, TWindowCommand command)
      : TCustomAction(AOwner), m_Command(command) {}

  bool Update() override;
  bool Execute() override;

 private:
  static Forms::TCustomForm* Frame();
  void ExecuteTarget(Forms::TCustomForm* frame) const;

  TWindowCommand m_Command;
};

// The VCL's classes of the five actions.
template <TWindowCommand Command>
class TStdWindowAction : public TWindowAction {
 public:
  explicit TStdWindowAction(Classes::TComponent* AOwner) : TWindowAction(AOwner, Command) {}
};

using TWindowCascade = TStdWindowAction<wcCascade>;
using TWindowTileHorizontal = TStdWindowAction<wcTileHorizontal>;
using TWindowTileVertical = TStdWindowAction<wcTileVertical>;
using TWindowMinimizeAll = TStdWindowAction<wcMinimizeAll>;
using TWindowArrange = TStdWindowAction<wcArrange>;

}  // namespace Stdactns

using Stdactns::TWindowAction;
using Stdactns::TWindowArrange;
using Stdactns::TWindowCascade;
using Stdactns::TWindowMinimizeAll;
using Stdactns::TWindowTileHorizontal;
using Stdactns::TWindowTileVertical;
