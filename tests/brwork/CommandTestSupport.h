/*
 * Lets commands run without the real application and turns what they do into strings a test can
 * compare. CAppDouble takes the place of the application object, and its methods pass their text
 * through Record, which appends it to Calls and then runs the OnCall hook. Most operations go
 * through Answer, which adds the lookup in Failing. CStep does the same for child commands, with a
 * CJournal shared by all copies of a step. A test creates the double, adjusts its sets, and only
 * then executes the command.
 */
#pragma once
// What the command tests share: a recording double of the application
// object, diagram IDs, and the command entries of the log.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "SysUtils.h"
#include "app/commands/AppCommand.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IApplication.h"
#include "drawing/DrawUMLBase.h"
#include "model/PrjDataID.h"
#include "model/UmlAttType.h"
#include "model/UmlData.h"
#include "model/UmlProject.h"
#include "model/uPrintPageSetup.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace cmdtest {

using modeltest::Bytes;

// Gives project/type/name, so CPrjDataID("P", "D", "CUmlClassDgm") becomes "P/CUmlClassDgm/D".
// Open, Missing, Locks and Documents are looked up by this text, so a change of format must also
// reach kDiagram and the expected lists.
inline std::string Key(const TUML::CPrjDataID& id) {
  return Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataType()) + "/" + Bytes(id.GetDataName());
}

// The diagram the tests work on, and a command aimed at it.
inline TUML::CPrjDataID Diagram() { return TUML::CPrjDataID("P", "D", "CUmlClassDgm"); }

// An attribute type with its implementation name and comment.
inline TUML::CUmlAttType AttType(const char* name, const char* impName = "", const char* comment = "") {
  TUML::CUmlAttType type;
  type.SetName(name);
  type._impName = impName;
  type._comment = comment;
  return type;
}
// Must stay equal to Key(Diagram()), since it is written out by hand and is the document a new
// CAppDouble has open.
inline const char* const kDiagram = "P/CUmlClassDgm/D";

// A template, so it fits any command with these three string members, whatever its base class.
// Other settings of the command are left as they are.
template <class Command>
void Aim(Command& command, const TUML::CPrjDataID& id = Diagram()) {
  command.m_sPrjName = id.GetProjectName();
  command.m_sDgmName = id.GetDataName();
  command.m_sDgmType = id.GetDataType();
}

// Writes a connector end as "A@(10,20)" when it holds a position, and as "A#2" when it holds a
// connection point number.
inline std::string End(const TUML::CDrawCnctInfo& end) {
  if (end.IsPosition())
    return Bytes(end.ObjID()) + "@(" + std::to_string(end.Position().x) + "," + std::to_string(end.Position().y) + ")";
  return Bytes(end.ObjID()) + "#" + std::to_string(end.CnctPnt());
}

// What CStep commands write down: the names of those run, in order, and
// how many copies are alive; a name in failing answers false, one in
// throwing throws std::runtime_error "壊れた <name>".
struct CJournal {
  // A step is listed before it fails or throws, so the last name can be that of the step that
  // stopped the run.
  std::vector<std::string> runs;
  // Counts originals and copies alike; zero at the end of a test means no step leaked.
  int alive = 0;
  std::set<std::string> failing;
  std::set<std::string> throwing;
};

// Copies refer to the same journal, so a cloned step reports to the same place as its original.
// The journal must outlive every copy, because the destructor still writes to it.
class CStep : public TUML::CAppCommand {
 public:
  CStep(CJournal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) { ++m_Journal.alive; }
  // Written out because an implicit copy would not be counted, while its destructor would still
  // count down.
  CStep(const CStep& other) : CAppCommand(other), m_Journal(other.m_Journal), m_Name(other.m_Name) {
    ++m_Journal.alive;
  }
  ~CStep() override { --m_Journal.alive; }
  CStep* Clone() const override { return new CStep(*this); }
  // The name is recorded first, and throwing is checked before failing, so a name in both sets
  // throws.
  bool Execute() override {
    m_Journal.runs.push_back(m_Name);
    if (m_Journal.throwing.count(m_Name)) throw std::runtime_error("壊れた " + m_Name);
    return !m_Journal.failing.count(m_Name);
  }

