#pragma once
// The frame with the real project view and object view, for the tests of
// those windows: the other tool windows and the document windows are the
// frame's doubles, the option dialogs the recording ones. The user picks
// popup menu items by caption, answers forms through a function, message
// boxes with the first offered answer (Cancel, No, Yes where a test says),
// and save dialogs through a function.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QTreeWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "Menus.h"
#include "TreeDump.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/tools/ufmObjectView.h"
#include "forms/tools/ufmProjectView.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"

namespace viewtest {

using frametest::Texts;
using modeltest::Bytes;

// The real project view and object view among the frame's doubles.
class CViewTools : public frametest::CFrameToolsDouble {
 public:
  Forms::TForm* CreateProjectView(Classes::TComponent* owner) override {
    Journal.push_back("create ProjectView");
    return frmProjectView = new TfrmProjectView(owner, Commands);
  }
  Forms::TForm* CreateObjectView(Classes::TComponent* owner) override {
    Journal.push_back("create ObjectView");
    return frmObjectView = new TfrmObjectView(owner);
  }
  TZelTreeListView* ProjectView() override { return frmProjectView ? frmProjectView->tlvProjectView : nullptr; }
  TZelTreeView* ObjectView() override { return frmObjectView ? frmObjectView->trvObjectView : nullptr; }
  TUML::IProjectViewCommands* ProjectViewCommands() override { return &Commands; }
  // The real diagram window when RealDiagrams is set.
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return RealDiagrams ? ::CreateChildDgm(owner, id) : CFrameToolsDouble::CreateChildDgm(owner, id);
  }

  TUML::CProjectCommands Commands{&ModalDialogs};
  bool RealDiagrams = false;
};

// What the user saw: "popup <menu> <visible, enabled items>", "pick
// <caption>", "message <text>", "form <name>", "save <file>".
class CViewUser {
 public:
  CViewUser() : m_Script([this](Vcl::TModalRequest& request) { return Answer(request); }) {}

  // Captions to pick from the next popup menus, one per menu; "" picks none.
  std::deque<std::string> Picks;
  // Answers a form; unset: mrCancel.
  std::function<int(Forms::TForm& form)> OnForm;
  // The files open dialogs are answered with, in turn; none left: cancelled.
  std::deque<std::string> Opens;
  // The file a save dialog is answered with; unset or "": cancelled.
  std::function<std::string(Dialogs::TOpenDialog& dialog)> OnSave;
  // The answer to message boxes that offer it (mrYes, mrNo, mrCancel); else the first.
  int MessageAnswer = Controls::mrCancel;
  Texts Seen;
  // Every message box as "caption TAB text".
  Texts Boxes;

  Texts Messages() const {
    Texts out;
    for (const std::string& seen : Seen)
      if (seen.rfind("message ", 0) == 0) out.push_back(seen.substr(8));
    return out;
  }

 private:
  static std::string Items(Menus::TMenuItem* parent) {
    std::string out;
    for (int i = 0; i < parent->GetCount(); ++i) {
      Menus::TMenuItem* item = parent->GetItems(i);
      if (!item->GetVisible()) continue;
      std::string caption = Bytes(item->GetCaption());
      if (!item->GetEnabled()) caption = "(" + caption + ")";
      out += (out.empty() ? "" : ",") + caption;
    }
    return out;
  }
  static Menus::TMenuItem* Find(Menus::TMenuItem* parent, const std::string& caption) {
    for (int i = 0; i < parent->GetCount(); ++i) {
      Menus::TMenuItem* item = parent->GetItems(i);
      if (Bytes(item->GetCaption()) == caption) return item;
      if (Menus::TMenuItem* inner = Find(item, caption)) return inner;
    }
    return nullptr;
  }
  int Answer(Vcl::TModalRequest& request) {
    switch (request.Kind) {
      case Vcl::TModalRequest::mkPopupMenu: {
        auto* menu = dynamic_cast<Menus::TPopupMenu*>(request.Source);
        Seen.push_back("popup " + Bytes(menu->GetName()) + " " + Items(menu->GetItems()));
        if (Picks.empty()) return 0;
        const std::string pick = Picks.front();
        Picks.pop_front();
        if (!pick.empty()) {
          request.Item = Find(menu->GetItems(), pick);
          EXPECT_NE(nullptr, request.Item) << pick;
          Seen.push_back("pick " + pick);
        }
        return 0;
      }
      case Vcl::TModalRequest::mkMessage: {
        Seen.push_back("message " + Bytes(request.Text));
        Boxes.push_back(Bytes(request.Caption) + "\t" + Bytes(request.Text));
        for (int button : request.Buttons)
          if (button == MessageAnswer) return button;
        return request.Buttons.empty() ? static_cast<int>(Controls::mrOk) : request.Buttons.front();
      }
      case Vcl::TModalRequest::mkOpenFile: {
        Seen.push_back("open " + (Opens.empty() ? std::string() : Opens.front()));
        if (Opens.empty()) return Controls::mrCancel;
        request.Files = {AnsiString(Opens.front().c_str())};
        Opens.pop_front();
        return Controls::mrOk;
      }
      case Vcl::TModalRequest::mkSaveFile: {
        auto& dialog = *dynamic_cast<Dialogs::TOpenDialog*>(request.Source);
        const std::string file = OnSave ? OnSave(dialog) : std::string();
        Seen.push_back("save " + file);
        if (file.empty()) return Controls::mrCancel;
        request.Files = {AnsiString(file.c_str())};
        return Controls::mrOk;
      }
      default: {
        auto* form = dynamic_cast<Forms::TForm*>(request.Source);
        Seen.push_back(std::string("form ") + (form ? Bytes(form->GetName()) : std::string("-")));
        return form && OnForm ? OnForm(*form) : static_cast<int>(Controls::mrCancel);
      }
    }
  }

