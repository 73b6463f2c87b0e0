#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/commands/uUndoRedo.h"
#include "app/core/AppSetting.h"
#include "app/core/IApplication.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "base/refcnt/ZelRefCnt.h"
#include "clipbrd/GlobalBlock.h"
#include "model/PrjDataID.h"
#include "model/UmlProjectList.h"
#include "model/uPrintInfo.h"
#include "system/AnsiString.h"

namespace Classes {
class TStringList;
}
namespace Graphics {
class TBitmap;
}
namespace zx {
class CXmlDocument;
class CXmlElement;
}
class TZelPropertyDataList;
class TZelPropertyEdit;

namespace Forms {
class TForm;
}
class TfrmChildClassDictionary;

namespace TUML {

class CUmlClassDictionary;
class CDrawUMLBase;
struct TSavedObjectFault;
class CUmlDgmBase;
class CUmlDictionaryBase;
class IDocumentWindow;
class IScreenUpdater;
class ScreenUpdaterCollectionEx;
class CXmiDataTypes;

// Class and association models, attribute types.
class CUmlAttTypeList;
class CUmlDictionaryBase;
// The texts in which the class and the association operations differ.
struct CModelKind;
class ITypeListWindow;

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
  // The recent files, the most recently used first.
  std::vector<AnsiString> RecentFiles() const;
  // Where the start-up saves the settings.
  AnsiString SettingFilePath() const;
  // A web address of the "ヘルプ" settings; empty when it is missing.
  AnsiString HelpAddress(const char* key) const;
  void AddScreenUpdater(IScreenUpdater* updater);
  void RemoveScreenUpdater(IScreenUpdater* updater);

  // --- Update brackets, diagram settings and the active document window ---

  // Passed on to every document window, then to every updater; no nesting
  // is counted here.
  void BeginUpdate() override;
  void EndUpdate() override;
  // Never null: without a collection, one that delivers to nobody.
  ScreenUpdaterCollection* GetUpdaters() override;
  // A null id throws std::invalid_argument "id==NULL".
  bool GetActiveMDIChildPrjDataID(CPrjDataID* id) override;
  // The diagram document, or null (logged) for a missing project, kind or
  // name and for a document that is no diagram.
  CUmlDgmBase* GetUmlDgm(const CPrjDataID& id);
  // The document of any kind, or null (logged).
  CUmlObject* GetProjectData(const CPrjDataID& id);
  // Opens the diagram's window when none shows it. Throws
  // std::runtime_error when no screen or diagram can be had.
  void SetDiagramZoom(const CPrjDataID& id, int zoom);
  // These three touch no screen; std::runtime_error for a missing diagram.
  void SetDiagramCnctLineKind(const CPrjDataID& id, std::uint8_t kind);
  void SetDiagramGridSize(const CPrjDataID& id, int size);
  void SetDiagramGridFitFlag(const CPrjDataID& id, bool flag);
  // Marks the diagram modified.
  bool SetDiagramBmpFilePath(const CPrjDataID& id, AnsiString path) override;
  bool SetDiagramPrintPageSetup(const CPrjDataID& id, const zel::CPrintPageSetup& setup) override;
  // Rebuilds the mediator's relations from what every object depends on.
  void AddRerationshipToMediator(TZelUmlScreen* screen);
  // Adds the relations of the objects of the IDs, taken in z-order.
  void AddRerationshipsOfToMediator(TZelUmlScreen* screen, const std::deque<AnsiString>& objectIDs);
  // Has the open window reload its document.
  bool LoadDataChildWindow(const CPrjDataID& id);
  // "<baseName> <n>" for the smallest n from 1 that no object of the screen has.
  AnsiString MakeUniqueScreenObjectName(TZelUmlScreen* screen, AnsiString baseName);
  // The main window's tab bar of document windows: its tab control's style
  // (set only when it differs) and whether it shows (with the check mark of
  // the action that shows it).
  void SetTMCStyle(TTabStyle style) override;
  TTabStyle GetTMCStyle() const;
  void SetTMCVisible(bool visible) override;
  bool IsTMCVisible() const;

  // --- Desktop: the window arrangement kept in the settings ---

