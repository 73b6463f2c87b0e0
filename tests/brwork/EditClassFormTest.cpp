// The class edit dialog shown through the modal hook and driven with the
// mouse and keys: its first page and focus, members added from the tool
// bar and the popup menu, changed by double click, moved, cloned and
// deleted, OK and its refusals, Cancel, the enable rules, bad node data and
// the class grid scrolled.
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "EditClassTestSupport.h"
#include "ImgList.h"
#include "StrictProjectData.h"
#include "app/core/EditClassTreeViewData.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "forms/dialogs/EditClass.h"
#include "forms/dialogs/EditClassImages.h"
#include "forms/dialogs/EditClassMethod.h"
#include "model/classes/UmlClassDictionary.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

using namespace editclasstest;

namespace editclassformtest {

// The class dictionary "dic" of project "prj", holding geo::Shape and geo::Circle.
class CEditClassProjectData : public modeltest::CStrictProjectData {
 public:
  // The sample class is entered under its own name, so an OK without renaming meets itself in the
  // dictionary, while geo::Circle stands for a different class.
  CEditClassProjectData() {
    TUML::CUmlClassModel circle;
    circle.SetPackageName("geo");
    circle.SetClassName("Circle");
    dictionary._items.Add(SampleClass());
    dictionary._items.Add(circle);
  }
  // One id is known and the rest yield null. Opening a dialog with another dictionary name is how
  // the tests reach the refusal for a missing dictionary.
  TUML::CUmlClassDictionary* GetClassDictionaryByID(const TUML::CPrjDataNameID& id) override {
    return id == TUML::CPrjDataNameID("prj", "dic") ? &dictionary : nullptr;
  }
  TUML::CUmlClassDictionary dictionary;
};

// The images are set for all dialogs at once, so the constructor body sets them after owner exists
// and the destructor body takes them back before the members, owner among them, are destroyed.
class EditClassForm : public ::testing::Test {
 protected:
  EditClassForm() { TUML::SetEditClassImages(TUML::CreateEditClassImages(&owner)); }
  ~EditClassForm() override { TUML::SetEditClassImages(nullptr); }

  // The dialog is made without an owner, so the unique_ptr is what deletes it. It is not shown
  // yet: a test adds its script first and then calls ShowModal.
  std::unique_ptr<TfrmEditClass> Open(const TUML::CUmlClassModel& model, bool always = false, bool changeable = true,
                                      const char* dictionaryName = "dic") {
    return std::make_unique<TfrmEditClass>(nullptr, model, TUML::CPrjDataNameID("prj", dictionaryName), always,
                                           changeable);
  }

  CEditClassProjectData projectData;
  TComponent owner{nullptr};
  CDialogScript script;
};

// Returns the first node with exactly this text, so a text must be unique when it is looked up.
// After cloning "count : int", for instance, it would find just the first of the two.
TTreeNode* NodeByText(TZelTreeView& tree, const char* text) {
  for (int i = 0; i < tree.GetItems()->GetCount(); ++i)
    if (tree.GetItems()->GetItem(i)->GetText() == text) return tree.GetItems()->GetItem(i);
  ADD_FAILURE() << "no node " << text;
  return nullptr;
}

QPoint RowPoint(TZelTreeView& tree, TTreeNode* node) {
  // Must come before the rectangle is asked for: an item inside a collapsed group or scrolled out
  // of view has no usable place to click.
  node->MakeVisible();
  return tree.Tree()->visualItemRect(node->QtItem()).center();
}

// A right click also asks for the context menu, as the platform does.
void ClickNode(TZelTreeView& tree, const char* text, Qt::MouseButton button = Qt::LeftButton) {
  // Mouse events go to the viewport, not to the tree widget, because visualItemRect gives its
  // rectangle in viewport coordinates.
  QWidget* rows = tree.Tree()->viewport();
  const QPoint at = RowPoint(tree, NodeByText(tree, text));
  testsupport::Click(rows, at, button);
  if (button == Qt::RightButton) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, rows->mapToGlobal(at));
    // sendEvent delivers at once and does not take the event over, which is why it can live on the
    // stack and why the menu has been handled when this returns.
    QCoreApplication::sendEvent(rows, &menu);
  }
  // Lets queued work finish, so the caller sees the final selection.
  QCoreApplication::processEvents();
}

void DoubleClickNode(TZelTreeView& tree, const char* text) {
  testsupport::DoubleClick(tree.Tree()->viewport(), RowPoint(tree, NodeByText(tree, text)));
  QCoreApplication::processEvents();
}

