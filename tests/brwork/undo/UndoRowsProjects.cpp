// Rows of the commands on whole projects and of the main window: new,
// opened, dropped, closed, renamed and saved projects, the new-project set,
// project file names and the tab bar, each built as the main window, the
// project view, the drop handler or the project setup dialog builds it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowDouble.h"
#include "UndoRowSupport.h"
#include "app/commands/AppCommandListAddProjectSet.h"
#include "app/commands/AppCommandProject.h"
#include "app/commands/AppCommandTabBar.h"
#include "app/commands/DndDropEvent.h"
#include "base/string/ZelStr.h"
#include "dialogs/ModalHook.h"
#include "model/UmlProject.h"

namespace undotest {

namespace {

// The counterpart of AimedAt for commands that work on a whole project: it works for any command
// type with an m_sPrjName member and leaves the other fields as Make() set them.
template <class Command>
std::shared_ptr<Command> For(const AnsiString& project) {
  auto command = Make<Command>();
  command->m_sPrjName = project;
  return command;
}

// A failing pick gives a name that no project has, so callers must be ready for a lookup that
// finds nothing. With no project open the result is empty and the row is skipped.
std::optional<AnsiString> PickProject(CUndoWorld& world, CPick& pick) {
  const std::vector<AnsiString> projects = world.Projects();
  if (projects.empty()) return std::nullopt;
  return pick.Fail() ? world.Missing() : pick.One(projects);
}

// The drop handler as the main window's drop target reaches it.
class CDrop : public CDropEvent {
 public:
  using CDropEvent::OnDropHDrop;
};

// Answers every file dialog with a file of its own in the folder.
class CFreshFiles {
 public:
  // The hook keeps a pointer to this object, so the object must stay where it is while the hook is
  // set; that is why copying is ruled out. Any hook set earlier is kept for the destructor.
  explicit CFreshFiles(std::string folder) : m_Folder(std::move(folder)) {
    m_Previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      // Other dialogs get the same answer, 1, but no file name.
      if (request.Kind != Vcl::TModalRequest::mkSaveFile) return 1;
      // The counter goes up before it is used, so the first file ends in 1 and the next in 2; two
      // dialogs answered by one object never share a file.
      request.Files = {(m_Folder + "/別の" + std::to_string(++m_Count) + ".xml").c_str()};
      return 1;
    });
  }
  // Puts back the hook that was there before. Nested objects must therefore end in reverse order,
  // as locals do.
  ~CFreshFiles() { Vcl::SetModalHook(m_Previous); }
  CFreshFiles(const CFreshFiles&) = delete;
  CFreshFiles& operator=(const CFreshFiles&) = delete;

 private:
  std::string m_Folder;
  int m_Count = 0;
  Vcl::TModalHook m_Previous;
};

// A new project's name as the new-project dialog lets it through: free.
AnsiString NewProjectName(CUndoWorld& world, CPick& pick) {
  AnsiString name = ("新規①" + std::to_string(pick.Below(100))).c_str();
  // Changes the name in place when it is taken. The world has to be told the name after this call,
  // or it would know one that the project does not get.
  world.App().MakeUniqueProjectName(name);
  world.KnowProject(name);
  return name;
}

}  // namespace

