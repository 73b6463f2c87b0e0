#pragma once
// The class dictionary window as the program runs it: the real main window
// as the MDI frame, its creator opening real class dictionary windows over
// a project read from files ("P" with the class dictionaries "Classes" and
// "Other"), the user's keys and clicks on the tree, and the dictionary as
// the file it saves to.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <deque>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "ModelTestSupport.h"
#include "ProjectFileText.h"
#include "ProjectTestSupport.h"
#include "RecordingUpdater.h"
#include "ToolWindowsDouble.h"
#include "app/core/UmlApp.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/main/FrmMain.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelTreeListView.h"

namespace classdictest {

using modeltest::Bytes;
using Lines = std::vector<std::string>;

// A class model of that object name ("package::class") and one-line comment.
inline TUML::CUmlClassModel Model(const std::string& objectName, const char* comment = "") {
  TUML::CUmlClassModel model;
  AnsiString package, name;
  TUML::CUmlClassModel::SplitObjectID(objectName.c_str(), &package, &name);
  model.SetPackageName(package);
  model.SetClassName(name);
  model.Comment()._comment = comment;
  return model;
}

inline TUML::CUmlClassDictionary Dictionary(const char* name, const std::vector<TUML::CUmlClassModel>& models) {
  TUML::CUmlClassDictionary dictionary;
  dictionary.SetName(name);
  for (const TUML::CUmlClassModel& model : models) dictionary._items.Add(model);
  return dictionary;
}

// The frame's creators: real class dictionary windows; the clipboard's
// commands note "copy", "cut" and "paste".
class CClassDicTools : public frametest::CToolWindowsDouble, public TUML::IClipboardCommands {
 public:
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString project, AnsiString name) override {
    return ::CreateChildClassDictionary(owner, TUML::CPrjDataNameID(project, name));
  }
  TUML::IClipboardCommands* ClipboardCommands() override { return this; }
  void Copy(TfrmMain*, bool cut) override { Clipboard.push_back(cut ? "cut" : "copy"); }
  void Paste(Controls::TWinControl*) override { Clipboard.push_back("paste"); }

  Lines Clipboard;
};

// The application object whose class-model operations fail on request,
// as when the dictionary refuses a change.
class CClassDicApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool UpdateClassModel(const TUML::CPrjDataNameID& id, AnsiString oldName, const TUML::CUmlClassModel& model) override {
    return !Refuse && CUmlApp::UpdateClassModel(id, oldName, model);
  }
  bool DeleteClassModel(const TUML::CPrjDataNameID& id, AnsiString name) override {
    return !Refuse && CUmlApp::DeleteClassModel(id, name);
  }
  bool Refuse = false;
};

class CClassDicWorld {
 public:
  // The project's dictionaries: "Classes" with models, "Other" empty.
  explicit CClassDicWorld(const std::vector<TUML::CUmlClassModel>& models = {})
      : CClassDicWorld(Dictionary("Classes", models)) {}
  // The project's dictionaries: main, and "Other" empty.
  explicit CClassDicWorld(const TUML::CUmlClassDictionary& main) : mainName(main.GetName()) {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frmMain);
    frame = frmMain;
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 1000, 640);
    frame->Show();
    QCoreApplication::processEvents();
    app.AddScreenUpdater(&recorder);
    WriteDictionary("Classes.kcd", main);
    WriteDictionary("Other.kcd", Dictionary("Other", {}));
    files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDictionary", "Classes.kcd") +
                                                         prjtext::Entry("ClassDictionary", "Other.kcd")));
    AnsiString name;
    EXPECT_TRUE(app.OpenProject(files.Path("P/P.kwp").c_str(), name));
  }
  // A frame a test has ended already is null.
  ~CClassDicWorld() {
    while (frame && frame->GetMDIChildCount() > 0) delete frame->GetMDIChildren(0);
    app.RemoveScreenUpdater(&recorder);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CClassDicWorld(const CClassDicWorld&) = delete;
  CClassDicWorld& operator=(const CClassDicWorld&) = delete;

  // A dictionary of the project by name; null: the main one.
  AnsiString Name(const char* name) const { return name ? AnsiString(name) : mainName; }
  TUML::CPrjDataID Id(const char* name = nullptr) const {
    return TUML::CPrjDataID("P", Name(name), "CUmlClassDictionary");
  }
  TUML::CPrjDataNameID NameId(const char* name = nullptr) const { return TUML::CPrjDataNameID("P", Name(name)); }

  void WriteDictionary(const std::string& file, const TUML::CUmlClassDictionary& dictionary) {
    files.Write("P/" + file, "");
    AnsiString error;
    std::unique_ptr<TUML::CUmlObject> copy(dictionary.Clone());
    EXPECT_TRUE(copy->SaveToFile(files.Path("P/" + file).c_str(), error, false)) << Bytes(error);
  }

  // The dictionary's window, opened or brought to the front.
  TfrmChildClassDictionary* Show(const char* name = nullptr) {
    EXPECT_TRUE(app.ShowChildWindow(Id(name)));
    QCoreApplication::processEvents();
    return Window(name);
  }
  TfrmChildClassDictionary* Window(const char* name = nullptr) {
    Forms::TForm* form = nullptr;
    return app.FindMDIChild(Id(name), form) ? dynamic_cast<TfrmChildClassDictionary*>(form) : nullptr;
  }
  TUML::CUmlClassDictionary& Dic(const char* name = nullptr) { return *app.GetClassDictionaryByID(NameId(name)); }

  // The dictionary's object names in its order.
  Lines Names(const char* name = nullptr) {
    std::deque<AnsiString> names;
    Dic(name)._items.GetNameList(names);
    Lines out;
    for (const AnsiString& n : names) out.push_back(Bytes(n));
    return out;
  }
  // The dictionary as its file holds it once saved to path.
  std::string SaveTo(const std::string& path, const char* name = nullptr) {
    AnsiString error;
    std::unique_ptr<TUML::CUmlObject> copy(Dic(name).Clone());
    EXPECT_TRUE(copy->SaveToFile(path.c_str(), error, true)) << Bytes(error);
    return modeltest::ReadFile(path);
  }
  std::string Saved(const char* name = nullptr) { return SaveTo(files.Path("saved.kcd"), name); }

  TUML::CUndoRedoList& History() { return app.UndoRedoList(); }

  apptest::CAppFolder folder;
  CClassDicApp app{folder.Path().c_str()};
  modeltest::CFileTree files;
  CClassDicTools tools;
  apptest::CRecordingUpdater recorder;
  TfrmMain* frame = nullptr;
  const AnsiString mainName;
};

