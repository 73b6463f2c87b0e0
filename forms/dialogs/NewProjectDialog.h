#pragma once
// The new-project dialog as the main window's new-project command asks for
// it: shown modally, gone when it answers.
#include "forms/main/FrameCommands.h"

namespace TUML {

class CNewProjectDialog : public INewProjectDialog {
 public:
  bool Execute(Classes::TComponent* owner, TNewProjectNames& names) override;
};

}  // namespace TUML