// The tool button of the action, pressed once the actions are up to date.
void PressButton(TfrmEditClass& form, TAction* action) {
  // The enabled state follows the page and the selection. Without this refresh a button could
  // still be disabled from the node selected before, and the click would do nothing.
  form.UpdateActions();
  for (int i = 0; i < form.ToolBar1->GetButtonCount(); ++i) {
    // Found by its action and not by its position, so the order of the buttons may change without
    // touching the tests.
    if (form.ToolBar1->GetButtons(i)->GetAction() == action) {
      ClickOn(form.ToolBar1->GetButtons(i));
      return;
    }
  }
  ADD_FAILURE() << "no button";
}

// The popup menu's item of the action.
System::TObject* ItemOf(Menus::TPopupMenu& menu, TAction* action) {
  for (int i = 0; i < menu.GetItems()->GetCount(); ++i)
    if (menu.GetItems()->GetItems(i)->GetAction() == action) return menu.GetItems()->GetItems(i);
  ADD_FAILURE() << "no item";
  return nullptr;
}

void KeepFormPicture(TForm& form, const char* name) {
  // Pending layout and paint events are handled first, or the picture could show the state before
  // the last click.
  QCoreApplication::processEvents();
  testsupport::KeepPicture(form.Widget()->grab().toImage(), "zelmo-editclass-pictures", name);
}

// Name and sign in one string, in list order, as in "NewMethod-"; the comparison covers moves and
// signs together.
std::vector<std::string> MethodTexts(const TUML::CUmlClassModel& model) {
  std::vector<std::string> texts;
  for (const auto& method : model._methods) texts.push_back(Text(method._name) + Text(method._visibility));
  return texts;
}
std::vector<std::string> AttributeTexts(const TUML::CUmlClassModel& model) {
  std::vector<std::string> texts;
  for (const auto& attribute : model._attributes) texts.push_back(Text(attribute._name) + Text(attribute._visibility));
  return texts;
}

