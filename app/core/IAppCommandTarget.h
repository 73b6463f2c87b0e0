#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "classes/Types.h"
#include "comctrls/TabStyle.h"
#include "system/AnsiString.h"
#include "ui/canvas/UmlScreenModel.h"

class TZelUmlScreen;
namespace zel {
class CPrintPageSetup;
}

namespace TUML {

class CDrawCnctInfo;
class CDrawUMLBase;
class CPrjDataID;
class CPrjDataNameID;
class CPrjDataTypeID;
class CUmlAttType;
class CUmlData;
class CUmlObject;
class CUmlProject;
class CUndoRedoList;

// The operations of the application object that the commands run. Each
// works on the document the ID names and, for the objects of a diagram, on
// the screen of the window that shows it, and answers false when it cannot.
// The application object is the one implementation; g_AppCommandTarget
// points at it while it lives.
class IAppCommandTarget {
 public:
  virtual ~IAppCommandTarget();

  // Document windows.
  virtual bool IsChildWindowOpen(const CPrjDataID& id) = 0;
  // Brings the document's window to the front, or opens one.
  virtual bool ShowChildWindow(const CPrjDataID& id) = 0;
  // Null when no window shows the diagram.
  virtual TZelUmlScreen* UMLScreen(const CPrjDataID& id) = 0;
  virtual bool SetScreenRedraw(const CPrjDataID& id, bool redraw) = 0;
  virtual bool SetRunMode(const CPrjDataID& id, CUmlScreenModel::RunModeType runMode) = 0;
  virtual bool SetProjectDataModified(const CPrjDataID& id, bool modified) = 0;

  // Creating and replacing drawing objects; objectID may come back changed.
  virtual bool CreateUmlData(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID) = 0;
  virtual bool UpdateUmlData(const CPrjDataID& id, AnsiString objectID, CUmlData& data, int zOrder, bool rebuild) = 0;
  // The same for a figure built already, under its own ID. The figure is
  // taken only on success: after a failure the caller still holds it.
  virtual bool UpdateUmlObject(const CPrjDataID& id, std::unique_ptr<CDrawUMLBase>& object, int zOrder,
                               bool rebuild) = 0;
  virtual bool CreateUmlDataConnector(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID,
                                      const CDrawCnctInfo& start, const CDrawCnctInfo& end,
                                      std::uint8_t rerationshipKind, std::uint8_t lineKind) = 0;
  virtual bool SetConnectorPoint(const CPrjDataID& id, AnsiString objectID, int pntID,
                                 const CDrawCnctInfo& cnctInfo) = 0;

