#pragma once
// The class info window as the program runs it: the real main window with
// the program's own windows over a project read from files ("P" with the
// class dictionary "Classes", a class diagram "図" holding a box of each
// class, the type list "Types" and the association dictionary "Relations"), the class chosen with the mouse in the dictionary's window
// or on the diagram, the window's tree worked with real clicks, double
// clicks and popup picks, and a user who answers the member dialog and
// reads the message boxes.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../AppFolder.h"
#include "../AppWindowsTestSupport.h"
#include "../EditClassTestSupport.h"
#include "../ProjectFileText.h"
#include "../ToolWindowsWorld.h"
#include "../documents/ClassDictionaryWorld.h"
#include "app/core/EditClassTreeViewData.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/dialogs/EditClassMethod.h"
#include "forms/tools/ufmClassInfo.h"
#include "main/ProgramWindows.h"
#include "model/UmlClassDgm.h"
#include "model/classes/UmlClassModelMethodArg.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelPropertyEdit.h"

namespace classinfotest {

using modeltest::Bytes;
using Lines = std::vector<std::string>;
using editclasstest::Attribute;
using editclasstest::Method;
using editclasstest::Typedef;

// The application object whose dictionary refuses every class model while
// Refuse is set, as when storing it fails.
class CClassInfoApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool UpdateClassModel(const TUML::CPrjDataNameID& id, AnsiString oldName, const TUML::CUmlClassModel& model) override {
    return !Refuse && CUmlApp::UpdateClassModel(id, oldName, model);
  }
  bool Refuse = false;
};

// An argument of an operation; an empty init has none.
struct CArg {
  const char* type;
  const char* name;
  const char* init;
};

// An operation with its return type and arguments.
inline TUML::CUmlClassModelMethod Operation(const char* name, const char* sign, const char* retType,
                                            std::initializer_list<CArg> args = {}) {
  TUML::CUmlClassModelMethod method = Method(name, sign);
  method._retType = retType;
  int i = 0;
  for (const CArg& a : args) {
    TUML::CUmlClassModelMethodArg arg;
    arg._type = a.type;
    arg._name = a.name;
    arg._initValue = a.init;
    method.SetArg(i++, arg);
  }
  return method;
}

// A class of that object name with its members.
inline TUML::CUmlClassModel Class(const char* objectName, std::deque<TUML::CUmlClassModelMethod> methods,
                                  std::deque<TUML::CUmlClassModelAttribute> attributes = {},
                                  std::deque<TUML::CUmlClassModelTypedef> typedefs = {}) {
  TUML::CUmlClassModel model = classdictest::Model(objectName);
  model._methods = std::move(methods);
  model._attributes = std::move(attributes);
  model._typedefs = std::move(typedefs);
  return model;
}

// The members of a class as "kind: name+sign ..." per list, e.g.
// "op: A+ B- | att: x# | td: int:Id-".
inline std::string Members(const TUML::CUmlClassModel& model) {
  std::string out = "op:";
  for (const auto& m : model._methods) out += " " + Bytes(m._name) + Bytes(m._visibility);
  out += " | att:";
  for (const auto& a : model._attributes) out += " " + Bytes(a._name) + Bytes(a._visibility);
  out += " | td:";
  for (const auto& t : model._typedefs) out += " " + Bytes(t._oldType) + ":" + Bytes(t._newType) + Bytes(t._visibility);
  return out;
}

