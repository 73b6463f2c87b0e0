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

  // Whether a project of that name is open; a miss is logged.
  bool ExistsProject(AnsiString projectName) override;
  // Saves the project under fileName; with none the user chooses the file
  // (a cancel counts as done).
  bool SaveProjectToFile(AnsiString fileName, AnsiString projectName) override;
  bool AddProjectNew(AnsiString& projectName) override;
  bool OpenProject(AnsiString fileName, AnsiString& projectName) override;
  bool UnloadProject(AnsiString projectName, bool query, bool& canceled) override;
  bool SaveProject(AnsiString fileName, AnsiString projectName) override;
  bool SaveAsProjectToFile(AnsiString projectName) override;
  bool AddProject(AnsiString projectName, const CUmlProject& project, int pos) override;
  bool SetProjectName(AnsiString oldName, AnsiString newName) override;
  void SetProjectFileName(AnsiString projectName, AnsiString fileName) override;
  // Trimmed, "Project" for an empty name, "<name> <n>" for a name in use.
  // Always true.
  bool MakeUniqueProjectName(AnsiString& projectName);
  // -1 when the project is not open.
  int ProjectPosition(AnsiString projectName) const;
  // Fires OnAddProject for the project.
  void NotifyAddProject(AnsiString projectName);
  // Empty when no project is active.
  AnsiString ActiveProjectName() const;
  // The empty name leaves no project active; false for a project not open.
  bool SetActiveProject(AnsiString projectName);
  // Null, logged, when the project is not open.
  CUmlProject* Project(AnsiString projectName);
  const CUmlProject* Project(AnsiString projectName) const;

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

  void RemoveProjectTreeNode(AnsiString projectName);
  // Moves the active mark in the project tree and tells the class view and
  // the recent-files menu.
  void ShowActiveProject(AnsiString oldName, AnsiString newName);
  // Closes every document window of the project, last to first; false when
  // one of them stays open.
  bool CloseProjectWindows(AnsiString projectName);
  // Stores the screen of every diagram window of the project into its
  // document.
  bool SaveProjectScreens(AnsiString projectName);
  // Asks for the project's file with the main window's save dialog, which
  // must be there; false when the user cancels.
  static bool AskProjectFileName(AnsiString projectName, AnsiString& fileName);
  // Writes the project and its documents; a failure is shown to the user.
  static bool SaveProjectFiles(CUmlProject& project, AnsiString fileName, bool saveAs);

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
