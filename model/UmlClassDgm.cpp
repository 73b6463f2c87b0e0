/*
 * Answers the base's virtual questions about class name, type text and version for class diagrams;
 * settings and object data stay in CUmlDgmBase.
 */
#include "model/UmlClassDgm.h"

namespace TUML {

const AnsiString g_UmlClassDgmClassName("CUmlClassDgm");
const zelstr::CZelStrW g_UmlClassDgmType(L"ClassDgm");

namespace {

const zelstr::CZelStrW kClassDgmVersion(L"1.03");

}  // namespace

CUmlClassDgm::~CUmlClassDgm() = default;

CUmlObject* CUmlClassDgm::Clone() const { return new CUmlClassDgm(*this); }

AnsiString CUmlClassDgm::GetClassName() const { return g_UmlClassDgmClassName; }

zelstr::CZelStrW CUmlClassDgm::GetVersion() const { return kClassDgmVersion; }

zelstr::CZelStrW CUmlClassDgm::GetDgmType() const { return g_UmlClassDgmType; }

// Assigns a fresh diagram over this one, which empties the object list and restores the base
// constructor's settings.
void CUmlClassDgm::ResetToDefault() { *this = CUmlClassDgm(); }

}  // namespace TUML