  // Puts the desktop into the settings, which reach the file at the end of
  // the run. Only "Default" is a desktop name: another throws
  // std::runtime_error, as does a refused copy of the settings; errors of
  // the settings store pass on.
  bool SaveDesktop(AnsiString name);
  // Rebuilds the desktop from the settings. False for a name other than
  // "Default" and for a layout the reader refuses (shown; nothing else is
  // restored then); an error on the way is logged and shown, and what was
  // restored before it stays: false too.
  bool RestoreDesktop(AnsiString name);
  // The docking layout stream of the main window's tab sets and panels as
  // hexadecimal text, and back.
  AnsiString DockingLayoutToHex();
  bool RestoreDockingLayoutFromHex(AnsiString hex);

  // --- Diagram screens and document windows ---

  // The first MDI child that shows the document (any kind of document
  // window; for FindChildDgm a diagram window); false leaves the out value.
  bool FindMDIChild(const CPrjDataID& id, Forms::TForm*& form);
  bool FindChildDgm(const CPrjDataID& id, IDocumentWindow*& window);
  // As above, opening the window when none shows the document.
  bool FindOrShowMDIChild(const CPrjDataID& id, Forms::TForm*& form);
  bool FindOrShowChildDgm(const CPrjDataID& id, IDocumentWindow*& window);
  bool IsChildWindowOpen(const CPrjDataID& id) override;
  bool ShowChildWindow(const CPrjDataID& id) override;
  // False also when the window refused to close.
  bool CloseDgmWindow(const CPrjDataID& id) override;
  TZelUmlScreen* UMLScreen(const CPrjDataID& id) override;
  // Puts the diagram document onto the screen of its open window; with
  // clear the selection is cleared, else objects keep their saved flags. A
  // diagram that cannot all go on the screen is refused: the screen is left
  // empty, the user is shown which diagram and object, and the answer is
  // false (the window then closes).
  bool LoadUmlDgm(const CPrjDataID& id, bool clear);
  // The screen's mediator (its window's) rebuilds its relations.
  bool LoadUmlDgmToScreen(TZelUmlScreen* screen, AnsiString projectName, CUmlDgmBase* diagram, bool clear);
  // Rebuilds the document's objects from its open screen (true when no
  // window shows it); the modified flag stays as it was. On failure the
  // document keeps its objects.
  bool SaveUmlDgm(const CPrjDataID& id);
  // SaveUmlDgm for every open document window of the project; false when
  // one of them could not be stored (the others are).
  bool SaveAllUmlDgm(AnsiString projectName);
  // SaveAllUmlDgm for the project's close that follows at once. While it
  // lives, the project's diagram windows that go find their screens stored
  // and need not store them again: nothing can change a screen in between,
  // the frame being disabled while each window goes. Nothing counts as
  // stored when a screen could not be stored.
  class CStoredForClose {
   public:
    CStoredForClose(CUmlApp& app, AnsiString projectName);
    ~CStoredForClose();
    CStoredForClose(const CStoredForClose&) = delete;
    CStoredForClose& operator=(const CStoredForClose&) = delete;
    bool Stored() const { return _stored; }

   private:
    CUmlApp& _app;
    bool _stored;
  };
  // Whether the document's screen was stored for its project's close now
  // under way (CStoredForClose).
  bool StoredForClose(const CPrjDataID& id) const;
  bool SetRunMode(const CPrjDataID& id, CUmlScreenModel::RunModeType runMode) override;
  bool SetScreenRedraw(const CPrjDataID& id, bool redraw) override;
  bool AddRerationshipToMediatorByID(const CPrjDataID& id) override;
  bool AddRerationshipsOfToMediator(const CPrjDataID& id, const std::deque<AnsiString>& objectIDs) override;
  // The class shapes of the project's class diagrams, diagram by diagram
  // (opening their windows). std::invalid_argument for a project that is
  // not open or an index beyond the last shape.
  int ClassCount(AnsiString projectName);
  void ClassName(AnsiString& className, AnsiString projectName, int index);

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
  // The names of the open projects, in the order they were opened.
  std::deque<AnsiString> ProjectNames() const;
  // The empty name leaves no project active; false for a project not open.
  bool SetActiveProject(AnsiString projectName);
  // Asks each open project in list order whether it may go (the user may
  // save it); false at the first one the user cancels, the rest not asked.
  bool CloseQueryProjects();
  // Null, logged, when the project is not open.
  CUmlProject* Project(AnsiString projectName);
  const CUmlProject* Project(AnsiString projectName) const;

