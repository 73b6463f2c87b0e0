#pragma once
// The world the undo harness works in: the real application object over a
// program folder of its own, with the main window double whose creators
// open document window doubles holding real diagram screens, the real undo
// list, and the fixture project "U" open with its diagrams shown. Its state is what the files of every open project would hold.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "app/core/UmlApp.h"
#include "model/PrjDataID.h"

class TZelUmlScreen;

namespace TUML {
class CDrawObject;
class CUmlProject;
}  // namespace TUML

namespace undotest {

using modeltest::Bytes;

// One file's worth of the state: a project's own part (its name, file and
// the documents it lists by kind with their files) or one document's saved
// text. The flags of the screen's drawing (selected, connection points
// shown) are left out: the selection and the run mode are the user's,
// which undo does not take back.
struct TPart {
  std::string label;
  std::string text;
  bool operator==(const TPart& other) const { return label == other.label && text == other.text; }
};
using TState = std::vector<TPart>;

// Empty when the two are byte for byte the same; otherwise the first part
// that differs, shown whole with its first differing element.
std::string Difference(const TState& expected, const TState& actual);

// Project "U": a use case, a class and an activity diagram (every shape
// kind, lines of the four routings, containers with children), a type list,
// a class dictionary and an association dictionary, read from files as a
// user opens them and laid out further through the application object.
// The folder also holds "V.kwp", a second project to open.
const std::string& FixtureFolder();

class CUndoWorld {
 public:
  CUndoWorld();
  ~CUndoWorld();
  CUndoWorld(const CUndoWorld&) = delete;
  CUndoWorld& operator=(const CUndoWorld&) = delete;

  TState State();

  TUML::CUmlApp& App() { return app; }
  TUML::CUndoRedoList& History() { return app.UndoRedoList(); }
  cmdtest::CMainWindowDouble& Main() { return main; }

  // A project a step may open or create: State() looks for it by name.
  void KnowProject(const AnsiString& name) { m_Projects.insert(Bytes(name)); }
  // The open projects in the list's order.
  std::vector<AnsiString> Projects();
  // The documents of the open projects, of one kind or (empty) of all.
  std::vector<TUML::CPrjDataID> Documents(const AnsiString& type = AnsiString());
  std::vector<TUML::CPrjDataID> Diagrams();
  // The diagrams whose windows are open, where the user edits; all of
  // them when none is open.
  std::vector<TUML::CPrjDataID> ShownDiagrams();
  // The diagram's screen, its window opened as the user would; null when
  // the diagram cannot be shown.
  TZelUmlScreen* Screen(const TUML::CPrjDataID& id);
  // The figures of the screen in z-order that pass keep.
  std::vector<TUML::CDrawObject*> Objects(const TUML::CPrjDataID& id,
                                          const std::function<bool(const TUML::CDrawObject&)>& keep = nullptr);
  // A name no object, document or project has.
  AnsiString Missing();
  // Where saves and pictures go.
  const std::string& SaveFolder() const { return m_Saves.Path(); }

 private:
  // Laid out before this world's application object exists.
  const std::string m_Fixture = FixtureFolder();
  modeltest::LogToTempFile m_Log;
  // Every message box answered with OK, every file dialog cancelled.
  modeltest::CUserDouble m_User{1};
  apptest::CAppFolder m_Folder;
  modeltest::TempFolder m_Saves;
  cmdtest::CMainWindowDouble main;
  TUML::CUmlApp app;
  std::set<std::string> m_Projects;
  int m_Missing = 0;
};

}  // namespace undotest
