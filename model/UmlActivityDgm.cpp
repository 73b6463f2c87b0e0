/*
 * Supplies what sets this diagram kind apart, its class name, type text and version, while
 * CUmlDgmBase keeps the data and copies it.
 */
#include "model/UmlActivityDgm.h"

namespace TUML {

const AnsiString g_UmlActivityDgmClassName("CUmlActivityDgm");
const zelstr::CZelStrW g_UmlActivityDgmType(L"ActivityDgm");

namespace {

const zelstr::CZelStrW kActivityDgmVersion(L"1.02");

}  // namespace

CUmlActivityDgm::~CUmlActivityDgm() = default;

CUmlObject* CUmlActivityDgm::Clone() const { return new CUmlActivityDgm(*this); }

AnsiString CUmlActivityDgm::GetClassName() const { return g_UmlActivityDgmClassName; }

zelstr::CZelStrW CUmlActivityDgm::GetVersion() const { return kActivityDgmVersion; }

zelstr::CZelStrW CUmlActivityDgm::GetDgmType() const { return g_UmlActivityDgmType; }

// Runs the base assignment from a fresh object, so the DPI is read from the screen again.
void CUmlActivityDgm::ResetToDefault() { *this = CUmlActivityDgm(); }

}  // namespace TUML
