#pragma once
#include "model/UmlDgmBase.h"

namespace TUML {

// A activity diagram; stored with the type "ActivityDgm" at version "1.02".
class CUmlActivityDgm : public CUmlDgmBase {
 public:
  CUmlActivityDgm() = default;
  CUmlActivityDgm(const CUmlActivityDgm& other) = default;
  CUmlActivityDgm& operator=(const CUmlActivityDgm& other) = default;
  ~CUmlActivityDgm() override;

  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;
  zelstr::CZelStrW GetVersion() const override;
  zelstr::CZelStrW GetDgmType() const override;
  void ResetToDefault() override;
};

// "CUmlActivityDgm", the data type of the kind in a project.
extern const AnsiString g_UmlActivityDgmClassName;
// "ActivityDgm", the type a diagram file names the kind by.
extern const zelstr::CZelStrW g_UmlActivityDgmType;

}  // namespace TUML
