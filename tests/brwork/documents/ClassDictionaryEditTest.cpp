// Editing in the class dictionary window with the user's keys and clicks:
// add (Ctrl+A), edit (double click), delete (the Delete key with any
// modifier), each through the class edit dialog where it asks, each one
// step that the main window's Ctrl+Z and Ctrl+Y take back and bring again,
// byte for byte as the dictionary saves; Cancel, a refused name and a
// failing command leave no step.
#include <gtest/gtest.h>

#include "ClassDictionaryWorld.h"
#include "ClassEditorSteps.h"
#include "EditClassTestSupport.h"
#include "forms/dialogs/EditClass.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace classdictest {
namespace {

using editclasstest::CDialogScript;
using editclasstest::ClickOn;

// geo::Shape with members and a comment, and ::Point.
std::vector<TUML::CUmlClassModel> Sample() {
  // Each call builds fresh models, so tests can alter them freely. In the tree they give four
  // nodes: the global node, the package geo, Shape and Point.
  TUML::CUmlClassModel shape = editclasstest::SampleClass();
  shape.Comment()._comment = "図形";
  return {shape, Model("::Point", "点")};
}

// Compares captions only, not full names, and takes the first match from the top, so captions must
// be unique in the sample. A missing caption is recorded as a failure and gives null. Fetch the
// node anew after each edit, since edits remove and add nodes.
TTreeNode* NodeNamed(TfrmChildClassDictionary& window, const char* caption) {
  for (int i = 0; i < window.tlvMain->GetItems()->GetCount(); ++i)
    if (Bytes(NodeAt(window, i)->GetText()) == caption) return NodeAt(window, i);
  ADD_FAILURE() << "no node " << caption;
  return nullptr;
}

// Ctrl+Z and Ctrl+Y as the main window takes them, with the tree focused.
void Undo(TfrmChildClassDictionary& window) { KeyOnTree(window, Qt::Key_Z, Qt::ControlModifier); }
void Redo(TfrmChildClassDictionary& window) { KeyOnTree(window, Qt::Key_Y, Qt::ControlModifier); }

// A node by its caption, and whether edit and delete should be enabled when it is selected.
struct EnableCase {
  const char* node;
  bool enabled;
};

// Goes through the three sorts of node: global, package and class. Adding is possible on each of
// them, while edit and delete need a class.
TEST(ClassDictionaryEdit, EditAndDeleteFollowAClassNodeAndOnlyItsKeysAndClicksAct) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  CDialogScript script;
  window->actEditClassModel->Update();
  EXPECT_FALSE(window->actEditClassModel->GetEnabled()) << "no selection";
  for (const EnableCase& c : {EnableCase{"ｸﾞﾛｰﾊﾞﾙ", false}, EnableCase{"geo", false}, EnableCase{"Shape", true}}) {
    SCOPED_TRACE(c.node);
    ClickNode(*window, NodeNamed(*window, c.node));
    for (Actnlist::TAction* action : {window->actEditClassModel, window->actDeleteClassModel}) {
      action->Update();
      EXPECT_EQ(action->GetEnabled(), c.enabled);
    }
    window->actNewClassModel->Update();
    EXPECT_TRUE(window->actNewClassModel->GetEnabled());
    // On a class node the double click and Delete below would really edit and remove it, so only
    // the global node and the package go on. There both must leave the history empty and the names
    // untouched.
    if (c.enabled) continue;
    DoubleClickNode(*window, NodeNamed(*window, c.node));
    KeyOnTree(*window, Qt::Key_Delete);
    EXPECT_EQ(w.History().GetStepCount(), 0);
    EXPECT_EQ(w.Names(), (Lines{"geo::Shape", "::Point"}));
  }
}

