/*
 * Gives new items their public default and translates visibility keywords into the signs stored.
 */
#include "model/classes/UmlClassModelCharacteristic.h"

namespace TUML {

CUmlClassModelCharacteristic::CUmlClassModelCharacteristic() { SetVisibility("+"); }

CUmlClassModelCharacteristic::~CUmlClassModelCharacteristic() = default;

void CUmlClassModelCharacteristic::SetVisibility(const AnsiString& sign) { _visibility = sign; }

AnsiString ConvertVisibilityToSign(const AnsiString& keyword) {
  if (keyword == "protected") return "#";
  if (keyword == "private") return "-";
  if (keyword == "package") return "~";
  // Reached by "public" too, which has no test of its own; "Private" also ends here, as case
  // counts.
  return "+";
}

}  // namespace TUML
