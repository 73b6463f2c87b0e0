/*
 * Feeds the line gesture the pointer's virtual position, which the context refreshes before each
 * handler, so the grid has no effect on it.
 */
#include "ui/canvas/UMLScreenStateCnct.h"

#include "ui/canvas/UMLScreenContext.h"

namespace TUML {

CUMLScreenStateCnct::CUMLScreenStateCnct(CUMLScreenContext* pContext)
    : CUMLScreenStateLineGesture(pContext, {"CUMLScreenStateCnct::OnMouseMove", "CUMLScreenStateCnct::OnMouseDown",
                                            "CUMLScreenStateCnct::OnMouseUp"}) {}

TPoint CUMLScreenStateCnct::SearchPoint() const { return m_pContext->m_ptVirtual; }

}  // namespace TUML
