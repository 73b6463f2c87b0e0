// The diagram's side of the clipboard: what the writer takes from a
// diagram window, and what a paste makes of a payload.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/core/RunAndRecord.h"
#include "drawing/DrawUMLBase.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/property/ZelPropertyDataList.h"

namespace cbtest {
namespace {

// A, B and C class shapes; L1 from A to B, L2 from A to C; package P
// holding X. Front-most first.
class ClipboardDiagram : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenDiagrams({{"Class", {a.get(), b.get(), c.get(), l1.get(), l2.get(), p.get(), x.get()}},
                    {"Target", {target.get()}}});
  }

  std::unique_ptr<TUML::CDrawClass> a = Shape("A", 0), b = Shape("B", 10000), c = Shape("C", 20000);
  std::unique_ptr<TUML::CDrawCnctLine> l1 = apptest::Line("L1", "A", "B"), l2 = apptest::Line("L2", "A", "C");
  std::unique_ptr<TUML::CDrawPackage> p = Package("P", 40000);
  std::unique_ptr<TUML::CDrawClass> x = Shape("X", 41000, "P");
  std::unique_ptr<TUML::CDrawClass> target = Shape("A", 60000);
  CClipboardWorld w;
};

// The mediator's (source, accepter) pairs in its order, by ID.
Texts Relations(TZelUmlScreen& screen) {
  TUML::CDrawMediator::ColleagueList sources, accepters;
  screen.Mediator->RelationList(nullptr, nullptr, &sources, &accepters);
  Texts pairs;
  for (std::size_t i = 0; i < sources.size(); ++i)
    pairs.push_back(Bytes(dynamic_cast<TUML::CDrawObject&>(*sources[i]).ID()) + ">" +
                    Bytes(dynamic_cast<TUML::CDrawObject&>(*accepters[i]).ID()));
  return pairs;
}

TEST_F(ClipboardDiagram, TheWriterTakesTheSelectionAndTheLinesWhollyInsideIt) {
  const struct {
    Texts selected;
    Texts written;
  } cases[] = {
      {{"A", "B"}, {"A", "B", "L1"}},
      {{"A", "B", "C"}, {"A", "B", "C", "L1", "L2"}},
      {{"A"}, {"A"}},
      {{"L2"}, {"L2"}},
      // The container selected is not enough for its child; the child alone goes.
      {{"P"}, {"P"}},
      {{"X"}, {"X"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected));
    w.Select("Class", c.selected);
    const std::unique_ptr<zx::CXmlElement> root = w.Copy("Class");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(c.written, PayloadIDs(*root));
  }
}

TEST_F(ClipboardDiagram, ThePayloadIsTheHeaderInOrderAsUtf16WithOneZeroUnit) {
  w.Select("Class", {"A"});
  Clipbrd::HGLOBAL block;
  ASSERT_TRUE(w.app.CreateCBDataFromDiagram(apptest::ClassDiagram("Class"), block));
  std::wstring text;
  ASSERT_EQ(Clipbrd::TWideTextFault::None, Clipbrd::ReadWideTextBlock(*block, text));
  EXPECT_EQ(2 * text.size() + 2, block->size());
  EXPECT_EQ(0, (*block)[block->size() - 1] | (*block)[block->size() - 2]);
  EXPECT_EQ(0u, text.find(L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\">"
                          L"<UmlObjList><GeneralPropertyData"))
      << Bytes(zelstr::CZelStr(zelstr::CZelStrW(text.c_str())));
}

