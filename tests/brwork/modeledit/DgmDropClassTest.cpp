// Classes dragged from a tree of class nodes and dropped on the diagram
// window's screen through the layer's drag: a class box at the drop point,
// in the container it lands in, with the lines the dictionaries call for
// while the class view's switch is on; one undo step that Ctrl+Z takes back
// byte for byte and Ctrl+Y brings again.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "DgmModelEditWorld.h"
#include "ExtCtrls.h"
#include "drawing/shapes/DrawPackage.h"
#include "forms/diagram/uArranger.h"

namespace {

using dgmmodel::CClassTree;
using dgmmodel::Bytes;
using dgmmodel::CModelWorld;
using dgmmodel::Lines;

using dgmmodel::Figures;

// Package K2 (40 to 140 by 40 to 120 pixels) inside package K (20 to 320 by
// 20 to 220 pixels), box A (::A) on bare canvas below them (20 to 170 by
// 300 to 390 pixels).
Figures DropScene() {
  Figures f;
  f.push_back(dgmedit::Placed<TUML::CDrawPackage>("K2", 4000, 4000, 10000, 8000, "K"));
  f.push_back(dgmedit::Placed<TUML::CDrawPackage>("K", 2000, 2000, 30000, 20000));
  f.push_back(dgmmodel::Box("A", "", "A", 2000, 30000, 15000, 9000));
  return f;
}

// "ID class package parent" of every class box but A.
Lines DroppedBoxes(CModelWorld& world) {
  Lines out;
  for (int i = 0; i < world.screen->GetDrawObjectCount(); ++i) {
    auto* box = dynamic_cast<TUML::CDrawClass*>(world.screen->GetDrawObject(i));
    if (!box || box->ID() == "A") continue;
    out.push_back(Bytes(box->ID()) + " " + Bytes(box->m_sClassName) + " " + Bytes(box->m_sPackageName) + " " +
                  Bytes(box->hierarchyParentID_));
  }
  return out;
}

TEST(DgmDropClass, ADroppedClassBecomesABoxInTheContainerItLandsIn) {
  struct Case {
    const char* name;
    const char* value;
    TPoint at;  // client pixels
    bool autoConnect;
    Lines boxes;
    Lines lines;
  };
  const Case cases[] = {
      {"a global class on bare canvas", "G", TPoint(190, 260), true, {"クラス 1 G  "}, {}},
      {"a class into a package, its lines drawn", "P::C2", TPoint(200, 150), true, {"クラス 1 C2 P K"},
       {"クラス 1@? -> A@7500,4500 k3 lk3"}},
      {"the switch off: no lines", "P::C2", TPoint(200, 150), false, {"クラス 1 C2 P K"}, {}},
      // K2 is in front of K.
      {"into the nested package", "販売::受付::注文", TPoint(60, 60), true, {"クラス 1 注文 販売::受付 K2"}, {}},
      {"onto a class box on bare canvas", "A::B", TPoint(100, 350), true, {"クラス 1 B A "}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = DropScene();
    CModelWorld world(dgmmodel::View(figures), {{"関連①", {{"P::C2", 3, "::A"}}}});
    TUML::CConnectorArranger arranger;
    CClassTree classes(world);
    classes.autoConnect->SetChecked(c.autoConnect);
    world.screen->SetRunMode(TUML::CUmlScreenModel::rmRectPos);
    const std::string start = world.Snapshot();
    classes.Drop(classes.Node("node", c.value), c.at);
    EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
    EXPECT_EQ(DroppedBoxes(world), c.boxes);
    Lines lines = dgmtest::LineTexts(*world.screen);
    for (std::string& line : lines)
      if (line.rfind("クラス 1@", 0) == 0) line = "クラス 1@?" + line.substr(line.find(" -> "));
    EXPECT_EQ(lines, c.lines);
    // The drop rectangle runs from the drop point to the pixel up and left
    // of it; the box takes its upper left corner.
    EXPECT_EQ(world.Position("クラス 1"), TPoint(c.at.x * 100 - 100, c.at.y * 100 - 100));
    EXPECT_EQ(world.SelectedIDs(), Lines{"クラス 1"});
    EXPECT_EQ(world.screen->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
    EXPECT_TRUE(world.Modified());
    EXPECT_EQ(world.Steps(), 1);
    dgmmodel::ExpectUndoAndRedo(world, start);
  }
}

TEST(DgmDropClass, TheBoxShowsTheDisplayDefaultsOfTheDropAlsoWhenRedone) {
  const Figures figures = DropScene();
  CModelWorld world(dgmmodel::View(figures), {});
  CClassTree classes(world);
  TTreeNode* node = classes.Node("C2", "P::C2");
  world.w.app._viewCtrlAttArea = false;
  world.w.app._viewCtrlMtdRet = false;
  classes.Drop(node, TPoint(190, 250));
  classes.Drop(node, TPoint(100, 250));
  EXPECT_EQ(DroppedBoxes(world), (Lines{"クラス 2 C2 P ", "クラス 1 C2 P "}));
  auto* box = dynamic_cast<TUML::CDrawClass*>(world.screen->FindDrawObject("クラス 2"));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->m_bViewAttr);
  EXPECT_FALSE(box->m_bViewOperRet);
  EXPECT_TRUE(box->m_bViewOper);
  const std::string edited = world.Snapshot();
  world.w.app._viewCtrlAttArea = true;
  world.w.app._viewCtrlMtdRet = true;
  world.Undo();
  world.Redo();
  EXPECT_TRUE(dgmedit::SameDocument(world.Snapshot(), edited));
}

TEST(DgmDropClass, WhatIsNoClassIsNotDroppedAndAFailedDropLeavesNothing) {
  struct Case {
    const char* name;
    int source;  // 0 a package node, 1 a tree without selection, 2 a panel, 3 a class without the arranger
    Lines messages;
  };
  const std::string guard = "処理中に次のエラーが発生しました。\n\n";
  const Case cases[] = {
      {"a package node", 0, {}},
      {"a tree without a selected node", 1, {guard + "内部エラー：ノードが未選択です"}},
      {"a control that is no tree", 2, {guard + "内部エラー：イベント元がTTreeViewではない"}},
      {"lines that cannot be made", 3, {guard + "自動コネクタの作成に失敗しました"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = DropScene();
    CModelWorld world(dgmmodel::View(figures), {{"関連①", {{"P::C2", 3, "::A"}}}});
    CClassTree classes(world);
    classes.autoConnect->SetChecked(true);
    const std::string start = world.Snapshot();
    const TPoint at(200, 150);
    if (c.source == 0) classes.Drop(classes.Node("P", ""), at);
    if (c.source == 1) dgmmodel::DragOnto(world, classes.tree, at);
    if (c.source == 2) {
      auto* panel = new Extctrls::TPanel(classes.tree->GetOwner());
      panel->SetParent(dynamic_cast<Controls::TWinControl*>(classes.tree->GetOwner()));
      dgmmodel::DragOnto(world, panel, at);
    }
    if (c.source == 3) classes.Drop(classes.Node("C2", "P::C2"), at);
    EXPECT_EQ(world.w.messages, c.messages);
    EXPECT_EQ(world.Snapshot(), start);
    EXPECT_EQ(world.SelectedIDs(), Lines{});
    EXPECT_FALSE(world.CanUndo());
    EXPECT_FALSE(world.Modified());
  }
}

}  // namespace
