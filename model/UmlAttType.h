#pragma once
#include "system/AnsiString.h"
#include "model/UmlObject.h"

namespace TUML {

// One attribute type of a type list; its name is its key in the list. It is
// stored only as part of its list.
class CUmlAttType : public CUmlObject {
 public:
  CUmlAttType();
  // The copy has no parent.
  CUmlAttType(const CUmlAttType& other);
  // The target keeps its parent.
  CUmlAttType& operator=(const CUmlAttType& other);
  ~CUmlAttType() override;

  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;
  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;

  AnsiString _impName;
  // Line ends are CR LF once read from a file.
  AnsiString _comment;
};

// "CUmlAttType", the element class of a type list.
extern const AnsiString g_UmlAttTypeClassName;

}  // namespace TUML