  testsupport::TModalScript m_Script;
};

// A tool window parked as a side tab shows no rows: the user brings it up
// through its tab before clicking into it.
inline void BringUp(Comctrls::TTreeView& tree) {
  if (tree.Tree()->isVisible()) return;
  for (Controls::TWinControl* parent = tree.GetParent(); parent; parent = parent->GetParent())
    if (auto* tool = dynamic_cast<TZelDockingFormBase*>(parent)) {
      tool->ShowAll();
      QCoreApplication::processEvents();
      return;
    }
}

// The inner tree's rows, where the user clicks.
inline QWidget* Rows(Comctrls::TTreeView& tree) {
  BringUp(tree);
  return tree.Tree()->viewport();
}

inline QPoint RowPoint(Comctrls::TTreeView& tree, Comctrls::TTreeNode* node) {
  BringUp(tree);
  node->MakeVisible();
  return tree.Tree()->visualItemRect(node->QtItem()).center();
}

// The node at a path of texts ("P/クラス図/Class"); null when there is none.
inline Comctrls::TTreeNode* NodeAt(Comctrls::TTreeView& tree, const std::string& path) {
  Comctrls::TTreeNode* node = nullptr;
  std::string rest = path;
  while (!rest.empty()) {
    const size_t cut = rest.find('/');
    const std::string text = rest.substr(0, cut);
    rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    Comctrls::TTreeNode* child = node ? node->getFirstChild() : tree.GetItems()->GetFirstNode();
    while (child && Bytes(child->GetText()) != text) child = child->getNextSibling();
    if (!child) return nullptr;
    node = child;
  }
  return node;
}

// A right click at a point of the rows, as the platform reports it.
inline void RightClickAt(Comctrls::TTreeView& tree, QPoint at) {
  testsupport::Click(Rows(tree), at, Qt::RightButton);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, Rows(tree)->mapToGlobal(at));
  QCoreApplication::sendEvent(Rows(tree), &menu);
  QCoreApplication::processEvents();
}

inline void RightClick(Comctrls::TTreeView& tree, const std::string& path) {
  Comctrls::TTreeNode* node = NodeAt(tree, path);
  ASSERT_NE(nullptr, node) << path;
  RightClickAt(tree, RowPoint(tree, node));
}

// The menu key: the platform's keyboard request.
inline void MenuKey(Comctrls::TTreeView& tree) {
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), Rows(tree)->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(Rows(tree), &menu);
  QCoreApplication::processEvents();
}

inline void LeftClick(Comctrls::TTreeView& tree, const std::string& path) {
  Comctrls::TTreeNode* node = NodeAt(tree, path);
  ASSERT_NE(nullptr, node) << path;
  testsupport::Click(Rows(tree), RowPoint(tree, node));
  QCoreApplication::processEvents();
}

inline void DoubleClick(Comctrls::TTreeView& tree, const std::string& path) {
  Comctrls::TTreeNode* node = NodeAt(tree, path);
  ASSERT_NE(nullptr, node) << path;
  testsupport::DoubleClick(Rows(tree), RowPoint(tree, node));
  QCoreApplication::processEvents();
}

// Picks the item of the node's menu, as the user does with the mouse.
inline void Choose(CViewUser& user, Comctrls::TTreeView& tree, const std::string& path, const std::string& item) {
  user.Picks.push_back(item);
  RightClick(tree, path);
}

using CToolWorld = frametest::CFrameWorldOf<CViewTools>;

}  // namespace viewtest
