/*
 * Feeds the line gesture m_ptGrid, which the context derives from the virtual position and the Alt
 * key before each move, press and release.
 */
#include "ui/canvas/UMLScreenStateFreeCnct.h"

#include "ui/canvas/UMLScreenContext.h"

namespace TUML {

CUMLScreenStateFreeCnct::CUMLScreenStateFreeCnct(CUMLScreenContext* pContext)
    : CUMLScreenStateLineGesture(pContext,
                                 {"CUMLScreenStateFreeCnct::OnMouseMove", "CUMLScreenStateFreeCnct::OnMouseDown",
                                  "CUMLScreenStateFreeCnct::OnMouseUp"}) {}

TPoint CUMLScreenStateFreeCnct::SearchPoint() const { return m_pContext->m_ptGrid; }

}  // namespace TUML
