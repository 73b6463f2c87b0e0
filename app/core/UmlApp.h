#pragma once
#include <atomic>
#include <map>

#include "app/commands/uUndoRedo.h"
#include "app/core/AppSetting.h"
#include "app/core/IApplication.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "base/refcnt/ZelRefCnt.h"
#include "model/PrjDataID.h"
#include "model/UmlProjectList.h"
#include "model/uPrintInfo.h"
#include "system/AnsiString.h"

namespace Graphics {
class TBitmap;
}
namespace zx {
class CXmlElement;
}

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

  // Adds a new object of the kind, from its default data, to the screen of
  // the diagram's open window (none opened here); objectID comes back as the
  // object's ID, made free on that screen (empty: the kind's default name).
  bool CreateUmlData(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID) override;
  // A name for a new object of the kind in the diagram, numbered on its
  // window's screen (opened when closed); empty asks for the default name.
  bool MakeUMLObjectName(const CPrjDataID& id, AnsiString objectType, AnsiString& objectName);
  // Makes the name free among the screen's objects (empty: the default
  // name); a free name stays as it is.
  bool TestMakingUMLObjectName(TZelUmlScreen* screen, AnsiString objectType, AnsiString* objectName);
  // Pasted IDs (key and value alike on entry) get values the diagram and the
  // other entries do not use.
  bool MakeUniqueUMLObjectNames(const CPrjDataID& id, std::map<AnsiString, AnsiString>* names);
  // The kind's cached default data; callers that change it copy it first.
  bool InitUMLObjectData(AnsiString objectType, zel::CZelRefCnt<zx::CXmlElement*>& element);

  // --- Document files and diagram pictures ---

  bool LoadProjectDataFromFile(AnsiString projectName, AnsiString filePath, AnsiString& dataType,
                               AnsiString& dataName) override;
  bool SaveProjectDataToFile(AnsiString filePath, CPrjDataID id) override;
  bool SaveProjectDataToFileEx(AnsiString filePath, CPrjDataID id) override;
  bool SaveAsProjectDataToFile(CPrjDataID id) override;
  // The diagram's screen (its window opened when needed), or rc of it,
  // without selection marks.
  bool DrawUMLScreenToBmp(const CPrjDataID& id, Graphics::TBitmap* bitmap, const TRect* rc);
  // Asks for a file and writes the diagram there as a JPEG picture; the
  // path becomes the diagram's picture path through an undoable command.
  bool SaveDgmGraphicToFile(const CPrjDataID& id);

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

  // A new datum restored from a copy of the kind's default data.
  bool RestoreDefaultData(AnsiString objectType, CUmlData& data);
  // Stores an open diagram's screen, then writes the document to path
  // (empty: its own file); a failure is logged and shown.
  bool WriteProjectData(AnsiString filePath, const CPrjDataID& id, bool saveAs);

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
