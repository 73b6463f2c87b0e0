/*
 * Puts a document's project name, data name and data type, in that order, into one log entry.
 */
#include "app/core/UmlAppLog.h"

#include "model/PrjDataID.h"

namespace TUML {

void PutDocumentLogEntry(int line, const char* function, const char* format, const CPrjDataID& id) {
  zel::PutLogEntry(kUmlAppUnit, line, function, format, id.GetProjectName().c_str(), id.GetDataName().c_str(),
                   id.GetDataType().c_str());
}

}  // namespace TUML