  // One object's geometry and relations.
  virtual bool SetUMLObjectPosition(const CPrjDataID& id, AnsiString objectID, int x, int y) = 0;
  virtual bool SetUMLObjectSize(const CPrjDataID& id, AnsiString objectID, int width, int height) = 0;
  virtual bool ResizeUMLObject(const CPrjDataID& id, AnsiString objectID, int resizePnt, TPoint pos) = 0;
  virtual bool SetUMLObjectLinePosition(const CPrjDataID& id, AnsiString objectID, TPoint start, TPoint end) = 0;
  virtual bool SetUMLObjectSetMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) = 0;
  virtual bool SetUMLObjectInsertMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) = 0;
  virtual bool SetUMLObjectDeleteMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index) = 0;
  virtual bool SetUMLObjectHierarchyParent(const CPrjDataID& id, AnsiString objectID, AnsiString parentID) = 0;
  virtual bool SetUMLObjectClassName(const CPrjDataID& id, AnsiString objectID, AnsiString className,
                                     AnsiString packageName) = 0;
  virtual bool MoveInnerObject(const CPrjDataID& id, AnsiString objectID, int innerObjID, int zoom, int mx, int my) = 0;

  // Several objects at once.
  virtual bool DeleteUMLObject(const CPrjDataID& id, std::deque<AnsiString> objectIDs) = 0;
  virtual bool SelectUmlData(const CPrjDataID& id, std::deque<AnsiString> objectIDs) = 0;
  virtual bool SetUMLObjectZOrder(const CPrjDataID& id, std::deque<AnsiString> objectIDs, int n) = 0;

  // Class shapes.
  virtual bool SetViewCtrlPackage(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool SetViewCtrlAttArea(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool SetViewCtrlAttType(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool SetViewCtrlMtdArea(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool SetViewCtrlMtdArg(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool SetViewCtrlMtdRet(const CPrjDataID& id, AnsiString objectID, bool value) = 0;
  virtual bool JustFitUMLObject(const CPrjDataID& id, AnsiString objectID) = 0;
  // Throws std::runtime_error when the connectors cannot be made.
  virtual bool AutoCreateCnct(const CPrjDataID& id, AnsiString objectID) = 0;
  virtual bool AddRerationshipToMediatorByID(const CPrjDataID& id) = 0;
  // Adds only the relations of the listed objects, as accepters, to those
  // the mediator keeps: for objects just added whose relations reach none
  // but them (a paste), the table a rebuild would give.
  virtual bool AddRerationshipsOfToMediator(const CPrjDataID& id, const std::deque<AnsiString>& objectIDs) = 0;

  // Open projects. The names by reference come back as the project was
  // added: trimmed, "Project" for none, "<name> <n>" for a taken one.
  virtual bool AddProjectNew(AnsiString& projectName) = 0;
  virtual bool OpenProject(AnsiString fileName, AnsiString& projectName) = 0;
  // canceled is set when the user kept the project open.
  virtual bool UnloadProject(AnsiString projectName, bool query, bool& canceled) = 0;
  virtual bool SaveProject(AnsiString fileName, AnsiString projectName) = 0;
  // True also when the user cancels the file dialog.
  virtual bool SaveAsProjectToFile(AnsiString projectName) = 0;
  // Inserts a copy at pos, or replaces the content of the open project of
  // that name.
  virtual bool AddProject(AnsiString projectName, const CUmlProject& project, int pos) = 0;
  virtual bool SetProjectName(AnsiString oldName, AnsiString newName) = 0;
  // Nothing for a project that is not open.
  virtual void SetProjectFileName(AnsiString projectName, AnsiString fileName) = 0;

  // Whole documents of a project.
  virtual bool ExistsProjectData(const CPrjDataID& id) = 0;
  virtual bool AddProjectData(const CPrjDataTypeID& id, AnsiString& dataName, bool show) = 0;
  // Puts a copy of data in place of the document, or at pos when there is
  // none; data stays the caller's.
  virtual bool UpdateProjectData(const CPrjDataID& id, CUmlObject* data, int pos, bool show) = 0;
  virtual bool DeleteProjectData(const CPrjDataID& id) = 0;
  virtual bool CloseDgmWindow(const CPrjDataID& id) = 0;
  virtual bool ChangeProjectDataName(const CPrjDataID& id, AnsiString newName) = 0;
  virtual bool SetProjectDataFileName(const CPrjDataID& id, AnsiString fileName) = 0;
  virtual bool SetDiagramPackageName(const CPrjDataID& id, AnsiString packageName) = 0;
  virtual bool SetDiagramDPI(const CPrjDataID& id, int dpi) = 0;
  virtual bool SetDiagramSize(const CPrjDataID& id, int width, int height) = 0;
  virtual bool SetDiagramBmpFilePath(const CPrjDataID& id, AnsiString path) = 0;
  virtual bool SetDiagramPrintPageSetup(const CPrjDataID& id, const zel::CPrintPageSetup& setup) = 0;
  // Moves the item (a dictionary's model, a type list's type) to pos among
  // those of its document, clamped to the ends; false when the document or
  // the item is missing.
  virtual bool SetProjectDataItemPosition(const CPrjDataID& id, AnsiString itemName, int pos) = 0;

  // Type lists and class dictionary settings.
  virtual bool AddAttType(const CPrjDataNameID& id, const CUmlAttType& type) = 0;
  // A name the list does not hold is no failure.
  virtual bool DeleteAttType(const CPrjDataNameID& id, AnsiString typeName) = 0;
  virtual bool SetDicLanguage(const CPrjDataID& id, AnsiString language) = 0;
  virtual bool SetDicNote(const CPrjDataID& id, AnsiString note) = 0;
  virtual bool UpdateClassDictionaryInputList(const CPrjDataNameID& id, const std::deque<AnsiString>& files) = 0;
  virtual bool SetDicIncludeList(const CPrjDataNameID& id, const std::deque<AnsiString>& paths) = 0;

  // The main window's tab bar of document windows.
  virtual void SetTMCStyle(TTabStyle style) = 0;
  virtual void SetTMCVisible(bool visible) = 0;

  // The one undo history.
  virtual CUndoRedoList& UndoRedoList() = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "IAppCommandTargetのインスタンスが複数あります".
  IAppCommandTarget();
  IAppCommandTarget(const IAppCommandTarget&) = delete;
  IAppCommandTarget& operator=(const IAppCommandTarget&) = delete;
};

}  // namespace TUML

// The one implementation, or null while there is none.
extern TUML::IAppCommandTarget* g_AppCommandTarget;
