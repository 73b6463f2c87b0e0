#pragma once
// The creators of the windows built into the program so far: the diagram
// window; the others are still absent.
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/AbsentToolWindows.h"

namespace brwork {

class CProgramWindows : public TUML::CAbsentToolWindows {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
};

}  // namespace brwork
