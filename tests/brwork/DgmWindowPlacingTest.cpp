// Placing new objects on a diagram window with real drags: the rectangle
// whichever way it is dragged, a straight line as drawn, the container the
// new object lands in, its name and display switches, and each placing one
// undo step that Ctrl+Z and Ctrl+Y take back and do again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"
#include "drawing/shapes/DrawLine.h"

namespace {

using dgmtest::Bytes;
using dgmtest::TFigure;
using dgmtest::Texts;

std::string PlacedPointText(const TPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// "<id> (l,t)-(r,b) in <parent>", or for a straight line "<id> line
// (x,y)->(x,y) in <parent>", of each object not in the fixture, z-order.
Texts PlacedObjects(TZelUmlScreen& screen, const std::vector<TFigure>& fixture) {
  std::set<std::string> old;
  for (const TFigure& f : fixture) old.insert(f.id);
  Texts out;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
    TUML::CDrawObject* obj = screen.GetDrawObject(i);
    const std::string id = Bytes(obj->ID());
    if (old.count(id)) continue;
    std::string text = id;
    if (auto* line = dynamic_cast<TUML::CDrawLine*>(obj)) {
      text += " line " + PlacedPointText(line->StartPoint()) + "->" + PlacedPointText(line->EndPoint());
    } else {
      const TRect r = obj->Rect();
      text += " " + PlacedPointText(r.TopLeft()) + "-" + PlacedPointText(r.BottomRight());
    }
    const std::string parent = Bytes(obj->hierarchyParentID_);
    out.push_back(text + " in " + (parent.empty() ? std::string("-") : parent));
  }
  return out;
}

TEST(DgmWindowPlacing, APickPlacesTheToolsObjectInItsContainerAsOneUndoStep) {
  struct Case {
    const char* name;
    std::vector<TFigure> figures;
    Actnlist::TAction* TfrmChildDgm::*tool;
    TPoint from, to;
    Texts placed;
  } cases[] = {
      {"a class dragged down and right", {}, &TfrmChildDgm::actNewClass, {10000, 10000}, {30000, 25000},
       {"クラス 1 10000,10000-30000,25000 in -"}},
      {"the same class dragged up and left", {}, &TfrmChildDgm::actNewClass, {30000, 25000}, {10000, 10000},
       {"クラス 1 10000,10000-30000,25000 in -"}},
      {"a line drawn up and left keeps its direction", {}, &TfrmChildDgm::actNewLine, {40000, 30000}, {10000, 5000},
       {"直線 1 line 40000,30000->10000,5000 in -"}},
      {"a memo on the edges of a package", {{"CDrawPackage", "P", 10000, 10000, 30001, 20001}},
       &TfrmChildDgm::actNewMemo, {10000, 10000}, {40000, 30000},
       {"メモ 1 10000,10000-40000,30000 in P"}},
      {"a memo one unit out of a package", {{"CDrawPackage", "P", 10000, 10000, 30000, 20001}},
       &TfrmChildDgm::actNewMemo, {10000, 10000}, {40000, 30000},
       {"メモ 1 10000,10000-40000,30000 in -"}},
      {"a line inside a package", {{"CDrawPackage", "P", 5000, 5000, 50000, 40000}}, &TfrmChildDgm::actNewLine,
       {40000, 30000}, {10000, 10000},
       {"直線 1 line 40000,30000->10000,10000 in P"}},
      {"a memo on a class box in front of a package",
       {{"CDrawClass", "C", 15000, 15000, 30000, 20000, "P"}, {"CDrawPackage", "P", 10000, 10000, 40000, 30000}},
       &TfrmChildDgm::actNewMemo, {20000, 20000}, {30000, 30000},
       {"メモ 1 20000,20000-30000,30000 in -"}},
      {"a swimlane in a system boundary", {{"CDrawActorBox", "B", 5000, 5000, 50000, 40000}},
       &TfrmChildDgm::actNewSwimlane, {10000, 10000}, {30000, 35000},
       {"スイムレーン 1 10000,10000-30000,35000 in -"}},
      {"a package in a system boundary", {{"CDrawActorBox", "B", 5000, 5000, 50000, 40000}},
       &TfrmChildDgm::actNewPackage, {10000, 10000}, {30000, 35000},
       {"パッケージ 1 10000,10000-30000,35000 in B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dgmtest::CDrawingWorld d(c.figures);
    const std::wstring before = d.Document();
    const int steps = d.Steps();
    d.Choose(d.window->*c.tool);
    d.Drag(c.from, c.to);
    const Texts placed = PlacedObjects(*d.Screen(), c.figures);
    EXPECT_EQ(placed, c.placed);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(d.Steps(), steps + 1);
    ASSERT_NE(d.Screen()->GetSelected(), nullptr);
    EXPECT_EQ(placed.front().rfind(Bytes(d.Screen()->GetSelected()->ID()) + " ", 0), 0u);
    EXPECT_EQ(d.Screen()->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
    EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
    const std::wstring after = d.Document();
    d.Undo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
    EXPECT_EQ(PlacedObjects(*d.Screen(), c.figures), Texts{});
    d.Redo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), after), "");
    EXPECT_EQ(PlacedObjects(*d.Screen(), c.figures), c.placed);
    EXPECT_EQ(d.Screen()->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
  }
}

// The display switches of the application at the moment of placing go
// into the class box and into its redo, which later switches do not reach;
// two boxes in a row take the first free numbers.
TEST(DgmWindowPlacing, AClassBoxKeepsTheSwitchesOfItsPlacing) {
  dgmtest::CDrawingWorld d({});
  d.w.app._viewCtrlAttArea = false;
  d.w.app._viewCtrlMtdRet = false;
  d.Choose(d.window->actNewClass);
  d.Drag(TPoint(5000, 5000), TPoint(25000, 20000));
  d.Choose(d.window->actNewClass);
  d.Drag(TPoint(30000, 5000), TPoint(50000, 20000));
  EXPECT_EQ(apptest::ScreenIDs(*d.Screen()), (Texts{"クラス 2", "クラス 1"}));
  auto flags = [&](const char* id) {
    auto* box = dynamic_cast<TUML::CDrawClass*>(d.Object(id));
    std::string out;
    for (bool flag : {box->m_bViewPackage, box->m_bViewAttr, box->m_bViewAttrType, box->m_bViewOper,
                      box->m_bViewOperArg, box->m_bViewOperRet})
      out += flag ? '1' : '0';
    return out;
  };
  EXPECT_EQ(flags("クラス 1"), "101110");
  d.w.app._viewCtrlAttArea = true;
  d.w.app._viewCtrlMtdRet = true;
  d.Undo();
  d.Undo();
  d.Redo();
  EXPECT_EQ(flags("クラス 1"), "101110");
}

// A pick while no new-object button is down places nothing and keeps the
// pick going.
TEST(DgmWindowPlacing, APickWithoutANewObjectToolPlacesNothing) {
  dgmtest::CDrawingWorld d({});
  d.Choose(d.window->actNewClass);
  d.window->actNewClass->SetChecked(false);
  const int steps = d.Steps();
  d.Drag(TPoint(5000, 5000), TPoint(25000, 20000));
  EXPECT_EQ(d.w.messages, Texts{"アクションの定義エラー"});
  EXPECT_EQ(apptest::ScreenIDs(*d.Screen()), Texts{});
  EXPECT_EQ(d.Steps(), steps);
  EXPECT_EQ(d.Screen()->GetRunMode(), TUML::CUmlScreenModel::rmRectPos);
}

// A placing whose object was made but not sized is taken back whole: no
// object, no step, nothing selected.
TEST(DgmWindowPlacing, APlacingThatFailsPartWayLeavesNothing) {
  dgmtest::CDrawingWorld d({});
  const std::wstring before = d.Document();
  d.w.app.SetProjectDataModified(d.id, false);
  d.w.app.RefuseSizes = true;
  d.Choose(d.window->actNewMemo);
  d.Drag(TPoint(5000, 5000), TPoint(25000, 20000));
  ASSERT_FALSE(d.w.messages.empty());
  EXPECT_EQ(d.w.messages.back(), "コマンド実行エラー");
  EXPECT_EQ(apptest::ScreenIDs(*d.Screen()), Texts{});
  EXPECT_EQ(d.Steps(), -1);
  EXPECT_EQ(d.Screen()->GetSelectedCount(), 0);
  EXPECT_FALSE(d.w.app.ProjectData(d.id)->IsModified());
  EXPECT_EQ(d.Screen()->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
  EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
}

}  // namespace
