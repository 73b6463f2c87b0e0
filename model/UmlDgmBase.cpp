/*
 * Keeps a diagram's settings and object data and tells the windows when that data goes or arrives.
 * Both clearing overloads end in DeleteAnnouncing and differ in whose names they hand over;
 * DoAddAllData walks the names in the same way but only reports them. All three fetch the updaters
 * first, so a failure there ends the call with the data untouched.
 */
#include "model/UmlDgmBase.h"

#include <deque>
#include <stdexcept>

#include "forms/TScreen.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "model/DocumentReading.h"
#include "model/UmlData.h"

namespace TUML {

// Reads the resolution through the VCL's Screen, which must therefore exist before a diagram is
// constructed.
CUmlDgmBase::CUmlDgmBase()
    : _umlObjList(this, g_UmlDataClassName),
      _diagramWidth(200000),
      _diagramHeight(150000),
      _dpi(GetScreenDPI()),
      _zoom(100),
      _cnctLineKind(3),
      _gridSize(1),
      _gridFitFlag(true) {}

CUmlDgmBase::CUmlDgmBase(const CUmlDgmBase& other)
    : CUmlObject(other),
      _umlObjList(this, other._umlObjList),
      _diagramWidth(other._diagramWidth),
      _diagramHeight(other._diagramHeight),
      _packageName(other._packageName),
      _dpi(other._dpi),
      _zoom(other._zoom),
      _cnctLineKind(other._cnctLineKind),
      _gridSize(other._gridSize),
      _gridFitFlag(other._gridFitFlag),
      _printPageSetup(other._printPageSetup),
      _exportBmpFilePath(other._exportBmpFilePath),
      _exportEmfFilePath(other._exportEmfFilePath) {}

// The kinds' defaulted assignments and ResetToDefault rest on this list of fields: one left out
// here would survive a reset, and one left out of the copy constructor would be missing from
// clones.
CUmlDgmBase& CUmlDgmBase::operator=(const CUmlDgmBase& other) {
  if (this == &other) return *this;
  CUmlObject::operator=(other);
  _umlObjList = other._umlObjList;
  _diagramWidth = other._diagramWidth;
  _diagramHeight = other._diagramHeight;
  _packageName = other._packageName;
  _zoom = other._zoom;
  _cnctLineKind = other._cnctLineKind;
  _gridSize = other._gridSize;
  _gridFitFlag = other._gridFitFlag;
  _dpi = other._dpi;
  _printPageSetup = other._printPageSetup;
  _exportBmpFilePath = other._exportBmpFilePath;
  _exportEmfFilePath = other._exportEmfFilePath;
  return *this;
}

CUmlDgmBase::~CUmlDgmBase() = default;

zelstr::CZelStrW CUmlDgmBase::GetEncoding() const { return L"Shift_Jis"; }

std::int32_t CUmlDgmBase::GetScreenDPI() { return Screen->GetPixelsPerInch(); }

void CUmlDgmBase::ClearFileName() {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::ClearFileName");
  _fileName = AnsiString();
  SetModified(true);
  SetOwnerModified();
}

void CUmlDgmBase::ClearAllData(const CPrjDataID& id) {
  ScreenUpdaterCollection* pUpdaters = DocumentReading::RequireUpdaters("CUmlDgmBase::ClearAllData");
  // The names are copied out because the container shrinks while they are worked through.
  std::deque<AnsiString> names;
  _umlObjList.GetNameList(names);
  DeleteAnnouncing(*pUpdaters, id, names);
}

void CUmlDgmBase::ClearAllData(const CPrjDataID& id, const std::deque<AnsiString>& shownNames) {
  ScreenUpdaterCollection* pUpdaters = DocumentReading::RequireUpdaters("CUmlDgmBase::ClearAllData");
  // Emptied first, so the deletions in the helper find nothing and its loop serves to announce.
  // With 1 and 2 stored and 2 and 3 shown, both stored objects go, and 2 and 3 are announced.
  _umlObjList.Clear();
  DeleteAnnouncing(*pUpdaters, id, shownNames);
}

void CUmlDgmBase::DeleteAnnouncing(ScreenUpdaterCollection& updaters, const CPrjDataID& id,
                                   const std::deque<AnsiString>& names) {
  // Its scope spans the whole loop, so the deletions share one bracket.
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(&updaters, false);
  for (const AnsiString& name : names) {
    // Deleted before it is announced, so a window that reacts by looking in the document no longer
    // finds the object.
    _umlObjList.Delete(name);
    updaters.OnDeleteDgmData(id, name);
  }
}

void CUmlDgmBase::DoAddAllData(const CPrjDataID& id) {
  ScreenUpdaterCollection* pUpdaters = DocumentReading::RequireUpdaters("CUmlDgmBase::DoAddAllData");
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(pUpdaters, false);
  std::deque<AnsiString> names;
  _umlObjList.GetNameList(names);
  for (const AnsiString& name : names) pUpdaters->OnAddDgmData(id, name);
}

}  // namespace TUML