 private:
  CJournal& m_Journal;
  std::string m_Name;
};

// The application object as the commands see it. It writes every call down
// with its arguments, answers true unless the operation's name is in
// Failing, and keeps the windows: which documents have one, the redraw lock
// of each and how often a window repainted (once when it opens, once when
// its outermost lock is released). Switching on an unlocked screen counts
// as Unbalanced.
class CAppDouble : public TUML::IAppCommandTarget, public TUML::IApplication {
 public:
  // One text per call in the form "Name(arguments)", in the order the calls arrived.
  std::vector<std::string> Calls;
  // Holds operation names such as "ShowChildWindow", not document keys, so a name fails for all
  // documents. Calls that go straight to Record, such as IsChildWindowOpen, UMLScreen and
  // SetScreenRedraw, do not consult it.
  std::set<std::string> Failing;
  std::set<std::string> Open{kDiagram};
  // Documents SetProjectDataModified does not find.
  std::set<std::string> Missing;
  // Lock depth by document key. Reading a key that is not there yet through operator[] creates it
  // with depth 0.
  std::map<std::string, int> Locks;
  int Repaints = 0;
  int Unbalanced = 0;
  // Updates begun minus updates ended, so it is zero when they balance.
  int Updates = 0;
  // Not owned. While it is null, UMLScreen returns null even for an open document.
  TZelUmlScreen* Screen = nullptr;
  // Runs for every call by its name; may throw.
  std::function<void(const std::string& name)> OnCall;

  // The calls that change objects, without windows, redraw and updates.
  std::vector<std::string> Operations() const {
    // The whole text must match, so a call is dropped only when its full name is in the list and a
    // parenthesis follows. "SetScreenRedraw(..., on)" goes, "SetUMLObjectPosition(...)" stays.
    static const std::regex frame(
        "(IsChildWindowOpen|ShowChildWindow|SetScreenRedraw|SetProjectDataModified|UMLScreen|BeginUpdate|EndUpdate)"
        "\\(.*");
    std::vector<std::string> out;
    for (const std::string& call : Calls)
      if (!std::regex_match(call, frame)) out.push_back(call);
    return out;
  }

  bool IsDebug() const override { return false; }
  // The call is recorded before the count changes, so a hook that throws here leaves Updates as it
  // was.
  void BeginUpdate() override {
    Record("BeginUpdate", "BeginUpdate()");
    ++Updates;
  }
  void EndUpdate() override {
    Record("EndUpdate", "EndUpdate()");
    --Updates;
  }

  bool IsChildWindowOpen(const TUML::CPrjDataID& id) override {
    Record("IsChildWindowOpen", "IsChildWindowOpen(" + Key(id) + ")");
    return Open.count(Key(id)) != 0;
  }
  // A refused call leaves Open unchanged.
  bool ShowChildWindow(const TUML::CPrjDataID& id) override {
    if (!Answer("ShowChildWindow", "ShowChildWindow(" + Key(id) + ")")) return false;
    // insert reports true only for a new key, so bringing up a window that is already open adds no
    // repaint.
    if (Open.insert(Key(id)).second) ++Repaints;
    return true;
  }
  // A closed document gives null even when Screen is set, so a command has to open the window
  // first.
  TZelUmlScreen* UMLScreen(const TUML::CPrjDataID& id) override {
    Record("UMLScreen", "UMLScreen(" + Key(id) + ")");
    return Open.count(Key(id)) ? Screen : nullptr;
  }
  // Locks nest per document: off, off, on, on takes the depth through 1, 2, 1, 0 and repaints
  // once, at the last step.
  bool SetScreenRedraw(const TUML::CPrjDataID& id, bool redraw) override {
    // Recorded before the depth changes, so OnCall still sees the depth from before this call.
    Record("SetScreenRedraw", "SetScreenRedraw(" + Key(id) + ", " + (redraw ? "on" : "off") + ")");
    // A closed document has no screen to lock. The call is listed and answered false, and no depth
    // is kept for it.
    if (!Open.count(Key(id))) return false;
    int& lock = Locks[Key(id)];
    if (!redraw) {
      ++lock;
    } else if (lock == 0) {
      // Switching on at depth 0 still answers true; the depth stays at 0 and only this counter
      // shows it.
      ++Unbalanced;
    } else if (--lock == 0) {
      ++Repaints;
    }
    return true;
  }
  bool SetRunMode(const TUML::CPrjDataID& id, TUML::CUmlScreenModel::RunModeType mode) override {
    // For a closed document the text is just "SetRunMode(closed)", without key or mode, and
    // Failing is not consulted.
    if (!Open.count(Key(id))) {
      Record("SetRunMode", "SetRunMode(closed)");
      return false;
    }
    return Answer("SetRunMode", "SetRunMode(" + Key(id) + ", " + std::to_string(mode) + ")");
  }
  // Fails for keys in Missing and does not look at Failing, so a test can make one document
  // unavailable and leave the others alone.
  bool SetProjectDataModified(const TUML::CPrjDataID& id, bool modified) override {
    Record("SetProjectDataModified", "SetProjectDataModified(" + Key(id) + ", " + (modified ? "true" : "false") + ")");
    return !Missing.count(Key(id));
  }

