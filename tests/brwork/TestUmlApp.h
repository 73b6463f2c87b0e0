#pragma once
// The application object for tests while some of its operations are still
// to come: every slot it does not define yet fails the test when called.
// Each step that defines slots removes them here.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "tests/support/TempFolder.h"

namespace apptest {

using namespace TUML;

// A program folder of a test's own: "Setting/" holds the shipped defaults
// and their schema, copied from beside the test program, and no user
// settings, so no test reads or writes the build's settings.
class CAppFolder {
 public:
  CAppFolder() {
    const std::filesystem::path shipped =
        std::filesystem::path(zel::ExtractFilePath(zel::GetAppPath()).c_str()) / "Setting";
    std::filesystem::create_directories(SettingFolder());
    for (const char* name : {"init_application.xml", "application_schema.xml"})
      std::filesystem::copy_file(shipped / name, SettingFolder() + name);
  }
  CAppFolder(const CAppFolder&) = delete;
  CAppFolder& operator=(const CAppFolder&) = delete;

  // Ends in "/".
  std::string Path() const { return m_Folder.Path() + "/"; }
  std::string SettingFolder() const { return Path() + "Setting/"; }

 private:
  testsupport::TempFolder m_Folder;
};

class CTestUmlApp : public CUmlApp {
 public:
  using CUmlApp::CUmlApp;

  // Project data, dictionaries, new drawing objects and document files.
  // Editing drawing objects.
  bool UpdateUmlData(const CPrjDataID& id, AnsiString objectID, CUmlData& data, int zOrder, bool rebuild) override { return Unexpected("UpdateUmlData"), false; }
  bool CreateUmlDataConnector(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID, const CDrawCnctInfo& start, const CDrawCnctInfo& end, std::uint8_t rerationshipKind, std::uint8_t lineKind) override { return Unexpected("CreateUmlDataConnector"), false; }
  bool SetConnectorPoint(const CPrjDataID& id, AnsiString objectID, int pntID, const CDrawCnctInfo& cnctInfo) override { return Unexpected("SetConnectorPoint"), false; }
  bool SetUMLObjectPosition(const CPrjDataID& id, AnsiString objectID, int x, int y) override { return Unexpected("SetUMLObjectPosition"), false; }
  bool SetUMLObjectSize(const CPrjDataID& id, AnsiString objectID, int width, int height) override { return Unexpected("SetUMLObjectSize"), false; }
  bool ResizeUMLObject(const CPrjDataID& id, AnsiString objectID, int resizePnt, TPoint pos) override { return Unexpected("ResizeUMLObject"), false; }
  bool SetUMLObjectLinePosition(const CPrjDataID& id, AnsiString objectID, TPoint start, TPoint end) override { return Unexpected("SetUMLObjectLinePosition"), false; }
  bool SetUMLObjectSetMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) override { return Unexpected("SetUMLObjectSetMiddlePoint"), false; }
  bool SetUMLObjectInsertMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) override { return Unexpected("SetUMLObjectInsertMiddlePoint"), false; }
  bool SetUMLObjectDeleteMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index) override { return Unexpected("SetUMLObjectDeleteMiddlePoint"), false; }
  bool SetUMLObjectHierarchyParent(const CPrjDataID& id, AnsiString objectID, AnsiString parentID) override { return Unexpected("SetUMLObjectHierarchyParent"), false; }
  bool SetUMLObjectClassName(const CPrjDataID& id, AnsiString objectID, AnsiString className, AnsiString packageName) override { return Unexpected("SetUMLObjectClassName"), false; }
  bool MoveInnerObject(const CPrjDataID& id, AnsiString objectID, int innerObjID, int zoom, int mx, int my) override { return Unexpected("MoveInnerObject"), false; }
  bool DeleteUMLObject(const CPrjDataID& id, std::deque<AnsiString> objectIDs) override { return Unexpected("DeleteUMLObject"), false; }
  bool SelectUmlData(const CPrjDataID& id, std::deque<AnsiString> objectIDs) override { return Unexpected("SelectUmlData"), false; }
  bool SetUMLObjectZOrder(const CPrjDataID& id, std::deque<AnsiString> objectIDs, int n) override { return Unexpected("SetUMLObjectZOrder"), false; }
  bool SetViewCtrlPackage(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlPackage"), false; }
  bool SetViewCtrlAttArea(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlAttArea"), false; }
  bool SetViewCtrlAttType(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlAttType"), false; }
  bool SetViewCtrlMtdArea(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlMtdArea"), false; }
  bool SetViewCtrlMtdArg(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlMtdArg"), false; }
  bool SetViewCtrlMtdRet(const CPrjDataID& id, AnsiString objectID, bool value) override { return Unexpected("SetViewCtrlMtdRet"), false; }
  bool JustFitUMLObject(const CPrjDataID& id, AnsiString objectID) override { return Unexpected("JustFitUMLObject"), false; }
  bool AutoCreateCnct(const CPrjDataID& id, AnsiString objectID) override { return Unexpected("AutoCreateCnct"), false; }

 private:
  static void Unexpected(const char* slot) { ADD_FAILURE() << "unexpected call of " << slot; }
};

}  // namespace apptest
