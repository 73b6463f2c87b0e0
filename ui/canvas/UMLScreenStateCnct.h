#pragma once
#include "ui/canvas/UMLScreenStateLineGesture.h"

namespace TUML {

// Run mode 1: a new connection between two connection points; the search
// and the line's end follow the pointer itself.
class CUMLScreenStateCnct : public CUMLScreenStateLineGesture {
 public:
  explicit CUMLScreenStateCnct(CUMLScreenContext* pContext);
  CUmlScreenModel::RunModeType GetRunMode() const override { return CUmlScreenModel::rmCnct; }

 protected:
  TPoint SearchPoint() const override;
};

}  // namespace TUML