  // objectID goes in as the requested ID and comes out as the ID given. A command that keeps
  // working with the object must use the returned one.
  bool CreateUmlData(const TUML::CPrjDataID& id, AnsiString type, AnsiString& objectID) override {
    // Must come before the assignment below, so that the text shows the ID the command asked for.
    const bool ok =
        Answer("CreateUmlData", "CreateUmlData(" + Key(id) + ", " + Bytes(type) + ", " + Bytes(objectID) + ")");
    // Overwritten on failure too, so a caller gets "renamed" back whatever the answer.
    objectID = "renamed";
    return ok;
  }
  bool UpdateUmlData(const TUML::CPrjDataID& id, AnsiString objectID, TUML::CUmlData& data, int zOrder,
                     bool rebuild) override {
    // The data object appears only by its name, so other changes to its contents do not show in
    // the text.
    return Answer("UpdateUmlData", "UpdateUmlData(" + Key(id) + ", " + Bytes(objectID) + ", data " +
                                       Bytes(data.GetName()) + ", " + std::to_string(zOrder) + ", " +
                                       (rebuild ? "true" : "false") + ")");
  }
  // Takes the figure when it answers true, as the application object does.
  bool UpdateUmlObject(const TUML::CPrjDataID& id, std::unique_ptr<TUML::CDrawUMLBase>& object, int zOrder,
                       bool rebuild) override {
    // The ID has to be read before the figure is released below, and object must not be null.
    const bool ok = Answer("UpdateUmlObject", "UpdateUmlObject(" + Key(id) + ", " + Bytes(object->ID()) + ", " +
                                                  std::to_string(zOrder) + ", " + (rebuild ? "true" : "false") + ")");
    // Resetting the caller's pointer stands for the handover. After a false answer the caller
    // still owns the figure.
    if (ok) object.reset();
    return ok;
  }
  bool CreateUmlDataConnector(const TUML::CPrjDataID& id, AnsiString type, AnsiString& objectID,
                              const TUML::CDrawCnctInfo& start, const TUML::CDrawCnctInfo& end,
                              std::uint8_t rerationshipKind, std::uint8_t lineKind) override {
    // Both ends go through End, and the two kinds are written as plain numbers. As in
    // CreateUmlData, the requested ID is recorded before it is replaced.
    const bool ok = Answer("CreateUmlDataConnector", "CreateUmlDataConnector(" + Key(id) + ", " + Bytes(type) + ", " +
                                                         Bytes(objectID) + ", " + cmdtest::End(start) + ", " +
                                                         cmdtest::End(end) + ", " + std::to_string(rerationshipKind) +
                                                         ", " + std::to_string(lineKind) + ")");
    objectID = "renamed";
    return ok;
  }
  bool SetConnectorPoint(const TUML::CPrjDataID& id, AnsiString objectID, int pntID,
                         const TUML::CDrawCnctInfo& info) override {
    return Answer("SetConnectorPoint", "SetConnectorPoint(" + Key(id) + ", " + Bytes(objectID) + ", " +
                                           std::to_string(pntID) + ", " + cmdtest::End(info) + ")");
  }
  bool SetUMLObjectPosition(const TUML::CPrjDataID& id, AnsiString objectID, int x, int y) override {
    // For object A moved to (10, 20) the text is "SetUMLObjectPosition(P/CUmlClassDgm/D, A, 10,
    // 20)".
    return Answer("SetUMLObjectPosition", Call("SetUMLObjectPosition", id, objectID, {x, y}));
  }
  bool SetUMLObjectSize(const TUML::CPrjDataID& id, AnsiString objectID, int w, int h) override {
    return Answer("SetUMLObjectSize", Call("SetUMLObjectSize", id, objectID, {w, h}));
  }
  bool ResizeUMLObject(const TUML::CPrjDataID& id, AnsiString objectID, int pnt, TPoint pos) override {
    return Answer("ResizeUMLObject", Call("ResizeUMLObject", id, objectID, {pnt, pos.x, pos.y}));
  }
  bool SetUMLObjectLinePosition(const TUML::CPrjDataID& id, AnsiString objectID, TPoint s, TPoint e) override {
    // The start point comes first, then the end point, as four plain numbers.
    return Answer("SetUMLObjectLinePosition", Call("SetUMLObjectLinePosition", id, objectID, {s.x, s.y, e.x, e.y}));
  }
  bool SetUMLObjectSetMiddlePoint(const TUML::CPrjDataID& id, AnsiString objectID, int i, TPoint p) override {
    return Answer("SetUMLObjectSetMiddlePoint", Call("SetUMLObjectSetMiddlePoint", id, objectID, {i, p.x, p.y}));
  }
  bool SetUMLObjectInsertMiddlePoint(const TUML::CPrjDataID& id, AnsiString objectID, int i, TPoint p) override {
    return Answer("SetUMLObjectInsertMiddlePoint", Call("SetUMLObjectInsertMiddlePoint", id, objectID, {i, p.x, p.y}));
  }
  bool SetUMLObjectDeleteMiddlePoint(const TUML::CPrjDataID& id, AnsiString objectID, int i) override {
    return Answer("SetUMLObjectDeleteMiddlePoint", Call("SetUMLObjectDeleteMiddlePoint", id, objectID, {i}));
  }
  bool SetUMLObjectHierarchyParent(const TUML::CPrjDataID& id, AnsiString objectID, AnsiString parent) override {
    // The empty braces are the list of numbers, so the parent follows the object ID directly.
    return Answer("SetUMLObjectHierarchyParent", Call("SetUMLObjectHierarchyParent", id, objectID, {}, {parent}));
  }
  bool SetUMLObjectClassName(const TUML::CPrjDataID& id, AnsiString objectID, AnsiString cls,
                             AnsiString package) override {
    return Answer("SetUMLObjectClassName", Call("SetUMLObjectClassName", id, objectID, {}, {cls, package}));
  }
  bool MoveInnerObject(const TUML::CPrjDataID& id, AnsiString objectID, int inner, int zoom, int mx, int my) override {
    return Answer("MoveInnerObject", Call("MoveInnerObject", id, objectID, {inner, zoom, mx, my}));
  }
  bool DeleteUMLObject(const TUML::CPrjDataID& id, std::deque<AnsiString> ids) override {
    // The IDs keep the order in which the command passed them, so an expected list also fixes that
    // order.
    return Answer("DeleteUMLObject", List("DeleteUMLObject", id, ids, {}));
  }
  bool SelectUmlData(const TUML::CPrjDataID& id, std::deque<AnsiString> ids) override {
    return Answer("SelectUmlData", List("SelectUmlData", id, ids, {}));
  }
  bool SetUMLObjectZOrder(const TUML::CPrjDataID& id, std::deque<AnsiString> ids, int n) override {
    return Answer("SetUMLObjectZOrder", List("SetUMLObjectZOrder", id, ids, {n}));
  }
  bool SetViewCtrlPackage(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    // The bool is passed as an int, so this and the other SetViewCtrl calls write 1 or 0 where
    // methods further down write true or false.
    return Answer("SetViewCtrlPackage", Call("SetViewCtrlPackage", id, o, {v}));
  }
  bool SetViewCtrlAttArea(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    return Answer("SetViewCtrlAttArea", Call("SetViewCtrlAttArea", id, o, {v}));
  }
  bool SetViewCtrlAttType(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    return Answer("SetViewCtrlAttType", Call("SetViewCtrlAttType", id, o, {v}));
  }
  bool SetViewCtrlMtdArea(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    return Answer("SetViewCtrlMtdArea", Call("SetViewCtrlMtdArea", id, o, {v}));
  }
  bool SetViewCtrlMtdArg(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    return Answer("SetViewCtrlMtdArg", Call("SetViewCtrlMtdArg", id, o, {v}));
  }
  bool SetViewCtrlMtdRet(const TUML::CPrjDataID& id, AnsiString o, bool v) override {
    return Answer("SetViewCtrlMtdRet", Call("SetViewCtrlMtdRet", id, o, {v}));
  }
  bool JustFitUMLObject(const TUML::CPrjDataID& id, AnsiString o) override {
    return Answer("JustFitUMLObject", Call("JustFitUMLObject", id, o, {}));
  }
  bool AutoCreateCnct(const TUML::CPrjDataID& id, AnsiString o) override {
    return Answer("AutoCreateCnct", Call("AutoCreateCnct", id, o, {}));
  }
  bool AddRerationshipToMediatorByID(const TUML::CPrjDataID& id) override {
    // As in SetRunMode, a closed document is recorded without its key and refused.
    if (!Open.count(Key(id))) {
      Record("AddRerationshipToMediatorByID", "AddRerationshipToMediatorByID(closed)");
      return false;
    }
    return Answer("AddRerationshipToMediatorByID", "AddRerationshipToMediatorByID(" + Key(id) + ")");
  }
  bool AddRerationshipsOfToMediator(const TUML::CPrjDataID& id, const std::deque<AnsiString>& ids) override {
    return Answer("AddRerationshipsOfToMediator", List("AddRerationshipsOfToMediator", id, ids, {}));
  }