// Built like ObjectRows(), with projects as the targets. The rows that write their step out by
// hand do so because the inverse depends on the state at run time or because more than one call
// makes up the step.
std::vector<TRow> ProjectRows() {
  return {
      {"AddNewProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         auto forward = For<TUML::CAppCommandAddNewProject>(NewProjectName(world, pick));
         auto inverse = For<TUML::CAppCommandCloseProject>(forward->m_sPrjName);
         // Cleared on every close that goes into the history, in this row and the ones below, so
         // undo and redo run the close without the query.
         inverse->m_bQuery = false;
         return RunThenRecord("new project " + Text(forward->m_sPrjName), forward, inverse);
       }},
      // The main window's new project: the set recorded first.
      {"ListAddProjectSet, SetProjectFileName, SetDgmFileName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const AnsiString name = NewProjectName(world, pick);
         const std::string folder = world.SaveFolder() + "/";
         auto forward = Make<TUML::CAppCommandListAddProjectSet>();
         forward->SetProject(name, (folder + "新規.kwp").c_str());
         forward->SetClassDictionary("クラス辞書", (folder + "クラス.kcd").c_str());
         // One time in five the association dictionary's name is empty although its file name is
         // still given, so the set is tried with and without that name.
         forward->SetAssociationDictionary(pick.Chance(80) ? "関連辞書" : "", (folder + "関連.kad").c_str());
         // Undo names only the project itself; the dictionaries get no close command of their own.
         auto inverse = For<TUML::CAppCommandCloseProject>(name);
         inverse->m_bQuery = false;
         return RecordThenRun("new project set " + Text(name) + " with " + Text(forward->m_sAssDicName), forward,
                              inverse);
       }},
      // Opened from the main window (or its recent files): V, or U which is
      // open already and refused.
      {"OpenProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         auto forward = Make<TUML::CAppCommandOpenProject>();
         forward->m_sFileName = (FixtureFolder() + (pick.Chance(80) ? "/V.kwp" : "/U.kwp")).c_str();
         // Told to the world whichever file was drawn, before the step runs.
         world.KnowProject("V");
         // The name to close comes from m_sOpenedPrjName, which is read only after Execute() has
         // opened the file. The inverse is therefore made inside the step, and a refused open
         // returns before anything is recorded.
         return TStep{"open " + Text(forward->m_sFileName), TEffect::kUndoable, [forward](CUndoWorld& w) {
                        if (!forward->Execute()) return false;
                        auto inverse = For<TUML::CAppCommandCloseProject>(forward->m_sOpenedPrjName);
                        inverse->m_bQuery = false;
                        w.History().AddCommand(*inverse, *forward);
                        return true;
                      }};
       }},
      // Project files dropped on the main window: each opened is one step.
      {"file drop: OpenProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         world.KnowProject("V");
         std::vector<zelstr::CZelStr> files;
         // Each file joins with a chance of 60 in 100, in this fixed order. All three are left out
         // in about 6 of 100 draws (0.4 x 0.4 x 0.4), which tries a drop of no files.
         for (const char* name : {"/V.kwp", "/types.kwl", "/U.kwp"})
           if (pick.Chance(60)) files.emplace_back((FixtureFolder() + name).c_str());
         std::string what = "drop";
         for (const zelstr::CZelStr& file : files) what += " " + Text(AnsiString(file));
         return TStep{what, TEffect::kUndoable, [files](CUndoWorld& w) {
                        // The step adds nothing to the history itself and reports success whatever
                        // the handler did with the files.
                        CDrop().OnDropHDrop(w.Main().Widget, files);
                        return true;
                      }};
       }},
      // The project view's close: the screens stored, the copy taken, the
      // close run, and the pair recorded with the flag cleared.
      {"CloseProject, AddProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // PickProject is not used here because it can return a missing name, and the step
         // dereferences the project it looks up.
         const std::vector<AnsiString> projects = world.Projects();
         if (projects.empty()) return std::nullopt;
         const AnsiString name = pick.One(projects);
         // Only the name is fixed now. The copy and the position are taken when the step runs, so
         // they match the project as it is just before the close.
         return TStep{"close " + Text(name), TEffect::kUndoable, [name](CUndoWorld& w) {
                        auto forward = For<TUML::CAppCommandCloseProject>(name);
                        // Must come before the copy: what the screens still hold would otherwise
                        // be missing from the project that undo brings back.
                        if (!w.App().SaveAllUmlDgm(name)) return false;
                        auto inverse = For<TUML::CAppCommandAddProject>(name);
                        // A full copy by value, taken while the project is still open. The
                        // position is read next for the same reason, so undo can put the project
                        // back in its old place.
                        inverse->m_Project = *w.App().Project(name);
                        inverse->m_iPos = w.App().ProjectPosition(name);
                        if (!forward->Execute()) return false;
                        // Cleared only now, so the first close runs with the flag as the command
                        // came with it and the recorded one without the query.
                        forward->m_bQuery = false;
                        w.History().AddCommand(*inverse, *forward);
                        return true;
                      }};
       }},
      // The project setup dialog's rename.
      {"SetProjectName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<AnsiString> name = PickProject(world, pick);
         if (!name) return std::nullopt;
         const std::vector<AnsiString> projects = world.Projects();
         // One time in five the new name is that of an open project, perhaps the project's own, so
         // a rename to a taken name is tried as well.
         const AnsiString newName = pick.Chance(20) ? pick.One(projects) : NewProjectName(world, pick);
         auto forward = For<TUML::CAppCommandSetProjectName>(*name);
         forward->m_sNewPrjName = newName;
         // Aimed at the new name, since that is what the project is called once the rename is
         // done: A to B is undone by B to A.
         auto inverse = For<TUML::CAppCommandSetProjectName>(newName);
         inverse->m_sNewPrjName = *name;
         return RunThenRecord("rename project " + Text(*name) + " to " + Text(newName), forward, inverse);
       }},
      {"SetProjectFileName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<AnsiString> name = PickProject(world, pick);
         if (!name) return std::nullopt;
         const TUML::CUmlProject* project = world.App().Project(*name);
         auto forward = For<TUML::CAppCommandSetProjectFileName>(*name);
         forward->m_sFileName = (world.SaveFolder() + "/別名" + std::to_string(pick.Below(100)) + ".kwp").c_str();
         auto inverse = For<TUML::CAppCommandSetProjectFileName>(*name);
         // A missing name finds no project and so has no old file name; an empty one fills the
         // inverse.
         inverse->m_sFileName = project ? project->GetFileName() : AnsiString();
         return RunThenRecord("file of project " + Text(*name) + " " + Text(forward->m_sFileName), forward, inverse);
       }},
      {"SaveProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<AnsiString> name = PickProject(world, pick);
         if (!name) return std::nullopt;
         auto command = For<TUML::CAppCommandSaveProject>(*name);
         // The path is the same on each run, so a later save goes to the same file as an earlier
         // one. Nothing is recorded, as a written file is not undone.
         command->m_sFileName = (world.SaveFolder() + "/保存.kwp").c_str();
         return RunAlone("save project " + Text(*name), command, TEffect::kSavesFiles);
       }},
      {"SaveAsProject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<AnsiString> name = PickProject(world, pick);
         if (!name) return std::nullopt;
         auto command = For<TUML::CAppCommandSaveAsProject>(*name);
         return TStep{"save project " + Text(*name) + " as", TEffect::kSavesFiles, [command](CUndoWorld& w) {
                        // The hook is set inside the step and lives just as long as the command
                        // runs. Set while the row is built, it would be gone again before the
                        // dialog comes up.
                        CFreshFiles files(w.SaveFolder());
                        return command->Execute();
                      }};
       }},
      {"ChangeTMCStyle, ChangeTMCVisible",
       [](CUndoWorld&, CPick& pick) -> std::optional<TStep> {
         auto style = Make<TUML::CAppCommandChangeTMCStyle>();
         style->m_Style = pick.Chance(50) ? Comctrls::tsTabs : static_cast<TTabStyle>(2);
         auto visible = Make<TUML::CAppCommandChangeTMCVisible>();
         visible->m_bVisible = pick.Chance(50);
         // Two commands make one step without touching the history. The visibility is changed only
         // if the style was, and the step succeeds only if both do.
         return TStep{"tab bar", TEffect::kNoDocumentChange,
                      [style, visible](CUndoWorld&) { return style->Execute() && visible->Execute(); }};
       }},
  };
}

}  // namespace undotest
