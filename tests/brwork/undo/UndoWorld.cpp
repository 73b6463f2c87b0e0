/*
 * Lays out a fixture project on disk once, opens a project in a new application for each world,
 * and turns the open documents into labelled texts that can be compared. The fixture starts as
 * plain file text, is opened, drawn on through the application's own operations and saved again.
 * State goes through projects and kinds in a fixed order and brings a diagram's screen content
 * into its document before writing it out; Difference takes two such states and describes the
 * first place where they part. The world's constructor sets the global g_UmlApp and its destructor
 * clears it, so two worlds must not be alive at once.
 */
#include "UndoWorld.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "ActivityShapesFileText.h"
#include "AppWindowsTestSupport.h"
#include "ClassShapesFileText.h"
#include "DiagramFileText.h"
#include "DocumentWindowDouble.h"
#include "ProjectFileText.h"
#include "UseCaseShapesFileText.h"
#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"
#include "model/UmlProject.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace undotest {

namespace {

// The kinds in the order of the project file.
const char* const kKinds[] = {"CUmlAssociationDictionary", "CUmlClassDictionary", "CUmlAttTypeList",
                              "CUmlUseCaseDgm",            "CUmlClassDgm",        "CUmlActivityDgm"};

// The kinds whose content is edited on a screen, so that State has to call SaveUmlDgm for them
// before it reads the document.
bool IsDiagram(const AnsiString& type) {
  return type == "CUmlUseCaseDgm" || type == "CUmlClassDgm" || type == "CUmlActivityDgm";
}

// The flags that show how the screen draws an object (selected, its
// connection points shown) as false: the selection and the run mode are
// the user's, which undo does not take back.
std::string WithoutScreenFlags(std::string text) {
  for (const char* flag : {"Selected", "CnnPntDrawFlag"}) {
    // The closing quote belongs to the search text, so a property whose name merely begins with
    // the flag's name does not match.
    const std::string property = std::string("Name=\"") + flag + "\"><dpdData Data=\"";
    // Going on from at + 1 stays correct although "false" is one character longer than "true": the
    // text changes behind the match, not in front of it.
    for (std::size_t at = text.find(property); at != std::string::npos; at = text.find(property, at + 1)) {
      const std::size_t value = at + property.size();
      if (text.compare(value, 4, "true") == 0) text.replace(value, 4, "false");
    }
  }
  return text;
}

// For messages: the states themselves keep and compare the raw bytes. Text that cannot be
// converted is shown as it is.
std::string Utf8(const std::string& shiftJis) {
  std::string out;
  return zel::ToOsPath(shiftJis.c_str(), out) ? out : shiftJis;
}

// The text cut after every element's end, so that a difference can be
// shown by element.
std::vector<std::string> Elements(const std::string& text) {
  // Nothing is dropped, so the pieces joined give the text back: "<a><b>" and a newline become
  // "<a>", "<b>" and the newline. Two different texts therefore differ in some piece, which
  // Difference relies on.
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(">\n", start);
    // Without a further end mark the rest of the text is the last piece. A piece has at least one
    // character, so the loop moves on.
    end = end == std::string::npos ? text.size() : end + 1;
    out.push_back(text.substr(start, end - start));
    start = end;
  }
  return out;
}

// --- The fixture ---

TUML::CPrjDataID UseCase() { return TUML::CPrjDataID("U", "受注①", "CUmlUseCaseDgm"); }
// The name and kind must agree with the file text that CFixtureFolder writes, or the layout does
// not find the diagram.
TUML::CPrjDataID ClassDgm() { return TUML::CPrjDataID("U", "クラス①", "CUmlClassDgm"); }
TUML::CPrjDataID Activity() { return TUML::CPrjDataID("U", "受注の流れ①", "CUmlActivityDgm"); }

void Write(const std::string& folder, const std::string& name, const std::string& text) {
  modeltest::WriteFile(folder + "/" + name, text);
}

// Throws instead of adding a test failure, so that no test goes on with a half-made fixture.
void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("the undo fixture cannot be laid out: ") + what);
}

