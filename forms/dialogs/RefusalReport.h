#pragma once
#include "system/AnsiString.h"

namespace Comctrls {
class TTabSheet;
}
namespace Controls {
class TWinControl;
}

namespace TUML {

// Tells the user of a refused entry where it is: the page that holds it
// comes to the front, the entry takes the focus, then the message shows.
// Either may be null (no page, no entry reached yet); an entry that cannot
// take the focus is passed over, the message still shows.
void ReportRefusal(Comctrls::TTabSheet* page, Controls::TWinControl* control, const AnsiString& message);

}  // namespace TUML
