#pragma once
#include "xml/dom/CXmlDocument.h"

namespace TUML {

// The empty document every document writer starts from: no content yet,
// declared as version "1.0" in "Shift_jis".
zx::CXmlDocument MakeUmlSaveDocument();

}  // namespace TUML
