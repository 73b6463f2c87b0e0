#pragma once
// The main window as the program runs it, for the tests of its commands: the
// application object over a program folder of its own, the frame as the main
// form, document window doubles as its MDI children, the work other units
// lend it as doubles that record what they were given, and a user who
// answers file dialogs from a list and message boxes with OK (No where it is
// offered).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "AppFolder.h"
#include "DiagramFileText.h"
#include "DocumentWindowDouble.h"
#include "FrameDialogsDouble.h"
#include "ModelTestSupport.h"
#include "ProjectFileText.h"
#include "ProjectTestSupport.h"
#include "ToolWindowsDouble.h"
#include "dialogs/ModalHook.h"
#include "dialogs/TOpenDialog.h"
#include "forms/main/FrmMain.h"
#include "tests/support/ModalScript.h"

namespace frametest {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

// What the frame hands to the project view, the new-project dialog and the
// clipboard: "<call> <sender's name>", "new project", "copy"/"cut", "paste".
class CLentCommands : public TUML::IProjectViewCommands,
                      public TUML::INewProjectDialog,
                      public TUML::IClipboardCommands {
 public:
  void actProjectSaveExecute(System::TObject* Sender) override { Note("save project", Sender); }
  void actProjectCloseExecute(System::TObject* Sender) override { Note("close project", Sender); }
  void AddNewDgm(System::TObject* Sender) override { Note("new document", Sender); }
  void actEditProjectOptionExecute(System::TObject* Sender) override { Note("project options", Sender); }
  // OK with Names, unless Cancel.
  bool Execute(Classes::TComponent* owner, TUML::TNewProjectNames& names) override {
    Calls.push_back(std::string("new project") + (owner == Forms::Application->GetMainForm() ? " by frame" : ""));
    if (Cancel) return false;
    names = Names;
    return true;
  }
  void Copy(TfrmMain* parent, bool cut) override { Calls.push_back(cut ? "cut" : "copy"); }
  void Paste(Controls::TWinControl* parent) override { Calls.push_back("paste"); }

  Texts Calls;
  bool Cancel = false;
  TUML::TNewProjectNames Names;

 private:
  void Note(const char* call, System::TObject* sender) {
    auto* component = dynamic_cast<Classes::TComponent*>(sender);
    Calls.push_back(std::string(call) + " " + (component ? Bytes(component->GetName()) : std::string("-")));
  }
};

// The frame's creators: tool windows that note themselves, document window
// doubles shown and loaded as the application object asks for them, and
// the lent work unless Lend is off.
class CFrameToolsDouble : public CToolWindowsDouble {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return Open(owner, id);
  }
  Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString project, AnsiString name) override {
    return Open(owner, TUML::CPrjDataID(project, name, "CUmlAttTypeList"));
  }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString project,
                                                 AnsiString name) override {
    return Open(owner, TUML::CPrjDataID(project, name, "CUmlAssociationDictionary"));
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString project,
                                           AnsiString name) override {
    return Open(owner, TUML::CPrjDataID(project, name, "CUmlClassDictionary"));
  }
  TUML::IProjectViewCommands* ProjectViewCommands() override { return Lend ? &Lent : nullptr; }
  TUML::INewProjectDialog* NewProjectDialog() override {
    if (NewProject) return NewProject;
    return Lend ? &Lent : nullptr;
  }
  TUML::IClipboardCommands* ClipboardCommands() override { return Lend ? &Lent : nullptr; }
  TUML::IFrameDialogs* FrameDialogs() override { return Lend ? &ModalDialogs : nullptr; }

  bool Lend = true;
  CLentCommands Lent;
  // The dialog lent instead of the recording one, when set.
  TUML::INewProjectDialog* NewProject = nullptr;
  CFrameDialogsDouble ModalDialogs;

 private:
  static Forms::TForm* Open(Classes::TComponent* owner, const TUML::CPrjDataID& id) {
    auto* window = new apptest::CDocumentWindowDouble(owner, id);
    window->SetCaption(id.GetDataName());
    window->Show();
    window->LoadData(true);
    return window;
  }
};

// Answers file dialogs with the next of Files ("" cancels) and message boxes
// with OK, or No where it is offered. Seen holds "open <ext> <filter
// index>", "save <ext> <filter index>" and "message <text>".
class CFrameUser {
 public:
  CFrameUser() : m_Script([this](Vcl::TModalRequest& request) { return Answer(request); }) {}

  std::deque<std::string> Files;
  // When set, answers the save dialogs instead of Files.
  std::function<std::string(Dialogs::TOpenDialog& dialog)> OnSave;
  Texts Seen;

  Texts Messages() const {
    Texts out;
    for (const std::string& seen : Seen)
      if (seen.rfind("message ", 0) == 0) out.push_back(seen.substr(8));
    return out;
  }
  const Vcl::TModalRequest& LastRequest() const { return m_Script.seen.back(); }

