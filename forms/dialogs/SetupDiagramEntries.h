#pragma once
// The diagram setup dialog's values: what it shows of a diagram, the input
// check's fields and the command pair of OK.
#include <deque>
#include <vector>

#include "forms/dialogs/InputCheck.h"

namespace TUML {

class CPrjDataID;
class CUmlApp;
class CUmlDgmBase;

// The texts of the dialog's fields; the sizes in hundreds of drawing units.
struct CDiagramSetupEntries {
  AnsiString Name;
  AnsiString Height;
  AnsiString Width;
  AnsiString PackageName;
  AnsiString Dpi;
};

// The diagram, or null when it is not found or no diagram.
CUmlDgmBase* FindSetupDiagram(CUmlApp& app, const CPrjDataID& diagram);

// The fields as the diagram fills them, and the package names of every
// class dictionary of its project, each once. False when the diagram is
// not found.
bool ReadDiagramSetup(CUmlApp& app, const CPrjDataID& diagram, CDiagramSetupEntries& shown,
                      std::deque<AnsiString>& packages);

// The four fields in checking order, the taken-name check after the name.
std::vector<CInputCheckField> DiagramCheckFields(CUmlApp& app, const CPrjDataID& diagram,
                                                 const CDiagramSetupEntries& typed);

// What OK does once the check passed: the new values and the diagram's
// current ones as one step of history. A size field still holding the
// text it was shown keeps the diagram's size, which the field shows
// truncated. True when the step was recorded.
bool ApplyDiagramSetup(CUmlApp& app, const CPrjDataID& diagram, const CDiagramSetupEntries& typed,
                       const CDiagramSetupEntries& shown);

}  // namespace TUML
