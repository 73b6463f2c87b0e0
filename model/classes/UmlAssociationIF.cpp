/*
 * Gives implementers that build no name a default refusing the request.
 */
#include "model/classes/UmlAssociationIF.h"

namespace TUML {

CUmlAssociationIF::~CUmlAssociationIF() = default;

bool CUmlAssociationIF::MakeAssociationModelName(AnsiString&, AnsiString*, AnsiString*) { return false; }

}  // namespace TUML
