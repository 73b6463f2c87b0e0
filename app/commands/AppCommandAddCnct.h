#pragma once
#include <cstdint>

#include "app/commands/AppCommandBases.h"
#include "drawing/DrawCnctLine.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace TUML {

// A new connection line under m_sUMLObj between two attachments. Its
// builder asks for an ID still free on the diagram: one the application
// object hands out instead is not kept here.
class CAppCommandAddCnct : public CAppCommandUMLObjBase {
 public:
  CAppCommandAddCnct* Clone() const override;
  bool Execute() override;

  CDrawCnctInfo m_StartCnctInfo;
  CDrawCnctInfo m_EndCnctInfo;
  // 0 to 8.
  std::uint8_t m_RerationshipKind = 0;
  CDrawCnctLine::LineKindType m_LineKind = CDrawCnctLine::lkShortest;
};

}  // namespace TUML
