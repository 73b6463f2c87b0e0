/*
 * Lets a command run without windows, projects or documents, so that a benchmark times the
 * command's own work and not the application's. One object implements both application interfaces
 * and can be passed wherever either is wanted. Calls that report a result answer with a fixed
 * value whatever their arguments, and nothing they are told is remembered, so a later query does
 * not reflect an earlier change. The exception is the undo list, a real one that lives as long as
 * the object and is the only state here.
 */
#pragma once
// The application object of the benchmarks: every operation of the
// commands succeeds at once.
#include <cstdint>
#include <deque>
#include <memory>

#include "app/commands/uUndoRedo.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IApplication.h"
#include "drawing/DrawUMLBase.h"
#include "model/PrjDataID.h"

namespace benchbase {

// A pure virtual method added to either interface needs an override here too, or the class becomes
// abstract and the benchmarks can no longer create it.
class CNullApp : public TUML::IAppCommandTarget, public TUML::IApplication {
 public:
  bool IsDebug() const override { return false; }
  // No nesting depth is counted, so BeginUpdate and EndUpdate need not balance.
  void BeginUpdate() override {}
  void EndUpdate() override {}
  bool IsChildWindowOpen(const TUML::CPrjDataID&) override { return true; }
  bool ShowChildWindow(const TUML::CPrjDataID&) override { return true; }
  // The screen is null even though IsChildWindowOpen says that the window is open, so a caller has
  // to test this pointer and not rely on that answer.
  TZelUmlScreen* UMLScreen(const TUML::CPrjDataID&) override { return nullptr; }
  bool SetScreenRedraw(const TUML::CPrjDataID&, bool) override { return true; }
  bool SetRunMode(const TUML::CPrjDataID&, TUML::CUmlScreenModel::RunModeType) override { return true; }
  bool SetProjectDataModified(const TUML::CPrjDataID&, bool) override { return true; }
  // The string taken by reference is not written: after a successful call it still holds what the
  // caller put there, empty if it was empty. CreateUmlDataConnector, AddProjectNew, OpenProject
  // and AddProjectData treat theirs the same way.
  bool CreateUmlData(const TUML::CPrjDataID&, AnsiString, AnsiString&) override { return true; }
  bool UpdateUmlData(const TUML::CPrjDataID&, AnsiString, TUML::CUmlData&, int, bool) override { return true; }
  // The object is destroyed here and the caller's pointer is null afterwards, so no raw pointer to
  // it may be used after the call. Its destruction counts towards the time of the command. An
  // already null pointer is accepted.
  bool UpdateUmlObject(const TUML::CPrjDataID&, std::unique_ptr<TUML::CDrawUMLBase>& object, int, bool) override {
    object.reset();
    return true;
  }
  bool CreateUmlDataConnector(const TUML::CPrjDataID&, AnsiString, AnsiString&, const TUML::CDrawCnctInfo&,
                              const TUML::CDrawCnctInfo&, std::uint8_t, std::uint8_t) override {
    return true;
  }
  bool SetConnectorPoint(const TUML::CPrjDataID&, AnsiString, int, const TUML::CDrawCnctInfo&) override { return true; }
  bool SetUMLObjectPosition(const TUML::CPrjDataID&, AnsiString, int, int) override { return true; }
  bool SetUMLObjectSize(const TUML::CPrjDataID&, AnsiString, int, int) override { return true; }
  bool ResizeUMLObject(const TUML::CPrjDataID&, AnsiString, int, TPoint) override { return true; }
  bool SetUMLObjectLinePosition(const TUML::CPrjDataID&, AnsiString, TPoint, TPoint) override { return true; }
  bool SetUMLObjectSetMiddlePoint(const TUML::CPrjDataID&, AnsiString, int, TPoint) override { return true; }
  bool SetUMLObjectInsertMiddlePoint(const TUML::CPrjDataID&, AnsiString, int, TPoint) override { return true; }
  bool SetUMLObjectDeleteMiddlePoint(const TUML::CPrjDataID&, AnsiString, int) override { return true; }
  bool SetUMLObjectHierarchyParent(const TUML::CPrjDataID&, AnsiString, AnsiString) override { return true; }
  bool SetUMLObjectClassName(const TUML::CPrjDataID&, AnsiString, AnsiString, AnsiString) override { return true; }
  bool MoveInnerObject(const TUML::CPrjDataID&, AnsiString, int, int, int, int) override { return true; }
  // The list comes by value, so a caller that passes a named deque pays for copying it even though
  // nothing reads it; 1,000 IDs mean 1,000 strings copied. SelectUmlData and SetUMLObjectZOrder
  // take theirs the same way.
  bool DeleteUMLObject(const TUML::CPrjDataID&, std::deque<AnsiString>) override { return true; }
  bool SelectUmlData(const TUML::CPrjDataID&, std::deque<AnsiString>) override { return true; }
  bool SetUMLObjectZOrder(const TUML::CPrjDataID&, std::deque<AnsiString>, int) override { return true; }
  bool SetViewCtrlPackage(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool SetViewCtrlAttArea(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool SetViewCtrlAttType(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool SetViewCtrlMtdArea(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool SetViewCtrlMtdArg(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool SetViewCtrlMtdRet(const TUML::CPrjDataID&, AnsiString, bool) override { return true; }
  bool JustFitUMLObject(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool AutoCreateCnct(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool AddRerationshipToMediatorByID(const TUML::CPrjDataID&) override { return true; }
  bool AddRerationshipsOfToMediator(const TUML::CPrjDataID&, const std::deque<AnsiString>&) override { return true; }
  bool AddProjectNew(AnsiString&) override { return true; }
  bool OpenProject(AnsiString, AnsiString&) override { return true; }
  // The assignment yields false and the negation turns it into true, so one expression reports
  // both that the project was unloaded and that nobody canceled.
  bool UnloadProject(AnsiString, bool, bool& canceled) override { return !(canceled = false); }
  bool SaveProject(AnsiString, AnsiString) override { return true; }
  bool SaveAsProjectToFile(AnsiString) override { return true; }
  bool AddProject(AnsiString, const TUML::CUmlProject&, int) override { return true; }
  bool SetProjectName(AnsiString, AnsiString) override { return true; }
  void SetProjectFileName(AnsiString, AnsiString) override {}
  // True for every ID, even one just passed to DeleteProjectData. A search for an unused name that
  // goes on until this returns false would not end with this object.
  bool ExistsProjectData(const TUML::CPrjDataID&) override { return true; }
  bool AddProjectData(const TUML::CPrjDataTypeID&, AnsiString&, bool) override { return true; }
  // The pointer is neither read nor deleted, so null is accepted and the object stays with the
  // caller, unlike the one given to UpdateUmlObject.
  bool UpdateProjectData(const TUML::CPrjDataID&, TUML::CUmlObject*, int, bool) override { return true; }
  bool DeleteProjectData(const TUML::CPrjDataID&) override { return true; }
  bool CloseDgmWindow(const TUML::CPrjDataID&) override { return true; }
  bool ChangeProjectDataName(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool SetProjectDataFileName(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool SetDiagramPackageName(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool SetDiagramDPI(const TUML::CPrjDataID&, int) override { return true; }
  bool SetDiagramSize(const TUML::CPrjDataID&, int, int) override { return true; }
  bool SetDiagramBmpFilePath(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool SetDiagramPrintPageSetup(const TUML::CPrjDataID&, const zel::CPrintPageSetup&) override { return true; }
  bool SetProjectDataItemPosition(const TUML::CPrjDataID&, AnsiString, int) override { return true; }
  bool AddAttType(const TUML::CPrjDataNameID&, const TUML::CUmlAttType&) override { return true; }
  bool DeleteAttType(const TUML::CPrjDataNameID&, AnsiString) override { return true; }
  bool SetDicLanguage(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool SetDicNote(const TUML::CPrjDataID&, AnsiString) override { return true; }
  bool UpdateClassDictionaryInputList(const TUML::CPrjDataNameID&, const std::deque<AnsiString>&) override {
    return true;
  }
  bool SetDicIncludeList(const TUML::CPrjDataNameID&, const std::deque<AnsiString>&) override { return true; }
  void SetTMCStyle(TTabStyle) override {}
  void SetTMCVisible(bool) override {}
  // Every call returns the same list, so what one iteration leaves in it is still there for the
  // next. The reference is valid only while this object lives.
  TUML::CUndoRedoList& UndoRedoList() override { return m_Undo; }

 private:
  TUML::CUndoRedoList m_Undo;
};


}  // namespace benchbase
