// Rows of the commands on whole documents: adding, opening, deleting,
// putting back, renaming and setting up diagrams, type lists and
// dictionaries, their file names, attribute types and dictionary settings,
// each built as the project view, the main window, the setup dialogs or the
// type list window build it.
#include <cstdio>
#include <memory>

#include "MainWindowDouble.h"
#include "UndoRowSupport.h"
#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandAttType.h"
#include "app/commands/AppCommandDicInfo.h"
#include "app/commands/AppCommandDocument.h"
#include "base/string/OsPath.h"
#include "forms/reverse/ReverseEngineeringStep.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlDgmBase.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlDictionaryBase.h"

namespace undotest {

namespace {

// The kinds that several rows draw from first, asking for a document of that kind afterwards. If
// the project has none, the row yields no step.
const char* const kDocumentKinds[] = {"CUmlUseCaseDgm",      "CUmlClassDgm",       "CUmlActivityDgm",
                                      "CUmlAttTypeList",     "CUmlClassDictionary", "CUmlAssociationDictionary"};

// A setup dialog's OK: the forward command runs; on success the pair is
// recorded, on failure the inverse runs at once and nothing is recorded.
TStep RunOrTakeBack(std::string what, TCommand forward, TCommand inverse) {
  // The result is false after a failure even if the inverse succeeds; what the inverse returns is
  // not looked at. Both commands are shared pointers captured by value, so they outlive the
  // builder that made them.
  return {std::move(what), TEffect::kUndoable, [forward, inverse](CUndoWorld& world) {
            if (forward->Execute()) {
              world.History().AddCommand(*inverse, *forward);
              return true;
            }
            inverse->Execute();
            return false;
          }};
}

// A new name the setup dialogs let through: free among the documents of
// the kind; when the pick fails, another document's, so that the rename
// fails and the dialog takes back what ran.
AnsiString NewDocumentName(CUndoWorld& world, CPick& pick, const TUML::CPrjDataID& id) {
  // The other document must have the same kind and belong to the same project, or the names would
  // not clash. If there is no such document, the loop ends and a free name is made after all.
  if (pick.Fail())
    for (const TUML::CPrjDataID& other : world.Documents(id.GetDataType()))
      if (other.GetProjectName() == id.GetProjectName() && other.GetDataName() != id.GetDataName())
        return other.GetDataName();
  // Appends a number from 0 to 99 to the present name and draws again while that name is taken, so
  // Main may become Main 改7. The loop ends when it meets a free name, which requires that one of
  // the hundred is left.
  for (;;) {
    const AnsiString name = id.GetDataName() + (" 改" + std::to_string(pick.Below(100))).c_str();
    if (!world.App().ExistsProjectData(TUML::CPrjDataID(id.GetProjectName(), name, id.GetDataType()))) return name;
  }
}

// Gives zero to three paths, since Below(4) yields 0 to 3. The list may be empty and may name the
// same path twice, and both go into the command as they are.
std::deque<AnsiString> SomePaths(CPick& pick) {
  std::deque<AnsiString> paths;
  for (int i = pick.Below(4); i > 0; --i) paths.push_back(("src/ソース" + std::to_string(pick.Below(50))).c_str());
  return paths;
}

// Puts a type together in one expression, so that rows can assign it to a command or pass it
// straight on.
TUML::CUmlAttType AttType(const AnsiString& name, const AnsiString& imp, const AnsiString& comment) {
  TUML::CUmlAttType type;
  type.SetName(name);
  type._impName = imp;
  type._comment = comment;
  return type;
}

// The types of a type list in container order.
std::vector<const TUML::CUmlAttType*> Types(CUndoWorld& world, const TUML::CPrjDataID& list) {
  // The pointers lead into the list's own container, so they hold while a step is built and must
  // not be kept for when it runs. An unknown list gives an empty result, which the callers treat
  // like a list without types.
  std::vector<const TUML::CUmlAttType*> out;
  const TUML::CUmlAttTypeList* types = world.App().AttTypeList(TUML::CPrjDataNameID(list.GetProjectName(), list.GetDataName()));
  if (!types) return out;
  std::deque<AnsiString> names;
  // The container gives names, and each is looked up again to get the type. The index in the
  // result is the type's place in the list, which the delete row uses as its insert position.
  types->_types.GetNameList(names);
  for (const AnsiString& name : names)
    out.push_back(dynamic_cast<const TUML::CUmlAttType*>(types->_types.Find(name)));
  return out;
}

// Makes a command of the given class and aims it at the document. Its own fields keep their
// defaults until the row sets them.
template <class Command>
std::shared_ptr<Command> DocumentCommand(const TUML::CPrjDataID& id) {
  auto command = Make<Command>();
  Aim(*command, id);
  return command;
}

// A diagram's settings, one command class each, set back by the same class.
template <class Command, class Value>
TRow SettingRow(const char* name, Value (*read)(const TUML::CUmlDgmBase&), Value (*pick)(CPick&),
                void (*set)(Command&, const Value&), std::string (*show)(const Value&)) {
  // The lambda copies the function pointers and the name pointer, so name must outlive the row;
  // the callers pass string literals. They also spell out Command and Value, because their lambdas
  // convert to function pointers only when the parameter types are already fixed.
  return {name, [=](CUndoWorld& world, CPick& p) -> std::optional<TStep> {
            const std::optional<TUML::CPrjDataID> id = PickDiagram(world, p);
            if (!id) return std::nullopt;
            const TUML::CUmlDgmBase* diagram = world.App().GetUmlDgm(*id);
            auto forward = DocumentCommand<Command>(*id);
            // Drawn once and kept, because the command, the fallback of the inverse and the
            // description must all show the same value.
            const Value value = pick(p);
            set(*forward, value);
            // The old value is read now, before the step runs. Without a diagram there is none to
            // read, and the inverse sets the new value too.
            auto inverse = DocumentCommand<Command>(*id);
            set(*inverse, diagram ? read(*diagram) : value);
            return RunThenRecord(std::string(name) + " " + Text(*id) + " " + show(value), forward, inverse);
          }};
}

// A dictionary's setting, set back by the same class with the value the
// dictionary holds; a class dictionary's, or (when other names one) now
// and then an association dictionary's.
template <class Command, class Value>
TRow DictionarySettingRow(const char* name, const char* other, Value Command::*field,
                          Value (*read)(const TUML::CUmlDictionaryBase&), Value (*pickValue)(CPick&)) {
  // Works like SettingRow, but writes the value through a pointer to the command's field, so no
  // setter function is needed. Forward and inverse are of the same class and differ in that field
  // alone.
  return {name, [=](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
            // With other null the test stops before the draw, and the kind is always the class
            // dictionary. That matters for rows whose read function casts to that class.
            const std::optional<TUML::CPrjDataID> id =
                PickDocument(world, pick, other && pick.Chance(50) ? other : "CUmlClassDictionary");
            if (!id) return std::nullopt;
            const TUML::CUmlDictionaryBase* dictionary = world.App().Dictionary(*id);
            auto forward = DocumentCommand<Command>(*id);
            (*forward).*field = pickValue(pick);
            auto inverse = DocumentCommand<Command>(*id);
            // Without a dictionary the inverse keeps the default value of its field.
            if (dictionary) (*inverse).*field = read(*dictionary);
            return RunThenRecord(std::string(name) + " " + Text(*id), forward, inverse);
          }};
}

}  // namespace

// As in CompositeRows, a builder draws its picks and prepares commands, and the step it returns
// does the work. Rows whose inverse can be told in advance build the pair at once; those that
// learn something from the run, such as the name of an opened document, build it inside the step.
std::vector<TRow> DocumentRows() {
  return {
      // A new document from the project view.
      {"AddNewDgm",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::vector<AnsiString> projects = world.Projects();
         if (projects.empty()) return std::nullopt;
         // Project and kind are drawn first, since the app makes the new document's name from
         // both.
         const TUML::CPrjDataTypeID type(pick.One(projects), pick.One(std::vector<const char*>(
                                                                 std::begin(kDocumentKinds), std::end(kDocumentKinds))));
         AnsiString name;
         if (!world.App().TestMakingProjectDataName(type, name)) return std::nullopt;
         const TUML::CPrjDataID id(type, name);
         // Both commands share one ID. That works because the name is fixed before the document
         // exists, so the delete already knows what it will have to remove.
         auto forward = DocumentCommand<TUML::CAppCommandAddNewDgm>(id);
         auto inverse = DocumentCommand<TUML::CAppCommandDeleteDgm>(id);
         return RecordThenRun("new document " + Text(id), forward, inverse);
       }},
      // A document file inserted into the active project.
      {"OpenDgm",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const AnsiString project = world.App().ActiveProjectName();
         if (project.IsEmpty()) return std::nullopt;
         const char* files[] = {"usecase.kwd", "class.kwd", "activity.kwd", "types.kwl", "Shapes.KCD", "Relations.KAD",
                                "U.kwp"};
         auto forward = Make<TUML::CAppCommandOpenDgm>();
         forward->m_sPrjName = project;
         // The file is drawn from the list above, which mixes diagrams, lists, dictionaries and a
         // .kwp file, and its path is put below the fixture folder.
         forward->m_sFileName = (FixtureFolder() + "/" + pick.One(std::vector<const char*>(std::begin(files), std::end(files)))).c_str();
         return TStep{"insert " + Text(forward->m_sFileName) + " into " + Text(project), TEffect::kUndoable,
                      [forward](CUndoWorld& w) {
                        if (!forward->Execute()) return false;
                        // Which document came out of the file is known only after Execute: the
                        // forward command then holds the opened name and kind, and the delete is
                        // aimed at them. When opening fails, the step returns before this and
                        // records nothing.
                        auto inverse = Make<TUML::CAppCommandDeleteDgm>();
                        inverse->m_sPrjName = forward->m_sPrjName;
                        inverse->m_sDgmName = forward->m_sOpenedDgmName;
                        inverse->m_sDgmType = forward->m_sOpenedDgmType;
                        w.History().AddCommand(*inverse, *forward);
                        return true;
                      }};
       }},
      // Deleting a document in the project view, undone by its snapshot.
      {"DeleteDgm, AddDgm",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, AnsiString(), false);
         // The snapshot must be taken here, while the document still exists. A missing document
         // and a missing snapshot both end up as a null inverse, so the one test below covers
         // them.
         const TCommand inverse = id ? Snapshot(world, *id) : nullptr;
         if (!inverse) return std::nullopt;
         return RecordThenRun("delete " + Text(*id), DocumentCommand<TUML::CAppCommandDeleteDgm>(*id), inverse);
       }},
      // A document replaced as a whole (the XMI import's way): the edited
      // copy in, the snapshot taken before as its undo.
      {"AddDgm: a document replaced",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> picked = PickDocument(world, pick, AnsiString(), false);
         if (!picked) return std::nullopt;
         const TUML::CPrjDataID id = *picked;
         // Taken from the document before the edited copy is made, so the undo brings back the
         // state from before the replacement.
         const TCommand inverse = Snapshot(world, id);
         TUML::CUmlObject* document = world.App().ProjectData(id);
         if (!inverse || !document) return std::nullopt;
         // The edits go into this clone. The app's document stays as it is until the forward
         // command runs.
         std::unique_ptr<TUML::CUmlObject> edited(document->Clone());
         // What is edited depends on the kind: a diagram gets a package name and loses one object
         // if it has any, a type list gains a type, a dictionary gets a note. A document of
         // another kind would go in as an unchanged clone.
         if (auto* diagram = dynamic_cast<TUML::CUmlDgmBase*>(edited.get())) {
           diagram->SetPackageName(("置換" + std::to_string(pick.Below(100))).c_str());
           std::deque<AnsiString> names;
           diagram->GetUmlObjList().GetNameList(names);
           // The objects are addressed by name, so an index into the name list picks the one to
           // delete. The test for an empty list keeps Below from being asked for a number below 0.
           if (!names.empty()) diagram->GetUmlObjList().Delete(names[static_cast<std::size_t>(pick.Below(static_cast<int>(names.size())))]);
         } else if (auto* types = dynamic_cast<TUML::CUmlAttTypeList*>(edited.get())) {
           // A name the list does not hold yet: its container refuses a second.
           AnsiString name;
           // Draws until the name is free in the clone's own container, which is the one that
           // receives the type two lines further on.
           do name = ("置換型" + std::to_string(pick.Below(1000))).c_str();
           while (types->_types.IsExists(name));
           types->_types.Add(AttType(name, "long", ""));
         } else if (auto* dictionary = dynamic_cast<TUML::CUmlDictionaryBase*>(edited.get())) {
           dictionary->_note = ("置換&" + std::to_string(pick.Below(100))).c_str();
         }
         auto forward = DocumentCommand<TUML::CAppCommandAddDgm>(id);
         forward->SetProjectData(edited.get());
         // The document's present position is passed along, so that the replacement takes the same
         // place in the project.
         forward->m_iPos = world.App().ProjectDataPosition(id);
         return RunThenRecord("replace " + Text(id), forward, inverse);
       }},
      // A whole reverse-engineering run as its window records it: the run's
      // class dictionary and the project's first association dictionary (a
      // new one when there is none) in place as one step.
      {"ListDocuments: a reverse-engineering result",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, "CUmlClassDictionary", false);
         if (!id) return std::nullopt;
         // The picks are drawn while the step is built and captured by value. The documents
         // themselves are fetched when the step runs, so the result builds on their state at that
         // moment.
         const bool emptied = pick.Chance(50);
         const std::string note = "解析" + std::to_string(pick.Below(100));
         return TStep{"reverse-engineering result into " + Text(*id), TEffect::kUndoable,
                      [id = *id, emptied, note](CUndoWorld& w) {
                        const TUML::CUmlClassDictionary* current = w.App().GetClassDictionaryByID(id);
                        if (!current) return false;
                        // Works on copies of both dictionaries, leaving the stored ones alone
                        // until RecordReverseEngineering gets the finished result.
                        TUML::CUmlClassDictionary classes(*current);
                        classes._note = note.c_str();
                        // In one of the two cases the run's dictionary ends up without classes, so
                        // undoing has to bring the old ones back.
                        if (emptied) classes._items.Clear();
                        // If the project has no association dictionary, the name is empty, the
                        // lookup is skipped and associations stays a fresh, empty dictionary.
                        const AnsiString name = TUML::FirstAssociationDictionary(id.GetProjectName());
                        TUML::CUmlAssociationDictionary associations;
                        if (const TUML::CUmlAssociationDictionary* stored =
                                name.IsEmpty() ? nullptr
                                               : w.App().GetAssociationDictionary(
                                                     TUML::CPrjDataNameID(id.GetProjectName(), name)))
                          associations = *stored;
                        TUML::CUmlAssociation found;
                        found._objectName[0] = "::解析元";
                        found._objectName[1] = "::解析先";
                        found._rerationshipKind = 3;
                        // Has to follow the assignments to the fields, because the name it updates
                        // is the one the next line looks up.
                        found.UpdateObjectName();
                        // The same association is built on each run, so a second run on the same
                        // project finds it there already and doesn't add it twice.
                        if (!associations._items.IsExists(found.GetName())) associations._items.Add(found);
                        return TUML::RecordReverseEngineering(id, name, classes, associations);
                      }};
       }},
      {"CloseDgm",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(
             world, pick, pick.One(std::vector<const char*>(std::begin(kDocumentKinds), std::end(kDocumentKinds))));
         if (!id) return std::nullopt;
         // Closing a window has no inverse. The effect says that the documents must come out
         // unchanged.
         return RunAlone("close the window of " + Text(*id), DocumentCommand<TUML::CAppCommandCloseDgm>(*id),
                         TEffect::kNoDocumentChange);
       }},
      {"SaveDiagram",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(
             world, pick, pick.One(std::vector<const char*>(std::begin(kDocumentKinds), std::end(kDocumentKinds))));
         if (!id) return std::nullopt;
         auto command = DocumentCommand<TUML::CAppCommandSaveDiagram>(*id);
         // Saves under the file name the document already has; a document that can't be found
         // gives an empty one.
         command->m_sFileName = world.App().ProjectData(*id) ? world.App().ProjectData(*id)->GetFileName() : AnsiString();
         return RunAlone("save " + Text(*id), command, TEffect::kSavesFiles);
       }},
      {"SaveAsDiagram",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(
             world, pick, pick.One(std::vector<const char*>(std::begin(kDocumentKinds), std::end(kDocumentKinds))));
         if (!id) return std::nullopt;
         auto command = DocumentCommand<TUML::CAppCommandSaveAsDiagram>(*id);
         // The number is drawn at building time, so the description and the run name the same
         // file. The ending is .kwd for every kind drawn.
         const std::string file = world.SaveFolder() + "/saved" + std::to_string(pick.Below(1000)) + ".kwd";
         return TStep{"save " + Text(*id) + " as " + file, TEffect::kSavesFiles, [command, file](CUndoWorld&) {
                        // Built before the write and alive until the lambda returns, so it spans
                        // the whole of Execute.
                        cmdtest::CFileUser user(file);
                        return command->Execute();
                      }};
       }},
      SettingRow<TUML::CAppCommandSetDiagramPackageName, AnsiString>(
          "SetDiagramPackageName", [](const TUML::CUmlDgmBase& d) { return d.GetPackageName(); },
          [](CPick& p) { return AnsiString(p.One(std::vector<const char*>{"", "geo", "geo::図形①", "新::包"})); },
          [](TUML::CAppCommandSetDiagramPackageName& c, const AnsiString& v) { c.m_sPackageName = v; },
          [](const AnsiString& v) { return Text(v); }),
      SettingRow<TUML::CAppCommandSetDiagramDPI, int>(
          "SetDiagramDPI", [](const TUML::CUmlDgmBase& d) { return static_cast<int>(d.GetDPI()); },
          [](CPick& p) { return p.One(std::vector<int>{72, 96, 120, 144}); },
          [](TUML::CAppCommandSetDiagramDPI& c, const int& v) { c.m_iDPI = v; },
          [](const int& v) { return std::to_string(v); }),
      SettingRow<TUML::CAppCommandSetDiagramSize, TPoint>(
          "SetDiagramSize",
          [](const TUML::CUmlDgmBase& d) { return TPoint(d.GetDiagramWidth(), d.GetDiagramHeight()); },
          [](CPick& p) { return TPoint(1000 * p.Between(50, 400), 1000 * p.Between(50, 300)); },
          [](TUML::CAppCommandSetDiagramSize& c, const TPoint& v) {
            // The point stands for a size here: x is the width and y the height, just as the read
            // function above fills it.
            c.m_iWidth = v.x;
            c.m_iHeight = v.y;
          },
          [](const TPoint& v) { return Text(v); }),
      // A rename alone, as the setup dialogs of type lists and association
      // dictionaries make it.
      {"SetDiagramName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(
             world, pick, pick.One(std::vector<const char*>(std::begin(kDocumentKinds), std::end(kDocumentKinds))), false);
         if (!id) return std::nullopt;
         const AnsiString newName = NewDocumentName(world, pick, *id);
         auto forward = DocumentCommand<TUML::CAppCommandSetDiagramName>(*id);
         forward->m_sNewDgmName = newName;
         // By the time of the undo the document goes by its new name, so the inverse is aimed at
         // that name and carries the old one. For Main renamed to Main 改7, it looks for Main 改7
         // and names it Main.
         auto inverse = DocumentCommand<TUML::CAppCommandSetDiagramName>(TUML::CPrjDataID(id->GetProjectName(), newName, id->GetDataType()));
         inverse->m_sNewDgmName = id->GetDataName();
         return RunOrTakeBack("rename " + Text(*id) + " to " + Text(newName), forward, inverse);
       }},
      // The diagram setup dialog.
      {"SetDiagramInfo",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::vector<TUML::CPrjDataID> diagrams = world.Diagrams();
         if (diagrams.empty()) return std::nullopt;
         const std::optional<TUML::CPrjDataID> id = pick.One(diagrams);
         const TUML::CUmlDgmBase* diagram = world.App().GetUmlDgm(*id);
         if (!diagram) return std::nullopt;
         // In one of the two cases the name stays, so that the dialog's other settings are also
         // tried without a rename.
         const AnsiString newName = pick.Chance(50) ? id->GetDataName() : NewDocumentName(world, pick, *id);
         const int width = 1000 * pick.Between(50, 400), height = 1000 * pick.Between(50, 300);
         const AnsiString package = pick.One(std::vector<const char*>{"", "geo", "設定::包"});
         const int dpi = pick.One(std::vector<int>{72, 96, 120});
         // A single command carries all the dialog's fields, whether they changed or not.
         auto forward = std::make_shared<TUML::CAppCommandSetDiagramInfo>(*id, newName, width, height, package, dpi);
         // Aimed at the new name, as after a plain rename, and filled with the old name and
         // settings, which are read from the diagram before the step runs.
         auto inverse = std::make_shared<TUML::CAppCommandSetDiagramInfo>(
             TUML::CPrjDataID(id->GetProjectName(), newName, id->GetDataType()), id->GetDataName(),
             diagram->GetDiagramWidth(), diagram->GetDiagramHeight(), diagram->GetPackageName(), diagram->GetDPI());
         return RunOrTakeBack("set up " + Text(*id) + " as " + Text(newName) + " " + std::to_string(width) + "x" +
                                  std::to_string(height) + " " + Text(package) + " " + std::to_string(dpi),
                              forward, inverse);
       }},
      {"SetDgmFileName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(
             world, pick, pick.One(std::vector<const char*>(std::begin(kDocumentKinds), std::end(kDocumentKinds))));
         if (!id) return std::nullopt;
         const TUML::CUmlObject* document = world.App().ProjectData(*id);
         auto forward = DocumentCommand<TUML::CAppCommandSetDgmFileName>(*id);
         forward->m_bShowWindow = false;
         forward->m_sFileName = (FixtureFolder() + "/名前" + std::to_string(pick.Below(100)) + ".kwd").c_str();
         // Copied from the forward command after its fields were set, so the target and the window
         // flag carry over and just the file name is replaced.
         auto inverse = std::make_shared<TUML::CAppCommandSetDgmFileName>(*forward);
         inverse->m_sFileName = document ? document->GetFileName() : AnsiString();
         return RunThenRecord("file of " + Text(*id) + " " + Text(forward->m_sFileName), forward, inverse);
       }},
      // The picture export records the picture's path through its pair.
      {"SetDiagramBmpFilePath",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDiagram(world, pick);
         if (!id) return std::nullopt;
         const std::string file = world.SaveFolder() + "/図" + std::to_string(pick.Below(100)) + ".jpg";
         const TUML::CPrjDataID diagram = *id;
         return TStep{"picture of " + Text(diagram) + " to " + file, TEffect::kUndoable,
                      [diagram, file](CUndoWorld& w) {
                        // The project's form of the path goes to CFileUser, while std::remove
                        // needs the operating system's form, hence the conversion.
                        std::string osFile;
                        zel::ToOsPath(file.c_str(), osFile);
                        cmdtest::CFileUser user(file);
                        // The step makes no pair of its own and returns the export's result. That
                        // result is kept in a variable because the picture is removed first,
                        // whether the export succeeded or not.
                        const bool done = w.App().SaveDgmGraphicToFile(diagram);
                        std::remove(osFile.c_str());
                        return done;
                      }};
       },
       // It paints and writes the whole diagram, a good part of a second.
       false},
      // The type list window's add or update.
      {"AddAttType",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, "CUmlAttTypeList", false);
         if (!id) return std::nullopt;
         const std::vector<const TUML::CUmlAttType*> types = Types(world, *id);
         // With types in the list, one of two draws updates an existing type; an empty list always
         // leads to an add.
         const TUML::CUmlAttType* old = !types.empty() && pick.Chance(50) ? pick.One(types) : nullptr;
         const AnsiString name = old ? old->GetName() : AnsiString(("型" + std::to_string(pick.Below(1000))).c_str());
         // A drawn name that is already taken would turn the add into an update, and the delete
         // prepared as its inverse would then remove a type that was there before. No step is made
         // in that case.
         if (!old && world.App().AttType(TUML::CPrjDataNameID(id->GetProjectName(), id->GetDataName()), name))
           return std::nullopt;
         auto forward = DocumentCommand<TUML::CAppCommandAddAttType>(*id);
         forward->m_AttType = AttType(name, ("imp" + std::to_string(pick.Below(10))).c_str(), "説明&①");
         TCommand inverse;
         // Undoing an update writes the old type back through the same class, copied here because
         // old points into the list. Undoing an add removes the type by name.
         if (old) {
           auto update = DocumentCommand<TUML::CAppCommandAddAttType>(*id);
           update->m_AttType = *old;
           inverse = update;
         } else {
           auto remove = DocumentCommand<TUML::CAppCommandDeleteAttType>(*id);
           remove->m_UMLObjList = {name};
           inverse = remove;
         }
         return RecordThenRun((old ? "update type " : "add type ") + Text(name) + " in " + Text(*id), forward, inverse);
       }},
      // The type list window's delete of the selected rows.
      {"DeleteAttType, ListAttType",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, "CUmlAttTypeList", false);
         if (!id) return std::nullopt;
         auto forward = DocumentCommand<TUML::CAppCommandDeleteAttType>(*id);
         auto inverse = Make<TUML::CAppCommandListAttType>();
         const TUML::CPrjDataNameID list(id->GetProjectName(), id->GetDataName());
         std::string what = "delete types of " + Text(*id) + ":";
         // The inverse puts each back in its place, the first first.
         const std::vector<const TUML::CUmlAttType*> types = Types(world, *id);
         // The index counts the types that are not picked as well, so it is the place in the full
         // list. With A, B, C, D and the picks B and D, the inverse gets B at 1 and D at 3: A, C
         // becomes A, B, C and then A, B, C, D. D first would find no place 3 in a list of two.
         for (std::size_t i = 0; i < types.size(); ++i) {
           if (!pick.Chance(40)) continue;
           forward->m_UMLObjList.push_back(types[i]->GetName());
           inverse->AppendAddAttType(list, *types[i], static_cast<int>(i));
           what += " " + Text(types[i]->GetName());
         }
         // No type was drawn, so there would be nothing to delete and nothing to undo.
         if (forward->m_UMLObjList.empty()) return std::nullopt;
         return RecordThenRun(what, forward, inverse);
       }},
      // Types pasted into the active type list: the redo list adds or
      // updates each, the undo list takes each back as the list held it
      // before the paste; recorded, then run. A row without a name makes
      // the redo list stop part-way.
      {"paste types: ListAttType",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, "CUmlAttTypeList", false);
         if (!id) return std::nullopt;
         const TUML::CPrjDataNameID list(id->GetProjectName(), id->GetDataName());
         const std::vector<const TUML::CUmlAttType*> types = Types(world, *id);
         auto forward = Make<TUML::CAppCommandListAttType>();
         auto inverse = Make<TUML::CAppCommandListAttType>();
         std::string what = "paste types into " + Text(*id) + ":";
         std::vector<AnsiString> names;
         // One to three names, each either that of an existing type or a new one. Existing ones
         // are updated by the paste, the others added.
         for (int i = pick.Between(1, 3); i > 0; --i)
           names.push_back(!types.empty() && pick.Chance(40) ? types[static_cast<std::size_t>(pick.Below(static_cast<int>(types.size())))]->GetName()
                                                             : AnsiString(("貼付型" + std::to_string(pick.Below(100))).c_str()));
         // Repeats the first name, so that one paste meets the same type twice: the second time it
         // is there in any case, even if the first had to add it.
         if (pick.Chance(20)) names.push_back(names.front());
         // The nameless row may land anywhere from the front to the end, so the number of types
         // handled before the stop varies.
         if (pick.Fail()) names.insert(names.begin() + pick.Below(static_cast<int>(names.size()) + 1), AnsiString());
         for (const AnsiString& name : names) {
           forward->AppendAddAttType(list, AttType(name, ("貼付" + std::to_string(pick.Below(10))).c_str(), "貼付&①"));
           // Asks the list as it is before the paste, for repeated names too. Both children of a
           // repeated name therefore say the same: the old type again, or its removal.
           if (const TUML::CUmlAttType* old = world.App().AttType(list, name)) inverse->AppendAddAttType(list, *old);
           else inverse->AppendDeleteAttType(list, name);
           what += " [" + Text(name) + "]";
         }
         return RecordThenRun(what, forward, inverse);
       }},
      DictionarySettingRow<TUML::CAppCommandSetDicLanguage, AnsiString>(
          "SetDicLanguage", "CUmlAssociationDictionary", &TUML::CAppCommandSetDicLanguage::m_sLanguage,
          [](const TUML::CUmlDictionaryBase& d) { return d._language; },
          [](CPick& p) { return AnsiString(p.One(std::vector<const char*>{"C++", "Java", "日本語①", ""})); }),
      DictionarySettingRow<TUML::CAppCommandSetDicNote, AnsiString>(
          "SetDicNote", "CUmlAssociationDictionary", &TUML::CAppCommandSetDicNote::m_sNote,
          [](const TUML::CUmlDictionaryBase& d) { return d._note; },
          [](CPick& p) { return AnsiString(("備考\r\n二行目" + std::to_string(p.Below(100))).c_str()); }),
      DictionarySettingRow<TUML::CAppCommandSetDicInputList, std::deque<AnsiString>>(
          "SetDicInputList", nullptr, &TUML::CAppCommandSetDicInputList::m_InputList,
          [](const TUML::CUmlDictionaryBase& d) { return dynamic_cast<const TUML::CUmlClassDictionary&>(d)._inputList; },
          SomePaths),
      DictionarySettingRow<TUML::CAppCommandSetDicIncludeList, std::deque<AnsiString>>(
          "SetDicIncludeList", nullptr, &TUML::CAppCommandSetDicIncludeList::m_IncludeList,
          [](const TUML::CUmlDictionaryBase& d) {
            // A cast to a reference throws std::bad_cast for a dictionary of another class. This
            // row passes nullptr as the other kind, so only class dictionaries get here.
            return dynamic_cast<const TUML::CUmlClassDictionary&>(d)._includeList;
          },
          SomePaths),
      // The class dictionary setup dialog.
      {"ListClassDicInfo",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> id = PickDocument(world, pick, "CUmlClassDictionary", false);
         if (!id) return std::nullopt;
         const TUML::CUmlClassDictionary* dictionary =
             world.App().GetClassDictionary(TUML::CPrjDataNameID(id->GetProjectName(), id->GetDataName()));
         if (!dictionary) return std::nullopt;
         const AnsiString newName = pick.Chance(50) ? id->GetDataName() : NewDocumentName(world, pick, *id);
         // Two addresses for one dictionary, before and after the rename. They are equal when the
         // name is kept.
         const TUML::CPrjDataNameID current(id->GetProjectName(), id->GetDataName());
         const TUML::CPrjDataNameID renamed(id->GetProjectName(), newName);
         auto forward = Make<TUML::CAppCommandListClassDicInfo>();
         // The rename is the first child, so the children after it must use the new name.
         forward->AppendSetDiagramName(current, newName);
         forward->AppendSetDicLanguage(renamed, "C#");
         forward->AppendSetDicNote(renamed, "設定①");
         forward->AppendSetDicInputList(renamed, SomePaths(pick));
         forward->AppendSetDicIncludeList(renamed, SomePaths(pick));
         auto inverse = Make<TUML::CAppCommandListClassDicInfo>();
         // The same pattern in reverse: the dictionary is found under its new name and renamed
         // back, and the children that follow use the old name again.
         inverse->AppendSetDiagramName(renamed, id->GetDataName());
         // These old values are read while the step is built, before the forward command can
         // overwrite them.
         inverse->AppendSetDicLanguage(current, dictionary->_language);
         inverse->AppendSetDicNote(current, dictionary->_note);
         inverse->AppendSetDicInputList(current, dictionary->_inputList);
         inverse->AppendSetDicIncludeList(current, dictionary->_includeList);
         return RunOrTakeBack("set up " + Text(*id) + " as " + Text(newName), forward, inverse);
       }},
  };
}

}  // namespace undotest