  // Open projects by name, and the documents of each as "project/type/name";
  // the adds keep them as the application object would.
  std::set<std::string> Projects;
  std::set<std::string> Documents;
  // What UpdateProjectData was last handed, copied.
  std::unique_ptr<TUML::CUmlObject> Stored;
  // Belongs to the double, so undo entries of one test do not reach the next.
  TUML::CUndoRedoList Undo;

  // name is both request and result. With "Demo" already open, asking for "Demo" gives "Demo 1"
  // and records "AddProjectNew(Demo -> Demo 1)". A blank request becomes "Project". The name is
  // replaced even when the answer is false, but the project is added only on success.
  bool AddProjectNew(AnsiString& name) override {
    const std::string asked = Bytes(name);
    name = FreeName(Projects, Sysutils::Trim(name), "Project");
    if (!Answer("AddProjectNew", "AddProjectNew(" + asked + " -> " + Bytes(name) + ")")) return false;
    Projects.insert(Bytes(name));
    return true;
  }
  bool OpenProject(AnsiString fileName, AnsiString& name) override {
    // The project is named after its file.
    std::string file = Bytes(fileName);
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
    file = file.substr(file.rfind('/') + 1);
    // Only the last extension is cut: "dir/a.b.uml" gives "a.b". Without a dot the count is npos
    // and the name stays whole.
    const std::string opened = file.substr(0, file.rfind('.'));
    if (!Answer("OpenProject", "OpenProject(" + Bytes(fileName) + ")")) return false;
    // Set only on success, unlike in AddProjectNew.
    name = opened.c_str();
    Projects.insert(opened);
    return true;
  }
  bool UnloadProject(AnsiString name, bool query, bool& canceled) override {
    // Cleared first, so a successful unload reports no cancellation whatever the caller passed in.
    canceled = false;
    if (!Answer("UnloadProject", "UnloadProject(" + Bytes(name) + ", " + (query ? "true" : "false") + ")")) {
      // A failure counts as cancelled by the user only if the test set CancelClose; otherwise it
      // is a plain error.
      canceled = CancelClose;
      return false;
    }
    Projects.erase(Bytes(name));
    return true;
  }
  bool SaveProject(AnsiString fileName, AnsiString name) override {
    return Answer("SaveProject", "SaveProject(" + Bytes(fileName) + ", " + Bytes(name) + ")");
  }
  bool SaveAsProjectToFile(AnsiString name) override {
    return Answer("SaveAsProjectToFile", "SaveAsProjectToFile(" + Bytes(name) + ")");
  }
  bool AddProject(AnsiString name, const TUML::CUmlProject& project, int pos) override {
    return Answer("AddProject", "AddProject(" + Bytes(name) + ", project " + Bytes(project.GetName()) + ", " +
                                    std::to_string(pos) + ")");
  }
  bool SetProjectName(AnsiString oldName, AnsiString newName) override {
    return Answer("SetProjectName", "SetProjectName(" + Bytes(oldName) + ", " + Bytes(newName) + ")");
  }
  void SetProjectFileName(AnsiString name, AnsiString fileName) override {
    Record("SetProjectFileName", "SetProjectFileName(" + Bytes(name) + ", " + Bytes(fileName) + ")");
  }
  bool ExistsProjectData(const TUML::CPrjDataID& id) override {
    // Answers from Failing alone and does not look into Documents.
    return Answer("ExistsProjectData", "ExistsProjectData(" + Key(id) + ")");
  }
  // The name is unique only within one project and type, so a class diagram and a use case diagram
  // may both be called "D". As in AddProjectNew, name returns the one chosen.
  bool AddProjectData(const TUML::CPrjDataTypeID& id, AnsiString& name, bool show) override {
    const std::string asked = Bytes(name);
    // The closing slash keeps a type from matching another type that merely begins with the same
    // letters.
    const std::string kind = Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataType()) + "/";
    std::set<std::string> taken;
    // Collects the names already used under this project and type, with the common prefix cut off.
    for (const std::string& key : Documents)
      if (key.rfind(kind, 0) == 0) taken.insert(key.substr(kind.size()));
    name = FreeName(taken, Sysutils::Trim(name), "Document");
    if (!Answer("AddProjectData",
                "AddProjectData(" + kind + asked + " -> " + Bytes(name) + ", " + (show ? "true" : "false") + ")"))
      return false;
    Documents.insert(kind + Bytes(name));
    return true;
  }
  // data must not be null, since its class name and name go into the text. The caller keeps
  // ownership.
  bool UpdateProjectData(const TUML::CPrjDataID& id, TUML::CUmlObject* data, int pos, bool show) override {
    if (!Answer("UpdateProjectData", "UpdateProjectData(" + Key(id) + ", " + Bytes(data->GetClassName()) + " " +
                                         Bytes(data->GetName()) + ", " + std::to_string(pos) + ", " +
                                         (show ? "true" : "false") + ")"))
      return false;
    // Keeping a clone lets a test look at the data after the command has destroyed its own. A
    // failed call leaves the earlier copy in place.
    Stored.reset(data->Clone());
    return true;
  }
  bool DeleteProjectData(const TUML::CPrjDataID& id) override {
    // Only recorded; an entry in Documents stays there.
    return Answer("DeleteProjectData", "DeleteProjectData(" + Key(id) + ")");
  }
  bool CloseDgmWindow(const TUML::CPrjDataID& id) override {
    return Answer("CloseDgmWindow", "CloseDgmWindow(" + Key(id) + ")");
  }
  bool ChangeProjectDataName(const TUML::CPrjDataID& id, AnsiString newName) override {
    return Answer("ChangeProjectDataName", "ChangeProjectDataName(" + Key(id) + ", " + Bytes(newName) + ")");
  }
  // Once the adds have made documents, only those are found.
  bool SetProjectDataFileName(const TUML::CPrjDataID& id, AnsiString fileName) override {
    const bool found = Documents.empty() || Documents.count(Key(id));
    // Answer stands on the left so that the call is recorded even when the document is not found.
    return Answer("SetProjectDataFileName", "SetProjectDataFileName(" + Key(id) + ", " + Bytes(fileName) + ")") &&
           found;
  }
  bool SetDiagramPackageName(const TUML::CPrjDataID& id, AnsiString package) override {
    return Answer("SetDiagramPackageName", "SetDiagramPackageName(" + Key(id) + ", " + Bytes(package) + ")");
  }
  bool SetDiagramDPI(const TUML::CPrjDataID& id, int dpi) override {
    return Answer("SetDiagramDPI", "SetDiagramDPI(" + Key(id) + ", " + std::to_string(dpi) + ")");
  }
  bool SetDiagramSize(const TUML::CPrjDataID& id, int w, int h) override {
    return Answer("SetDiagramSize",
                  "SetDiagramSize(" + Key(id) + ", " + std::to_string(w) + ", " + std::to_string(h) + ")");
  }
  bool SetDiagramBmpFilePath(const TUML::CPrjDataID& id, AnsiString path) override {
    return Answer("SetDiagramBmpFilePath", "SetDiagramBmpFilePath(" + Key(id) + ", " + Bytes(path) + ")");
  }
  bool SetDiagramPrintPageSetup(const TUML::CPrjDataID& id, const zel::CPrintPageSetup& setup) override {
    // Of the page setup only the magnification is written, as a percentage.
    return Answer("SetDiagramPrintPageSetup", "SetDiagramPrintPageSetup(" + Key(id) + ", " +
                                                  std::to_string(setup._magnification) + "%)");
  }
  bool SetProjectDataItemPosition(const TUML::CPrjDataID& id, AnsiString item, int pos) override {
    return Answer("SetProjectDataItemPosition",
                  "SetProjectDataItemPosition(" + Key(id) + ", " + Bytes(item) + ", " + std::to_string(pos) + ")");
  }
  bool AddAttType(const TUML::CPrjDataNameID& id, const TUML::CUmlAttType& type) override {
    return Answer("AddAttType", "AddAttType(" + NameKey(id) + ", " + Bytes(type.GetName()) + ", " +
                                    Bytes(type._impName) + ", " + Bytes(type._comment) + ")");
  }
  bool DeleteAttType(const TUML::CPrjDataNameID& id, AnsiString name) override {
    // FailingNames refuses single types, while Failing would refuse them all. Answer comes first,
    // so a refused name is still recorded.
    return Answer("DeleteAttType", "DeleteAttType(" + NameKey(id) + ", " + Bytes(name) + ")") &&
           !FailingNames.count(Bytes(name));
  }
  bool SetDicLanguage(const TUML::CPrjDataID& id, AnsiString text) override {
    return Answer("SetDicLanguage", "SetDicLanguage(" + Key(id) + ", " + Bytes(text) + ")");
  }
  bool SetDicNote(const TUML::CPrjDataID& id, AnsiString text) override {
    return Answer("SetDicNote", "SetDicNote(" + Key(id) + ", " + Bytes(text) + ")");
  }
  bool UpdateClassDictionaryInputList(const TUML::CPrjDataNameID& id, const std::deque<AnsiString>& l) override {
    // Joined brings its own leading comma, which gives "UpdateClassDictionaryInputList(P/D, [a
    // b])".
    return Answer("UpdateClassDictionaryInputList", "UpdateClassDictionaryInputList(" + NameKey(id) + Joined(l) + ")");
  }
  bool SetDicIncludeList(const TUML::CPrjDataNameID& id, const std::deque<AnsiString>& l) override {
    return Answer("SetDicIncludeList", "SetDicIncludeList(" + NameKey(id) + Joined(l) + ")");
  }
  void SetTMCStyle(TTabStyle style) override {
    // The style is written as its enum number, so reordering the enum would change the expected
    // text.
    Record("SetTMCStyle", "SetTMCStyle(" + std::to_string(static_cast<int>(style)) + ")");
  }
  void SetTMCVisible(bool visible) override {
    Record("SetTMCVisible", std::string("SetTMCVisible(") + (visible ? "true" : "false") + ")");
  }
  // Returned by reference, so commands and test work on the same list.
  TUML::CUndoRedoList& UndoRedoList() override { return Undo; }

  // UnloadProject's failures report a close the user cancelled.
  bool CancelClose = false;
  // Type names DeleteAttType does not delete.
  std::set<std::string> FailingNames;

  // The call is recorded before the answer is decided, so failed operations appear in Calls too.
  // OnCall runs in between and may still change Failing for this very call.
  bool Answer(const std::string& name, const std::string& call) {
    Record(name, call);
    return !Failing.count(name);
  }
  // These IDs are written without a data type, as project/name, so the result does not fit the
  // sets that use Key.
  static std::string NameKey(const TUML::CPrjDataNameID& id) {
    return Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataName());
  }

 private:
  // The text is stored before the hook runs, so a call whose hook throws is still listed.
  void Record(const std::string& name, const std::string& call) {
    Calls.push_back(call);
    if (OnCall) OnCall(name);
  }
  // As the application object names: the given name, fallback when blank,
  // "<name> <n>" when taken.
  static AnsiString FreeName(const std::set<std::string>& taken, const AnsiString& name, const char* fallback) {
    // Only an empty name falls back. The callers trim first, which is how a name of spaces ends up
    // here as empty.
    const std::string base = name.IsEmpty() ? fallback : Bytes(name);
    std::string free = base;
    // With "Document" and "Document 1" taken, the loop tries both and stops at "Document 2". It
    // must end, because the set is finite.
    for (int n = 1; taken.count(free); ++n) free = base + " " + std::to_string(n);
    return free.c_str();
  }
  // Starts with a comma so it can follow another argument. An empty list gives ", []", and entries
  // are separated by spaces.
  static std::string Joined(const std::deque<AnsiString>& list) {
    std::string out = ", [";
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? " " : "") + Bytes(list[i]);
    return out + "]";
  }
  // Writes key and object ID, then all numbers, then all texts. An operation that mixes the two
  // kinds would therefore not keep its argument order.
  static std::string Call(const std::string& name, const TUML::CPrjDataID& id, const AnsiString& objectID,
                          std::vector<int> numbers, std::vector<AnsiString> texts = {}) {
    std::string out = name + "(" + Key(id) + ", " + Bytes(objectID);
    for (int n : numbers) out += ", " + std::to_string(n);
    for (const AnsiString& t : texts) out += ", " + Bytes(t);
    return out + ")";
  }
  // The IDs stand in brackets separated by spaces, and the numbers follow:
  // "SetUMLObjectZOrder(P/CUmlClassDgm/D, [A B], 1)".
  static std::string List(const std::string& name, const TUML::CPrjDataID& id, const std::deque<AnsiString>& ids,
                          std::vector<int> numbers) {
    std::string out = name + "(" + Key(id) + ", [";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? " " : "") + Bytes(ids[i]);
    out += "]";
    for (int n : numbers) out += ", " + std::to_string(n);
    return out + ")";
  }
};