// A new connection line between two ends.
void Connect(TUML::CUmlApp& app, const TUML::CPrjDataID& id, const TUML::CDrawCnctInfo& start,
             const TUML::CDrawCnctInfo& end, int relationship, int routing, AnsiString* made = nullptr) {
  AnsiString name;
  Require(app.MakeUMLObjectName(id, "CDrawCnctLine", name), "line name");
  Require(app.CreateUmlDataConnector(id, "CDrawCnctLine", name, start, end, static_cast<std::uint8_t>(relationship),
                                     static_cast<std::uint8_t>(routing)),
          "line");
  if (made) *made = name;
}

// Lines of the four routings (one with middle points, one with an end at a
// free position on its figure, one with a moved label, one a generalization
// between class boxes), a class box whose class the dictionary holds and a
// use case inside the system boundary.
void LayOut(TUML::CUmlApp& app) {
  using TUML::CDrawCnctInfo;
  // The windows come first, because the operations below work on what the screens show.
  for (const TUML::CPrjDataID& id : {UseCase(), ClassDgm(), Activity()}) Require(app.ShowChildWindow(id), "window");
  Connect(app, UseCase(), CDrawCnctInfo("利用者①", 4), CDrawCnctInfo("注文①", 3), 0, 0);
  Require(app.SetUMLObjectHierarchyParent(UseCase(), "注文①", "システム①"), "use case parent");

  AnsiString shape = "Shape";
  Require(app.CreateUmlData(ClassDgm(), "CDrawClass", shape), "class box");
  Require(app.SetUMLObjectPosition(ClassDgm(), shape, 45000, 24000), "class box position");
  Require(app.SetUMLObjectClassName(ClassDgm(), shape, "Shape", "geo"), "class box class");
  AnsiString smart;
  // The line's generated name is kept, since the label move below has to name it.
  Connect(app, ClassDgm(), CDrawCnctInfo("Point", 6), CDrawCnctInfo(shape, 1), 4, 1, &smart);
  Require(app.MoveInnerObject(ClassDgm(), smart, 0, 100, 600, -400), "label");
  Connect(app, ClassDgm(), CDrawCnctInfo("obj①", 4), CDrawCnctInfo("Point", 3), 0, 2);
  // A generalization between class boxes: a line the dictionaries may keep.
  Connect(app, ClassDgm(), CDrawCnctInfo(shape, 6), CDrawCnctInfo("Point", 1), 3, 0);

  AnsiString about;
  Connect(app, Activity(), CDrawCnctInfo("開始①", 6), CDrawCnctInfo("活動①", 1), 0, 3, &about);
  // The two points go in at 0 and then 1, so the second follows the first along the line.
  Require(app.SetUMLObjectInsertMiddlePoint(Activity(), about, 0, TPoint(9000, 4000)), "middle point");
  Require(app.SetUMLObjectInsertMiddlePoint(Activity(), about, 1, TPoint(9000, 6000)), "middle point");
  Connect(app, Activity(), CDrawCnctInfo("活動①", 6), CDrawCnctInfo("分岐①", 1), 0, 0);
  Connect(app, Activity(), CDrawCnctInfo("受信①", 4), CDrawCnctInfo("同期②", TPoint(300, 4000)), 0, 3);
  // The files have each container in front of what it holds, an order the
  // screen's own moves never make: the containers go behind, as placing
  // them first and their contents after would have left them.
  const std::pair<TUML::CPrjDataID, const char*> containers[] = {
      {UseCase(), "システム①"}, {ClassDgm(), "図形①"}, {Activity(), "レーン①"}};
  for (const auto& [id, container] : containers) {
    Require(app.SetUMLObjectZOrder(id, {container}, 100), "container behind");
    Require(app.SelectUmlData(id, {}), "selection");
  }
  // The operations change what the screens show; the saves below write
  // what is marked modified.
  for (const TUML::CPrjDataID& id : {UseCase(), ClassDgm(), Activity()})
    Require(app.SetProjectDataModified(id, true), "modified");
}

