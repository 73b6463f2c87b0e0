/*
 * Declares a dictionary that adds no data to its base, only answers about what it holds and how it
 * is named. Copying can therefore be defaulted, and a field added here would be covered by Clone
 * and ResetToDefault without further code.
 */
#pragma once
#include "system/AnsiString.h"
#include "model/classes/UmlDictionaryBase.h"

namespace TUML {

extern const AnsiString g_UmlAssociationDictionaryClassName;

// An association dictionary (KAD): associations and nothing else.
class CUmlAssociationDictionary : public CUmlDictionaryBase {
 public:
  CUmlAssociationDictionary();
  CUmlAssociationDictionary(const CUmlAssociationDictionary& other) = default;
  CUmlAssociationDictionary& operator=(const CUmlAssociationDictionary& other) = default;
  ~CUmlAssociationDictionary() override;

  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;
  zelstr::CZelStrW GetVersion() const override;
  zelstr::CZelStrW GetType() const override;
  void ResetToDefault() override;
  zel::CSerializeIF* CreateItem() const override;
};

}  // namespace TUML
