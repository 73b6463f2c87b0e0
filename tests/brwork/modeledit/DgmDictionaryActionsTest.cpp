// The association dictionaries from the diagram's pop-up menu: the model of
// a selected line stored in the first dictionary or in the one picked, taken
// out of every dictionary holding it, and the lines the dictionaries call
// for drawn around a class box. Each edit is one undo step: Ctrl+Z gives
// back the diagram byte for byte and every dictionary as it was, Ctrl+Y the
// edit again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "DgmModelEditWorld.h"
#include "drawing/shapes/DrawClassObject.h"
#include "drawing/shapes/DrawPackage.h"
#include "forms/diagram/uArranger.h"

namespace {

using dgmmodel::Bytes;
using dgmmodel::CModelWorld;
using dgmmodel::Lines;
using dgmmodel::TDictionary;

using dgmmodel::Figures;

const std::string kGuard = "処理中に次のエラーが発生しました。\n\n";
const std::vector<std::string> kAdd = {"関連・ディクショナリ", "ディクショナリに追加"};
const std::vector<std::string> kRemove = {"関連・ディクショナリ", "ディクショナリから削除"};
const std::vector<std::string> kAutoConnect = {"関連・ディクショナリ", "コネクタの自動生成"};

struct TBoxAt {
  const char* id;
  const char* package;
  const char* name;
  int left, top;
};
struct TLinkOf {
  const char* id;
  const char* from;
  const char* to;
  int kind;
};

// The lines between the middles of the figures in front, then the class
// boxes and the other figures.
Figures BoxesAndLinks(const std::vector<TBoxAt>& boxes, const std::vector<TLinkOf>& links, Figures others = {}) {
  Figures shapes;
  for (const TBoxAt& box : boxes) shapes.push_back(dgmmodel::Box(box.id, box.package, box.name, box.left, box.top));
  for (auto& other : others) shapes.push_back(std::move(other));
  std::map<std::string, const TUML::CDrawObject*> byID;
  for (const auto& shape : shapes) byID[Bytes(shape->ID())] = shape.get();
  Figures f;
  for (const TLinkOf& link : links) f.push_back(dgmmodel::Link(link.id, *byID.at(link.from), *byID.at(link.to), link.kind));
  for (auto& shape : shapes) f.push_back(std::move(shape));
  return f;
}

// Boxes A (::A), B (A::B), C (P::C) and a package K; lines between their
// middles: G generalization A to B, S plain association A to C, R
// realization C to B, T generalization C to K.
Figures LineScene() {
  Figures k;
  k.push_back(dgmedit::Placed<TUML::CDrawPackage>("K", 40000, 30000, 8000, 6000));
  return BoxesAndLinks({{"A", "", "A", 2000, 2000}, {"B", "A", "B", 40000, 2000}, {"C", "P", "C", 2000, 30000}},
                       {{"G", "A", "B", 3}, {"S", "A", "C", 0}, {"R", "C", "B", 6}, {"T", "C", "K", 3}}, std::move(k));
}
const TPoint kOnG(25000, 5000), kOnS(6000, 19000), kOnR(25000, 19000), kOnT(25000, 33000);

TEST(DgmDictionaryActions, TheSelectedLinesModelGoesInOrOutOfTheDictionariesAsOneStep) {
  struct Case {
    const char* name;
    std::vector<TDictionary> dictionaries;
    TPoint line;
    std::vector<std::string> pick;
    std::vector<Lines> models;  // of D1 and D2 afterwards
  };
  const Case cases[] = {
      {"the action adds to the first dictionary", {{"D1", {}}, {"D2", {}}}, kOnG, kAdd,
       {{"::A.3.A::B"}, {}}},
      {"a realization line", {{"D1", {}}, {"D2", {}}}, kOnR, kAdd, {{"P::C.6.A::B"}, {}}},
      {"a submenu item adds to its own dictionary",
       {{"D1", {}}, {"D2", {{"P::C", 6, "A::B"}}}},
       kOnG,
       {"関連・ディクショナリ", "指定のディクショナリに追加", "D2"},
       {{}, {"P::C.6.A::B", "::A.3.A::B"}}},
      // Undo puts the replaced model back, not nothing.
      {"a submenu item replaces the model its dictionary holds",
       {{"D1", {{"P::C", 6, "A::B"}, {"::A", 3, "A::B", "旧"}, {"::Z", 3, "::A"}}}, {"D2", {}}},
       kOnG,
       {"関連・ディクショナリ", "指定のディクショナリに追加", "D1"},
       {{"P::C.6.A::B", "::A.3.A::B", "::Z.3.::A"}, {}}},
      // Undo puts each dictionary's copy back in its place.
      {"removal takes the model out of every dictionary",
       {{"D1", {{"::A", 3, "A::B", "一"}, {"P::C", 6, "A::B"}}}, {"D2", {{"P::C", 6, "A::B"}, {"::A", 3, "A::B", "二"}, {"::Z", 3, "::A"}}}},
       kOnG, kRemove, {{"P::C.6.A::B"}, {"P::C.6.A::B", "::Z.3.::A"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = LineScene();
    CModelWorld world(dgmmodel::View(figures), c.dictionaries);
    const std::string start = world.Snapshot();
    world.PopupPick(c.line, c.pick);
    EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
    EXPECT_EQ(world.Models("D1"), c.models[0]);
    EXPECT_EQ(world.Models("D2"), c.models[1]);
    EXPECT_EQ(world.Steps(), 1);
    dgmmodel::ExpectUndoAndRedo(world, start);
  }
}

TEST(DgmDictionaryActions, RefusalsAreToldAndChangeNothing) {
  struct Case {
    const char* name;
    std::vector<TDictionary> dictionaries;
    TPoint line;
    std::vector<std::string> pick;
    std::string message;
    Lines submenu;  // "name|caption|on"
  };
  const Case cases[] = {
      {"a plain association from a submenu item", {{"D1", {}}}, kOnS,
       {"関連・ディクショナリ", "指定のディクショナリに追加", "D1"}, "関連・モデルを作成できないコネクタです",
       {"AssDicName0|D1|on"}},
      {"a generalization to a package from a submenu item", {{"D1", {}}}, kOnT,
       {"関連・ディクショナリ", "指定のディクショナリに追加", "D1"}, "関連・モデルを作成できないコネクタです",
       {"AssDicName0|D1|on"}},
      {"a project without association dictionaries", {}, kOnG, kAdd, "関連・ディクショナリが１つもありません",
       {"|関連・ディクショナリがありません|off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = LineScene();
    CModelWorld world(dgmmodel::View(figures), c.dictionaries);
    const std::string start = world.Snapshot();
    world.PopupPick(c.line, c.pick);
    EXPECT_EQ(world.popupItems, c.submenu);
    EXPECT_EQ(world.w.messages, (Lines{kGuard + c.message}));
    EXPECT_EQ(world.Snapshot(), start);
    EXPECT_FALSE(world.CanUndo());
  }
}

TEST(DgmDictionaryActions, EverySubmenuItemAddsToItsOwnDictionary) {
  std::vector<TDictionary> dictionaries;
  std::vector<std::string> names;
  for (int i = 0; i < 13; ++i) names.push_back("辞書" + std::to_string(i));
  for (const std::string& name : names) dictionaries.push_back({name.c_str(), {}});
  const Figures figures = LineScene();
  for (const std::size_t picked : {std::size_t(0), std::size_t(12)}) {
    CModelWorld world(dgmmodel::View(figures), dictionaries);
    world.PopupPick(kOnG, {"関連・ディクショナリ", "指定のディクショナリに追加", names[picked]});
    Lines expected;
    for (std::size_t i = 0; i < names.size(); ++i) expected.push_back("AssDicName" + std::to_string(i) + "|" + names[i] + "|on");
    EXPECT_EQ(world.popupItems, expected);
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(world.Models(names[i].c_str()), i == picked ? Lines{"::A.3.A::B"} : Lines{}) << names[i];
    // The next opening builds the items again, no more of them.
    world.PopupPick(kOnG, {"関連・ディクショナリ", "指定のディクショナリに追加", names[picked]});
    EXPECT_EQ(world.popupItems, expected);
  }
}

// Which of the three actions the selection enables.
TEST(DgmDictionaryActions, TheActionsFollowTheSelection) {
  struct Case {
    const char* name;
    std::vector<TPoint> clicks;  // the later ones with Shift
    Lines enabled;
  };
  const TPoint onA(6000, 3000), onB(44000, 3000), onK(44000, 31000), onObject(20000, 44000);
  const Case cases[] = {
      {"nothing", {}, {}},
      {"a generalization no dictionary holds", {kOnG}, {"actAddToDictionary"}},
      {"a realization a dictionary holds", {kOnR}, {"actDeleteForDictionary"}},
      {"a plain association", {kOnS}, {}},
      {"a generalization to a package", {kOnT}, {}},
      {"a line and a class box", {kOnG, onA}, {}},
      {"one class box", {onA}, {"actAutoCreateConenctor"}},
      {"two class boxes", {onA, onB}, {}},
      {"a package", {onK}, {}},
      {"a class instance box", {onObject}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Figures figures = LineScene();
    figures.push_back(dgmedit::Placed<TUML::CDrawClassObject>("O", 16000, 42000, 8000, 5000));
    CModelWorld world(dgmmodel::View(figures), {{"D1", {}}, {"D2", {{"P::C", 6, "A::B"}}}});
    for (std::size_t i = 0; i < c.clicks.size(); ++i) world.Click(c.clicks[i], i ? Qt::ShiftModifier : Qt::NoModifier);
    Lines enabled;
    for (Actnlist::TAction* action :
         {world.window->actAddToDictionary, world.window->actDeleteForDictionary, world.window->actAutoCreateConenctor}) {
      action->Update();
      if (action->GetEnabled()) enabled.push_back(Bytes(action->GetName()));
    }
    EXPECT_EQ(enabled, c.enabled);
  }
}

// Boxes A (::A), B1 and B2 (A::B), C (P::C); a line R from C to A already.
Figures ClassScene() {
  return BoxesAndLinks({{"A", "", "A", 2000, 2000},
                        {"B1", "A", "B", 40000, 2000},
                        {"B2", "A", "B", 40000, 30000},
                        {"C", "P", "C", 2000, 30000}},
                       {{"R", "C", "A", 6}});
}

TEST(DgmDictionaryActions, AutomaticConnectorsAreDrawnAsOneStep) {
  struct Case {
    const char* name;
    std::vector<TDictionary> dictionaries;
    TPoint box;
    Lines added;  // front-most first
  };
  const TPoint onA(6000, 3000), onB2(44000, 31000);
  const Case cases[] = {
      // A model two dictionaries hold is one line.
      {"the box at the start, two boxes at the end",
       {{"D1", {{"::A", 3, "A::B"}}}, {"D2", {{"::A", 3, "A::B"}}}},
       onA,
       {"A@4000,3000 -> B2@4000,3000 k3 lk3", "A@4000,3000 -> B1@4000,3000 k3 lk3"}},
      {"the box at the end; the line the other way round does not count",
       {{"D1", {{"::A", 6, "P::C"}, {"P::C", 7, "A::B"}}}},
       onA,
       {"A@4000,3000 -> C@4000,3000 k6 lk3"}},
      {"two models between the same classes",
       {{"D1", {{"A::B", 3, "::A"}}}, {"D2", {{"A::B", 7, "::A"}}}},
       onB2,
       {"B2@4000,3000 -> A@4000,3000 k7 lk3", "B2@4000,3000 -> A@4000,3000 k3 lk3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = ClassScene();
    CModelWorld world(dgmmodel::View(figures), c.dictionaries);
    const std::string start = world.Snapshot();
    world.PopupPick(c.box, kAutoConnect);
    EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
    EXPECT_EQ(dgmtest::LineTexts(*world.screen, {"R"}), c.added);
    EXPECT_EQ(world.Steps(), 1);
    dgmmodel::ExpectUndoAndRedo(world, start);
  }
}

TEST(DgmDictionaryActions, AutomaticConnectorsWithNothingMissingAreRefused) {
  // The model of R is drawn; the box of the other class of the second
  // model is not on the diagram.
  const Figures figures = ClassScene();
  CModelWorld world(dgmmodel::View(figures), {{"D1", {{"P::C", 6, "::A"}, {"::A", 3, "Q::X"}}}});
  const std::string start = world.Snapshot();
  world.PopupPick(TPoint(6000, 3000), kAutoConnect);
  EXPECT_EQ(world.w.messages, (Lines{kGuard + "追加可能なコネクタが１つも存在しません"}));
  EXPECT_EQ(world.Snapshot(), start);
  EXPECT_FALSE(world.CanUndo());
}

}  // namespace
