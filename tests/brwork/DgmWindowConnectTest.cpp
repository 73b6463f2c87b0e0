// Connecting objects on a diagram window with real drags: the relationship
// kind of the checked connector tool, the checked line type, ends on
// connection points or free, recursive relations refused, and each line one
// undo step that Ctrl+Z and Ctrl+Y take back and do again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"

namespace {

using dgmtest::Bytes;
using dgmtest::TFigure;
using dgmtest::Texts;

// Two class boxes side by side and a third below.
const std::vector<TFigure> kConnectBoxes = {{"CDrawClass", "A", 5000, 5000, 15000, 10000},
                                     {"CDrawClass", "B", 30000, 5000, 15000, 10000},
                                     {"CDrawClass", "C", 5000, 25000, 15000, 10000}};

TEST(DgmWindowConnect, ADragFromObjectToObjectAddsALineOfTheCheckedToolsAsOneUndoStep) {
  struct End {
    const char* object;
    int cnnPnt;  // -1: a free end at offset from the object's left-top corner
    TPoint offset;
  };
  struct Case {
    const char* name;
    Actnlist::TAction* TfrmChildDgm::*tool;
    Actnlist::TAction* TfrmChildDgm::*lineType;
    End from, to;
    const char* line;
  } cases[] = {
      {"association, shortest", &TfrmChildDgm::actNewAssociation, &TfrmChildDgm::actLineTypeShortest,
       {"A", 0, {}}, {"B", 0, {}}, "A#0 -> B#0 k0 lk0"},
      {"arrow association, smart", &TfrmChildDgm::actNewAssociationArrow, &TfrmChildDgm::actLineTypeSmart,
       {"A", 1, {}}, {"C", 0, {}}, "A#1 -> C#0 k8 lk1"},
      {"composition, broken", &TfrmChildDgm::actNewAggregationComposition, &TfrmChildDgm::actLineTypeBreak,
       {"B", 2, {}}, {"C", 1, {}}, "B#2 -> C#1 k5 lk2"},
      {"generalization between two points of one box", &TfrmChildDgm::actNewGeneralization,
       &TfrmChildDgm::actLineTypeShortest, {"A", 0, {}}, {"A", 2, {}}, "A#0 -> A#2 k3 lk0"},
      {"inner class", &TfrmChildDgm::actNewInnerClass, &TfrmChildDgm::actLineTypeShortest, {"B", 0, {}},
       {"A", 0, {}}, "B#0 -> A#0 k7 lk0"},
      {"about: free ends as reported", &TfrmChildDgm::actNewDependency, &TfrmChildDgm::actLineTypeAbout,
       {"A", -1, {3000, 2000}}, {"C", -1, {10000, 7000}}, "A@3000,2000 -> C@10000,7000 k2 lk3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dgmtest::CDrawingWorld d(kConnectBoxes);
    const std::wstring before = d.Document();
    const int steps = d.Steps();
    d.ChooseLineType(d.window->*c.lineType);
    d.Choose(d.window->*c.tool);
    auto point = [&](const End& end) {
      TUML::CDrawObject* obj = d.Object(end.object);
      return end.cnnPnt >= 0 ? obj->CnnPnt(end.cnnPnt)
                             : TPoint(obj->Left() + end.offset.x, obj->Top() + end.offset.y);
    };
    d.Drag(point(c.from), point(c.to));
    EXPECT_EQ(dgmtest::LineTexts(*d.Screen()), Texts{c.line});
    EXPECT_EQ(d.Steps(), steps + 1);
    EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
    // The tool stays: the next drag connects again.
    EXPECT_TRUE((d.window->*c.tool)->GetChecked());
    EXPECT_NE(d.Screen()->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
    const std::wstring after = d.Document();
    d.Undo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
    d.Redo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), after), "");
    EXPECT_EQ(dgmtest::LineTexts(*d.Screen()), Texts{c.line});
  }
}

// Two lines in a row get names of their own; each is its own undo step.
TEST(DgmWindowConnect, TwoLinesInARowAreTwoStepsWithNamesOfTheirOwn) {
  dgmtest::CDrawingWorld d(kConnectBoxes);
  const std::wstring before = d.Document();
  d.ChooseLineType(d.window->actLineTypeShortest);
  d.Choose(d.window->actNewAssociation);
  d.Drag(d.Object("A")->CnnPnt(0), d.Object("B")->CnnPnt(0));
  const std::wstring one = d.Document();
  d.Drag(d.Object("B")->CnnPnt(1), d.Object("C")->CnnPnt(1));
  const std::wstring two = d.Document();
  EXPECT_EQ(dgmtest::LineTexts(*d.Screen()), (Texts{"B#1 -> C#1 k0 lk0", "A#0 -> B#0 k0 lk0"}));
  EXPECT_EQ(apptest::ScreenIDs(*d.Screen()), (Texts{"コネクタ 2", "コネクタ 1", "A", "B", "C"}));
  d.Undo();
  EXPECT_EQ(dgmtest::FirstDifference(d.Document(), one), "");
  d.Undo();
  EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
  d.Redo();
  d.Redo();
  EXPECT_EQ(dgmtest::FirstDifference(d.Document(), two), "");
}

// A line between a connection line and an object at one of its own ends
// would make the object follow itself: refused from either side, nothing
// recorded.
TEST(DgmWindowConnect, ALineToAnObjectAtTheOtherLinesOwnEndIsRefused) {
  for (bool fromLine : {true, false}) {
    SCOPED_TRACE(fromLine ? "from the line" : "to the line");
    dgmtest::CDrawingWorld d(kConnectBoxes);
    d.ChooseLineType(d.window->actLineTypeAbout);
    d.Choose(d.window->actNewAssociation);
    d.Drag(TPoint(8000, 7000), TPoint(15000, 32000));
    ASSERT_EQ(dgmtest::LineTexts(*d.Screen()), Texts{"A@3000,2000 -> C@10000,7000 k0 lk3"});
    const std::wstring before = d.Document();
    const int steps = d.Steps();
    const TPoint onLine(11500, 19500), inA(15000, 10000);
    d.Drag(fromLine ? onLine : inA, fromLine ? inA : onLine);
    EXPECT_EQ(d.w.messages,
              Texts{"処理中に次のエラーが発生しました。\n\n関連は再帰的な関係を持てません。"});
    EXPECT_EQ(d.Steps(), steps);
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
  }
}

// A line the application object cannot make leaves no step behind and the
// diagram as it was.
TEST(DgmWindowConnect, ALineThatCannotBeMadeRecordsNothing) {
  dgmtest::CDrawingWorld d(kConnectBoxes);
  const std::wstring before = d.Document();
  d.w.app.SetProjectDataModified(d.id, false);
  d.w.app.FailAt = 1;
  d.ChooseLineType(d.window->actLineTypeShortest);
  d.Choose(d.window->actNewAssociation);
  d.Drag(d.Object("A")->CnnPnt(0), d.Object("B")->CnnPnt(0));
  EXPECT_EQ(d.w.messages, (Texts{"コネクタの作成に失敗", "コマンド実行エラー"}));
  EXPECT_EQ(d.Steps(), -1);
  EXPECT_FALSE(d.w.app.ProjectData(d.id)->IsModified());
  EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
}

}  // namespace
