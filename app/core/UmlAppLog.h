#pragma once
#include "base/log/LogEntry.h"

namespace TUML {

class CPrjDataID;

// The unit every log entry of the application object names, whichever
// UmlApp*.cpp file holds the code.
inline constexpr const char kUmlAppUnit[] = "UmlApp.cpp";

// One entry whose format takes the document's project name, data name and
// data type, in that order.
void PutDocumentLogEntry(int line, const char* function, const char* format, const CPrjDataID& id);

}  // namespace TUML
