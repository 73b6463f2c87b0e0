#pragma once
// The rename of an association dictionary or an attribute type list by
// its setup dialog: the kinds' differences, the input check's field and
// the command pair of OK.
#include "forms/dialogs/InputCheck.h"

namespace TUML {

class CPrjDataID;
class CUmlApp;
class CUmlObject;

struct CDocumentNameKind {
  bool (*IsKind)(const CUmlObject& document);
  // Shown when the document is not found, at opening and at OK.
  const char* LookupFailure;
  const CInputCheckDefinition* Check;
  // The field's caption, which is also its key.
  const char* Caption;
  // The association dictionary refuses a taken name inside the input
  // check, at its field; the type list after it, as a plain message.
  bool TakenNameInCheck;
  const char* TakenName;
};

extern const CDocumentNameKind kAssociationDictionaryNaming;
extern const CDocumentNameKind kAttTypeListNaming;

// The document of that kind, or null.
CUmlObject* FindNamedDocument(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document);

// The typed name, trimmed, as the input check takes it.
CInputCheckField DocumentNameField(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document,
                                   const AnsiString& typed);

// What OK does once the check passed: a taken name the check did not
// refuse is shown and refused; otherwise the rename and its reverse run
// as one step of history. True when that step was recorded.
bool RenameNamedDocument(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document,
                         const AnsiString& typed);

}  // namespace TUML
