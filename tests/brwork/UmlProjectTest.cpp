/*
 * Checks how a project reads and writes its file, keeps its documents in one container per kind,
 * and behaves when it is closed, copied or told to forget its files. The tests write files into a
 * CFileTree or build a project in memory, then load or save it and compare the text on disk.
 * Changed or new documents are saved through the facade double, whose callbacks look the document
 * up by its ID and whose recorded calls show what was saved and in which order. LoadFromFile also
 * asks the project-data double whether a project of the same name is open.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "DiagramFileText.h"
#include "ProjectFileText.h"
#include "ProjectTestSupport.h"
#include "dialogs/MessageBoxFlags.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlDgmBase.h"
#include "model/classes/UmlDictionaryBase.h"
#include "model/UmlProject.h"
#include "model/uProjectDataGenerator.h"

using namespace modeltest;
using namespace prjtext;

namespace {

// The kinds stand in the order in which the project file lists them; each name is also the key for
// GetContainer.
const char* const kKindNames[] = {"CUmlAssociationDictionary", "CUmlClassDictionary", "CUmlAttTypeList",
                                  "CUmlUseCaseDgm",            "CUmlClassDgm",        "CUmlActivityDgm"};

std::string DiagramFile(const std::string& type, const std::string& name) {
  const char* version = type == "ClassDgm" ? "1.03" : "1.02";
  dgmtext::TInfo info;
  // A place where the file does not lie. The tests expect a loaded document to report the path it
  // was read from, not this one.
  info.fileName = "C:\\old\\place.kwd";
  return dgmtext::File(type, name, version, info, dgmtext::Object("CDrawStart", "開始①"));
}

// A project of every kind: documents beside the project file, in a folder
// whose name ends in a backslash byte, in a folder with a blank, and in a
// folder beside the project's.
struct TProjectTree {
  CFileTree tree;
  std::map<std::string, std::string> documents{
      {"prj/assoc.kad", AssociationDictionaryFile("関連①")},
      {"prj/dict/classes.kcd", ClassDictionaryFile("辞書～")},
      {"prj/types.kwl", TypeListFile("型\xFB\xFC", Type("int", "", ""))},
      {"prj/sub dir/usecase.kwd", DiagramFile("UseCaseDgm", "ユースケース")},
      {"prj/表示/class 1.kwd", DiagramFile("ClassDgm", "クラス\xFA\x40")},
      {"prj/class2.kwd", DiagramFile("ClassDgm", "ソ表")},
      {"side/activity.kwd", DiagramFile("ActivityDgm", "活動")},
  };
  // In Shift-JIS the second byte of both ソ and 表 is 0x5C, the backslash. A search for separators
  // that goes byte by byte would cut this name in two.
  const std::string projectFile = "prj/ソ表 project.kwp";
  // This text must equal what the project writes, byte for byte: entries in kind order,
  // backslashes in the paths, and a blank, &, < and the double quote as numeric references, while
  // > stays as it is.
  const std::string kwp = ProjectFile("プロジェクト①～\xFB\xFC\xFA\x40ソ&#32;A&#38;B&#60;&#34;>",
                                      Entry("AssociationDictionary", "assoc.kad") +
                                          Entry("ClassDictionary", "dict\\classes.kcd") +
                                          Entry("AttTypeList", "types.kwl") +
                                          Entry("UseCaseDgm", "sub&#32;dir\\usecase.kwd") +
                                          Entry("ClassDgm", "表示\\class&#32;1.kwd") + Entry("ClassDgm", "class2.kwd") +
                                          Entry("ActivityDgm", "..\\side\\activity.kwd"));

  TProjectTree() {
    for (const auto& document : documents) tree.Write(document.first, document.second);
    tree.Write(projectFile, kwp);
  }
  AnsiString Path(const std::string& relative) const { return tree.Path(relative).c_str(); }
};

// The names come in the order of the container, on which the test of equally named diagrams
// relies.
std::deque<AnsiString> Names(const TUML::CUmlProject& project, const char* kind) {
  std::deque<AnsiString> names;
  project.GetContainer(kind)->GetNameList(names);
  return names;
}

// Throws when the name is not found, so that a missing document ends the test with its name
// instead of a null dereference.
const TUML::CUmlObject& Document(TUML::CUmlProject& project, const char* kind, const char* name) {
  const TUML::CUmlObject* pDocument = project.GetContainer(kind)->Find(name);
  if (!pDocument) throw std::runtime_error(std::string("no document ") + name);
  return *pDocument;
}

// Tries the diagram and the type list first and takes whatever is left for a dictionary. That last
// cast is unchecked, so only a document of one of the project's six kinds may be passed.
AnsiString FileNameOf(const TUML::CUmlObject& document) {
  if (auto* pDiagram = dynamic_cast<const TUML::CUmlDgmBase*>(&document)) return pDiagram->GetFileName();
  if (auto* pList = dynamic_cast<const TUML::CUmlAttTypeList*>(&document)) return pList->GetFileName();
  return static_cast<const TUML::CUmlDictionaryBase&>(document).GetFileName();
}

TEST(UmlProject, AProjectOpenedAndSavedInPlaceGivesTheSameFileAndLeavesItsDocumentsAlone) {
  TProjectTree t;
  CProjectFacadeDouble facade;  // no document needs it
  CProjectDataDouble projects;
  TUML::CUmlProject project;
  AnsiString error;
  ASSERT_TRUE(project.LoadFromFile(t.Path(t.projectFile), error)) << Bytes(error);

  // The references are decoded on reading, so &#60; has become <. The check for an open project of
  // the same name gets this decoded form, and gets it once.
  EXPECT_EQ("プロジェクト①～\xFB\xFC\xFA\x40ソ A&B<\">", Bytes(project.GetName()));
  EXPECT_EQ(std::vector<std::string>{Bytes(project.GetName())}, projects.Asked);
  EXPECT_FALSE(project.IsModified());
  const struct {
    const char* kind;
    const char* name;
    const char* file;
  } expected[] = {
      {"CUmlAssociationDictionary", "関連①", "prj/assoc.kad"},
      {"CUmlClassDictionary", "辞書～", "prj/dict/classes.kcd"},
      {"CUmlAttTypeList", "型\xFB\xFC", "prj/types.kwl"},
      {"CUmlUseCaseDgm", "ユースケース", "prj/sub dir/usecase.kwd"},
      {"CUmlClassDgm", "クラス\xFA\x40", "prj/表示/class 1.kwd"},
      {"CUmlClassDgm", "ソ表", "prj/class2.kwd"},
      {"CUmlActivityDgm", "活動", "side/activity.kwd"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const TUML::CUmlObject& document = Document(project, e.kind, e.name);
    EXPECT_EQ(t.tree.Path(e.file), Bytes(FileNameOf(document)));
    EXPECT_FALSE(document.IsModified());
  }
  EXPECT_EQ(2u, Names(project, "CUmlClassDgm").size());

  ASSERT_TRUE(project.SaveToFile(t.Path(t.projectFile), error, false)) << Bytes(error);
  EXPECT_EQ(t.kwp, t.tree.Read(t.projectFile));
  for (const auto& document : t.documents) EXPECT_EQ(document.second, t.tree.Read(document.first)) << document.first;
  // The comparison of the texts would not notice a document rewritten with the same content; the
  // empty call list does.
  EXPECT_TRUE(facade.Calls.empty());
}

TEST(UmlProject, PathsAreReadWithEitherSeparatorAndWrittenWithBackslashes) {
  TProjectTree t;
  // The entries use slashes here, and the same paths are expected with backslashes after saving.
  const std::string kwp = ProjectFile("P", Entry("ClassDgm", "表示/class&#32;1.kwd") +
                                               Entry("ActivityDgm", "../side/activity.kwd"));
  t.tree.Write("prj/p.kwp", kwp);
  TUML::CUmlProject project;
  AnsiString error;
  ASSERT_TRUE(project.LoadFromFile(t.Path("prj/p.kwp"), error)) << Bytes(error);
  ASSERT_TRUE(project.SaveToFile(t.Path("prj/p.kwp"), error, false)) << Bytes(error);
  EXPECT_EQ(ProjectFile("P", Entry("ClassDgm", "表示\\class&#32;1.kwd") + Entry("ActivityDgm", "..\\side\\activity.kwd")),
            t.tree.Read("prj/p.kwp"));

  // Saved elsewhere, the entries still name the same files.
  ASSERT_TRUE(project.SaveToFile(t.Path("side/moved.kwp"), error, false)) << Bytes(error);
  // Paths are relative to the folder of the project file. Seen from side, the class diagram lies
  // under ..\prj, while ..\side\activity.kwd shrinks to activity.kwd.
  EXPECT_EQ(ProjectFile("P", Entry("ClassDgm", "..\\prj\\表示\\class&#32;1.kwd") + Entry("ActivityDgm", "activity.kwd")),
            t.tree.Read("side/moved.kwp"));
  EXPECT_EQ(t.tree.Path("side/moved.kwp"), Bytes(project.GetFileName()));
}

TEST(UmlProject, VersionsAndRootNames) {
  // Versions up to 1.00 are read, and so is a file without one; 1.01 is already refused. "1.00a"
  // fails although it begins with a valid number, and the root name must match in case as well.
  const struct {
    const char* version;
    const char* root;
    const char* error;  // null: read
  } cases[] = {
      {"1.00", "ProjectFile", nullptr},
      {"0.90", "ProjectFile", nullptr},
      {"1.0", "ProjectFile", nullptr},
      {nullptr, "ProjectFile", nullptr},
      {"1.01", "ProjectFile", "バージョン番号が不正です。"},
      {"1.00a", "ProjectFile", "バージョン番号が不正です。"},
      {"2.00", "ProjectFile", "バージョン番号が不正です。"},
      {"1.00", "projectfile", "ルートエレメントの名称が不正です(projectfile)"},
      {"1.00", "PROJECTFILE", "ルートエレメントの名称が不正です(PROJECTFILE)"},
      {"1.00", "Projectfile", "ルートエレメントの名称が不正です(Projectfile)"},
  };
  CFileTree tree;
  tree.Write("c.kwd", DiagramFile("ClassDgm", "C"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " " + (c.version ? c.version : "(none)"));
    tree.Write("p.kwp", ProjectFile("P", Entry("ClassDgm", "c.kwd"), c.version, c.root));
    TUML::CUmlProject project;
    AnsiString error;
    EXPECT_EQ(c.error == nullptr, project.LoadFromFile(tree.Path("p.kwp").c_str(), error));
    EXPECT_EQ(c.error ? c.error : "", Bytes(error));
    EXPECT_EQ(c.error ? 0 : 1, project.GetContainer("CUmlClassDgm")->Count());
    // The file name is set even when the load fails, so it is no sign of success.
    EXPECT_EQ(tree.Path("p.kwp"), Bytes(project.GetFileName()));
  }
}

TEST(UmlProject, AProjectOfAnOpenNameFailsBeforeAnyDocumentIsRead) {
  CFileTree tree;
  // The listed file does not exist. Had the loader gone on to the documents, the user would have
  // been shown a message, so the empty request list below proves that the name is checked first.
  tree.Write("p.kwp", ProjectFile("Open", Entry("ClassDgm", "missing.kwd")));
  CProjectDataDouble projects;
  projects.OpenProjects = {"Open"};
  CUserDouble user(IDOK);
  TUML::CUmlProject project;
  AnsiString error;
  EXPECT_FALSE(project.LoadFromFile(tree.Path("p.kwp").c_str(), error));
  EXPECT_EQ("同名のプロジェクトを既にオープンしています", Bytes(error));
  EXPECT_EQ(std::vector<std::string>{"Open"}, projects.Asked);
  EXPECT_TRUE(user.Requests.empty());
}

TEST(UmlProject, AListedDocumentThatCannotBeReadIsShownAndItsEntryKept) {
  TProjectTree t;
  // Windows paths of another drive or of a network share name no file here.
  const std::string foreign = Entry("ActivityDgm", "D:\\data\\a.kwd") + Entry("ActivityDgm", "\\\\server\\a.kwd");
  const std::string kwp = ProjectFile("P", Entry("ClassDgm", "class2.kwd") + Entry("ClassDgm", "gone\\missing.kwd") +
                                               Entry("ClassDgm", "表示\\class&#32;1.kwd") + foreign +
                                               Entry("ActivityDgm", "..\\side\\activity.kwd"));
  t.tree.Write("prj/p.kwp", kwp);
  // Lies where a loader would look that simply appended the foreign path to the project's folder.
  // If it were picked up, the count of activity diagrams below would be 2 instead of 1.
  t.tree.Write("prj/D:/data/a.kwd", DiagramFile("ActivityDgm", "glued"));
  CUserDouble user(IDOK);
  TUML::CUmlProject project;
  AnsiString error;
  ASSERT_TRUE(project.LoadFromFile(t.Path("prj/p.kwp"), error)) << Bytes(error);
  // One message for the three.
  ASSERT_EQ(1u, user.Requests.size());
  const std::string shown = Bytes(user.Requests[0].Text);
  EXPECT_EQ(0u, shown.find("次のファイルを読み込めませんでした。\n\n"));
  // The missing file is shown with its full path, the foreign ones as their entries have them. The
  // reason is expected right after the last path.
  for (const std::string& unread : {Bytes(t.Path("prj/gone/missing.kwd")) + "\n", std::string("D:\\data\\a.kwd\n"),
                                    std::string("\\\\server\\a.kwd\nファイルのオープンに失敗しました。")})
    EXPECT_NE(std::string::npos, shown.find(unread)) << unread << "\n" << shown;
  EXPECT_EQ(1, project.GetContainer("CUmlActivityDgm")->Count());
  EXPECT_EQ(2, project.GetContainer("CUmlClassDgm")->Count());
  // Entries that could not be read do not count as a change, so closing the project would not ask
  // to save it.
  EXPECT_FALSE(project.IsModified());

  // Written back after the documents of its kind that were read.
  ASSERT_TRUE(project.SaveToFile(t.Path("prj/p.kwp"), error, false)) << Bytes(error);
  // The class diagrams were listed as class2, missing, class 1 and come back as class2, class 1,
  // missing. The foreign entries likewise move behind the activity diagram that was read.
  EXPECT_EQ(ProjectFile("P", Entry("ClassDgm", "class2.kwd") + Entry("ClassDgm", "表示\\class&#32;1.kwd") +
                                 Entry("ClassDgm", "gone\\missing.kwd") + Entry("ActivityDgm", "..\\side\\activity.kwd") +
                                 foreign),
            t.tree.Read("prj/p.kwp"));
  // A copy keeps the entry; elsewhere it is made relative to the new folder.
  const std::unique_ptr<TUML::CUmlObject> pCopy(project.Clone());
  ASSERT_TRUE(pCopy->SaveToFile(t.Path("side/p.kwp"), error, false)) << Bytes(error);
  const std::string moved = t.tree.Read("side/p.kwp");
  EXPECT_NE(std::string::npos, moved.find(Entry("ClassDgm", "..\\prj\\gone\\missing.kwd")));
  // A path on another drive or share cannot be expressed relative to the project, so these entries
  // are written as they were read.
  EXPECT_NE(std::string::npos, moved.find(foreign));
}

// However many cannot be read, one message tells of them: the first twenty
// by name, the rest by their number; the log has every one.
TEST(UmlProject, ManyDocumentsThatCannotBeReadAreToldInOneMessage) {
  CFileTree tree;
  std::string entries;
  // Gives missing0 to missing24. Twenty names reach up to missing19, which leaves the 5 that the
  // closing line of the message counts.
  for (int i = 0; i < 25; ++i) entries += Entry("ClassDgm", "missing" + std::to_string(i) + ".kwd");
  tree.Write("p.kwp", ProjectFile("P", entries));
  LogToTempFile log;
  CUserDouble user(IDOK);
  TUML::CUmlProject project;
  AnsiString error;
  ASSERT_TRUE(project.LoadFromFile(tree.Path("p.kwp").c_str(), error)) << Bytes(error);
  ASSERT_EQ(1u, user.Requests.size());
  const std::string shown = Bytes(user.Requests[0].Text);
  EXPECT_NE(std::string::npos, shown.find("missing19.kwd"));
  EXPECT_EQ(std::string::npos, shown.find("missing20.kwd"));
  // The position found must be the length of the message less that of the closing line, which
  // means that the message ends with it. If the line is absent, rfind gives npos and the check
  // fails.
  EXPECT_EQ(shown.size() - std::string("\n\nほか 5 件のファイルも読み込めませんでした。").size(),
            shown.rfind("\n\nほか 5 件のファイルも読み込めませんでした。"));
  EXPECT_NE(std::string::npos, log.Text().find("missing24.kwd"));
}

TEST(UmlProject, TwoDiagramsOfOneNameAreTold1And2Apart) {
  CFileTree tree;
  tree.Write("a.kwd", DiagramFile("ClassDgm", "Class"));
  tree.Write("b.kwd", DiagramFile("ClassDgm", "Class"));
  tree.Write("c.kwd", DiagramFile("ClassDgm", "Class"));
  tree.Write("u.kwd", DiagramFile("UseCaseDgm", "Class"));
  // Three class diagrams share one name, so the second and third become "Class 1" and "Class 2" in
  // the order of the entries. The use case diagram keeps its name because names need to be unique
  // only within a kind.
  const std::string kwp = ProjectFile("P", Entry("UseCaseDgm", "u.kwd") + Entry("ClassDgm", "a.kwd") +
                                               Entry("ClassDgm", "b.kwd") + Entry("ClassDgm", "c.kwd"));
  tree.Write("p.kwp", kwp);
  TUML::CUmlProject project;
  AnsiString error;
  ASSERT_TRUE(project.LoadFromFile(tree.Path("p.kwp").c_str(), error)) << Bytes(error);
  const std::deque<AnsiString> names = Names(project, "CUmlClassDgm");
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ("Class", Bytes(names[0]));
  EXPECT_EQ("Class 1", Bytes(names[1]));
  EXPECT_EQ("Class 2", Bytes(names[2]));
  EXPECT_EQ(tree.Path("b.kwd"), Bytes(FileNameOf(Document(project, "CUmlClassDgm", "Class 1"))));
  EXPECT_EQ("Class", Bytes(Names(project, "CUmlUseCaseDgm").front()));
  ASSERT_TRUE(project.SaveToFile(tree.Path("p.kwp").c_str(), error, false)) << Bytes(error);
  // The project file holds kinds and paths but no document names, so the renaming leaves no trace
  // in it.
  EXPECT_EQ(kwp, tree.Read("p.kwp"));
}

// Documents added as the application adds them: made by the generator,
// stored in the project's containers, without files.
struct TNewProject {
  TUML::CUmlProject project;
  CFileTree tree;
  CProjectFacadeDouble facade;

  // The callbacks capture this, so a TNewProject must stay where it was built and must not be
  // copied or moved.
  TNewProject() {
    project.SetName("P");
    TUML::CProjectDataGenerator generator;
    // The class diagram comes twice to get a name clash, solved as "Class" and "Class 1". The type
    // list stands between them so that the order of adding differs from the order of kinds.
    for (const char* kind : {"CUmlClassDgm", "CUmlAttTypeList", "CUmlClassDgm"}) {
      std::unique_ptr<TUML::CUmlObject> pDocument(generator.Generate(kind));
      TUML::CUmlObjectContainer& container = *project.GetContainer(kind);
      if (container.IsExists(pDocument->GetName()))
        pDocument->SetName(container.MakeUniqueName(pDocument->GetName()));
      // The container keeps its own copy, since the generated object is freed at the end of each
      // round. The callbacks therefore look the stored document up by its ID.
      container.Add(*pDocument);
    }
    // The save dialog, answered with a file named after the document.
    facade.OnSaveAs = [this](const TUML::CPrjDataID& id) {
      // The data type of the ID is the container's key, the data name that of the element in it.
      TUML::CUmlObject* pDocument = project.GetContainer(id.GetDataType())->Find(id.GetDataName());
      AnsiString error;
      return pDocument->SaveToFile(tree.Path(Bytes(id.GetDataName()) + ".doc").c_str(), error, true);
    };
    facade.OnSave = [this](const TUML::CPrjDataID& id) {
      TUML::CUmlObject* pDocument = project.GetContainer(id.GetDataType())->Find(id.GetDataName());
      AnsiString error;
      // Writes to the file the document already has, so this callback is of use only after a first
      // save has given it one.
      return pDocument->SaveToFile(FileNameOf(*pDocument), error, false);
    };
  }
  bool Save(AnsiString& error, bool saveAs = false) {
    return project.SaveToFile(tree.Path("p.kwp").c_str(), error, saveAs);
  }
};

TEST(UmlProject, SavingAsksForFilesInKindOrderAndWritesOnlyWhatChanged) {
  TNewProject n;
  AnsiString error;
  EXPECT_TRUE(n.project.IsModified());
  // Although saveAs is false, each document goes through "save as" because none has a file yet.
  // The type list comes first, though it was added second: the kinds set the order.
  ASSERT_TRUE(n.Save(error)) << Bytes(error);
  EXPECT_EQ((std::vector<std::string>{"save as CUmlAttTypeList Type List", "save as CUmlClassDgm Class",
                                      "save as CUmlClassDgm Class 1"}),
            n.facade.Calls);
  EXPECT_EQ(ProjectFile("P", Entry("AttTypeList", "Type&#32;List.doc") + Entry("ClassDgm", "Class.doc") +
                                 Entry("ClassDgm", "Class&#32;1.doc")),
            n.tree.Read("p.kwp"));
  EXPECT_FALSE(n.project.IsModified());

  // Unchanged documents are not written again; a changed one is.
  n.facade.Calls.clear();
  // Only this document is marked, and as it has a file, a plain save to that path is expected in
  // place of the dialog.
  n.project.GetContainer("CUmlClassDgm")->Find("Class 1")->SetModified(true);
  ASSERT_TRUE(n.Save(error)) << Bytes(error);
  EXPECT_EQ(std::vector<std::string>{"save Class 1 " + n.tree.Path("Class 1.doc")}, n.facade.Calls);

  // Save as asks for every document.
  n.facade.Calls.clear();
  ASSERT_TRUE(n.Save(error, true)) << Bytes(error);
  EXPECT_EQ(3u, n.facade.Calls.size());
}

TEST(UmlProject, AnEmptyProjectIsWrittenWithNameAndVersionOnly) {
  CFileTree tree;
  TUML::CUmlProject project;
  project.SetName("空");
  AnsiString error;
  // No facade double is needed, as there are no documents to hand over to it.
  ASSERT_TRUE(project.SaveToFile(tree.Path("e.kwp").c_str(), error, false)) << Bytes(error);
  EXPECT_EQ(ProjectFile("空", ""), tree.Read("e.kwp"));
}

TEST(UmlProject, SaveFailuresKeepTheFileNameAndTheModifiedFlag) {
  // In each case the save fails, and the project must stay without a file name and modified. An
  // empty error text stands for a cancel, so a caller can tell it from a real failure.
  const struct {
    const char* what;
    bool emptyName;
    bool saveAsAnswer;  // what the facade answers
    bool saveAsSaves;   // whether it saved (false: the user cancelled)
    bool unwritable;
    const char* error;
  } cases[] = {
      {"empty file name", true, true, true, false, "ファイル名が指定されていません"},
      // Every document is tried; each that failed is named.
      {"save as fails", false, false, false, false,
       "次のドキュメントを保存できませんでした。\nタイプ一覧「Type List」 : 名前を付けて保存に失敗しました"
       "\nクラス図「Class」 : 名前を付けて保存に失敗しました\nクラス図「Class 1」 : 名前を付けて保存に失敗しました"},
      // A cancel: no text to show, and no project file.
      {"save dialog cancelled", false, true, false, false, ""},
      {"project file not written", false, true, true, true, "保存に失敗しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNewProject n;
    // Kept in a copy because the next statement replaces the member; calling n.facade.OnSaveAs
    // from the new callback would recurse without end.
    const auto saveAs = n.facade.OnSaveAs;
    // A true answer does not prove that anything was saved. In the cancelled case the callback
    // returns true without saving, and SaveToFile has to notice that the documents are still
    // unsaved.
    n.facade.OnSaveAs = [&](const TUML::CPrjDataID& id) { return c.saveAsSaves ? saveAs(id) : c.saveAsAnswer; };
    AnsiString error;
    // The folder "none" is not created, so the documents can be saved but the project file cannot
    // be opened.
    const std::string path = c.emptyName ? "" : n.tree.Path(c.unwritable ? "none/p.kwp" : "p.kwp");
    EXPECT_FALSE(n.project.SaveToFile(path.c_str(), error, false));
    EXPECT_EQ(c.error, Bytes(error));
    EXPECT_EQ("", Bytes(n.project.GetFileName()));
    EXPECT_TRUE(n.project.IsModified());
    // Where documents were left without files, no project file that would list them may appear.
    if (!c.emptyName && !c.unwritable) {
      EXPECT_FALSE(std::ifstream(n.tree.OsPath("p.kwp")).good());
    }
  }

  TNewProject n;
  // The first save below still succeeds, since new documents go through OnSaveAs. Only the second
  // one, with a changed document that has its file, reaches this failing callback.
  n.facade.OnSave = [](const TUML::CPrjDataID&) { return false; };
  AnsiString error;
  ASSERT_TRUE(n.Save(error));
  n.project.GetContainer("CUmlClassDgm")->Find("Class")->SetModified(true);
  // Set by hand, so that the last check shows that a failed save does not clear the flag.
  n.project.SetModified(true);
  EXPECT_FALSE(n.Save(error));
  EXPECT_EQ("次のドキュメントを保存できませんでした。\nクラス図「Class」 : 保存に失敗しました", Bytes(error));
  // The project file still lists every document, each having its file.
  EXPECT_TRUE(n.project.IsModified());
}

TEST(UmlProject, CloseQueryAsksTheDocumentsFirstThenTheProject) {
  // The project holds three documents. A cancel at the first one ends the questions, hence 1; with
  // "no" each is asked about, hence 3, and the result is still 0 because declining a document does
  // not count against an unchanged project.
  const struct {
    const char* what;
    bool documentsModified;
    bool projectModified;
    int answer;
    int saveResult;  // -1: not asked; 0 false; 1 true and saved; 2 true, dialog cancelled
    short result;
    std::size_t questions;
  } cases[] = {
      {"nothing changed", false, false, IDYES, -1, 0, 0},
      {"a document cancelled", true, true, IDCANCEL, -1, 2, 1},
      {"documents not saved, project unchanged", true, false, IDNO, -1, 0, 3},
      {"project not saved", false, true, IDNO, -1, 1, 1},
      {"project cancelled", false, true, IDCANCEL, -1, 2, 1},
      {"project saved", false, true, IDYES, 1, 0, 1},
      {"project save dialog cancelled", false, true, IDYES, 2, 2, 1},
      {"project save failed", false, true, IDYES, 0, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNewProject n;
    std::deque<AnsiString> names;
    for (const char* kind : kKindNames) {
      // Emptied for each kind, so that no name of the previous kind is left over; Find would not
      // know it in this container, and its result is used without a check.
      names.clear();
      n.project.GetContainer(kind)->GetNameList(names);
      for (const AnsiString& name : names) n.project.GetContainer(kind)->Find(name)->SetModified(c.documentsModified);
    }
    // Set after the documents, so that the project's flag has the value of the case whatever the
    // calls above did to it.
    n.project.SetModified(c.projectModified);
    n.facade.OnSaveProject = [&] {
      if (c.saveResult == 1) n.project.SetModified(false);
      // A saveResult of 2 returns true with the flag still set, which CloseQuery takes for a
      // cancelled dialog. Neither this nor a failed save adds a message, so one question is
      // counted in both cases.
      return c.saveResult != 0;
    };
    CUserDouble user(c.answer);
    EXPECT_EQ(c.result, n.project.CloseQuery());
    EXPECT_EQ(c.questions, user.Requests.size());
    EXPECT_EQ(c.saveResult >= 0 ? 1u : 0u, n.facade.Calls.size());
  }
}

TEST(UmlProject, ContainersByKindCopiesAndForgettingFiles) {
  TNewProject n;
  for (const char* kind : kKindNames) {
    ASSERT_TRUE(n.project.GetContainer(kind)) << kind;
    EXPECT_EQ(kind, Bytes(n.project.GetContainer(kind)->GetClassName()));
  }
  // A class name that is not a document kind gives null, and so does a known kind in lower case,
  // so callers must test the result or pass an exact name.
  EXPECT_EQ(nullptr, n.project.GetContainer("CUmlClassModel"));
  EXPECT_EQ(nullptr, n.project.GetContainer("cumlclassdgm"));
  EXPECT_EQ("CUmlProject", Bytes(n.project.GetClassName()));

  AnsiString error;
  // Gives the project and its documents file names; without them the forgetting below would prove
  // nothing.
  ASSERT_TRUE(n.Save(error));
  std::unique_ptr<TUML::CUmlObject> pCopy(n.project.Clone());
  auto& copy = static_cast<TUML::CUmlProject&>(*pCopy);
  TUML::CUmlObject* pCopied = copy.GetContainer("CUmlClassDgm")->Find("Class");
  ASSERT_TRUE(pCopied);
  // Cloning also copies the documents: the clone has its own, and their owner is the clone and not
  // the original project.
  EXPECT_NE(n.project.GetContainer("CUmlClassDgm")->Find("Class"), pCopied);
  EXPECT_EQ(&copy, pCopied->GetOwner());

  n.project.ClearFileName();
  EXPECT_EQ("", Bytes(n.project.GetFileName()));
  EXPECT_TRUE(n.project.IsModified());
  EXPECT_EQ("", Bytes(FileNameOf(*n.project.GetContainer("CUmlAttTypeList")->Find("Type List"))));
  // The clone was made before the names were forgotten and must keep its own.
  EXPECT_EQ(n.tree.Path("p.kwp"), Bytes(copy.GetFileName()));
}

TEST(IProjectData, OneInstancePerProcess) {
  {
    // Registered in g_ProjectData for as long as it lives. A second instance throws and leaves the
    // pointer as it was, and the end of the scope sets it back to null, so that the next test can
    // create its own.
    CProjectDataDouble first;
    EXPECT_EQ(&first, g_ProjectData);
    ExpectThrow<std::runtime_error>([] { CProjectDataDouble second; }, "アプリケーション内に管理クラスが複数あります");
    EXPECT_EQ(&first, g_ProjectData);
  }
  EXPECT_EQ(nullptr, g_ProjectData);
}

}  // namespace