// The entries of the log as "unit: function: message", in order.
inline std::vector<std::string> LogEntries(const std::string& logText) {
  // Captures the unit, the function with at most one "::", and the message. The number in
  // parentheses after the unit is matched but not captured, so expected entries survive when
  // source lines move.
  static const std::regex entry("([A-Za-z]+\\.cpp)\\(\\d+\\): ([^:]*(?:::[^:]*)?): (.*)");
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < logText.size()) {
    std::size_t end = logText.find('\n', start);
    // The last line may lack a newline and then runs to the end of the text.
    if (end == std::string::npos) end = logText.size();
    // Needs a variable of its own, because the match results point into this string.
    const std::string line = logText.substr(start, end - start);
    std::smatch m;
    // Searching rather than matching the whole line allows text before the unit name. Lines
    // without such an entry are skipped.
    if (std::regex_search(line, m, entry)) out.push_back(m[1].str() + ": " + m[2].str() + ": " + m[3].str());
    // After a last line without a newline this passes the size, which ends the loop.
    start = end + 1;
  }
  return out;
}

// The texts of the message boxes shown.
inline std::vector<std::string> Shown(const modeltest::CUserDouble& user) {
  // Keeps the order in which the boxes were requested; an empty result means the user saw none.
  std::vector<std::string> out;
  for (const Vcl::TModalRequest& r : user.Requests) out.push_back(Bytes(r.Text));
  return out;
}

}  // namespace cmdtest