 private:
  int Answer(Vcl::TModalRequest& request) {
    if (request.Kind == Vcl::TModalRequest::mkOpenFile || request.Kind == Vcl::TModalRequest::mkSaveFile) {
      auto& dialog = *dynamic_cast<Dialogs::TOpenDialog*>(request.Source);
      const bool saving = request.Kind == Vcl::TModalRequest::mkSaveFile;
      Seen.push_back(std::string(saving ? "save " : "open ") + Bytes(dialog.GetDefaultExt()) + " " +
                     std::to_string(dialog.GetFilterIndex()));
      std::string file;
      if (saving && OnSave) {
        file = OnSave(dialog);
      } else if (!Files.empty()) {
        file = Files.front();
        Files.pop_front();
      }
      if (file.empty()) return Controls::mrCancel;
      request.Files = {AnsiString(file.c_str())};
      return Controls::mrOk;
    }
    if (request.Kind == Vcl::TModalRequest::mkMessage) {
      Seen.push_back("message " + Bytes(request.Text));
      for (int button : request.Buttons)
        if (button == Controls::mrNo) return button;
      return request.Buttons.empty() ? static_cast<int>(Controls::mrOk) : request.Buttons.front();
    }
    Seen.push_back("form");
    return Controls::mrOk;
  }

  testsupport::TModalScript m_Script;
};

// The application object whose adding of documents of one type fails, as
// when no document of it can be made.
class CFrameApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool AddProjectData(const TUML::CPrjDataTypeID& id, AnsiString& dataName, bool show) override {
    if (!Refused.empty() && Bytes(id.GetDataType()) == Refused) return false;
    return CUmlApp::AddProjectData(id, dataName, show);
  }
  std::string Refused;
};

// The program with its frame shown (first activation done). The frame is
// the main form, as document windows join only that; it is deleted, never
// closed, as closing it would end the test program. Tools are the frame's
// creators: the doubles, or others that build some real windows.
template <class Tools = CFrameToolsDouble>
class CFrameWorldOf {
 public:
  explicit CFrameWorldOf(bool lend = true) {
    g_UmlApp = &app;
    if constexpr (std::is_base_of_v<CFrameToolsDouble, Tools>) tools.Lend = lend;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frame);
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 900, 640);
    frame->Show();
    QCoreApplication::processEvents();
  }
  ~CFrameWorldOf() {
    while (frame->MDIChildCount() > 0) delete frame->MDIChildren(frame->MDIChildCount() - 1);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CFrameWorldOf(const CFrameWorldOf&) = delete;
  CFrameWorldOf& operator=(const CFrameWorldOf&) = delete;

  Actnlist::TAction* Action(const char* name) { return frame->FindAction(name); }
  // The action's state once updated, as when its menu opens.
  bool Enabled(const char* name) {
    Action(name)->Update();
    return Action(name)->GetEnabled();
  }
  bool Execute(const char* name) { return Action(name)->Execute(); }

  // A project file "<name>/<name>.kwp" holding a class diagram, a type
  // list and both kinds of dictionary, each of them named after its kind
  // and never saved under any other path; gives its path.
  std::string WriteProject(const std::string& name) {
    const std::string folder = name + "/";
    files.Write(folder + "Types.kwl", prjtext::TypeListFile("Types", ""));
    files.Write(folder + "Classes.kcd", prjtext::ClassDictionaryFile("Classes"));
    files.Write(folder + "Relations.kad", prjtext::AssociationDictionaryFile("Relations"));
    files.Write(folder + "Class.kwd", ClassDiagramFile("Class"));
    const std::string entries = prjtext::Entry("ClassDgm", "Class.kwd") + prjtext::Entry("AttTypeList", "Types.kwl") +
                                prjtext::Entry("ClassDictionary", "Classes.kcd") +
                                prjtext::Entry("AssociationDictionary", "Relations.kad");
    files.Write(folder + name + ".kwp", prjtext::ProjectFile(name, entries));
    return files.Path(folder + name + ".kwp");
  }
  // Two objects: a start and an end.
  static std::string ClassDiagramFile(const std::string& name) {
    return dgmtext::File("ClassDgm", name, "1.03", dgmtext::TInfo(),
                         dgmtext::Object("CDrawStart", "開始") + dgmtext::Object("CDrawEnd", "終了"));
  }
  void Open(const std::string& file) {
    AnsiString name;
    ASSERT_TRUE(app.OpenProject(file.c_str(), name)) << file;
  }
  // Shows the document's window, which becomes the active child.
  apptest::CDocumentWindowDouble* Show(const TUML::CPrjDataID& id) {
    EXPECT_TRUE(app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    QCoreApplication::processEvents();
    return dynamic_cast<apptest::CDocumentWindowDouble*>(frame->ActiveMDIChild());
  }
  bool IsOpen(const char* project) { return app.Project(project) != nullptr; }
  TUML::CUndoRedoList& History() { return app.UndoRedoList(); }

  apptest::CAppFolder folder;
  CFrameApp app{folder.Path().c_str()};
  modeltest::CFileTree files;
  Tools tools;
  TfrmMain* frame = nullptr;
};

using CFrameWorld = CFrameWorldOf<>;

}  // namespace frametest
