// The automatic connection lines of a class box: the associations of real
// dictionaries against the boxes of a diagram open in its window, the lines
// already there, the two command lists that make a run one undo step, a run
// failing part-way, and the arranger the application object asks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "app/commands/AppCommandListUMLObj.h"
#include "forms/diagram/uArranger.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "tests/support/LogCapture.h"

namespace {

using dgmtest::Bytes;
using dgmtest::Texts;

struct TArrangerBox {
  const char* id;
  const char* package;
  const char* name;
};
struct TArrangerAssociation {
  const char* start;  // "package::class"
  int kind;
  const char* end;
};
struct TArrangerDrawn {
  const char* id;
  const char* from;
  const char* to;
  int kind;
};

// A class diagram of boxes (8000 by 6000, side by side) and lines between
// connection points 0, with an association dictionary, shown in its window.
class CArrangerScene {
 public:
  void Build(const std::vector<TArrangerBox>& boxes, const std::vector<TArrangerAssociation>& associations,
             const std::vector<TArrangerDrawn>& drawn = {}) {
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("Class");
    int left = 0;
    for (const TArrangerBox& box : boxes) {
      auto shape = apptest::ClassShape(box.id, box.name, left);
      shape->m_sPackageName = box.package;
      builder.Add(*shape);
      left += 10000;
    }
    for (const TArrangerDrawn& line : drawn) {
      auto shape = apptest::Line(line.id, line.from, line.to);
      shape->SetRerationshipKind(static_cast<unsigned char>(line.kind));
      builder.Add(*shape);
      drawnIDs.push_back(line.id);
    }
    TUML::CUmlAssociationDictionary dictionary;
    dictionary.SetName("AD");
    for (const TArrangerAssociation& a : associations) {
      TUML::CUmlAssociation model;
      model._rerationshipKind = static_cast<std::int8_t>(a.kind);
      model._objectName[0] = a.start;
      model._objectName[1] = a.end;
      model.UpdateObjectName();
      dictionary._items.Add(model);
    }
    w.Open(apptest::MakeProject("P", {&builder.diagram, &dictionary}));
    window = w.Show(id);
    ASSERT_NE(window, nullptr);
  }
  TUML::CDrawObject* Box(const char* boxID) { return window->umsScreen->FindDrawObject(boxID); }
  // The lines the runs added.
  Texts Added() { return dgmtest::LineTexts(*window->umsScreen, drawnIDs); }
  // A run with both lists, as the window's action makes it.
  bool Run(const char* boxID, bool interactive = true) {
    return TUML::CArranger().MakeCommandListAutoCreatingConector(window->umsScreen, id, Box(boxID), interactive,
                                                                  &redo, &undo);
  }

  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  dgmtest::CDgmWindowWorldOf<dgmtest::CRefusingApp> w;
  TfrmChildDgm* window = nullptr;
  std::vector<std::string> drawnIDs;
  TUML::CAppCommandListUMLObj redo;
  TUML::CAppCommandListUMLObj undo;
};

TEST(Arranger, AddsTheLinesTheDictionariesCallForFromTheStartClassToTheEndClass) {
  // Ends are free, at the middle of each box: (8000 / 2, 6000 / 2).
  struct Case {
    const char* name;
    std::vector<TArrangerBox> boxes;
    std::vector<TArrangerAssociation> associations;
    std::vector<TArrangerDrawn> drawn;
    const char* box;
    Texts added;
  } cases[] = {
      {"one association, two boxes of the other class",
       {{"A", "", "A"}, {"B1", "", "B"}, {"B2", "", "B"}},
       {{"::A", 0, "::B"}},
       {},
       "A",
       {"A@4000,3000 -> B2@4000,3000 k0 lk3", "A@4000,3000 -> B1@4000,3000 k0 lk3"}},
      {"two associations between the same classes",
       {{"A", "", "A"}, {"B", "", "B"}},
       {{"::A", 0, "::B"}, {"::A", 2, "::B"}},
       {},
       "A",
       {"A@4000,3000 -> B@4000,3000 k2 lk3", "A@4000,3000 -> B@4000,3000 k0 lk3"}},
      {"a line from A to B of another kind stops both",
       {{"A", "", "A"}, {"B", "", "B"}},
       {{"::A", 0, "::B"}, {"::A", 2, "::B"}},
       {{"L", "A", "B", 6}},
       "A",
       {}},
      {"a line from B to A does not count",
       {{"A", "", "A"}, {"B", "", "B"}},
       {{"::A", 0, "::B"}},
       {{"L", "B", "A", 0}},
       "A",
       {"A@4000,3000 -> B@4000,3000 k0 lk3"}},
      {"the box at the association's end",
       {{"A", "", "A"}, {"B", "", "B"}},
       {{"::A", 5, "::B"}},
       {},
       "B",
       {"A@4000,3000 -> B@4000,3000 k5 lk3"}},
      {"a class with itself",
       {{"A1", "", "A"}, {"A2", "", "A"}},
       {{"::A", 7, "::A"}},
       {},
       "A1",
       {"A1@4000,3000 -> A2@4000,3000 k7 lk3", "A1@4000,3000 -> A1@4000,3000 k7 lk3"}},
      {"packages name the classes exactly",
       {{"A", "p", "A"}, {"B", "", "B"}, {"PB", "p", "B"}, {"Qb", "q", "b"}},
       {{"p::A", 1, "p::B"}, {"p::A", 3, "::B"}},
       {},
       "A",
       {"A@4000,3000 -> B@4000,3000 k3 lk3", "A@4000,3000 -> PB@4000,3000 k1 lk3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArrangerScene s;
    s.Build(c.boxes, c.associations, c.drawn);
    auto& w = s.w;
    const auto& id = s.id;
    const std::wstring before = dgmtest::DocumentText(w, id);
    if (c.added.empty()) {
      EXPECT_THROW(
          {
            try {
              s.Run(c.box);
            } catch (const std::runtime_error& e) {
              EXPECT_EQ(Bytes(e.what()), "追加可能なコネクタが１つも存在しません");
              throw;
            }
          },
          std::runtime_error);
      EXPECT_EQ(s.Added(), Texts{});
      continue;
    }
    ASSERT_TRUE(s.Run(c.box));
    EXPECT_EQ(s.Added(), c.added);
    // The lists hold the run: one child per line each.
    EXPECT_EQ(s.redo.CollectionCount(), static_cast<int>(c.added.size()));
    EXPECT_EQ(s.undo.CollectionCount(), static_cast<int>(c.added.size()));
    const std::wstring after = dgmtest::DocumentText(w, id);
    // A second run finds them all drawn.
    EXPECT_THROW(TUML::CArranger().MakeCommandListAutoCreatingConector(s.window->umsScreen, id, s.Box(c.box), true,
                                                                         nullptr, nullptr),
                 std::runtime_error);
    ASSERT_TRUE(s.undo.Execute());
    EXPECT_EQ(dgmtest::FirstDifference(dgmtest::DocumentText(w, id), before), "");
    ASSERT_TRUE(s.redo.Execute());
    EXPECT_EQ(dgmtest::FirstDifference(dgmtest::DocumentText(w, id), after), "");
    EXPECT_EQ(s.Added(), c.added);
  }
}

// The text of what the call throws; "" when it returns.
template <class Call>
std::string ArrangerThrown(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    return Bytes(e.what());
  }
  return "";
}

TEST(Arranger, AnObjectThatIsNoClassBoxGetsFalseAndAddressedEmptyLists) {
  CArrangerScene s;
  s.Build({{"A", "", "A"}}, {});
  TUML::CDrawStart start;
  start.SetID("S");
  EXPECT_FALSE(TUML::CArranger().MakeCommandListAutoCreatingConector(s.window->umsScreen, s.id, &start, true, &s.redo,
                                                                      &s.undo));
  for (const TUML::CAppCommandListUMLObj* list : {&s.redo, &s.undo}) {
    EXPECT_EQ(Bytes(list->m_sPrjName + "/" + list->m_sDgmType + "/" + list->m_sDgmName), "P/CUmlClassDgm/Class");
    EXPECT_EQ(list->CollectionCount(), 0);
  }
  // Without asking, a box without associations is no failure.
  EXPECT_TRUE(s.Run("A", false));
  EXPECT_EQ(ArrangerThrown([&] { s.Run("A", true); }), "追加可能なコネクタが１つも存在しません");
  EXPECT_EQ(ArrangerThrown([&] {
              TUML::CArranger().MakeCommandListAutoCreatingConector(nullptr, s.id, s.Box("A"), true, nullptr, nullptr);
            }),
            "CArranger::MakeCommandListAutoCreatingConector");
  EXPECT_EQ(ArrangerThrown([&] { TUML::CArranger().GetDrawClassList(s.window->umsScreen, "::A", nullptr); }),
            "CArranger::GetDrawClassList");
  // A project that is not there has no association list.
  EXPECT_EQ(ArrangerThrown([&] {
              TUML::CArranger().MakeCommandListAutoCreatingConector(s.window->umsScreen, TUML::CPrjDataID("X", "Class", "CUmlClassDgm"),
                                                                    s.Box("A"), true, nullptr, nullptr);
            }),
            "関連・モデルの一覧の取得失敗(CArranger::MakeCommandListAutoCreatingConector)");
}

// Three lines to make, the third refused by the application: the two made
// go again, with the undo list or without one, and the document is as before.
TEST(Arranger, ARunFailingAtItsThirdLineTakesBackTheLinesItMade) {
  for (bool withLists : {true, false}) {
    SCOPED_TRACE(withLists ? "with lists" : "without lists");
    CArrangerScene s;
    s.Build({{"A", "", "A"}, {"B1", "", "B"}, {"B2", "", "B"}, {"B3", "", "B"}}, {{"::A", 0, "::B"}});
    const std::wstring before = dgmtest::DocumentText(s.w, s.id);
    s.w.app.FailAt = 3;
    testsupport::LogCapture log;
    const std::string thrown = ArrangerThrown([&] {
      TUML::CArranger().MakeCommandListAutoCreatingConector(s.window->umsScreen, s.id, s.Box("A"), true,
                                                            withLists ? &s.redo : nullptr,
                                                            withLists ? &s.undo : nullptr);
    });
    EXPECT_EQ(thrown, "コネクタの追加に失敗しました。途中まで追加したコネクタは元に戻します。");
    EXPECT_TRUE(log.Has("コネクタの追加に失敗。アンドゥを実行します。"));
    EXPECT_TRUE(log.Has("例外発生"));
    EXPECT_EQ(s.w.app.Made, 3);
    EXPECT_EQ(s.Added(), Texts{});
    EXPECT_EQ(dgmtest::FirstDifference(dgmtest::DocumentText(s.w, s.id), before), "");
  }
}

// The application object's own run, as a command asks for it: through the
// arranger registered while it lives, without asking and without lists.
TEST(Arranger, TheApplicationObjectRunsTheRegisteredArranger) {
  CArrangerScene s;
  s.Build({{"A", "", "A"}, {"B", "", "B"}}, {{"::B", 4, "::A"}});
  EXPECT_EQ(ArrangerThrown([&] { s.w.app.AutoCreateCnct(s.id, "A"); }), "自動コネクタの作成に失敗しました");
  EXPECT_EQ(s.Added(), Texts{});
  {
    TUML::CConnectorArranger arranger;
    EXPECT_EQ(g_ConnectorArranger, &arranger);
    s.w.recorder.Lines.clear();
    EXPECT_TRUE(s.w.app.AutoCreateCnct(s.id, "A"));
    EXPECT_EQ(s.Added(), (Texts{"B@4000,3000 -> A@4000,3000 k4 lk3"}));
    EXPECT_EQ(s.w.recorder.Lines.back(), "OnAddDgmData P/CUmlClassDgm/Class A");
    // Nothing left to add is no failure here.
    EXPECT_TRUE(s.w.app.AutoCreateCnct(s.id, "A"));
    EXPECT_EQ(s.Added().size(), 1u);
  }
  EXPECT_EQ(g_ConnectorArranger, nullptr);
}

}  // namespace