// The fixture's files, laid out once per test program.
class CFixtureFolder {
 public:
  // The order matters: the files must be there before the project that lists them is opened, and
  // the layout must be done before the save.
  CFixtureFolder() {
    const std::string& dir = m_Folder.Path();
    const std::string data = ZEL_BRWORK_TEST_DATA;
    const auto info = [&dir](const char* file) {
      dgmtext::TInfo i;
      i.fileName = dir + "/" + file;
      return i;
    };
    // The shapes' file text makes the system boundary its own container:
    // here it stands on its own.
    std::string useCaseObjects = dgmtext::UseCaseShapeObjects();
    const std::string ownParent = dgmtext::P("HierarchyParentID", "システム①");
    // Empties the first match. Were the text not there, find would give npos and replace would
    // throw, so a change in the shapes' text shows up here.
    useCaseObjects.replace(useCaseObjects.find(ownParent), ownParent.size(), dgmtext::P("HierarchyParentID", ""));
    Write(dir, "usecase.kwd",
          dgmtext::File("UseCaseDgm", "受注①", "1.02", info("usecase.kwd"),
                        useCaseObjects + dgmtext::Object("CDrawStart", "開始①")));
    Write(dir, "class.kwd",
          dgmtext::File("ClassDgm", "クラス①", "1.03", info("class.kwd"), dgmtext::ClassShapeObjects()));
    Write(dir, "activity.kwd",
          dgmtext::File("ActivityDgm", "受注の流れ①", "1.02", info("activity.kwd"), dgmtext::ActivityShapeObjects()));
    // copy_file throws when the source is missing or the target is already there, which also ends
    // the set-up.
    std::filesystem::copy_file(data + "/Shapes.KCD", dir + "/Shapes.KCD");
    std::filesystem::copy_file(data + "/Relations.KAD", dir + "/Relations.KAD");
    Write(dir, "types.kwl",
          prjtext::TypeListFile("型①", prjtext::Type("int", "int", "整数") + prjtext::Type("文字列", "std::string", "") +
                                            prjtext::Type("double", "double", "実数&#32;①")));
    using prjtext::Entry;
    Write(dir, "U.kwp",
          prjtext::ProjectFile("U", Entry("AssociationDictionary", "Relations.KAD") +
                                        Entry("ClassDictionary", "Shapes.KCD") + Entry("AttTypeList", "types.kwl") +
                                        Entry("UseCaseDgm", "usecase.kwd") + Entry("ClassDgm", "class.kwd") +
                                        Entry("ActivityDgm", "activity.kwd")));
    // A second project that lists the same types.kwl as U. It is written here but not opened.
    Write(dir, "V.kwp", prjtext::ProjectFile("V", Entry("AttTypeList", "types.kwl")));

    // Declared ahead of the application so that they outlive it: locals are destroyed in reverse
    // order.
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(1);
    apptest::CAppWithWindows w;
    AnsiString opened;
    Require(w.app.OpenProject((dir + "/U.kwp").c_str(), opened), "U.kwp");
    LayOut(w.app);
    // Saved over the path it was opened from, so whoever opens U.kwp later gets the laid-out
    // drawings.
    Require(w.app.SaveProject((dir + "/U.kwp").c_str(), "U"), "saving U");
  }
  const std::string& Path() const { return m_Folder.Path(); }

 private:
  modeltest::TempFolder m_Folder;
};

}  // namespace

// Parts are compared by position, and the first unequal pair ends the search, so later differences
// are not mentioned. Empty when the states are equal.
std::string Difference(const TState& expected, const TState& actual) {
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    const TPart& e = expected[i];
    const TPart& a = actual[i];
    if (e == a) continue;
    // Different labels at one position mean that a project or document came, went, was renamed or
    // moved; comparing their texts would say nothing.
    if (e.label != a.label) return "expected the part " + Utf8(e.label) + " but found " + Utf8(a.label) + "\n";
    const std::vector<std::string> want = Elements(e.text), got = Elements(a.text);
    // k becomes the first unequal element, or the length of the shorter list when one text is the
    // beginning of the other.
    std::size_t k = 0;
    while (k < want.size() && k < got.size() && want[k] == got[k]) ++k;
    // The object the difference lies in, and the elements around it.
    std::string object;
    // The last ObjectID in front of the difference wins. Its value stands in the element after the
    // one with the property's name, hence j + 1.
    for (std::size_t j = 0; j < k; ++j)
      if (want[j].find("Name=\"ObjectID\"") != std::string::npos && j + 1 < want.size()) object = want[j + 1];
    const auto around = [k](const std::vector<std::string>& elements) {
      std::string out;
      // Three elements either side: k = 10 shows 7 to 13, k = 1 shows 0 to 4. The test k >= 3
      // keeps the unsigned subtraction from wrapping round.
      for (std::size_t j = k >= 3 ? k - 3 : 0; j < elements.size() && j < k + 4; ++j)
        out += (j == k ? " >>" : " ") + Utf8(elements[j]);
      return out;
    };
    return Utf8(a.label) + " differs at element " + std::to_string(k) + (object.empty() ? "" : " in " + Utf8(object)) +
           "\n  expected:" + around(want) + "\n  found:   " + around(got) + "\n";
  }
  if (expected.size() == actual.size()) return std::string();
  // All common parts are equal here, so the first one past them, at index common, is the one
  // missing or extra.
  return expected.size() > actual.size() ? "missing the part " + Utf8(expected[common].label) + "\n"
                                         : "extra part " + Utf8(actual[common].label) + "\n";
}

