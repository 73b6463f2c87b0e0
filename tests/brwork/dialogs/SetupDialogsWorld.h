#pragma once
// The setup dialogs as the program runs them: the main window over an
// application object of its own, the program's dialogs and diagram
// windows (window doubles for the other documents), no project view (the
// frame shows the project's dialog), and a user who works in each dialog
// as a test says and answers message boxes with OK, noting them.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../FrameWorld.h"
#include "app/core/UmlApp.h"
#include "forms/main/FrmMain.h"
#include "main/ProgramWindows.h"

namespace setuptest {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

// The application object whose call of that name fails, as when the data
// refuses the change: "ChangeProjectDataName", "SetProjectName",
// "SetDiagramDPI" or "SetDicIncludeList".
class CSetupApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool ChangeProjectDataName(const TUML::CPrjDataID& id, AnsiString newName) override {
    return Failing != "ChangeProjectDataName" && CUmlApp::ChangeProjectDataName(id, newName);
  }
  bool SetProjectName(AnsiString oldName, AnsiString newName) override {
    return Failing != "SetProjectName" && CUmlApp::SetProjectName(oldName, newName);
  }
  bool SetDiagramDPI(const TUML::CPrjDataID& id, int dpi) override {
    return Failing != "SetDiagramDPI" && CUmlApp::SetDiagramDPI(id, dpi);
  }
  bool SetDicIncludeList(const TUML::CPrjDataNameID& id, const std::deque<AnsiString>& paths) override {
    return Failing != "SetDicIncludeList" && CUmlApp::SetDicIncludeList(id, paths);
  }
  std::string Failing;
};

class CSetupTools : public frametest::CFrameToolsDouble {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  TUML::IProjectViewCommands* ProjectViewCommands() override { return nullptr; }
  TUML::IFrameDialogs* FrameDialogs() override { return &Dialogs; }
  brwork::CProgramDialogs Dialogs{*this};
};

// Each form asked for modally is handed to Work, whose Controls::TModalResult
// after it ends the dialog (mrCancel unless its OK closed it); message
// boxes and the other requests go to Answer, which by default notes
// "message <text>" and presses OK.
class CSetupUser {
 public:
  CSetupUser()
      : m_Script([this](Vcl::TModalRequest& request) {
          if (request.Kind == Vcl::TModalRequest::mkForm) {
            auto* form = dynamic_cast<Forms::TForm*>(request.Source);
            Forms.push_back(Bytes(form->GetName()));
            if (Work) Work(*form);
            return static_cast<int>(Controls::mrCancel);
          }
          return Answer(request);
        }) {}

  std::function<void(Forms::TForm& form)> Work;
  std::function<int(Vcl::TModalRequest& request)> Answer = [this](Vcl::TModalRequest& request) {
    Messages.push_back(Bytes(request.Text));
    return static_cast<int>(request.Buttons.empty() ? Controls::mrOk : request.Buttons.front());
  };
  Texts Forms;
  Texts Messages;

 private:
  testsupport::TModalScript m_Script;
};

// Project "P" in files: class diagrams "Class" and "Other", a use case
// diagram "Use", type lists "Types" and "Types2", class dictionaries
// "Classes" and "Classes2", association dictionaries "Relations" and
// "Relations2".
class CSetupWorld {
 public:
  CSetupWorld() {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frame);
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 900, 640);
    frame->Show();
    QCoreApplication::processEvents();
  }
  ~CSetupWorld() {
    while (frame->MDIChildCount() > 0) delete frame->MDIChildren(frame->MDIChildCount() - 1);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CSetupWorld(const CSetupWorld&) = delete;
  CSetupWorld& operator=(const CSetupWorld&) = delete;

  // The project's file.
  std::string WriteProject();
  // Writes and opens the project.
  void OpenProject() {
    AnsiString name;
    ASSERT_TRUE(app.OpenProject(WriteProject().c_str(), name));
  }
  // Shows the document's window, which becomes the active one.
  void Show(const TUML::CPrjDataID& id) {
    ASSERT_TRUE(app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    QCoreApplication::processEvents();
  }
  bool Execute(const char* action) { return frame->FindAction(action)->Execute(); }
  // The bytes of every file of the project's folder, by name.
  std::map<std::string, std::string> Files() const;
  TUML::CUndoRedoList& History() { return app.UndoRedoList(); }

  apptest::CAppFolder folder;
  CSetupApp app{folder.Path().c_str()};
  modeltest::CFileTree files;
  CSetupTools tools;
  TfrmMain* frame = nullptr;
};

inline std::string CSetupWorld::WriteProject() {
  dgmtext::TInfo small;
  small.height = "250";
  files.Write("P/Class.kwd", frametest::CFrameWorld::ClassDiagramFile("Class"));
  files.Write("P/Other.kwd", dgmtext::File("ClassDgm", "Other", "1.03", small, ""));
  files.Write("P/Use.kwd", dgmtext::File("UseCaseDgm", "Use", "1.02", dgmtext::TInfo(), ""));
  std::string entries = prjtext::Entry("ClassDgm", "Class.kwd") + prjtext::Entry("ClassDgm", "Other.kwd") +
                        prjtext::Entry("UseCaseDgm", "Use.kwd");
  for (const char* name : {"Types", "Types2"}) {
    files.Write(std::string("P/") + name + ".kwl", prjtext::TypeListFile(name, ""));
    entries += prjtext::Entry("AttTypeList", std::string(name) + ".kwl");
  }
  for (const char* name : {"Classes", "Classes2"}) {
    files.Write(std::string("P/") + name + ".kcd", prjtext::ClassDictionaryFile(name));
    entries += prjtext::Entry("ClassDictionary", std::string(name) + ".kcd");
  }
  for (const char* name : {"Relations", "Relations2"}) {
    files.Write(std::string("P/") + name + ".kad", prjtext::AssociationDictionaryFile(name));
    entries += prjtext::Entry("AssociationDictionary", std::string(name) + ".kad");
  }
  files.Write("P/P.kwp", prjtext::ProjectFile("P", entries));
  return files.Path("P/P.kwp");
}

inline std::map<std::string, std::string> CSetupWorld::Files() const {
  std::map<std::string, std::string> bytes;
  for (const auto& entry : std::filesystem::directory_iterator(files.OsPath("P")))
    bytes[entry.path().filename().string()] = modeltest::ReadFile(entry.path().string());
  return bytes;
}

inline TUML::CPrjDataID Doc(const char* name, const char* type) { return TUML::CPrjDataID("P", name, type); }

}  // namespace setuptest