// Each modifier gets a world of its own, so the one step counted belongs to this deletion. Shape
// was the only class in geo, so the package node goes with it and four nodes become two; undo
// brings back both.
TEST(ClassDictionaryEdit, DeleteKeyWithAnyModifierDeletesAtOnceAndUndoBringsTheClassBackInPlace) {
  for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
    SCOPED_TRACE(static_cast<int>(modifiers));
    CClassDicWorld w(Sample());
    TfrmChildClassDictionary* window = w.Show();
    const std::string before = w.Saved();
    CDialogScript script;
    ClickNode(*window, NodeNamed(*window, "Shape"));
    KeyOnTree(*window, Qt::Key_Delete, modifiers);
    // No message means that the deletion ran without asking first.
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(w.Names(), Lines{"::Point"});
    EXPECT_EQ(TreeLines(*window), (Lines{"0|ｸﾞﾛｰﾊﾞﾙ||2|-", "1|Point|点|1|::Point"}));
    const std::string deleted = w.Saved();
    EXPECT_EQ(w.History().GetStepCount(), 1);
    Undo(*window);
    EXPECT_EQ(w.Saved(), before);
    EXPECT_EQ(TreeLines(*window).size(), 4u);
    Redo(*window);
    EXPECT_EQ(w.Saved(), deleted);
  }
}

TEST(ClassDictionaryEdit, NewClassThroughTheDialogIsOneStepAndSelected) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  const std::string before = w.Saved();
  {
    // The script lives only for this block, so the second Ctrl+A further down meets a script of
    // its own.
    CDialogScript script({PressOK});
    KeyOnTree(*window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.captions, Lines{"クラス情報の編集"});
  }
  // OK on the untouched dialog takes its default name without a package. The model goes to the end
  // of the dictionary, and its node is selected by the plain class name.
  EXPECT_EQ(w.Names(), (Lines{"geo::Shape", "::Point", "::NewClassName"}));
  EXPECT_EQ(Selected(*window), "NewClassName");
  EXPECT_EQ(w.History().GetStepCount(), 1);
  const std::string added = w.Saved();
  Undo(*window);
  EXPECT_EQ(w.Saved(), before);
  EXPECT_EQ(w.Names(), (Lines{"geo::Shape", "::Point"}));
  Redo(*window);
  EXPECT_EQ(w.Saved(), added);

  // The default name taken: OK is refused until Cancel, which records nothing.
  {
    // The redo above brought ::NewClassName back, so the same default now collides. OK gives one
    // message and leaves the dialog open, and Cancel then closes it.
    CDialogScript script({[](Forms::TForm& form) {
      auto& dialog = dynamic_cast<TfrmEditClass&>(form);
      ClickOn(dialog.btnOK);
      ClickOn(dialog.btnCancel);
      return static_cast<int>(mrNone);
    }});
    KeyOnTree(*window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.messages.size(), 1u);
  }
  // Still the single step of the first add; neither the refusal nor the cancel counts.
  EXPECT_EQ(w.History().GetStepCount(), 1);
  EXPECT_EQ(w.Saved(), added);
}

// Compares saved bytes around each undo and redo, so a rename that moved the class within the
// dictionary or lost part of it would show.
TEST(ClassDictionaryEdit, DoubleClickEditsARenameIsUndoneInPlace) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  const std::string before = w.Saved();
  {
    CDialogScript script({RenameTo("Form")});
    DoubleClickNode(*window, NodeNamed(*window, "Shape"));
    EXPECT_TRUE(script.messages.empty());
  }
  // Renamed in its place.
  EXPECT_EQ(w.Names(), (Lines{"geo::Form", "::Point"}));
  // Looks the class up by its new full name and compares it with a fresh sample given only the new
  // class name. Members and comment must therefore have come through the dialog unchanged.
  EXPECT_EQ(editclasstest::ClassText(*static_cast<TUML::CUmlClassModel*>(w.Dic()._items.Find("geo::Form"))),
            [] {
              TUML::CUmlClassModel renamed = Sample().front();
              renamed.SetClassName("Form");
              return editclasstest::ClassText(renamed);
            }());
  EXPECT_EQ(Selected(*window), "Form");
  const std::string renamed = w.Saved();
  Undo(*window);
  EXPECT_EQ(w.Saved(), before);
  Redo(*window);
  EXPECT_EQ(w.Saved(), renamed);

  // Cancel: nothing; OK without a change: one more step.
  {
    // Cancel is pressed through the real button, so the dialog's own closing path is run.
    CDialogScript script({[](Forms::TForm& form) {
      ClickOn(dynamic_cast<TfrmEditClass&>(form).btnCancel);
      return static_cast<int>(mrNone);
    }});
    DoubleClickNode(*window, NodeNamed(*window, "Form"));
  }
  // The one step is the rename, which the redo above put back in force.
  EXPECT_EQ(w.History().GetStepCount(), 1);
  {
    CDialogScript script({PressOK});
    DoubleClickNode(*window, NodeNamed(*window, "Form"));
  }
  // OK records a step even when nothing was altered: the count goes from 1 to 2 while the saved
  // bytes stay the same.
  EXPECT_EQ(w.History().GetStepCount(), 2);
  EXPECT_EQ(w.Saved(), renamed);
}