TEST_F(ClipboardDiagram, ThePayloadIsTheTextOfTheTreeOfTheObjectsSavedLists) {
  const struct {
    Texts selected;
    Texts written;
  } cases[] = {{{}, {}}, {{"A", "B", "P"}, {"A", "B", "L1", "P"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected));
    w.Select("Class", c.selected);
    Clipbrd::HGLOBAL block;
    ASSERT_TRUE(w.app.CreateCBDataFromDiagram(apptest::ClassDiagram("Class"), block));
    std::wstring text;
    ASSERT_EQ(Clipbrd::TWideTextFault::None, Clipbrd::ReadWideTextBlock(*block, text));
    std::unique_ptr<zx::CXmlElement> tree =
        TUML::NewClipboardData(TUML::kCBVersionUmlObjList, TUML::kCBDataTypeUmlObjList);
    for (const std::string& id : c.written) {
      auto* object = dynamic_cast<TUML::CDrawUMLBase*>(w.Screen("Class").FindDrawObject(id.c_str()));
      ASSERT_NE(nullptr, object) << id;
      const TUML::CDrawSerializeIF::TPropertyListHandle saved = object->SaveInstance();
      ASSERT_NE(nullptr, saved.Get()) << id;
      tree->GetFirstChildElement()->m_childList.PushBack(saved->GetDataRoot());
    }
    zx::TXmlStrBuf expected;
    tree->GetSource(expected);
    EXPECT_TRUE(expected.ToString() == zelstr::CZelStrW(text.c_str()));
  }
}

TEST_F(ClipboardDiagram, AnObjectThatIsNoFigureAnywhereOnTheScreenFailsTheWriter) {
  TZelUmlScreen& screen = w.Screen("Class");
  screen.AddDrawObject(new apptest::CBareObject, screen.GetDrawObjectCount());
  w.Select("Class", {"A"});
  testsupport::LogCapture log;
  Clipbrd::HGLOBAL block;
  EXPECT_FALSE(w.app.CreateCBDataFromDiagram(apptest::ClassDiagram("Class"), block));
  EXPECT_EQ(nullptr, block);
  EXPECT_TRUE(log.Has("CDrawUMLObject以外のオブジェクトが選択されている"));
  screen.RemoveDrawObject(screen.GetDrawObjectCount() - 1);
  // No window for the document: false without a log line.
  EXPECT_FALSE(w.app.CreateCBDataFromDiagram(apptest::ClassDiagram("None"), block));
}

TEST_F(ClipboardDiagram, PastedObjectsKeepTheirConnectionsAndParentsUnderFreeIDs) {
  w.Select("Class", {"A", "B", "P", "X"});
  const std::unique_ptr<zx::CXmlElement> copied = w.Copy("Class");
  const std::wstring payload = Source(*copied);
  const std::wstring before = w.Document("Target");

  w.Paste("Target", payload);
  // A is taken in the target: the pasted A and every line on it follow.
  // They come first in the drawing order, a child in front of its container.
  EXPECT_EQ(Texts({"A 1", "B", "L1", "X", "P", "A"}), w.IDs("Target"));
  EXPECT_EQ("A 1#0-B#0", w.Ends("Target", "L1"));
  EXPECT_EQ("P", w.Parent("Target", "X"));
  EXPECT_EQ(Texts({"A 1", "B", "L1", "X", "P"}), w.Selected("Target"));
  const std::wstring pasted = w.Document("Target");
  // The paste puts the objects it read on the screen, its redo objects
  // built from the saved lists: both must show the same.
  const QImage shown = w.Show("Target")->Widget()->grab().toImage();

  // Once more: every ID is taken now.
  w.Paste("Target", payload);
  EXPECT_EQ(Texts({"A 2", "B 1", "L1 1", "X 1", "P 1", "A 1", "B", "L1", "X", "P", "A"}), w.IDs("Target"));
  EXPECT_EQ("A 2#0-B 1#0", w.Ends("Target", "L1 1"));
  EXPECT_EQ("P 1", w.Parent("Target", "X 1"));
  // Only the pasted objects' relations were added: the table is the one
  // recomputing all of them gives.
  TZelUmlScreen& screen = w.Screen("Target");
  const Texts relations = Relations(screen);
  EXPECT_EQ(6u, relations.size());
  w.app.AddRerationshipToMediator(&screen);
  EXPECT_EQ(relations, Relations(screen));

  TUML::CUndoRedoList& history = w.app.UndoRedoList();
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
  EXPECT_TRUE(shown == w.Show("Target")->Widget()->grab().toImage());
}

