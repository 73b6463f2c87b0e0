// Every setup dialog of a project, from the main window's option actions,
// as one user session: each document's dialog in project order, then the
// project's, every one closing with OK. The project saved with its
// documents in place, every step undone and saved again gives the files
// saved before back byte for byte. With ZEL_SETUP_DIR naming a folder, the
// same runs over each project file directly in it, leaving the files of
// the set-up project beside the originals (".set").
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SetupDialogsWorld.h"
#include "base/string/OsPath.h"
#include "forms/dialogs/ufmSetupClassDictionary.h"
#include "forms/dialogs/ufmSetupDiagram.h"
#include "model/UmlProject.h"

namespace setupfoldertest {

using setuptest::Bytes;
using setuptest::CSetupUser;
using setuptest::CSetupWorld;
using setuptest::Texts;

// The documents' kinds in the order the project lists them.
const char* const kProjectOrder[] = {"CUmlAssociationDictionary",
                                     "CUmlClassDictionary",
                                     "CUmlAttTypeList",
                                     "CUmlUseCaseDgm",
                                     "CUmlClassDgm",
                                     "CUmlActivityDgm"};

const char* OptionAction(const std::string& type) {
  if (type == "CUmlAssociationDictionary") return "actEditAssociationDictionaryOption";
  if (type == "CUmlClassDictionary") return "actEditClassDictionaryOption";
  if (type == "CUmlAttTypeList") return "actEditAttTypeListOption";
  return "actEditDialogOption";
}

// The user's answers: every name gets "改"; a diagram's height "02500", its
// package "設定パッケージ" and its DPI " 120 "; a class dictionary's language
// "Java", a line added to its note, two files and a folder added to its
// sources and its first include path deleted.
void Answer(Forms::TForm& form) {
  if (auto* diagram = dynamic_cast<TfrmSetupDiagram*>(&form)) {
    diagram->edtDiagramHeight->SetText("02500");
    diagram->cmbDiagramPackageName->SetText("設定パッケージ");
    diagram->cmbDPI->SetText(" 120 ");
  } else if (auto* dictionary = dynamic_cast<TfrmSetupClassDictionary*>(&form)) {
    dictionary->cmbLanguage->SetItemIndex(dictionary->cmbLanguage->GetItems()->IndexOf("Java"));
    dictionary->memNote->SetText(dictionary->memNote->GetText() + "\r\n追記");
    dictionary->bbtAddFileToInputList->Click();
    dictionary->bbtAddFolderToInputList->Click();
    if (dictionary->lbxIncludeList->GetItems()->GetCount() > 0) {
      dictionary->lbxIncludeList->SetSelected(0, true);
      dictionary->bbtDeleteFromIncludeList->Click();
    }
  }
  for (int i = 0; i < form.GetComponentCount(); ++i) {
    auto* edit = dynamic_cast<TEdit*>(form.GetComponents(i));
    const std::string name = edit ? Bytes(edit->GetName()) : "";
    if (name.size() > 4 && name.compare(name.size() - 4, 4, "Name") == 0) edit->SetText(edit->GetText() + "改");
  }
  dynamic_cast<TButton*>(form.FindComponent("btnOK"))->Click();
}

// Runs the dialogs; the forms that did not close with OK, by name.
Texts SetUpEverything(CSetupWorld& world, CSetupUser& user, const AnsiString& project) {
  Texts failed;
  user.Work = [&failed](Forms::TForm& form) {
    Answer(form);
    if (form.GetModalResult() != Controls::mrOk) failed.push_back(Bytes(form.GetName()));
  };
  user.Answer = [&user](Vcl::TModalRequest& request) {
    request.Files.clear();
    if (request.Kind == Vcl::TModalRequest::mkOpenFile) request.Files = {"/src/追加①.cpp", "/src/追加②.h"};
    if (request.Kind == Vcl::TModalRequest::mkFolder) request.Files = {"/src/フォルダ"};
    if (request.Kind == Vcl::TModalRequest::mkMessage) user.Messages.push_back(Bytes(request.Text));
    return static_cast<int>(Controls::mrOk);
  };
  std::vector<TUML::CPrjDataID> documents;
  for (const char* type : kProjectOrder) {
    std::deque<AnsiString> names;
    world.app.Project(project)->GetContainer(type)->GetNameList(names);
    for (const AnsiString& name : names) documents.emplace_back(project, name, type);
  }
  for (const TUML::CPrjDataID& document : documents) {
    if (!world.app.ShowChildWindow(document)) {
      failed.push_back("window of " + Bytes(document.GetDataName()));
      continue;
    }
    QCoreApplication::processEvents();
    world.Execute(OptionAction(Bytes(document.GetDataType())));
  }
  world.Execute("actEditProjectOption");
  return failed;
}

// Every document marked modified, so that every file is written.
void SaveInPlace(CSetupWorld& world) {
  const AnsiString project = world.app.ActiveProjectName();
  TUML::CUmlProject* opened = world.app.Project(project);
  for (const char* type : kProjectOrder) {
    TUML::CUmlObjectContainer* container = opened->GetContainer(type);
    for (int i = 0; i < container->Count(); ++i) container->GetAt(i).SetModified(true);
  }
  EXPECT_TRUE(world.app.SaveProject(opened->GetFileName(), project));
}

// The project's file and its documents' files.
std::vector<std::string> ProjectFiles(CSetupWorld& world) {
  const TUML::CUmlProject* project = world.app.Project(world.app.ActiveProjectName());
  std::vector<std::string> files = {Bytes(project->GetFileName())};
  for (const char* type : kProjectOrder) {
    const TUML::CUmlObjectContainer* container = project->GetContainer(type);
    for (int i = 0; i < container->Count(); ++i) files.push_back(Bytes(container->GetAt(i).GetFileName()));
  }
  return files;
}

std::string OsPath(const std::string& path) {
  std::string os;
  EXPECT_TRUE(zel::ToOsPath(path.c_str(), os)) << path;
  return os;
}

std::map<std::string, std::string> Contents(const std::vector<std::string>& files) {
  std::map<std::string, std::string> contents;
  for (const std::string& file : files) contents[file] = modeltest::ReadFile(OsPath(file));
  return contents;
}

TEST(SetupDialogs, EveryDialogOfAProjectAndItsUndoGiveTheSavedFilesBack) {
  CSetupWorld world;
  world.OpenProject();
  world.History().SetBufferSize(100);
  SaveInPlace(world);
  const std::vector<std::string> files = ProjectFiles(world);
  const std::map<std::string, std::string> before = Contents(files);
  CSetupUser user;
  EXPECT_TRUE(SetUpEverything(world, user, "P").empty());
  EXPECT_EQ(Texts{}, user.Messages);
  // Nine documents and the project.
  ASSERT_EQ(10, world.History().GetStepCount());
  EXPECT_EQ("P改", Bytes(world.app.ActiveProjectName()));
  SaveInPlace(world);
  EXPECT_NE(before, Contents(files));
  while (world.History().CanUndo()) ASSERT_TRUE(world.History().Undo());
  SaveInPlace(world);
  EXPECT_EQ(before, Contents(files));
}

TEST(SetupDialogs, ProjectsOfTheFolderGoThroughEveryDialog) {
  const char* folder = std::getenv("ZEL_SETUP_DIR");
  if (!folder) GTEST_SKIP() << "ZEL_SETUP_DIR is not set";
  std::vector<std::string> projects;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (entry.is_regular_file() && extension == ".KWP") projects.push_back(entry.path().string());
  }
  std::sort(projects.begin(), projects.end());
  ASSERT_FALSE(projects.empty()) << folder;
  for (const std::string& osPath : projects) {
    SCOPED_TRACE(osPath);
    zelstr::CZelStr path;
    ASSERT_TRUE(zel::FromOsPath(osPath.c_str(), path));
    CSetupWorld world;
    world.History().SetBufferSize(100000);
    AnsiString name;
    ASSERT_TRUE(world.app.OpenProject(path.c_str(), name)) << "the project did not open";
    CSetupUser user;
    EXPECT_EQ(Texts{}, SetUpEverything(world, user, name));
    SaveInPlace(world);
    for (const std::string& file : ProjectFiles(world))
      std::filesystem::copy_file(OsPath(file), OsPath(file + ".set"),
                                 std::filesystem::copy_options::overwrite_existing);
    while (world.History().CanUndo()) ASSERT_TRUE(world.History().Undo());
    SaveInPlace(world);
  }
}

}  // namespace setupfoldertest
