// A new connection line made in one call: created from its default data,
// routed, attached at both ends and given its relationship, or not left on
// the screen at all; and the lines the arranger adds for a class.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "UmlAppEditTestSupport.h"
#include "app/core/IConnectorArranger.h"

using edittest::Bytes;
using edittest::CEditedDiagram;
using edittest::Diagram;
using edittest::kDgm;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLine;

TEST(UmlAppEditConnectorTest, ANewConnectorTakesItsEndsAndKinds) {
  CEditedDiagram d;
  AnsiString name;
  ASSERT_TRUE(d.app.CreateUmlDataConnector(Diagram(), "CDrawCnctLine", name, CDrawCnctInfo("A", 3),
                                           CDrawCnctInfo("N", 1), 3, CDrawCnctLine::lkSmart));
  auto* line = dynamic_cast<CDrawCnctLine*>(d.screen->FindDrawObject(name));
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(0, d.screen->GetDrawObjectZOrder(line));
  EXPECT_EQ(3, line->RerationshipKind());
  EXPECT_EQ(CDrawCnctLine::lkSmart, line->LineKind());
  EXPECT_EQ((std::vector<std::string>{"A", "N"}), d.Followed(name.c_str()));
  const std::string id = kDgm + Bytes(name);
  EXPECT_EQ((std::vector<std::string>{"OnAddDgmData " + id, "OnUpdateDgmData " + id, "OnUpdateDgmData " + id,
                                      "OnUpdateDgmData " + id, "OnUpdateDgmData " + id}),
            d.updater.Lines);
  // The new line moves with its end.
  const TPoint start = line->ResizePnt(0);
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "A", 3000, 2000));
  EXPECT_EQ(TPoint(start.x + 1000, start.y), line->ResizePnt(0));
}

TEST(UmlAppEditConnectorTest, AConnectorWhoseLineKindCannotBeSetLeavesNothing) {
  CEditedDiagram d;
  const std::vector<std::string> ids = d.IDs();
  // A note made in place of the line: no line kind can be set on it.
  AnsiString name = "Half";
  EXPECT_FALSE(d.app.CreateUmlDataConnector(Diagram(), "CDrawMemo", name, CDrawCnctInfo("A", 3),
                                            CDrawCnctInfo("B", 1), 0, CDrawCnctLine::lkShortest));
  EXPECT_EQ(ids, d.IDs());
  EXPECT_EQ((std::vector<std::string>{"OnAddDgmData " + kDgm + "Half", "OnDeleteDgmData " + kDgm + "Half"}),
            d.updater.Lines);
  EXPECT_NE(std::string::npos, d.log.Text().find("CUmlApp::CreateUmlDataConnector: 関係の線種の設定失敗"));
}

TEST(UmlAppEditConnectorTest, ALineKindOutOfRangeThrowsAndLeavesNothing) {
  CEditedDiagram d;
  const std::vector<std::string> ids = d.IDs();
  AnsiString name = "Half";
  EXPECT_THROW(d.app.CreateUmlDataConnector(Diagram(), "CDrawCnctLine", name, CDrawCnctInfo("A", 3),
                                            CDrawCnctInfo("B", 1), 0, 9),
               std::invalid_argument);
  EXPECT_EQ(ids, d.IDs());
  EXPECT_EQ((std::vector<std::string>{"OnAddDgmData " + kDgm + "Half", "OnDeleteDgmData " + kDgm + "Half"}),
            d.updater.Lines);
}

namespace {

// The arranger of diagram editing as the application object sees it.
class CArrangerDouble : public TUML::IConnectorArranger {
 public:
  bool MakeCommandListAutoCreatingConector(TZelUmlScreen& screen, const TUML::CPrjDataID& id,
                                           TUML::CDrawUMLBase& object) override {
    Calls.push_back(Bytes(id.GetDataName()) + " " + Bytes(object.ID()) + (&screen == Screen ? " on its screen" : ""));
    return Answer;
  }

  TZelUmlScreen* Screen = nullptr;
  bool Answer = true;
  std::vector<std::string> Calls;
};

}  // namespace

TEST(UmlAppEditConnectorTest, TheArrangerAddsAnObjectsMissingLinesOrTheCallThrows) {
  CEditedDiagram d;
  const std::string failed = "自動コネクタの作成に失敗しました";
  // No arranger: no line can be made.
  modeltest::ExpectThrow<std::runtime_error>([&] { d.app.AutoCreateCnct(Diagram(), "A"); }, failed.c_str());
  modeltest::ExpectThrow<std::invalid_argument>([&] { d.app.AutoCreateCnct(Diagram(), "Nobody"); }, "pObj==NULL");
  EXPECT_TRUE(d.updater.Lines.empty());

  CArrangerDouble arranger;
  arranger.Screen = d.screen;
  EXPECT_TRUE(d.app.AutoCreateCnct(Diagram(), "A"));
  EXPECT_EQ((std::vector<std::string>{Bytes(Diagram().GetDataName()) + " A on its screen"}), arranger.Calls);
  EXPECT_EQ((std::vector<std::string>{"OnAddDgmData " + kDgm + "A"}), d.updater.Lines);

  arranger.Answer = false;
  d.updater.Lines.clear();
  modeltest::ExpectThrow<std::runtime_error>([&] { d.app.AutoCreateCnct(Diagram(), "A"); }, failed.c_str());
  EXPECT_TRUE(d.updater.Lines.empty());
}
