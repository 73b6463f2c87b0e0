#pragma once
#include "model/UmlDgmBase.h"

namespace TUML {

// A class diagram; stored with the type "ClassDgm" at version "1.03".
class CUmlClassDgm : public CUmlDgmBase {
 public:
  CUmlClassDgm() = default;
  CUmlClassDgm(const CUmlClassDgm& other) = default;
  CUmlClassDgm& operator=(const CUmlClassDgm& other) = default;
  ~CUmlClassDgm() override;

  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;
  zelstr::CZelStrW GetVersion() const override;
  zelstr::CZelStrW GetDgmType() const override;
  void ResetToDefault() override;
};

// "CUmlClassDgm", the data type of the kind in a project.
extern const AnsiString g_UmlClassDgmClassName;
// "ClassDgm", the type a diagram file names the kind by.
extern const zelstr::CZelStrW g_UmlClassDgmType;

}  // namespace TUML