TEST(ClassDictionaryEdit, AFailingCommandIsShownAndRecordsNothing) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  ClickNode(*window, NodeNamed(*window, "Point"));
  // From here on the commands fail. It is set after the node is selected, so the window starts
  // from a normal state.
  w.app.Refuse = true;
  {
    CDialogScript script;
    KeyOnTree(*window, Qt::Key_Delete);
    // Two messages in this order: first what the window was trying to do, then that the command
    // failed.
    EXPECT_EQ(script.messages, (Lines{"クラス・モデルの削除に失敗", "コマンドの実行に失敗しました"}));
  }
  {
    // The dialog still opens and is accepted with OK; the failure comes only when the command
    // runs. The first message has one wording for adding and updating.
    CDialogScript script({PressOK});
    KeyOnTree(*window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.messages, (Lines{"クラス・モデルの追加／更新に失敗", "コマンドの実行に失敗しました"}));
  }
  EXPECT_EQ(w.History().GetStepCount(), 0);
  EXPECT_EQ(w.Names(), (Lines{"geo::Shape", "::Point"}));
}

// A class node whose model went behind the window's back: the idle enable
// rules only log, the edit and delete say so, and nothing is recorded.
TEST(ClassDictionaryEdit, AClassGoneBehindTheWindowsBackIsToldOnlyByEditAndDelete) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  ClickNode(*window, NodeNamed(*window, "Point"));
  // Taken straight out of _items, so no notice is sent and the Point node stays in the tree, still
  // selected, with no model behind it.
  w.Dic()._items.Delete("::Point");
  CDialogScript script;
  // The frame's copy looks to this window only while the tree has the focus; without it the check
  // below would not reach the missing model.
  window->tlvMain->TV->SetFocus();
  // Runs the enable rules as idle time would. They are asked again and again, so a message box
  // here would keep coming up; copy just turns disabled.
  window->UpdateActions();
  w.frame->UpdateActions();
  Actnlist::TAction* copy = w.frame->FindAction("actEditCopy");
  copy->Update();
  EXPECT_FALSE(copy->GetEnabled());
  EXPECT_TRUE(script.messages.empty());
  KeyOnTree(*window, Qt::Key_Delete);
  DoubleClickNode(*window, NodeNamed(*window, "Point"));
  // The same text twice, once for the Delete key and once for the double click.
  EXPECT_EQ(script.messages, (Lines{"クラス・モデルの情報の取得に失敗しました。", "クラス・モデルの情報の取得に失敗しました。"}));
  EXPECT_EQ(w.History().GetStepCount(), 0);
}

TEST(ClassDictionaryEdit, UndoReopensTheClosedWindow) {
  CClassDicWorld w(Sample());
  TfrmChildClassDictionary* window = w.Show();
  ClickNode(*window, NodeNamed(*window, "Point"));
  KeyOnTree(*window, Qt::Key_Delete);
  window->Close();
  // Close only asks for the release; the window is gone after the messages are processed. The old
  // pointer is not used again until it is fetched anew below.
  Application->ProcessMessages();
  ASSERT_EQ(w.Window(), nullptr);
  // With no tree left to take Ctrl+Z, the undo goes through the main window's action.
  ASSERT_TRUE(w.frame->FindAction("actUndo")->Execute());
  Application->ProcessMessages();
  window = w.Window();
  ASSERT_NE(window, nullptr);
  // The undo not only reopens the window but makes it the active one.
  EXPECT_EQ(w.frame->ActiveMDIChild(), window);
  EXPECT_EQ(w.Names(), (Lines{"geo::Shape", "::Point"}));
}

}  // namespace
}  // namespace classdictest
