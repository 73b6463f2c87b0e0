// The member tree of a class on a real tree view: its groups and texts, the
// member data of its nodes, the expansion kept across refills of any tree,
// the selection kept by position, and the lookups.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EditClassTestSupport.h"
#include "Forms.h"
#include "app/core/EditClassTreeViewData.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TreeNodeText.h"

using namespace editclasstest;

namespace classmembertreetest {

// Which groups are open is kept outside the tree and lasts into the next test, so the destructor
// has to put it back. Otherwise a test that closes a group would change what later tests see,
// depending on their order.
class ClassMemberTree : public ::testing::Test {
 protected:
  ClassMemberTree() : tree(new TZelTreeView(&form)) { tree->SetParent(&form); }
  ~ClassMemberTree() override {
    // The expansion is the run's: leave every group open for the next test.
    for (TTreeNode* group = tree->GetItems()->GetFirstNode(); group; group = group->getNextSibling()) {
      // A fill reads the expansion only from groups that have children, so each group gets one
      // dummy child before it is opened. The fill after the loop then records all of them as open.
      group->DeleteChildren();
      tree->GetItems()->AddChild(group, "x");
      group->SetExpanded(true);
    }
    TUML::ShowClassModelTree(TUML::CUmlClassModel(), tree, "", "", "", "");
    TUML::DeleteEditClassTreeViewData(tree);
  }

  void Show(const TUML::CUmlClassModel& model) {
    TUML::ShowClassModelTree(model, tree, "prj", "geo::Shape", "dic", "CUmlClassDictionary");
  }
  // Walks k siblings from the first top-level node: 0 public, 1 protected, 2 private, 3 package.
  // The tree must be filled and k must stay below 4, because the walk does not check for null.
  TTreeNode* Group(int k) {
    TTreeNode* group = tree->GetItems()->GetFirstNode();
    while (k-- > 0) group = group->getNextSibling();
    return group;
  }

  // Declared before the tree because the constructor passes its address to the new view. The form
  // owns that view, so no test deletes it.
  TForm form{nullptr};
  TZelTreeView* tree;
};

TEST_F(ClassMemberTree, AnEmptyClassShowsTheFourGroupsOpenWithPublicSelected) {
  Show(TUML::CUmlClassModel());
  // Each line reads level, text, image, then the id and kind of the node. A member's id is its
  // index in its own list of the model; groups carry 0/0.
  EXPECT_EQ("0 public 3 0/0\n0 protected 4 0/0\n0 private 5 0/0\n0 package 6 0/0\n", TreeLines(*tree));
  EXPECT_EQ("public", SelectedText(*tree));
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Group(k)->GetExpanded()) << k;
    EXPECT_EQ(Group(k)->GetImageIndex(), Group(k)->GetSelectedIndex());
  }
  // The Tag holds the address of the tree's record, which keeps the project, dictionary type,
  // dictionary and class name given to Show.
  const auto* data = reinterpret_cast<const TUML::CEditClassTreeViewData*>(tree->GetTag());
  ASSERT_NE(nullptr, data);
  EXPECT_EQ("prj/CUmlClassDictionary/dic/geo::Shape", std::string(data->PrjName.c_str()) + "/" +
                                                          data->DataType.c_str() + "/" + data->DataName.c_str() + "/" +
                                                          data->ObjID.c_str());
}

TEST_F(ClassMemberTree, MembersGoUnderTheirSignTypedefsFirstAttributesLast) {
  TUML::CUmlClassModel model;
  model._attributes = {Attribute("count", "+", "int"), Attribute("untyped", "#")};
  // Neither "?" nor an empty sign names a group, so both methods end up under package. Their ids
  // are still 1 and 2, their positions in _methods.
  model._methods = {Method("Get", "+"), Method("odd", "?"), Method("none", "")};
  TUML::CUmlClassModelMethodArg a;
  a._type = "int";
  a._name = "a";
  TUML::CUmlClassModelMethodArg b;
  b._type = "char*";
  b._name = "b";
  b._initValue = "0";
  model._methods[0]._args = {a, b};
  model._methods[0]._retType = "bool";
  model._typedefs = {Typedef("OldType", "NewType", "+"), Typedef("a", "b", "~")};
  Show(model);
  EXPECT_EQ(
      "0 public 3 0/0\n"
      "1 OldType : NewType 2 0/2\n"
      "1 Get ( int a , char* b = 0 ) : bool 0 0/0\n"
      "1 count : int 1 0/1\n"
      "0 protected 4 0/0\n"
      "1 untyped :  1 1/1\n"
      "0 private 5 0/0\n"
      "0 package 6 0/0\n"
      "1 a : b 2 1/2\n"
      "1 odd (  ) :  0 1/0\n"
      "1 none (  ) :  0 2/0\n",
      TreeLines(*tree));
  for (int i = 0; i < tree->GetItems()->GetCount(); ++i) {
    const TTreeNode* node = tree->GetItems()->GetItem(i);
    EXPECT_EQ(node->GetImageIndex(), node->GetSelectedIndex()) << i;
  }
}

