#pragma once
#include "app/commands/uUndoRedo.h"
#include "app/core/AppSetting.h"
#include "app/core/IApplication.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "model/PrjDataID.h"
#include "model/UmlProjectList.h"
#include "model/uPrintInfo.h"
#include "system/AnsiString.h"

namespace TUML {

class ScreenUpdaterCollectionEx;

// The one application object: it owns the open projects, the undo list, the
// print choices, the settings and the screen-updater collection, and every
// window, command and data class reaches projects, documents and the screens
// of open document windows through it. Its operations are defined in one
// source file per concern (UmlApp*.cpp).
class CUmlApp : public IProjectData, public IUIFacade, public IApplication, public IAppCommandTarget {
 public:
  // --- Construction, settings and updater registration ---

  // Reads the settings beside the program (AppPath()).
  CUmlApp();
  // Reads the settings of the given program folder (ending in "/"):
  // tests run the object over a folder of their own.
  explicit CUmlApp(AnsiString programFolder);
  ~CUmlApp() override;

  CUndoRedoList& UndoRedoList() override { return _undoRedo; }

  // --- Update brackets, diagram settings and the active document window ---

  // --- Diagram screens and document windows ---

  // --- Projects ---

  // --- Project data ---

  // --- Dictionaries ---

  // --- Creating drawing objects ---

  // --- Document files and diagram pictures ---

  // --- Editing drawing objects ---

  // --- Class and association models ---

  // --- Attribute types ---

  // Class display flags the main window mirrors in its actions and the
  // diagram window gives every new class shape.
  bool _viewCtrlPackage = true;
  bool _viewCtrlAttArea = true;
  bool _viewCtrlAttType = true;
  bool _viewCtrlMtdArea = true;
  bool _viewCtrlMtdArg = true;
  bool _viewCtrlMtdRet = true;

 private:
  // Private helpers, by the same concerns as above.

  // --- Construction, settings and updater registration (private) ---

  // --- Update brackets and windows (private) ---

  // --- Projects (private) ---

  // --- Project data and dictionaries (private) ---

  // --- Drawing objects and files (private) ---

  // --- Editing (private) ---

  // --- Models and attribute types (private) ---

  bool _initialized = false;
  CUmlProjectList _projects;
  CUndoRedoList _undoRedo;
  CPrjDataID _propertyEditorDataID;
  AnsiString _propertyEditorObjectID;
  CPrintInfo _printInfo;
  CAppSetting _setting;
  ScreenUpdaterCollectionEx* _updaters = nullptr;
};

}  // namespace TUML

// The application object, set by the start-up right after construction and
// cleared after deletion.
extern TUML::CUmlApp* g_UmlApp;
