#pragma once
#include "ui/canvas/UMLScreenStateLineGesture.h"

namespace TUML {

// Run mode 4: a new connection whose ends may be free positions on figures
// (offsets from their top-left corners); the search and the line's end
// follow the grid-aligned pointer.
class CUMLScreenStateFreeCnct : public CUMLScreenStateLineGesture {
 public:
  explicit CUMLScreenStateFreeCnct(CUMLScreenContext* pContext);
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmFreeCnct; }

 protected:
  TPoint SearchPoint() const override;
};

}  // namespace TUML
