#pragma once
#include "model/UmlDgmBase.h"

namespace TUML {

// A use case diagram; stored with the type "UseCaseDgm" at version "1.02".
class CUmlUseCaseDgm : public CUmlDgmBase {
 public:
  CUmlUseCaseDgm() = default;
  CUmlUseCaseDgm(const CUmlUseCaseDgm& other) = default;
  CUmlUseCaseDgm& operator=(const CUmlUseCaseDgm& other) = default;
  ~CUmlUseCaseDgm() override;

  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;
  zelstr::CZelStrW GetVersion() const override;
  zelstr::CZelStrW GetDgmType() const override;
  void ResetToDefault() override;
};

// "CUmlUseCaseDgm", the data type of the kind in a project.
extern const AnsiString g_UmlUseCaseDgmClassName;
// "UseCaseDgm", the type a diagram file names the kind by.
extern const zelstr::CZelStrW g_UmlUseCaseDgmType;

}  // namespace TUML
