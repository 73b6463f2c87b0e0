/*
 * Finds out whether a rename would collide with another document, and wraps that test as a
 * function that throws.
 */
#include "forms/dialogs/SetupNameCheck.h"

#include <stdexcept>

#include "app/core/UmlApp.h"
#include "model/PrjDataID.h"

namespace TUML {

bool IsTakenDocumentName(CUmlApp& app, const CPrjDataID& document, const AnsiString& name) {
  // Without this a document that keeps its name would find itself and count as taken.
  if (name == document.GetDataName()) return false;
  return app.ProjectData(CPrjDataID(document.GetProjectName(), name, document.GetDataType())) != nullptr;
}

std::function<void()> TakenNameCheck(CUmlApp& app, const CPrjDataID& document, const AnsiString& name,
                                     const char* refusal) {
  // app is held by reference and refusal as a bare pointer, so both must outlive the returned
  // function; document and name are copied.
  return [&app, document, name, refusal] {
    if (IsTakenDocumentName(app, document, name)) throw std::runtime_error(refusal);
  };
}

}  // namespace TUML