// The undo step keeps figures of its own: they outlive the windows they
// were pasted into and read from.
TEST_F(ClipboardDiagram, ARedoAfterBothWindowsClosedGivesThePastedDiagramBack) {
  w.Select("Class", {"A", "B", "P", "X"});
  const std::wstring payload = Source(*w.Copy("Class"));
  w.Paste("Target", payload);
  const std::wstring pasted = w.Document("Target");
  TUML::CUndoRedoList& history = w.app.UndoRedoList();
  ASSERT_TRUE(history.Undo());
  w.Close(w.Show("Target"));
  w.Close(w.Show("Class"));
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
  ASSERT_TRUE(history.Undo());
  w.Close(w.Show("Target"));
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
}

// The paste's figures go onto the screen themselves; undoing the step takes
// back copies of what the screen shows then: a later step undone first, or
// a window closed meanwhile, leaves them as pasted.
TEST_F(ClipboardDiagram, ARedoGivesThePastedFiguresBackAfterALaterStepAndAClosedWindow) {
  w.Select("Class", {"A", "B", "P", "X"});
  const std::wstring payload = Source(*w.Copy("Class"));
  const std::wstring before = w.Document("Target");
  w.Paste("Target", payload);
  const std::wstring pasted = w.Document("Target");
  // B moves and the line on it follows, as one more step.
  const TUML::CDrawObject& b = *w.Screen("Target").FindDrawObject("B");
  TUML::CAppCommandSetUMLObjPos move;
  TUML::AimAt(move, apptest::ClassDiagram("Target"));
  move.m_sUMLObj = "B";
  TUML::CAppCommandSetUMLObjPos back = move;
  back.m_ptPos = TPoint(b.Left(), b.Top());
  move.m_ptPos = TPoint(b.Left() + 9000, b.Top() + 7000);
  TUML::CUndoRedoList& history = w.app.UndoRedoList();
  ASSERT_TRUE(TUML::RunAndRecord(history, back, move));
  const std::wstring moved = w.Document("Target");
  ASSERT_NE(pasted, moved);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
    if (round == 1) w.Close(w.Show("Target"));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ("", dgmtest::FirstDifference(pasted, w.Document("Target")));
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ("", dgmtest::FirstDifference(moved, w.Document("Target")));
  }
}

TEST_F(ClipboardDiagram, WhatWasNotCopiedAlongIsLeftOutOrCutLoose) {
  // A line without its end object, a child without its parent.
  testsupport::LogCapture log;
  w.Paste("Target", ObjectsPayload({b.get(), l1.get(), x.get()}));
  EXPECT_EQ(Texts({"B", "X", "A"}), w.IDs("Target"));
  EXPECT_EQ("", w.Parent("Target", "X"));
  EXPECT_TRUE(log.Has("主となるオブジェクトが見つからなかった(ObjID=A)"));
  // Everything left out still makes a step, which clears the selection.
  const std::wstring before = w.Document("Target");
  const int steps = w.app.UndoRedoList().GetStepCount();
  w.Paste("Target", ObjectsPayload({l2.get()}));
  EXPECT_EQ(steps + 1, w.app.UndoRedoList().GetStepCount());
  EXPECT_EQ(Texts(), w.Selected("Target"));
  EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
}

TEST_F(ClipboardDiagram, ARunThatFailsTakesBackWhatItAddedAndRecordsNothing) {
  const std::wstring before = w.Document("Target");
  const int steps = w.app.UndoRedoList().GetStepCount();
  w.app.FailAddAt = w.app.Added + 3;
  w.Paste("Target", ObjectsPayload({a.get(), b.get(), l1.get(), c.get()}));
  // The child's own message first.
  EXPECT_EQ(Texts({"UMLデータの追加・更新失敗", "コマンドの実行に失敗しました"}), w.messages);
  EXPECT_EQ(Texts({"A"}), w.IDs("Target"));
  EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
  EXPECT_EQ(steps, w.app.UndoRedoList().GetStepCount());
}