TEST_F(EditClassForm, MembersAddedChangedMovedClonedDeletedAndAcceptedWithOk) {
  auto form = Open(SampleClass());
  TfrmEditClass& f = *form;
  // Entries are used in the order they were added, one per dialog shown. This one is still running
  // when the member dialogs open from its clicks and take the entries that follow, so all must be
  // added before ShowModal.
  script.Add([&](Forms::TForm&) {
    // The first page, its grid at row 1 with the editor open.
    EXPECT_EQ(f.tbsGeneral, f.pgcEditClass->GetActivePage());
    // Row 1, the object ID, takes no input.
    EXPECT_EQ(1, f.preEditClass->m_pGrid->GetRow());
    EXPECT_EQ(TZelPropertyEdit::colValue, f.preEditClass->m_pGrid->GetCol());
    // The focus stays on the grid itself, since this row has no input control that could take it.
    EXPECT_EQ(QApplication::focusWidget(), f.preEditClass->m_pGrid->Widget());
    KeepFormPicture(f, "class-general.png");
    ClickTab(f.pgcEditClass, 1);
    EXPECT_EQ(f.tbsClassInfo, f.pgcEditClass->GetActivePage());
    KeepFormPicture(f, "class-members.png");

    // A new operation in "private" from the tool bar.
    ClickNode(*f.trvEditClass, "private");
    // The new member takes its sign from the selected group, not from the default of its kind: an
    // operation would start as "+", but under "private" the member dialog shows "-".
    PressButton(f, f.actNewMethod);
    EXPECT_EQ("NewMethod (  ) : ", SelectedText(*f.trvEditClass));
    // A new attribute in "public" from the popup menu.
    script.pick = [&](Menus::TPopupMenu& menu) { return ItemOf(menu, f.actNewAttribute); };
    // The pick function must be set before this click, as the popup menu opens and is answered
    // while the click is handled.
    ClickNode(*f.trvEditClass, "public", Qt::RightButton);
    EXPECT_EQ("NewAttribute : ", SelectedText(*f.trvEditClass));
    // A, renamed by double click.
    DoubleClickNode(*f.trvEditClass, "A (  ) : ");
    EXPECT_EQ("Alpha (  ) : ", SelectedText(*f.trvEditClass));
    // C up past B to Alpha's place.
    ClickNode(*f.trvEditClass, "C (  ) : ");
    // B is private and is skipped, so C swaps with Alpha: A, B, C, NewMethod becomes C, B, Alpha,
    // NewMethod.
    PressButton(f, f.actUp);
    EXPECT_EQ("C (  ) : ", SelectedText(*f.trvEditClass));
    // count cloned, the source stays selected; then deleted.
    ClickNode(*f.trvEditClass, "count : int");
    PressButton(f, f.actClone);
    // Both counts read the same in the tree, so the node is compared by its index and kind: 0 is
    // the source, the clone sits at the end.
    EXPECT_EQ(f.trvEditClass->GetSelected(), TUML::FindMemberNode(f.trvEditClass, 0, TUML::mkAttribute));
    PressButton(f, f.actDelete);
    // A double click on a group opens nothing.
    DoubleClickNode(*f.trvEditClass, "public");
    KeepFormPicture(f, "class-members-edited.png");
    ClickOn(f.btnOK);
    // mrNone leaves the modal result to the button just clicked; returning another value here
    // would hide whether OK did its work.
    return mrNone;
  });
  // The member dialogs, in order: the new operation, the new attribute, A.
  script.Add([](Forms::TForm& dialog) {
    // The cast relies on the order of the script: this entry has to meet a member dialog.
    auto& d = static_cast<TfrmEditClassMethod&>(dialog);
    EXPECT_EQ("NewMethod-", Text(d.m_method._name) + Text(d.m_method._visibility));
    ClickOn(d.btnOK);
    return mrNone;
  });
  script.Add([](Forms::TForm& dialog) {
    auto& d = static_cast<TfrmEditClassMethod&>(dialog);
    EXPECT_EQ("NewAttribute+", Text(d.m_attribute._name) + Text(d.m_attribute._visibility));
    ClickOn(d.btnOK);
    return mrNone;
  });
  script.Add([](Forms::TForm& dialog) {
    auto& d = static_cast<TfrmEditClassMethod&>(dialog);
    EXPECT_EQ("A", Text(d.m_method._name));
    // Selects the old text, so that typing replaces it; otherwise the name could end up as a mix
    // of "A" and "Alpha".
    KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
    TypeToFocus("Alpha");
    ClickOn(d.btnOK);
    return mrNone;
  });
  EXPECT_EQ(mrOk, f.ShowModal());
  // The streamed part is evaluated only if the check fails, and then there is a first message to
  // read.
  EXPECT_TRUE(script.messages.empty()) << script.messages.front();
  EXPECT_EQ("geo::Shape", Text(f.m_resultModel.GetName()));
  EXPECT_EQ((std::vector<std::string>{"C+", "B-", "Alpha+", "NewMethod-"}), MethodTexts(f.m_resultModel));
  // Count, size and NewAttribute got a clone of count at the end; deleting the source at index 0
  // leaves the clone last.
  EXPECT_EQ((std::vector<std::string>{"size+", "NewAttribute+", "count-"}), AttributeTexts(f.m_resultModel));
  EXPECT_EQ(1u, f.m_resultModel._typedefs.size());
}

