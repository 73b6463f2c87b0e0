/*
 * Finds an item's dictionary at run time through the item's owner and answers its name.
 */
#include "model/classes/UseDictionaryIF.h"

#include "model/classes/UmlDictionaryBase.h"

namespace TUML {

CUseDictionaryIF::~CUseDictionaryIF() = default;

AnsiString CUseDictionaryIF::GetDictionaryName() const {
  const CUmlDictionaryBase* pDictionary = GetDictionary();
  return pDictionary ? pDictionary->GetName() : AnsiString();
}

CUmlDictionaryBase* CUseDictionaryIF::GetDictionary() {
  // This interface is not a CUmlObject, so the cast reaches across to the item's other base; an
  // item without one gives null.
  auto* pObject = dynamic_cast<CUmlObject*>(this);
  return pObject ? dynamic_cast<CUmlDictionaryBase*>(pObject->GetOwner()) : nullptr;
}

const CUmlDictionaryBase* CUseDictionaryIF::GetDictionary() const {
  const auto* pObject = dynamic_cast<const CUmlObject*>(this);
  return pObject ? dynamic_cast<const CUmlDictionaryBase*>(pObject->GetOwner()) : nullptr;
}

}  // namespace TUML
