#pragma once
// The duplicate check of the setup dialogs that rename a document.
#include <functional>

#include "system/AnsiString.h"

namespace TUML {

class CPrjDataID;
class CUmlApp;

// Whether name, not the document's own (compared byte by byte), is borne
// by another document of the document's kind in its project.
bool IsTakenDocumentName(CUmlApp& app, const CPrjDataID& document, const AnsiString& name);

// An input check's own check that refuses a taken name with refusal.
std::function<void()> TakenNameCheck(CUmlApp& app, const CPrjDataID& document, const AnsiString& name,
                                     const char* refusal);

}  // namespace TUML
