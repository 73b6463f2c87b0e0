#pragma once
// The class dictionary window's edit dialog for one class model, which the
// diagram window opens for a class box: the dialog records and runs the
// change of the model itself. The unit that builds it sets the one
// instance; while none is set a class box with a model opens nothing.
#include "Classes.h"
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataNameID;
class CUmlClassModel;

class IClassEditWindow {
 public:
  virtual ~IClassEditWindow() = default;
  // The dialog for model of dictionary; with nameEdit false the class and
  // package names stay as they are; bringUp brings the dictionary window
  // up when the recorded change runs.
  virtual void ShowEditWindow(Classes::TComponent* owner, CUmlClassModel* model, const CPrjDataNameID& dictionary,
                              int unused, bool bringUp, bool nameEdit) = 0;
};

extern IClassEditWindow* g_ClassEditWindow;

}  // namespace TUML