// A paste adds only its objects' relations while that is what recomputing
// them all gives; an object of the diagram that names a pasted ID, or one
// that is missing, has them all recomputed, as before.
TEST(ClipboardDiagramRelations, TheMediatorHoldsWhatRecomputingAllRelationsGives) {
  const auto a = Shape("A", 0), b = Shape("B", 10000), there = Shape("A", 60000);
  const auto line = apptest::Line("L1", "A", "B");
  for (const char* parent : {"", "A 1", "Z"}) {
    SCOPED_TRACE(parent);
    CClipboardWorld world;
    const auto child = Shape("Y", 70000, parent);
    world.OpenDiagrams({{"Target", {there.get(), child.get()}}});
    // Shown first: loading the screen logs a missing source too.
    TZelUmlScreen& screen = world.Screen("Target");
    testsupport::LogCapture log;
    world.Paste("Target", ObjectsPayload({a.get(), b.get(), line.get()}));
    EXPECT_EQ(Texts({"A 1", "B", "L1", "A", "Y"}), world.IDs("Target"));
    EXPECT_EQ(std::string(parent) == "Z", log.Has("主となるオブジェクトが見つからなかった(ObjID=Z)"));
    const Texts relations = Relations(screen);
    EXPECT_EQ(std::string(parent) == "A 1" ? 3u : 2u, relations.size());
    world.app.AddRerationshipToMediator(&screen);
    EXPECT_EQ(relations, Relations(screen));
  }
}

TEST_F(ClipboardDiagram, IDsAreFreedInKeyOrderAgainstTheDiagramAndEachOther) {
  // "A" and "A 1" into a diagram holding "A": "A 1" stays, so "A" takes "A 2".
  auto a1 = Shape("A 1", 5000);
  w.Paste("Target", ObjectsPayload({a.get(), a1.get()}));
  EXPECT_EQ(Texts({"A 2", "A 1", "A"}), w.IDs("Target"));
  w.Paste("Target", ObjectsPayload({a.get(), a1.get()}));
  EXPECT_EQ(Texts({"A 3", "A 1 1", "A 2", "A 1", "A"}), w.IDs("Target"));
}

TEST_F(ClipboardDiagram, ARefusedPayloadChangesNothing) {
  const std::wstring good = ObjectsPayload({b.get()});
  std::wstring unknownKind = good;
  const std::size_t kind = unknownKind.find(L"CDrawClass");
  ASSERT_NE(std::wstring::npos, kind);
  unknownKind.replace(kind, 10, L"CDrawNothing");
  // A diagram holding it could not be opened again once saved.
  auto toNothing = apptest::Line("F", "B", "");
  const struct {
    const char* name;
    std::wstring payload;
    const char* log;
  } cases[] = {
      {"a line end on no object", ObjectsPayload({b.get(), toNothing.get()}),
       "接続線の端が存在しないオブジェクトを指しています"},
      {"version 101", ObjectsPayload({b.get()}, 101), "バージョン=101"},
      {"version 103", ObjectsPayload({b.get()}, 103), "バージョン=103"},
      {"version 100", ObjectsPayload({b.get()}, 100), "バージョン=100"},
      {"class models", ObjectsPayload({b.get()}, 100, L"UmlClassModelList"), "データ形式が違う(DataType=UmlClassModelList)"},
      {"no list", L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"/>",
       "UmlObjListエレメントの取得に失敗"},
      {"unknown kind", unknownKind, "XMLからCUmlDataの作成失敗"},
      {"no data", L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList>"
                  L"<GeneralPropertyData/></UmlObjList></ClipboardData>",
       "XMLからCUmlDataの作成失敗"},
  };
  const std::wstring before = w.Document("Target");
  const int steps = w.app.UndoRedoList().GetStepCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    try {
      w.Paste("Target", c.payload);
      ADD_FAILURE() << "pasted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ("クリップボードデータが異常です", std::string(e.what()));
    }
    EXPECT_TRUE(log.Has(c.log)) << log.Text();
    EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
    EXPECT_EQ(steps, w.app.UndoRedoList().GetStepCount());
  }
  EXPECT_THROW(PasteToChildWindow_ChildDgm(nullptr, *TUML::ReadClipboardData(*Block(good))), std::invalid_argument);
}

}  // namespace
}  // namespace cbtest
