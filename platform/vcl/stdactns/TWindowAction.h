#pragma once
#include "actnlist/TCustomAction.h"

namespace Forms {
class TCustomForm;
}

namespace Stdactns {

// An action on the children of the program's MDI frame (the main form when
// it is one). Without handlers of the program's own, it is enabled while
// the frame has children and runs ExecuteTarget on the frame.
class TWindowAction : public Actnlist::TCustomAction {
 public:
  explicit TWindowAction(Classes::TComponent* AOwner) : TCustomAction(AOwner) {}

  bool Update() override;
  bool Execute() override;

 protected:
  virtual void ExecuteTarget(Forms::TCustomForm* Frame) = 0;

 private:
  static Forms::TCustomForm* Frame();
};

class TWindowCascade : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;

 protected:
  void ExecuteTarget(Forms::TCustomForm* Frame) override;
};

// The children one above another, each as wide as the frame's client area.
class TWindowTileHorizontal : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;

 protected:
  void ExecuteTarget(Forms::TCustomForm* Frame) override;
};

// The children side by side.
class TWindowTileVertical : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;

 protected:
  void ExecuteTarget(Forms::TCustomForm* Frame) override;
};

class TWindowMinimizeAll : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;

 protected:
  void ExecuteTarget(Forms::TCustomForm* Frame) override;
};

// Lines up the minimized children along the bottom of the client area.
class TWindowArrange : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;

 protected:
  void ExecuteTarget(Forms::TCustomForm* Frame) override;
};

}  // namespace Stdactns

using Stdactns::TWindowAction;
using Stdactns::TWindowArrange;
using Stdactns::TWindowCascade;
using Stdactns::TWindowMinimizeAll;
using Stdactns::TWindowTileHorizontal;
using Stdactns::TWindowTileVertical;
