/*
 * Gives the use case diagram its class name, file type, version and copying; the rest of its
 * behaviour comes from CUmlDgmBase.
 */
#include "model/UmlUseCaseDgm.h"

namespace TUML {

const AnsiString g_UmlUseCaseDgmClassName("CUmlUseCaseDgm");
const zelstr::CZelStrW g_UmlUseCaseDgmType(L"UseCaseDgm");

namespace {

const zelstr::CZelStrW kUseCaseDgmVersion(L"1.02");

}  // namespace

CUmlUseCaseDgm::~CUmlUseCaseDgm() = default;

CUmlObject* CUmlUseCaseDgm::Clone() const { return new CUmlUseCaseDgm(*this); }

AnsiString CUmlUseCaseDgm::GetClassName() const { return g_UmlUseCaseDgmClassName; }

zelstr::CZelStrW CUmlUseCaseDgm::GetVersion() const { return kUseCaseDgmVersion; }

zelstr::CZelStrW CUmlUseCaseDgm::GetDgmType() const { return g_UmlUseCaseDgmType; }

// Assigns a newly built diagram over this one, so the assignment operators decide what a reset
// replaces.
void CUmlUseCaseDgm::ResetToDefault() { *this = CUmlUseCaseDgm(); }

}  // namespace TUML
