#pragma once
#include <deque>

#include "system/AnsiString.h"
#include "model/classes/UmlDictionaryBase.h"

namespace TUML {

extern const AnsiString g_UmlClassDictionaryClassName;

// A class dictionary (KCD): class models, and what reverse engineering reads
// (sources and include paths) besides a list of class names.
class CUmlClassDictionary : public CUmlDictionaryBase {
 public:
  CUmlClassDictionary();
  CUmlClassDictionary(const CUmlClassDictionary& other);
  CUmlClassDictionary& operator=(const CUmlClassDictionary& other);
  ~CUmlClassDictionary() override;

  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;
  zelstr::CZelStrW GetVersion() const override;
  zelstr::CZelStrW GetType() const override;
  bool SaveAdditionalInfo(zx::CXmlElement& dicInfo) override;
  void ResetToDefault() override;
  zel::CSerializeIF* CreateItem() const override;
  // Throws std::runtime_error naming an input or include entry that holds a
  // control character.
  bool LoadAdditionalInfo(const zx::CXmlElement& dicInfo) override;

  // An input or include entry ends up quoted in a generator's settings
  // file, where a line end would start a setting of its own.
  static bool HasControlCharacter(const AnsiString& entry);

  std::deque<AnsiString> _inputList;
  std::deque<AnsiString> _includeList;
  std::deque<AnsiString> _noOutputClassList;
};

}  // namespace TUML
