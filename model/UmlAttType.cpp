/*
 * Implements a list element that carries two texts beside the name kept by its base. The document
 * methods are there only to satisfy the base's interface: savers and loaders answer false and
 * leave errorText as it was, and the others do nothing.
 */
#include "model/UmlAttType.h"

namespace TUML {

const AnsiString g_UmlAttTypeClassName("CUmlAttType");

CUmlAttType::CUmlAttType() = default;

// A field added to the class must be added here and in the assignment, or copies would lose it.
CUmlAttType::CUmlAttType(const CUmlAttType& other)
    : CUmlObject(other), _impName(other._impName), _comment(other._comment) {}

CUmlAttType& CUmlAttType::operator=(const CUmlAttType& other) {
  if (this == &other) return *this;
  CUmlObject::operator=(other);
  _impName = other._impName;
  _comment = other._comment;
  return *this;
}

CUmlAttType::~CUmlAttType() = default;

bool CUmlAttType::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }

bool CUmlAttType::LoadFromFile(const AnsiString&, AnsiString&) { return false; }

void CUmlAttType::ClearFileName() {}

bool CUmlAttType::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }

bool CUmlAttType::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }

void CUmlAttType::ClearAllData(const CPrjDataID&) {}

void CUmlAttType::DoAddAllData(const CPrjDataID&) {}

CUmlObject* CUmlAttType::Clone() const { return new CUmlAttType(*this); }

AnsiString CUmlAttType::GetClassName() const { return g_UmlAttTypeClassName; }

}  // namespace TUML
