#pragma once
#include <atomic>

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

class IScreenUpdater;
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

  // The settings were loaded and applied; the start-up ends the program
  // when they were not.
  bool Initialized() const { return _initialized; }
  // Makes a copy of the store the settings and applies the undo size and
  // the debug switch; false, with nothing changed, when "最大回数" is
  // missing or invalid.
  bool ApplySetting(CAppSetting& setting);
  // From any thread: the copy ApplySetting keeps.
  bool IsDebug() const override;
  bool IsShowConsole() const;
  // Puts the file first among the recent files.
  void AddRecentFile(AnsiString fileName);
  // Where the start-up saves the settings.
  AnsiString SettingFilePath() const;
  void AddScreenUpdater(IScreenUpdater* updater);
  void RemoveScreenUpdater(IScreenUpdater* updater);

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

  // Null: the folder of the running program.
  void Initialize(const AnsiString* programFolder);
  // Fills _setting; false, with the message shown, when neither the
  // settings nor the defaults can be read.
  bool LoadSetting();
  AnsiString _programFolder;
  std::atomic<bool> _debug{false};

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
