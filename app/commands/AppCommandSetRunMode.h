#pragma once
#include "app/commands/AppCommandBases.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

// Sets the run mode of a diagram's screen. It neither brings the window
// up nor opens it, and leaves the diagram unmodified.
class CAppCommandSetRunMode : public CAppCommandDgmBase {
 public:
  CAppCommandSetRunMode* Clone() const override;
  bool Execute() override;

  CUmlScreenModel::RunModeType m_RunMode = CUmlScreenModel::rmNormal;
};

}  // namespace TUML
