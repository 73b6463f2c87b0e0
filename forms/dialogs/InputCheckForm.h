#pragma once
#include <vector>

#include "forms/dialogs/InputCheck.h"

namespace Comctrls {
class TTabSheet;
}
namespace Controls {
class TWinControl;
}

namespace TUML {

// Where a field of a setup dialog sits: its page (null without pages) and
// its control.
struct CInputCheckPlace {
  Comctrls::TTabSheet* Page = nullptr;
  Controls::TWinControl* Control = nullptr;
};

// The input check that a setup dialog runs on OK, traced under traceName
// (a literal such as "TfrmSetupDiagram::InputCheck"); places[i] is where
// fields[i] sits. A definition that does not load is logged with its path
// and shown as "定義の読み込みに失敗" without moving the focus; a refusal is
// reported at its field (ReportRefusal); any other exception goes to the
// guard. True only when every field passed.
bool DialogInputCheck(const char* traceName, CGeneralPropertyManager& store, const CInputCheckDefinition& definition,
                      const std::vector<CInputCheckField>& fields, const std::vector<CInputCheckPlace>& places);

}  // namespace TUML
