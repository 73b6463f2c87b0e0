/*
 * Supplies the dictionary base with what is particular to associations: the object type passed to
 * its constructor, the class name, the version and a factory for new items. The type text is
 * derived from the class name, so the two stay equal.
 */
#include "model/classes/UmlAssociationDictionary.h"

#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "model/classes/UmlAssociation.h"

namespace TUML {

const AnsiString g_UmlAssociationDictionaryClassName = "CUmlAssociationDictionary";

CUmlAssociationDictionary::CUmlAssociationDictionary() : CUmlDictionaryBase(DrawObjectType::CUmlAssociation) {}

CUmlAssociationDictionary::~CUmlAssociationDictionary() = default;

CUmlObject* CUmlAssociationDictionary::Clone() const { return new CUmlAssociationDictionary(*this); }

AnsiString CUmlAssociationDictionary::GetClassName() const { return g_UmlAssociationDictionaryClassName; }

zelstr::CZelStrW CUmlAssociationDictionary::GetVersion() const { return L"1.0"; }

zelstr::CZelStrW CUmlAssociationDictionary::GetType() const {
  return zelstr::CZelStrW(zelstr::CZelStr(GetClassName()));
}

// With no fields in this class, what a reset clears or keeps is decided by the base class's
// assignment.
void CUmlAssociationDictionary::ResetToDefault() { *this = CUmlAssociationDictionary(); }

zel::CSerializeIF* CUmlAssociationDictionary::CreateItem() const { return new CUmlAssociation; }

}  // namespace TUML