const std::string& FixtureFolder() {
  // Built on the first call and kept to the end of the program, so the returned reference stays
  // good. If the constructor throws, the next call tries again.
  static const CFixtureFolder fixture;
  return fixture.Path();
}

// Members are built in the order of their declaration, so m_Folder has to be declared before app,
// which takes its path.
CUndoWorld::CUndoWorld() : app(AnsiString(m_Folder.Path().c_str())) {
  // Set before the project opens, so that code reaching the application through the global finds
  // it.
  g_UmlApp = &app;
  // Has to come before the wrapper below, which captures the OnCreateDgm handler it finds and
  // calls it to make the window.
  apptest::UseDocumentWindowDoubles(main);
  // Small screens: what they show plays no part here, and painting them is
  // most of the time a step takes.
  main.OnCreateDgm = [open = main.OnCreateDgm](Classes::TComponent* owner, const TUML::CPrjDataID& id) {
    Forms::TForm* window = open(owner, id);
    if (TZelUmlScreen* screen = dynamic_cast<apptest::CDocumentWindowDouble*>(window)->GetScreen())
      screen->SetBounds(0, 0, 40, 30);
    return window;
  };
  // Undoing everything reaches the start only if the history has kept every step, so the buffer is
  // made large.
  app.UndoRedoList().SetBufferSize(1000000);
  AnsiString opened;
  if (!app.OpenProject((m_Fixture + "/U.kwp").c_str(), opened)) throw std::runtime_error("U.kwp");
  // Projects() looks through the known names alone; a project left out there would be missing from
  // State and go unchecked.
  KnowProject(opened);
  for (const TUML::CPrjDataID& id : {UseCase(), ClassDgm(), Activity()}) app.ShowChildWindow(id);
}

CUndoWorld::~CUndoWorld() {
  // A copy, because deleting a form can take it out of main.Children during the loop.
  const std::vector<Forms::TForm*> children = main.Children;
  for (Forms::TForm* child : children)
    if (dynamic_cast<apptest::CDocumentWindowDouble*>(child)) delete child;
  // Cleared after the windows are gone, so that code run by their deletion still finds the
  // application.
  g_UmlApp = nullptr;
}

// The known projects that are open now, in the application's own order: with V at position 0 and U
// at 1 the result is V, U. A closed one has a negative position and is left out. State follows
// this order, so a changed project order counts as a difference.
std::vector<AnsiString> CUndoWorld::Projects() {
  std::vector<std::pair<int, AnsiString>> open;
  for (const std::string& name : m_Projects) {
    const int at = app.ProjectPosition(name.c_str());
    if (at >= 0) open.emplace_back(at, name.c_str());
  }
  std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AnsiString> out;
  for (const auto& entry : open) out.push_back(entry.second);
  return out;
}

// Ordered by project, then by kind as in kKinds, then as the container lists the names. An empty
// type takes all kinds.
std::vector<TUML::CPrjDataID> CUndoWorld::Documents(const AnsiString& type) {
  std::vector<TUML::CPrjDataID> out;
  for (const AnsiString& name : Projects()) {
    TUML::CUmlProject* project = app.Project(name);
    for (const char* kind : kKinds) {
      if (!type.IsEmpty() && type != kind) continue;
      std::deque<AnsiString> names;
      project->GetContainer(kind)->GetNameList(names);
      for (const AnsiString& document : names) out.emplace_back(name, document, kind);
    }
  }
  return out;
}

