#pragma once
#include "model/PrjDataID.h"

namespace TUML {

class IDocumentWindow;

// The document window the application object finds for the active MDI
// child's document, when it is that child: the window whose selection the
// tool windows show. Null, with id left as found, otherwise.
IDocumentWindow* ActiveDocumentWindow(CPrjDataID& id);

}  // namespace TUML