TEST_F(ClassMemberTree, ExpansionIsReadByPositionFromGroupsWithChildrenAndShared) {
  TUML::CUmlClassModel model = SampleClass();  // "#" typedef, "-" members, "+" members, nothing "~"
  Show(model);
  Group(1)->SetExpanded(false);  // protected, with a typedef
  Group(3)->SetExpanded(false);  // package, without children: its flag stays
  Show(model);
  EXPECT_FALSE(Group(1)->GetExpanded());
  EXPECT_TRUE(Group(3)->GetExpanded());

  // Another tree of the run opens with the same groups closed.
  auto* other = new TZelTreeView(&form);
  other->SetParent(&form);
  // A new tree has no expansion of its own to read, so its closed protected group can only come
  // from the shared flags.
  TUML::ShowClassModelTree(TUML::CUmlClassModel(), other, "", "", "", "");
  EXPECT_FALSE(other->GetItems()->GetFirstNode()->getNextSibling()->GetExpanded());
  // The fixture's destructor deletes only the record of its own tree.
  TUML::DeleteEditClassTreeViewData(other);

  // Selecting a member shows it, opening its group though the flag is closed.
  tree->SetSelected(Group(2)->getFirstChild());
  Group(1)->SetExpanded(true);
  Show(model);
  EXPECT_TRUE(Group(1)->GetExpanded());
}

TEST_F(ClassMemberTree, SelectionFollowsThePositionAndFallsBackToTheLastNode) {
  TUML::CUmlClassModel model = SampleClass();
  Show(model);
  // public: A, C, size; protected: Id; private: B, count; package.
  tree->SetSelected(tree->GetItems()->GetItem(2));
  EXPECT_EQ("C (  ) : ", SelectedText(*tree));
  // Counting the group itself, position 0 is public, 1 is A and 2 is C. With A erased, size moves
  // up to position 2 and becomes selected, although C is still in the tree.
  model._methods.erase(model._methods.begin());
  Show(model);
  EXPECT_EQ("size : double", SelectedText(*tree));

  // Nine nodes are left, so this selects position 8. The empty class has only positions 0 to 3,
  // and the selection drops to 3.
  tree->SetSelected(tree->GetItems()->GetItem(tree->GetItems()->GetCount() - 1));
  Show(TUML::CUmlClassModel());
  EXPECT_EQ("package", SelectedText(*tree));

  tree->SetSelected(nullptr);
  Show(model);
  EXPECT_EQ("public", SelectedText(*tree));
}

TEST_F(ClassMemberTree, FindMemberNodeAndTheSignOfTheSelectedGroup) {
  Show(SampleClass());
  // The public group comes first and carries 0/0, the same data as method 0, yet the lookup has to
  // return the member.
  EXPECT_EQ("A (  ) : ", treetest::Text(TUML::FindMemberNode(tree, 0, TUML::mkMethod)));
  EXPECT_EQ("count : int", treetest::Text(TUML::FindMemberNode(tree, 0, TUML::mkAttribute)));
  EXPECT_EQ("int : Id", treetest::Text(TUML::FindMemberNode(tree, 0, TUML::mkTypedef)));
  EXPECT_EQ("null", treetest::Text(TUML::FindMemberNode(tree, 3, TUML::mkMethod)));
  EXPECT_EQ("null", treetest::Text(TUML::FindMemberNode(tree, 0, 3)));

  // Without a selection the caller's default "D" comes back; a member gives the sign of the group
  // above it.
  struct {
    TTreeNode* selected;
    const char* sign;
  } const cases[] = {
      {nullptr, "D"},  {Group(0), "+"}, {Group(1)->getFirstChild(), "#"}, {Group(2)->GetLastChild(), "-"},
      {Group(3), "~"},
  };
  for (const auto& c : cases) {
    tree->SetSelected(c.selected);
    EXPECT_EQ(c.sign, std::string(TUML::GetAccessType(tree, "D").c_str())) << treetest::Text(c.selected);
  }
  // The sign comes from the group's text and not from its position, so a renamed group gives the
  // default.
  Group(3)->SetText("other");
  tree->SetSelected(Group(3));
  EXPECT_EQ("D", std::string(TUML::GetAccessType(tree, "D").c_str()));
}

TEST_F(ClassMemberTree, ClearingEmptiesTreeAndRecordAndTheRecordIsDeletedOnce) {
  Show(SampleClass());
  // Clearing empties the record's fields but leaves the record attached to the tree, so it still
  // has to be deleted.
  TUML::ClearClassModelTree(tree);
  EXPECT_EQ(0, tree->GetItems()->GetCount());
  const auto* data = reinterpret_cast<const TUML::CEditClassTreeViewData*>(tree->GetTag());
  ASSERT_NE(nullptr, data);
  EXPECT_TRUE(data->PrjName.IsEmpty() && data->DataType.IsEmpty() && data->DataName.IsEmpty() && data->ObjID.IsEmpty());
  // Deleting also sets the Tag to 0, so the second call finds no record.
  TUML::DeleteEditClassTreeViewData(tree);
  EXPECT_EQ(0, tree->GetTag());
  TUML::DeleteEditClassTreeViewData(tree);
  TUML::DeleteEditClassTreeViewData(nullptr);
  EXPECT_EQ(nullptr, TUML::GetEditClassTreeViewData(nullptr));
}

TEST(ClassMemberTreeNodes, NodeDataInitRefusesANodeOfAnotherKind) {
  TForm form(nullptr);
  auto* plain = new TTreeView(&form);
  plain->SetParent(&form);
  // A plain TTreeView makes nodes that are not TZelTreeNode, the class NodeDataInit needs.
  TTreeNode* node = plain->GetItems()->Add(nullptr, "x");
  testsupport::LogCapture log;
  try {
    TUML::NodeDataInit(node, 4, 2);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("TZelTreeNodeに変換できなかった", e.what());
  }
  EXPECT_NE(std::string::npos, log.Text().find("TZelTreeNodeに変換できなかった(id=4, nodeType=2)"));
  // A null node is passed over without an exception, unlike a node of the wrong class.
  TUML::NodeDataInit(nullptr, 1, 1);
}

}  // namespace classmembertreetest