std::vector<TUML::CPrjDataID> CUndoWorld::Diagrams() {
  std::vector<TUML::CPrjDataID> out;
  for (const TUML::CPrjDataID& id : Documents())
    if (IsDiagram(id.GetDataType())) out.push_back(id);
  return out;
}

std::vector<TUML::CPrjDataID> CUndoWorld::ShownDiagrams() {
  std::vector<TUML::CPrjDataID> shown;
  const std::vector<TUML::CPrjDataID> all = Diagrams();
  for (const TUML::CPrjDataID& id : all)
    if (app.IsChildWindowOpen(id)) shown.push_back(id);
  // With no window open all diagrams are given, so the result is empty only when there is no
  // diagram at all.
  return shown.empty() ? all : shown;
}

TZelUmlScreen* CUndoWorld::Screen(const TUML::CPrjDataID& id) { return app.UMLScreen(id); }

// The pointers are the screen's own objects, in its order, and are not the caller's to delete; an
// edit may remove them, so fetch them again after one. An empty keep takes every object.
std::vector<TUML::CDrawObject*> CUndoWorld::Objects(const TUML::CPrjDataID& id,
                                                    const std::function<bool(const TUML::CDrawObject&)>& keep) {
  std::vector<TUML::CDrawObject*> out;
  TZelUmlScreen* screen = Screen(id);
  // No screen gives an empty list, just like a screen on which nothing was kept.
  if (!screen) return out;
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    TUML::CDrawObject* object = screen->GetDrawObject(i);
    if (!keep || keep(*object)) out.push_back(object);
  }
  return out;
}

// The number goes up with each call, so two calls on one world give different names.
AnsiString CUndoWorld::Missing() { return ("無い①" + std::to_string(++m_Missing)).c_str(); }

// One part for each open project, followed by one for each of its documents: a project with six
// documents gives seven parts. Taking a state also writes the screens' content into the diagram
// documents.
TState CUndoWorld::State() {
  TState state;
  for (const AnsiString& name : Projects()) {
    TUML::CUmlProject* project = app.Project(name);
    // Remembers where the project's own part belongs, as its list is complete only after the loop
    // over the documents.
    const std::size_t head = state.size();
    std::string list = "file " + Bytes(project->GetFileName()) + "\n";
    for (const char* kind : kKinds) {
      std::deque<AnsiString> names;
      project->GetContainer(kind)->GetNameList(names);
      for (const AnsiString& documentName : names) {
        const TUML::CPrjDataID id(name, documentName, kind);
        // An open diagram's content is on its screen.
        if (IsDiagram(kind) && !app.SaveUmlDgm(id)) ADD_FAILURE() << "SaveUmlDgm " << Utf8(Bytes(documentName));
        TUML::CUmlObject* document = project->GetContainer(kind)->Find(documentName);
        // Kind, name and file name go into the project's part, so a document given another file
        // shows up even when its content is the same.
        list += std::string(kind) + " " + Bytes(documentName) + " " + Bytes(document->GetFileName()) + "\n";
        zelstr::CZelStrW xml;
        AnsiString error;
        // A failed save is reported but does not stop the walk, so the remaining parts are still
        // collected.
        if (!document->SaveToXML(xml, error)) ADD_FAILURE() << "SaveToXML " << Utf8(Bytes(error));
        const zelstr::CZelStr text(xml);
        // The screen flags are levelled here, before anything is compared, so a changed selection
        // alone makes no difference between two states.
        state.push_back({Bytes(name) + "/" + kind + "/" + Bytes(documentName),
                         WithoutScreenFlags(std::string(text.c_str(), text.Length()))});
      }
    }
    // Goes in front of the project's documents. The position is worked out from the index now,
    // since the push_back calls may have moved the vector's storage.
    state.insert(state.begin() + static_cast<std::ptrdiff_t>(head), TPart{"project " + Bytes(name), list});
  }
  return state;
}

}  // namespace undotest