  // --- Project data ---

  // The document, or null.
  CUmlObject* ProjectData(const CPrjDataID& id);
  bool ExistsProjectData(const CPrjDataID& id) override;
  // The project's container of the kind; null without one.
  CUmlObjectContainer* GetPrjDataContainer(const CPrjDataTypeID& id);
  // The document's place in its container; -1 when the project, the kind
  // or the name is missing.
  int ProjectDataPosition(const CPrjDataID& id);
  // Documents of the kind in the project; -1 without its container.
  int ProjectDataCount(const CPrjDataTypeID& id);
  // The object data of the diagram, or null.
  CUmlObjectContainer* GetUMLObjectContainer(const CPrjDataID& id);
  // Makes name usable for a new document of the kind: trimmed, the kind's
  // default name for none, "<name> <n>" for a taken one.
  bool TestMakingProjectDataName(const CPrjDataTypeID& id, AnsiString& name);
  // dataName comes back as the document was named.
  bool AddProjectData(const CPrjDataTypeID& id, AnsiString& dataName, bool show) override;
  bool UpdateProjectData(const CPrjDataID& id, CUmlObject* data, int pos, bool show) override;
  // False, with nothing renamed, when the document's window stays open.
  bool ChangeProjectDataName(const CPrjDataID& id, AnsiString newName) override;
  // False, with nothing deleted, when the document's window stays open.
  bool DeleteProjectData(const CPrjDataID& id) override;
  // The three diagram settings neither notify nor mark the diagram
  // modified: their commands do.
  bool SetDiagramPackageName(const CPrjDataID& id, AnsiString packageName) override;
  bool SetDiagramDPI(const CPrjDataID& id, int dpi) override;
  bool SetDiagramSize(const CPrjDataID& id, int width, int height) override;
  bool SetProjectDataModified(const CPrjDataID& id, bool modified) override;
  bool SetProjectDataFileName(const CPrjDataID& id, AnsiString fileName) override;
  bool SetProjectDataItemPosition(const CPrjDataID& id, AnsiString itemName, int pos) override;
  // Shows the list in the property editor and remembers whose object it
  // is; a list that names no object ID unbinds the editor instead.
  void SetPropertyEditorData(const CPrjDataID& id, const TZelPropertyDataList& list);
  void UnsetPropertyEditorData();
  // Whether the property editor's document holds an item (dictionary) or
  // an object (diagram) of that name.
  bool ExistsObjectName(AnsiString name);

  // --- Property-editor callbacks ---

  // Fills the item list of the row's combo cell with what the active
  // document window's project offers, as the row's schema switches ask
  // (fill 0: emptied only).
  void OnQueryComboBoxItemList(TZelPropertyEdit* editor, int col, int row, Classes::TStringList* items, int fill);
  // Turns the finished edit of the row into an undoable command on the
  // editor's document; a failure is shown and leaves no undo step.
  void OnChangeCellText(TZelPropertyEdit* editor, int col, int row);

  // --- Dictionaries ---

  // The dictionary the ID names, or null.
  const CUmlDictionaryBase* Dictionary(const CPrjDataID& id) const;
  CUmlDictionaryBase* GetDictionary(const CPrjDataID& id);
  // Among the project's class dictionaries only.
  CUmlClassDictionary* GetClassDictionary(const CPrjDataNameID& id);
  // The setters mark the dictionary modified, equal values too, and tell
  // no window.
  bool SetDicLanguage(const CPrjDataID& id, AnsiString language) override;
  bool SetDicNote(const CPrjDataID& id, AnsiString note) override;
  bool UpdateClassDictionaryInputList(const CPrjDataNameID& id, const std::deque<AnsiString>& files) override;
  bool SetDicIncludeList(const CPrjDataNameID& id, const std::deque<AnsiString>& paths) override;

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
  // The same names without storing the screen first: made against the IDs
  // on the diagram's screen, or its stored objects when no screen shows it.
  bool MakeUniquePastedNames(const CPrjDataID& id, std::map<AnsiString, AnsiString>* names);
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

