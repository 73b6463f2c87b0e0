// The class info window's member actions picked from its popup menu in the
// running program, the member dialog answered through the modal hook: new
// members, edits, deletes, clones and moves, each one undo step that
// undo and redo take back and forth; the refusals that record nothing.
#include <gtest/gtest.h>

#include "ClassInfoWorld.h"

namespace classinfotest {

namespace {

// geo::Shape: operations A "+", B "-", C "+"; attributes count "-" and
// size "+"; a typedef "#". Its tree:
//   public: A, C, size; protected: int : Id; private: B, count; package.
TUML::CUmlClassModel Shape() { return editclasstest::SampleClass(); }

// geo::Pack: operations P "~", Q "x", R "~", all under "package".
TUML::CUmlClassModel Pack() { return Class("geo::Pack", {Method("P", "~"), Method("Q", "x"), Method("R", "~")}); }

enum TAnswer { kNone, kCancel, kOk, kPrivate };

std::function<int(Forms::TForm&)> AnswerOf(TAnswer answer, const char* accessRow) {
  switch (answer) {
    case kOk:
      return &CClassInfoWorld::PressOk;
    case kPrivate:
      return CClassInfoWorld::Typed(accessRow, "-");
    default:
      return [](Forms::TForm&) { return static_cast<int>(Controls::mrCancel); };
  }
}

struct MemberCase {
  const char* name;
  TUML::CUmlClassModel (*model)();
  const char* node;  // right-clicked
  const char* pick;
  TAnswer answer;
  const char* accessRow;
  // The member dialog as shown; "" when none.
  const char* dialog;
  const char* members;
  // The selected node after the action, with its absolute row.
  const char* selected;
  int steps;
};

const char* const kShape = "op: A+ B- C+ | att: count- size+ | td: int:Id#";
const char* const kPack = "op: P~ Qx R~ | att: | td:";

const MemberCase kMemberCases[] = {
    // New members: the group's sign, last in the list whatever sign OK gives.
    {"NewOperationInPackage", Shape, "package", "操作を追加(&W)", kOk, "", "クラスの操作の編集 0 NewMethod (  ) :  ~",
     "op: A+ B- C+ NewMethod~ | att: count- size+ | td: int:Id#", "package 9", 1},
    {"NewAttributeUnderAPublicMember", Shape, "size : double", "属性を追加(&S)", kOk, "",
     "クラスの属性の編集 1 NewAttribute :  +", "op: A+ B- C+ | att: count- size+ NewAttribute+ | td: int:Id#",
     "size : double 3", 1},
    {"NewOperationMadePrivate", Shape, "A (  ) : ", "操作を追加(&W)", kPrivate, "MethodAccess",
     "クラスの操作の編集 0 NewMethod (  ) :  +", "op: A+ B- C+ NewMethod- | att: count- size+ | td: int:Id#",
     "A (  ) :  1", 1},
    {"NewTypedefInPrivate", Shape, "private", "typedef宣言を追加(&X)", kOk, "", "クラスのtypedef宣言の編集 2 OldType : NewType -",
     "op: A+ B- C+ | att: count- size+ | td: int:Id# OldType:NewType-", "private 6", 1},
    {"NewOperationCancelled", Shape, "public", "操作を追加(&W)", kCancel, "", "クラスの操作の編集 0 NewMethod (  ) :  +",
     kShape, "public 0", 0},
    // Edits keep the member's place; an unchanged OK is still a step.
    {"EditCancelled", Shape, "B (  ) : ", "編集(&E)", kCancel, "", "クラスの操作の編集 0 B (  ) :  -", kShape,
     "B (  ) :  7", 0},
    {"EditUnchanged", Shape, "B (  ) : ", "編集(&E)", kOk, "", "クラスの操作の編集 0 B (  ) :  -", kShape, "B (  ) :  7",
     1},
    {"EditMadePrivate", Shape, "A (  ) : ", "編集(&E)", kPrivate, "MethodAccess", "クラスの操作の編集 0 A (  ) :  +",
     "op: A- B- C+ | att: count- size+ | td: int:Id#", "C (  ) :  1", 1},
    {"EditTypedefMadePrivate", Shape, "int : Id", "編集(&E)", kPrivate, "TypedefAccess",
     "クラスのtypedef宣言の編集 2 int : Id #", "op: A+ B- C+ | att: count- size+ | td: int:Id-", "private 5", 1},
    // Delete asks nothing; the row stays selected.
    {"Delete", Shape, "C (  ) : ", "削除(&D)", kNone, "", "", "op: A+ B- | att: count- size+ | td: int:Id#",
     "size : double 2", 1},
    // Clone appends an unchanged copy; the row stays selected.
    {"Clone", Shape, "size : double", "複製(&C)", kNone, "", "",
     "op: A+ B- C+ | att: count- size+ size+ | td: int:Id#", "size : double 3", 1},
    // Moves swap with the nearest member of the same sign and select the
    // moved member's node; one that cannot move is still a step.
    {"MoveUpOverAnotherSign", Shape, "C (  ) : ", "上に移動(&Q)", kNone, "", "",
     "op: C+ B- A+ | att: count- size+ | td: int:Id#", "C (  ) :  1", 1},
    {"MoveDownOverAnotherSign", Shape, "A (  ) : ", "下に移動(&A)", kNone, "", "",
     "op: C+ B- A+ | att: count- size+ | td: int:Id#", "A (  ) :  2", 1},
    {"MoveUpTheOnlyOfItsSign", Shape, "B (  ) : ", "上に移動(&Q)", kNone, "", "", kShape, "B (  ) :  7", 1},
    {"MoveDownTheOnlyOfItsSign", Shape, "B (  ) : ", "下に移動(&A)", kNone, "", "", kShape, "B (  ) :  7", 1},
    {"MoveUpTheFirst", Shape, "A (  ) : ", "上に移動(&Q)", kNone, "", "", kShape, "A (  ) :  1", 1},
    {"MoveDownTheLast", Shape, "size : double", "下に移動(&A)", kNone, "", "", kShape, "size : double 3", 1},
    {"PackageSignsNeverSwap", Pack, "R (  ) : ", "上に移動(&Q)", kNone, "", "", "op: R~ Qx P~ | att: | td:",
     "R (  ) :  4", 1},
    {"PackageOtherTextAlone", Pack, "Q (  ) : ", "下に移動(&A)", kNone, "", "", kPack, "Q (  ) :  5", 1},
};

class ClassInfoMembers : public ::testing::TestWithParam<MemberCase> {};

}  // namespace

TEST_P(ClassInfoMembers, PickedFromThePopupOneStepUndoneAndRedone) {
  const MemberCase& c = GetParam();
  CClassInfoWorld w({c.model()});
  const char* objectName = c.model == Shape ? "geo::Shape" : "geo::Pack";
  w.ChooseInDictionary(objectName);
  const std::string before = w.MembersOf(objectName);
  w.AnswerDialogs(AnswerOf(c.answer, c.accessRow));
  w.Choose(c.node, c.pick);
  EXPECT_EQ(c.dialog[0] ? Lines{c.dialog} : Lines{}, w.DialogsSeen);
  EXPECT_EQ(nullptr, frmEditClassMethod);
  // The released dialog is gone once the event is over.
  Forms::Application->ProcessMessages();
  for (int i = 0; i < frmClassInfo->GetComponentCount(); ++i)
    EXPECT_EQ(nullptr, dynamic_cast<TfrmEditClassMethod*>(frmClassInfo->GetComponents(i)));
  EXPECT_EQ(c.members, w.MembersOf(objectName));
  const Comctrls::TTreeNode* selected = w.Tree().GetSelected();
  ASSERT_NE(nullptr, selected);
  EXPECT_EQ(c.selected, w.Selected() + " " + std::to_string(selected->GetAbsoluteIndex()));
  EXPECT_EQ(c.steps, w.Steps());
  EXPECT_EQ(c.steps > 0, w.Modified());
  EXPECT_TRUE(w.user.Messages().empty()) << w.user.Messages().front();
  if (c.steps == 0) return;
  const std::string after = w.MembersOf(objectName);
  const Lines shown = w.Shown();
  w.Undo();
  EXPECT_EQ(before, w.MembersOf(objectName));
  w.Redo();
  EXPECT_EQ(after, w.MembersOf(objectName));
  EXPECT_EQ(shown.size(), w.Shown().size());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassInfoMembers, ::testing::ValuesIn(kMemberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the new and changed members stand in the tree after the rebuild.
TEST(ClassInfoMemberTree, NewAndChangedMembersStandInTheGroupOfTheirSign) {
  CClassInfoWorld w({Shape()});
  w.ChooseInDictionary("geo::Shape");
  w.AnswerDialogs(CClassInfoWorld::Typed("MethodAccess", "-"));
  w.Choose("A (  ) : ", "操作を追加(&W)");
  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  w.Choose("B (  ) : ", "typedef宣言を追加(&X)");
  w.Choose("B (  ) : ", "操作を追加(&W)");
  EXPECT_EQ((Lines{"public", "  A (  ) :  0/0", "  C (  ) :  2/0", "  size : double 1/1", "protected",
                   "  int : Id 0/2", "private", "  OldType : NewType 1/2", "  B (  ) :  1/0 *",
                   "  NewMethod (  ) :  3/0", "  NewMethod (  ) :  4/0", "  count : int 0/1", "package"}),
            w.Shown());
  // Three steps, taken back one by one.
  EXPECT_EQ(3, w.Steps());
  w.Undo();
  w.Undo();
  EXPECT_EQ("op: A+ B- C+ NewMethod- | att: count- size+ | td: int:Id#", w.MembersOf("geo::Shape"));
  w.Undo();
  EXPECT_EQ(kShape, w.MembersOf("geo::Shape"));
  w.Redo();
  EXPECT_EQ("op: A+ B- C+ NewMethod- | att: count- size+ | td: int:Id#", w.MembersOf("geo::Shape"));
}

namespace {

// What makes the action fail before it records anything: the class gone
// from the dictionary, a node of no kind, a node past its list.
enum TFault { kGhost, kBadKind, kBadIndex };

struct RefusalCase {
  const char* name;
  TFault fault;
  const char* pick;
  const char* message;
};

const char* const kNoModel = "処理中に次のエラーが発生しました。\n\nクラス・モデルの取得に失敗";
const char* const kNoKind = "処理中に次のエラーが発生しました。\n\nノードのタイプが不正です";
const char* const kNoIndex = "処理中に次のエラーが発生しました。\n\ninvalid deque<T> subscript";

const RefusalCase kRefusalCases[] = {
    {"GhostNewMethod", kGhost, "操作を追加(&W)", kNoModel},
    {"GhostNewAttribute", kGhost, "属性を追加(&S)", kNoModel},
    {"GhostNewTypedef", kGhost, "typedef宣言を追加(&X)", kNoModel},
    {"GhostEdit", kGhost, "編集(&E)", kNoModel},
    {"GhostDelete", kGhost, "削除(&D)", kNoModel},
    {"GhostClone", kGhost, "複製(&C)", kNoModel},
    {"GhostMoveUp", kGhost, "上に移動(&Q)", kNoModel},
    {"GhostMoveDown", kGhost, "下に移動(&A)", kNoModel},
    {"BadKindEdit", kBadKind, "編集(&E)", kNoKind},
    {"BadKindDelete", kBadKind, "削除(&D)", kNoKind},
    {"BadKindClone", kBadKind, "複製(&C)", kNoKind},
    {"BadKindMoveUp", kBadKind, "上に移動(&Q)", kNoKind},
    {"BadKindMoveDown", kBadKind, "下に移動(&A)", kNoKind},
    {"BadIndexEdit", kBadIndex, "編集(&E)", kNoIndex},
    {"BadIndexDelete", kBadIndex, "削除(&D)", kNoIndex},
    {"BadIndexClone", kBadIndex, "複製(&C)", kNoIndex},
    {"BadIndexMoveUp", kBadIndex, "上に移動(&Q)", kNoIndex},
    {"BadIndexMoveDown", kBadIndex, "下に移動(&A)", kNoIndex},
};

class ClassInfoRefusals : public ::testing::TestWithParam<RefusalCase> {};

}  // namespace

TEST_P(ClassInfoRefusals, ShownByTheGuardNothingRecordedNoDialog) {
  const RefusalCase& c = GetParam();
  CClassInfoWorld w({Shape()});
  w.ChooseInDictionary("geo::Shape");
  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  auto* node = static_cast<TZelTreeNode*>(w.Node("C (  ) : "));
  ASSERT_NE(nullptr, node);
  if (c.fault == kGhost) TUML::GetEditClassTreeViewData(&w.Tree())->ObjID = "geo::Ghost";
  if (c.fault == kBadKind) node->SetDwordValue(7);
  if (c.fault == kBadIndex) node->SetIntValue(3);
  w.Choose("C (  ) : ", c.pick);
  EXPECT_EQ((Lines{c.message}), w.user.Messages());
  EXPECT_TRUE(w.DialogsSeen.empty());
  EXPECT_EQ(nullptr, frmEditClassMethod);
  EXPECT_EQ(kShape, w.MembersOf("geo::Shape"));
  EXPECT_EQ(0, w.Steps());
  EXPECT_FALSE(w.Modified());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassInfoRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A dictionary that refuses the model: the command's message and the
// window's, no step left that would undo what never happened; a move still
// selects the node of the member's new index.
TEST(ClassInfoMemberTree, ARefusedChangeLeavesNoStepAndAMoveStillSelects) {
  CClassInfoWorld w({Shape()});
  w.ChooseInDictionary("geo::Shape");
  w.app.Refuse = true;
  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  w.Choose("public", "操作を追加(&W)");
  w.Choose("C (  ) : ", "上に移動(&Q)");
  EXPECT_EQ((Lines{"クラス・モデルの追加／更新に失敗", "コマンドの実行に失敗しました", "クラス・モデルの追加／更新に失敗",
                   "コマンドの実行に失敗しました"}),
            w.user.Messages());
  EXPECT_EQ(kShape, w.MembersOf("geo::Shape"));
  EXPECT_EQ(0, w.Steps());
  // C would have gone to index 0, where A stands.
  EXPECT_EQ("A (  ) : ", w.Selected());
}

}  // namespace classinfotest