// The tree, one line per node in absolute order: level, caption, column
// text, image and object name ("-" for none), separated by "|".
inline Lines TreeLines(TfrmChildClassDictionary& window) {
  Lines lines;
  TTreeNodes* nodes = window.tlvMain->GetItems();
  for (int i = 0; i < nodes->GetCount(); ++i) {
    TTreeNode* node = nodes->GetItem(i);
    const auto* name = static_cast<const AnsiString*>(window.tlvMain->GetListData(node));
    lines.push_back(std::to_string(node->GetLevel()) + "|" + Bytes(node->GetText()) + "|" +
                    Bytes(window.tlvMain->GetListStr(node)) + "|" + std::to_string(node->GetImageIndex()) + "|" +
                    (name ? Bytes(*name) : std::string("-")));
  }
  return lines;
}

// The selected node's caption; "none" without one.
inline std::string Selected(TfrmChildClassDictionary& window) {
  TTreeNode* node = window.tlvMain->GetSelected();
  return node ? Bytes(node->GetText()) : std::string("none");
}

inline TTreeNode* NodeAt(TfrmChildClassDictionary& window, int index) {
  return window.tlvMain->GetItems()->GetItem(index);
}

inline QWidget* Rows(TfrmChildClassDictionary& window) { return window.tlvMain->TV->Tree()->viewport(); }

// On the node's caption: the row is as wide as both columns, wider than
// the window.
inline QPoint RowPoint(TfrmChildClassDictionary& window, TTreeNode* node) {
  node->MakeVisible();
  const QRect row = window.tlvMain->TV->Tree()->visualItemRect(node->QtItem());
  return QPoint(row.left() + 24, row.center().y());
}

// A click on the node's row, as the user's mouse gives it; a right click
// asks for the context menu too, as the platform does.
inline void ClickNode(TfrmChildClassDictionary& window, TTreeNode* node, Qt::MouseButton button = Qt::LeftButton) {
  const QPoint at = RowPoint(window, node);
  testsupport::Click(Rows(window), at, button);
  if (button == Qt::RightButton) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, Rows(window)->mapToGlobal(at));
    QCoreApplication::sendEvent(Rows(window), &menu);
  }
  QCoreApplication::processEvents();
}

inline void DoubleClickNode(TfrmChildClassDictionary& window, TTreeNode* node) {
  testsupport::DoubleClick(Rows(window), RowPoint(window, node));
  QCoreApplication::processEvents();
}

// A key pressed while the tree has the focus: the main window's shortcuts
// come first, then the window's own, then the tree's handler.
inline void KeyOnTree(TfrmChildClassDictionary& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  window.tlvMain->TV->SetFocus();
  testsupport::SendKey(window.tlvMain->TV->Widget(), key, modifiers);
  QCoreApplication::processEvents();
}

}  // namespace classdictest
