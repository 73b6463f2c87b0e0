// A new connection line made in one call: created from its default data,
// routed, attached at both ends and given its relationship, or not left on
// the screen at all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UmlAppEditTestSupport.h"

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