class CClassInfoWorld {
 public:
  // The dictionary holds the classes; the diagram a box of each, left to
  // right in rows of 50.
  explicit CClassInfoWorld(const std::vector<TUML::CUmlClassModel>& classes, const char* dictionaryName = "Classes",
                           const char* diagramName = "図")
      : dictionary("P", dictionaryName, "CUmlClassDictionary"), diagram("P", diagramName, "CUmlClassDgm") {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frmMain);
    frame = frmMain;
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 1200, 800);
    frame->Show();
    QCoreApplication::processEvents();
    WriteDocument("Classes.kcd", classdictest::Dictionary(dictionaryName, classes));
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> boxes(diagramName);
    for (std::size_t i = 0; i < classes.size(); ++i) {
      auto box = apptest::ClassShape(("box" + std::to_string(i)).c_str(), "", 2000 + static_cast<int>(i % 50) * 12000);
      box->m_sClassName = classes[i]._className;
      box->m_sPackageName = classes[i]._packageName;
      box->SetTop(2000 + static_cast<int>(i / 50) * 9000);
      boxes.Add(*box);
    }
    WriteDocument("Dgm.kwd", boxes.diagram);
    files.Write("P/Types.kwl", prjtext::TypeListFile("Types", ""));
    files.Write("P/Relations.kad", prjtext::AssociationDictionaryFile("Relations"));
    files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDictionary", "Classes.kcd") +
                                                         prjtext::Entry("ClassDgm", "Dgm.kwd") +
                                                         prjtext::Entry("AttTypeList", "Types.kwl") +
                                                         prjtext::Entry("AssociationDictionary", "Relations.kad")));
    AnsiString name;
    EXPECT_TRUE(app.OpenProject(files.Path("P/P.kwp").c_str(), name));
  }
  // A frame a test has ended already is null.
  ~CClassInfoWorld() {
    while (frame && frame->GetMDIChildCount() > 0) delete frame->GetMDIChildren(0);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CClassInfoWorld(const CClassInfoWorld&) = delete;
  CClassInfoWorld& operator=(const CClassInfoWorld&) = delete;

  void WriteDocument(const std::string& file, const TUML::CUmlObject& document) {
    files.Write("P/" + file, "");
    AnsiString error;
    std::unique_ptr<TUML::CUmlObject> copy(document.Clone());
    EXPECT_TRUE(copy->SaveToFile(files.Path("P/" + file).c_str(), error, false)) << Bytes(error);
  }

  const TUML::CPrjDataID dictionary;
  const TUML::CPrjDataID diagram;

  // The diagram's window, brought up, with the box of that index clicked.
  TfrmChildDgm* ChooseOnDiagram(int box) {
    EXPECT_TRUE(app.ShowChildWindow(diagram));
    QCoreApplication::processEvents();
    auto* window = dynamic_cast<TfrmChildDgm*>(frame->ActiveMDIChild());
    if (!window) {
      ADD_FAILURE() << "no diagram window";
      return nullptr;
    }
    TZelUmlScreen* screen = window->umsScreen;
    const TUML::CDrawObject* object = screen->GetDrawObject(box);
    const TPoint at = screen->VirtualToClient(TPoint(object->Left() + object->Width() / 2, object->Top() + 500));
    QWidget* image = screen->Widget()->childAt(QPoint(5, 5));
    testsupport::Click(image ? image : screen->Widget(), QPoint(at.x, at.y));
    QCoreApplication::processEvents();
    return window;
  }

  // The dictionary's window, brought up, with the class's node clicked.
  TfrmChildClassDictionary* ChooseInDictionary(const char* objectName) {
    EXPECT_TRUE(app.ShowChildWindow(dictionary));
    QCoreApplication::processEvents();
    Forms::TForm* form = nullptr;
    auto* window = app.FindMDIChild(dictionary, form) ? dynamic_cast<TfrmChildClassDictionary*>(form) : nullptr;
    if (!window) {
      ADD_FAILURE() << "no dictionary window";
      return nullptr;
    }
    Comctrls::TTreeNodes* nodes = window->tlvMain->GetItems();
    for (int i = 0; i < nodes->GetCount(); ++i) {
      const auto* name = static_cast<const AnsiString*>(window->tlvMain->GetListData(nodes->GetItem(i)));
      if (name && *name == objectName) {
        classdictest::ClickNode(*window, nodes->GetItem(i));
        return window;
      }
    }
    ADD_FAILURE() << "no node of " << objectName;
    return window;
  }

  TZelTreeView& Tree() { return *frmClassInfo->trvClassInfo; }
  // The first node of that text; null when there is none.
  Comctrls::TTreeNode* Node(const std::string& text) {
    for (Comctrls::TTreeNode* node = Tree().GetItems()->GetFirstNode(); node; node = node->GetNext())
      if (Bytes(node->GetText()) == text) return node;
    return nullptr;
  }
  QPoint RowPoint(Comctrls::TTreeNode* node) {
    node->MakeVisible();
    return Tree().Tree()->visualItemRect(node->QtItem()).center();
  }
  void Click(const std::string& text) {
    Comctrls::TTreeNode* node = Node(text);
    ASSERT_NE(nullptr, node) << text;
    testsupport::Click(viewtest::Rows(Tree()), RowPoint(node));
    QCoreApplication::processEvents();
  }
  void DoubleClick(const std::string& text) {
    Comctrls::TTreeNode* node = Node(text);
    ASSERT_NE(nullptr, node) << text;
    testsupport::DoubleClick(viewtest::Rows(Tree()), RowPoint(node));
    QCoreApplication::processEvents();
  }
  // The item of the right-clicked node's menu, as the user picks it.
  void Choose(const std::string& text, const std::string& item) {
    Comctrls::TTreeNode* node = Node(text);
    ASSERT_NE(nullptr, node) << text;
    user.Picks.push_back(item);
    viewtest::RightClickAt(Tree(), RowPoint(node));
  }

  // The tree, one line per node: members indented, "index/kind" after
  // the text, "*" on the selected node.
  Lines Shown() {
    Lines lines;
    for (Comctrls::TTreeNode* node = Tree().GetItems()->GetFirstNode(); node; node = node->GetNext()) {
      const auto* member = static_cast<const TZelTreeNode*>(node);
      std::string line = node->GetLevel() ? "  " + Bytes(node->GetText()) + " " +
                                                std::to_string(member->GetIntValue()) + "/" +
                                                std::to_string(member->GetDwordValue())
                                          : Bytes(node->GetText());
      if (node == Tree().GetSelected()) line += " *";
      lines.push_back(line);
    }
    return lines;
  }
  std::string Selected() {
    Comctrls::TTreeNode* node = Tree().GetSelected();
    return node ? Bytes(node->GetText()) : "none";
  }
  const TUML::CEditClassTreeViewData* Record() {
    return reinterpret_cast<const TUML::CEditClassTreeViewData*>(Tree().GetTag());
  }

  const TUML::CUmlClassModel* Model(const char* objectName) {
    return app.GetClassModel(dictionary, objectName);
  }
  std::string MembersOf(const char* objectName) {
    const TUML::CUmlClassModel* model = Model(objectName);
    return model ? Members(*model) : "(none)";
  }
  bool Modified() { return app.ProjectData(dictionary)->IsModified(); }
  int Steps() { return app.UndoRedoList().GetStepCount(); }
  void Undo() { frame->FindAction("actUndo")->Execute(); }
  void Redo() { frame->FindAction("actRedo")->Execute(); }

  // The member dialog's answers: OK as shown, or with a property's value
  // typed in first; anything else cancels.
  static int PressOk(Forms::TForm& form) {
    auto* dialog = dynamic_cast<TfrmEditClassMethod*>(&form);
    if (!dialog) return Controls::mrCancel;
    editclasstest::ClickOn(dialog->btnOK);
    return dialog->GetModalResult();
  }
  static std::function<int(Forms::TForm&)> Typed(const char* property, const char* value) {
    return [property, value](Forms::TForm& form) {
      auto* dialog = dynamic_cast<TfrmEditClassMethod*>(&form);
      if (!dialog) return static_cast<int>(Controls::mrCancel);
      TZelPropertyEdit& grid = *dialog->preEditMethod;
      int row = 1;
      while (row < 100 && grid.PropertyName(row) != property) ++row;
      EXPECT_LT(row, 100) << property;
      grid.SetFocus(row, true);
      QCoreApplication::processEvents();
      testsupport::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
      editclasstest::TypeToFocus(value);
      return PressOk(form);
    };
  }
  // The member dialog's title, kind and member as it was shown: "<caption>
  // <kind> <member as the tree writes it>".
  Lines DialogsSeen;
  void NoteDialog(Forms::TForm& form) {
    auto* dialog = dynamic_cast<TfrmEditClassMethod*>(&form);
    if (!dialog) return;
    EXPECT_EQ(frmEditClassMethod, dialog);
    EXPECT_EQ(frmClassInfo, dialog->GetOwner());
    const int kind = dialog->m_procType;
    std::string member = kind == 0   ? Bytes(TUML::GetMethodNodeText(dialog->m_method))
                         : kind == 1 ? Bytes(TUML::GetAttributeNodeText(dialog->m_attribute))
                                     : Bytes(TUML::GetTypedefNodeText(dialog->m_typedef));
    const std::string sign = kind == 0   ? Bytes(dialog->m_method._visibility)
                             : kind == 1 ? Bytes(dialog->m_attribute._visibility)
                                         : Bytes(dialog->m_typedef._visibility);
    DialogsSeen.push_back(Bytes(dialog->GetCaption()) + " " + std::to_string(kind) + " " + member + " " + sign);
  }
  // Each member dialog noted, then answered by answer.
  void AnswerDialogs(std::function<int(Forms::TForm&)> answer) {
    user.OnForm = [this, answer](Forms::TForm& form) {
      NoteDialog(form);
      return answer(form);
    };
  }

  apptest::CAppFolder folder;
  CClassInfoApp app{folder.Path().c_str()};
  modeltest::CFileTree files;
  brwork::CProgramWindows tools;
  TfrmMain* frame = nullptr;
  viewtest::CViewUser user;
};

}  // namespace classinfotest