TEST_F(EditClassForm, CancelAfterChangesLeavesTheResultAsGiven) {
  auto form = Open(SampleClass());
  TfrmEditClass& f = *form;
  script.Add([&](Forms::TForm&) {
    ClickTab(f.pgcEditClass, 1);
    // One delete and one clone on different kinds, so the working copy differs from the given
    // class in two lists when Cancel is pressed.
    ClickNode(*f.trvEditClass, "B (  ) : ");
    PressButton(f, f.actDelete);
    ClickNode(*f.trvEditClass, "size : double");
    PressButton(f, f.actClone);
    ClickOn(f.btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, f.ShowModal());
  EXPECT_EQ(ClassText(SampleClass()), ClassText(f.m_resultModel));
}

TEST_F(EditClassForm, ARefusedOkIsAnsweredInItsMessageAndTheDialogStaysOpen) {
  // With the second argument true, even the unchanged name geo::Shape counts as taken, which gives
  // a refusal without typing anything.
  auto form = Open(SampleClass(), true);
  TfrmEditClass& f = *form;
  script.Add([&](Forms::TForm&) {
    ClickOn(f.btnOK);
    EXPECT_TRUE(f.GetVisible());
    // Checked straight after the click: the message has been answered by then, and a result other
    // than mrNone would end the modal loop.
    EXPECT_EQ(mrNone, f.GetModalResult());
    ClickOn(f.btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, f.ShowModal());
  EXPECT_EQ(
      (std::vector<std::string>{"既に同名の名前空間::クラス名(geo::Shape)が存在します。\n名前を変更してください。"}),
      script.messages);

  auto lost = Open(SampleClass(), false, true, "gone");
  script.Add([&](Forms::TForm&) {
    ClickOn(lost->btnOK);
    ClickOn(lost->btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, lost->ShowModal());
  // The script keeps the messages of both dialogs, so the last one belongs to this second dialog.
  EXPECT_EQ("ディクショナリの取得に失敗", script.messages.back());
}

TEST_F(EditClassForm, FixedNamesAreRestoredOtherCellsChange) {
  TUML::CUmlClassModel start = SampleClass();
  start.SetStereotype("old");  // an optional property without value has an add row only
  auto form = Open(start, false, false);
  TfrmEditClass& f = *form;
  // Looks the row up by property name, because the rows shown depend on which optional properties
  // have a value. If none matches, the failure is recorded and row 1 keeps the script going.
  const auto rowOf = [&](const char* name) {
    for (int row = 1; row < f.preEditClass->m_pGrid->GetRowCount(); ++row)
      if (f.preEditClass->PropertyName(row) == name) return row;
    ADD_FAILURE() << name;
    return 1;
  };
  script.Add([&](Forms::TForm&) {
    // The refused cell comes first: the following edit shows that the grid still takes input after
    // the message and the restored name.
    for (const char* name : {"ClassName", "Stereotype"}) {
      f.preEditClass->SetFocus(rowOf(name), true);
      KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
      TypeToFocus("Other");
      // Return ends the input of this cell, so its value is taken or refused before the next row
      // gets the focus.
      KeyToFocus(Qt::Key_Return);
    }
    ClickOn(f.btnOK);
    return mrNone;
  });
  EXPECT_EQ(mrOk, f.ShowModal());
  EXPECT_EQ(std::vector<std::string>{"クラス名とパッケージ名は変更できません"}, script.messages);
  EXPECT_EQ("geo::Shape", Text(f.m_resultModel.GetName()));
  EXPECT_EQ("Other", Text(f.m_resultModel.Stereotype()));
}

TEST_F(EditClassForm, CancelledMemberDialogsRefillOnlyAfterAModify) {
  auto form = Open(SampleClass());
  TfrmEditClass& f = *form;
  script.Add([&](Forms::TForm&) {
    ClickTab(f.pgcEditClass, 1);
    ClickNode(*f.trvEditClass, "size : double");
    // The tree's tag holds a pointer to its record. The same pointer is read before and after the
    // refill, so the refill has to update the record in place.
    const auto* data = reinterpret_cast<const TUML::CEditClassTreeViewData*>(f.trvEditClass->GetTag());
    const auto identity = [data] {
      return Text(data->PrjName) + "/" + Text(data->DataType) + "/" + Text(data->DataName) + "/" + Text(data->ObjID);
    };
    // A mark on the node goes with the node: a refill makes new ones.
    const auto marked = [&] { return Text(static_cast<TZelTreeNode*>(f.trvEditClass->GetSelected())->GetStrValue()); };
    // The selected node is fetched anew each time and not kept in a variable, because a refill
    // would leave an old pointer dangling.
    static_cast<TZelTreeNode*>(f.trvEditClass->GetSelected())->SetStrValue("mark");
    PressButton(f, f.actNewTypedef);
    EXPECT_EQ("mark", marked());
    // Four empty fields joined by three slashes: the record has not been filled up to here, and a
    // cancelled New leaves it so.
    EXPECT_EQ("///", identity());
    // Modify refills the tree even when its dialog is cancelled. The same member is selected
    // again, but on a new node without the mark, and the record now names project, data type,
    // dictionary and object.
    PressButton(f, f.actModify);
    EXPECT_EQ("size : double", SelectedText(*f.trvEditClass));
    EXPECT_EQ("", marked());
    EXPECT_EQ("prj/CUmlClassDictionary/dic/geo::Shape", identity());
    ClickOn(f.btnCancel);
    return mrNone;
  });
  // One Cancel for the dialog of the new typedef, one for that of Modify.
  for (int i = 0; i < 2; ++i) {
    script.Add([](Forms::TForm& dialog) {
      ClickOn(static_cast<TfrmEditClassMethod&>(dialog).btnCancel);
      return mrNone;
    });
  }
  EXPECT_EQ(mrCancel, f.ShowModal());
}

TEST_F(EditClassForm, ActionsFollowPageAndSelection) {
  auto form = Open(SampleClass());
  TfrmEditClass& f = *form;
  // Gives one digit per action in the order listed: three for adding, then five that need a
  // member. A selected group reads "11100000", a member "11111111".
  const auto enabled = [&] {
    f.UpdateActions();
    std::string flags;
    for (TAction* action :
         {f.actNewMethod, f.actNewAttribute, f.actNewTypedef, f.actModify, f.actDelete, f.actClone, f.actUp, f.actDown})
      flags += action->GetEnabled() ? "1" : "0";
    return flags;
  };
  script.Add([&](Forms::TForm&) {
    EXPECT_EQ("00000000", enabled());  // "public" selected, but on "一般"
    ClickTab(f.pgcEditClass, 1);
    EXPECT_EQ("11100000", enabled());
    ClickNode(*f.trvEditClass, "B (  ) : ");
    EXPECT_EQ("11111111", enabled());
    // Without a selection there is no group to take a sign from and no member to act on, so all
    // eight go off although the page is right.
    f.trvEditClass->SetSelected(nullptr);
    EXPECT_EQ("00000000", enabled());
    ClickOn(f.btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, f.ShowModal());
}

TEST_F(EditClassForm, ANodeNamingNoMemberIsReportedAndChangesNothing) {
  auto form = Open(SampleClass());
  TfrmEditClass& f = *form;
  script.Add([&](Forms::TForm&) {
    ClickTab(f.pgcEditClass, 1);
    ClickNode(*f.trvEditClass, "B (  ) : ");
    // The node's integer is the member's index. The sample has three operations, so 7 lies
    // outside, while the node keeps its level and its actions stay enabled.
    static_cast<TZelTreeNode*>(f.trvEditClass->GetSelected())->SetIntValue(7);
    // Modify is among them and must fail before its dialog opens, for the script has no entry for
    // a member dialog.
    for (TAction* action : {f.actUp, f.actDown, f.actClone, f.actDelete, f.actModify}) PressButton(f, action);
    // The other number is the member's kind; 5 is none of the three. It is reported as a bad type
    // although the index is still wrong too, so the kind is checked first.
    static_cast<TZelTreeNode*>(f.trvEditClass->GetSelected())->SetDwordValue(5);
    PressButton(f, f.actDelete);
    ClickOn(f.btnOK);
    return mrNone;
  });
  EXPECT_EQ(mrOk, f.ShowModal());
  const std::string subscript = "処理中に次のエラーが発生しました。\n\ninvalid deque<T> subscript";
  EXPECT_EQ((std::vector<std::string>{subscript, subscript, subscript, subscript, subscript,
                                      "処理中に次のエラーが発生しました。\n\nノードのタイプが不正です"}),
            script.messages);
  EXPECT_EQ(ClassText(SampleClass()), ClassText(f.m_resultModel));
}

TEST_F(EditClassForm, TheClassGridScrollsByWheelAndBar) {
  TUML::CUmlClassModel big = SampleClass();
  // Makes the list of properties taller than the grid, without which there would be no visible bar
  // and nothing to scroll.
  for (int i = 0; i < 6; ++i) big._methods.push_back(FullMethod());
  auto form = Open(big);
  TfrmEditClass& f = *form;
  script.Add([&](Forms::TForm&) {
    TZelGrid* grid = f.preEditClass->m_pGrid;
    QScrollBar* vertical = nullptr;
    // The grid may have a bar for each direction, so the orientation decides which one is kept.
    for (QScrollBar* bar : grid->Widget()->findChildren<QScrollBar*>())
      if (bar->orientation() == Qt::Vertical) vertical = bar;
    EXPECT_NE(nullptr, vertical);
    EXPECT_TRUE(vertical && vertical->isVisible());
    const int top = grid->GetTopRow();
    testsupport::Wheel(grid->Widget(), QPoint(100, 100), -2);
    // Two notches down move six rows, three for each notch.
    EXPECT_EQ(top + 6, grid->GetTopRow());
    if (vertical) vertical->setValue(vertical->maximum());
    // Setting the bar must move the rows as well; the end of the list has to lie beyond the place
    // the wheel reached.
    EXPECT_GT(grid->GetTopRow(), top + 6);
    KeepFormPicture(f, "class-general-scrolled.png");
    ClickOn(f.btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, f.ShowModal());
}

}  // namespace editclassformtest