  // Each works on the screen of the diagram's window, opening the window
  // when none shows the diagram, and answers false (logged) when the window
  // or the object cannot be had. Values equal to the present ones answer
  // true with nothing changed and nothing announced.
  bool UpdateUmlData(const CPrjDataID& id, AnsiString objectID, CUmlData& data, int zOrder, bool rebuild) override;
  bool UpdateUmlObject(const CPrjDataID& id, std::unique_ptr<CDrawUMLBase>& object, int zOrder, bool rebuild) override;
  // A line that cannot be completed is taken off the screen again.
  bool CreateUmlDataConnector(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID,
                              const CDrawCnctInfo& start, const CDrawCnctInfo& end, std::uint8_t rerationshipKind,
                              std::uint8_t lineKind) override;
  bool SetConnectorPoint(const CPrjDataID& id, AnsiString objectID, int pntID, const CDrawCnctInfo& cnctInfo) override;
  bool SetConnectorRerationship(const CPrjDataID& id, AnsiString objectID, std::uint8_t rerationshipKind);
  bool SetConnectorLineKind(const CPrjDataID& id, AnsiString objectID, std::uint8_t lineKind);
  bool SelectUmlData(const CPrjDataID& id, std::deque<AnsiString> objectIDs) override;
  bool SetUMLObjectPosition(const CPrjDataID& id, AnsiString objectID, int x, int y) override;
  // True, with nothing changed, for an object that has no size of its own.
  bool SetUMLObjectSize(const CPrjDataID& id, AnsiString objectID, int width, int height) override;
  // True, with nothing changed, for an object that cannot be a child.
  bool SetUMLObjectHierarchyParent(const CPrjDataID& id, AnsiString objectID, AnsiString parentID) override;
  bool SetUMLObjectClassName(const CPrjDataID& id, AnsiString objectID, AnsiString className,
                             AnsiString packageName) override;
  bool SetUMLObjectLinePosition(const CPrjDataID& id, AnsiString objectID, TPoint start, TPoint end) override;
  bool SetUMLObjectSetMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) override;
  bool SetUMLObjectInsertMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) override;
  bool SetUMLObjectDeleteMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index) override;
  bool SetViewCtrlPackage(const CPrjDataID& id, AnsiString objectID, bool value) override;
  bool SetViewCtrlAttArea(const CPrjDataID& id, AnsiString objectID, bool value) override;
  bool SetViewCtrlAttType(const CPrjDataID& id, AnsiString objectID, bool value) override;
  bool SetViewCtrlMtdArea(const CPrjDataID& id, AnsiString objectID, bool value) override;
  bool SetViewCtrlMtdArg(const CPrjDataID& id, AnsiString objectID, bool value) override;
  bool SetViewCtrlMtdRet(const CPrjDataID& id, AnsiString objectID, bool value) override;
  // Measures the contents on the screen's canvas.
  bool JustFitUMLObject(const CPrjDataID& id, AnsiString objectID) override;
  // Has the arranger add the object's missing association lines; throws
  // std::runtime_error "自動コネクタの作成に失敗しました" when it cannot.
  bool AutoCreateCnct(const CPrjDataID& id, AnsiString objectID) override;
  bool MoveInnerObject(const CPrjDataID& id, AnsiString objectID, int innerObjID, int zoom, int mx, int my) override;
  bool ResizeUMLObject(const CPrjDataID& id, AnsiString objectID, int resizePnt, TPoint pos) override;
  // Every listed object and all that depend on them; nothing when one is
  // missing.
  bool DeleteUMLObject(const CPrjDataID& id, std::deque<AnsiString> objectIDs) override;
  // Selects the objects and moves them n places in the z-order; n = 0 does
  // nothing at all.
  bool SetUMLObjectZOrder(const CPrjDataID& id, std::deque<AnsiString> objectIDs, int n) override;
  bool GetUMLObjectZOrder(const CPrjDataID& id, AnsiString objectID, int& zOrder);
  // The selected objects' IDs in z-order, in place of what the list held.
  bool SelectedUMLObjectList(const CPrjDataID& id, std::deque<AnsiString>* objectIDs);
  // An empty ID repaints the whole screen.
  bool RedrawUMLObject(const CPrjDataID& id, AnsiString objectID);

  // --- Class and association models ---

  // Models are named "package::class" ("::class" for the empty package) and
  // "start.kind.end". An empty dictionary name stands for every dictionary
  // of the kind, searched in the project's order. Lookups hand out the
  // dictionary's own objects; updates store copies and tell the updaters.
  bool GetAssociationDictionaryName(AnsiString projectName, AnsiString modelName,
                                    AnsiString& dictionaryName) override;
  CUmlAssociationDictionary* GetAssociationDictionary(const CPrjDataNameID& id) override;
  CUmlAssociation* GetAssociationModel(const CPrjDataNameID& id, AnsiString modelName) override;
  // False when nothing was added or replaced.
  bool UpdateAssociationModel(const CPrjDataNameID& id, AnsiString oldModelName,
                              const CUmlAssociation& model) override;
  bool DeleteAssociationModel(const CPrjDataNameID& id, AnsiString modelName) override;
  bool GetAssociationListForClass(AnsiString projectName, AnsiString className, AnsiString otherClassName,
                                  std::vector<CUmlAssociation*>* associationList) override;
  bool GetDelivedClassList(AnsiString projectName, AnsiString className,
                           std::deque<AnsiString>* delivedClassList) override;
  bool GetBasedClassList(AnsiString projectName, AnsiString className,
                         std::deque<AnsiString>* baseClassList) override;
  CUmlClassDictionary* GetClassDictionaryByID(const CPrjDataNameID& id) override;
  CUmlClassModel* GetClassModel(const CPrjDataNameID& id, AnsiString modelName) override;
  bool GetClassDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& dictionaryName) override;
  void GetClassModelList(const CPrjDataNameID& id, const AnsiString* packageFilter,
                         std::deque<AnsiString>* classList, bool qualified) override;
  // The class models of the dictionaries (every one of the project for an
  // empty name), in GetClassModelList's order, one per object name: for each
  // name the model GetClassModel(id, name) finds. A null list throws
  // std::invalid_argument.
  void GetClassModels(const CPrjDataNameID& id, std::vector<CUmlClassModel*>* models);
  void ClassModelPackageList(const CPrjDataNameID& id, std::deque<AnsiString>* packageList) override;
  // False when nothing was added or replaced.
  bool UpdateClassModel(const CPrjDataNameID& id, AnsiString oldModelName, const CUmlClassModel& model) override;
  bool DeleteClassModel(const CPrjDataNameID& id, AnsiString modelName) override;

  // --- XMI exchange of class dictionaries (exchange/UmlAppXmi*.cpp) ---

  // Builds in the fresh document the XMI 1.1 tree of the class models of
  // every class dictionary of the project (id's data name is not used);
  // the declaration is the caller's. Always true; a null document throws
  // std::invalid_argument "doc==NULL" (logged).
  bool ExportToXMI(const CPrjDataNameID& id, zx::CXmlDocument* doc);
  // One namespace level: the entries of classList ("package::class") that
  // lie at depth are written as classes and taken out of the list, the rest
  // go into one package element each, by name. A qualified name without a
  // class model is shown and left out.
  void ExportPackageToXMI(AnsiString projectName, int depth, std::deque<AnsiString>& classList,
                          zx::CXmlElement& ownedElement, CXmiDataTypes& dataTypes);
  // A reference to the type's data type, which the list then holds.
  static void AddXMIClassifier(AnsiString type, zx::CXmlElement& element, CXmiDataTypes& dataTypes);
  static void AddXMIExpression(AnsiString body, zx::CXmlElement& element);
  // Sets the element's tagged value of that tag; an empty value removes it.
  static void SetXMITaggedValue(AnsiString tag, AnsiString value, zx::CXmlElement& element);

  // Replaces the classes of the dictionary by those of the document (its
  // other settings stay). messages is emptied, then gets one line per
  // warning; false after a structural error (the dictionary then holds no
  // classes). The document is outside input: its nesting is walked with a
  // list, each package id looked up once.
  static bool ImportFromXMI(CUmlClassDictionary& dictionary, const zx::CXmlDocument& doc,
                            std::deque<AnsiString>& messages);
  // The "xmi.idref" of the element's first "UML:Classifier"; false without one.
  static bool GetXMIClassifier(AnsiString& id, const zx::CXmlElement& element);
  // The "body" of the element's first "UML:Expression"; false without one.
  static bool GetXMIExpression(AnsiString& text, const zx::CXmlElement& element);
  // The value of the element's tagged value of that tag; false, value
  // untouched, without one.
  static bool GetXMITaggedValue(AnsiString& value, AnsiString tag, const zx::CXmlElement& element);

  // --- Clipboard exchange (exchange/UmlAppClipboard.cpp) ---

  // The three private formats, registered by name at every call.
  static unsigned int CBFormatAttTypeList();
  static unsigned int CBFormatUMLObjects();
  static unsigned int CBFormatClassModelList();
  // The payload of the open window of the document, a "ClipboardData" tree
  // as UTF-16 text with a zero unit after it: the diagram window's selected
  // objects (with the unselected lines between two of them), the type list
  // window's selected rows, the class dictionary window's selected class.
  // False, block untouched, for no such window or nothing that can be
  // written; each failure but a missing window is logged.
  bool CreateCBDataFromDiagram(const CPrjDataID& id, Clipbrd::HGLOBAL& block);
  bool CreateCBDataFromAttTypeList(const CPrjDataNameID& id, Clipbrd::HGLOBAL& block);
  bool CreateCBDataFromClassDictionary(const CPrjDataID& id, Clipbrd::HGLOBAL& block);
  // The first class dictionary window that shows the document.
  bool FindChildClassDictionary(const CPrjDataID& id, TfrmChildClassDictionary*& window);

  // --- Attribute types ---

  // Null when the project or the list is missing.
  CUmlAttTypeList* AttTypeList(const CPrjDataNameID& id);
  const CUmlAttTypeList* AttTypeList(const CPrjDataNameID& id) const;
  CUmlAttType* AttType(const CPrjDataNameID& id, AnsiString typeName);
  const CUmlAttType* AttType(const CPrjDataNameID& id, AnsiString typeName) const;
  // Adds an empty type; typeName comes back as the name used (trimmed,
  // "Type" for none, "<name> <n>" for a taken one).
  bool AddNewAttType(const CPrjDataNameID& id, AnsiString& typeName);
  // Adds the type or replaces the one of its name.
  bool AddAttType(const CPrjDataNameID& id, const CUmlAttType& type) override;
  bool DeleteAttType(const CPrjDataNameID& id, AnsiString typeName) override;
  // Refreshes or appends the type's row in the open window of its list.
  void UpdateTypeListWindow(const CPrjDataNameID& id, AnsiString typeName);
  // The type lists of a project and all their types as one flat list, in
  // the project's order. A project that is not open throws
  // std::invalid_argument, an index outside the list too.
  int AttTypeListCount(AnsiString projectName) const;
  AnsiString AttTypeListName(AnsiString projectName, int index) const;
  int AttTypeCount(AnsiString projectName) const;
  AnsiString AttTypeName(AnsiString projectName, int index) const;
  bool ExistsAttTypeName(AnsiString projectName, AnsiString typeName) const;
  // Every name of the flat list, in its order, in one walk.
  void AttTypeNames(AnsiString projectName, std::deque<AnsiString>& names) const;
  // The open window of the type list id names.
  bool FindChildTypeList(const CPrjDataID& id, ITypeListWindow*& window);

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

  // --- Editing drawing objects (private) ---

  // Puts the object on the screen, in place of the one of its ID or new at
  // zOrder, and tells the mediator and the updaters (renamedFrom: the ID
  // the object had before, when it was renamed).
  void PlaceDrawObject(const CPrjDataID& id, TZelUmlScreen& screen, std::unique_ptr<CDrawUMLBase> object, int zOrder,
                       bool rebuild, const AnsiString* renamedFrom);

  // --- Construction, settings and updater registration (private) ---

  // Null: the folder of the running program.
  void Initialize(const AnsiString* programFolder);
  // Fills _setting; false, with the message shown, when neither the
  // settings nor the defaults can be read.
  bool LoadSetting();
  AnsiString _programFolder;
  std::atomic<bool> _debug{false};

  // --- Update brackets and windows (private) ---

  // The walk of ClassCount and ClassName: calls visit with each class
  // shape's class name in order until it answers false.
  void VisitClassNames(const char* function, AnsiString projectName,
                       const std::function<bool(const AnsiString&)>& visit);
  // Screens that refused their diagram at the last load: they show none of
  // it, and the document stands for the diagram as if no window showed it.
  std::set<const TZelUmlScreen*> _refusedScreens;
  // The project whose screens CStoredForClose stored; empty for none.
  AnsiString _storedForClose;
  // LoadUmlDgmToScreen with what refused the diagram: the whole diagram
  // goes on the screen, or none of it (the screen left empty).
  bool PutDgmOnScreen(TZelUmlScreen* screen, AnsiString projectName, CUmlDgmBase* diagram, bool clear,
                      TSavedObjectFault& fault);
  static void ClearScreen(TZelUmlScreen& screen);
  // The open screen that SaveUmlDgm would store into the diagram: null when
  // no diagram window shows it or its screen refused the diagram; false,
  // logged under function, when the document is missing.
  bool StorableScreen(const CPrjDataID& id, const char* function, TZelUmlScreen*& screen, CUmlDgmBase*& diagram);
  // Calls visit with each figure of the screen and its index, in screen
  // order, until it answers false (then false); other objects are logged
  // and skipped.
  bool VisitFigures(TZelUmlScreen* screen, const char* function,
                    const std::function<bool(CDrawUMLBase&, int)>& visit);
  // ClearAllData of a document about to be replaced: when a diagram window
  // shows it, the objects announced gone are those SaveUmlDgm would store,
  // with its refusals, but none is saved (the document is dropped next).
  // std::runtime_error, as storing, for a screen holding one ID twice.
  bool ClearStoredDgm(const CPrjDataID& id, CUmlObject& stored, const char* function);

  // --- Projects (private) ---

  void RemoveProjectTreeNode(AnsiString projectName);
  // Moves the active mark in the project tree and tells the class view and
  // the recent-files menu.
  void ShowActiveProject(AnsiString oldName, AnsiString newName);
  // Closes every document window of the project, last to first; false when
  // one of them stays open.
  bool CloseProjectWindows(AnsiString projectName);
  // Writes the project and its documents; the failures are shown to the
  // user in one message naming every document that was not saved. A
  // document whose file dialog the user cancelled stops the save quietly:
  // false with cancelled set, the project file unwritten.
  bool SaveProjectFiles(CUmlProject& project, AnsiString fileName, bool saveAs, bool& cancelled);
  // While a project is saved: where the documents' save failures go
  // instead of a message each.
  std::vector<AnsiString>* _saveFailures = nullptr;

  // --- Project data and dictionaries (private) ---

  // GetPrjDataContainer, logging under the caller's name.
  CUmlObjectContainer* FindPrjDataContainer(const CPrjDataTypeID& id, const char* function);
  CUmlDictionaryBase* FindDictionary(const CPrjDataID& id, const char* function);

  // --- Drawing objects and files (private) ---

  // A new datum restored from a copy of the kind's default data.
  bool RestoreDefaultData(AnsiString objectType, CUmlData& data);
  // Stores an open diagram's screen, then writes the document to path
  // (empty: its own file); a failure is logged and shown.
  bool WriteProjectData(AnsiString filePath, const CPrjDataID& id, bool saveAs);

  // --- Editing (private) ---

  // --- Models and attribute types (private) ---

  // The model of that name (of the kind's model class), or null.
  CUmlObject* FindModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString modelName);
  CUmlDictionaryBase* DictionaryOfKind(const CModelKind& kind, const CPrjDataNameID& id);
  bool DictionaryNameOfModel(const CModelKind& kind, AnsiString projectName, AnsiString modelName,
                             AnsiString& dictionaryName);
  bool UpdateModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString oldModelName,
                   const CUmlObject& model);
  bool DeleteModel(const CModelKind& kind, const CPrjDataNameID& id, AnsiString modelName);
  // The ends of the generalizations one end of which is className.
  bool GeneralizationEnds(const char* function, AnsiString projectName, AnsiString className, int matchEnd,
                          std::deque<AnsiString>* list);
  // The open project's type lists; throws as the flat-view queries do.
  const CUmlObjectContainer& TypeListContainer(const char* function, AnsiString projectName) const;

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
