#pragma once
#include "app/commands/AppCommandBases.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace TUML {

// Moves one end of the connection line m_sUMLObj to a new attachment.
class CAppCommandChangeCnct : public CAppCommandUMLObjBase {
 public:
  CAppCommandChangeCnct* Clone() const override;
  // The position step first, then the change inside the redraw bracket.
  bool Execute() override;

  // 0 the start, 1 the end.
  int m_iPntID = 0;
  CDrawCnctInfo m_CnctInfo;
};

}  // namespace TUML
