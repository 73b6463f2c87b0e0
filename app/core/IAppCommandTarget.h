#pragma once
#include <cstdint>
#include <deque>

#include "classes/Types.h"
#include "system/AnsiString.h"
#include "ui/canvas/UmlScreenModel.h"

class TZelUmlScreen;

namespace TUML {

class CDrawCnctInfo;
class CPrjDataID;
class CUmlData;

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
