// The connection line's stored list: the file it writes, what comes back
// from a file, the middle points of each routing, refused lists and the
// labels' entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "CnctLineFileText.h"
#include "FigureTestSupport.h"
#include "ModelTestSupport.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplAbout.h"
#include "drawing/DrawCnctLineImplBreak.h"
#include "drawing/DrawObjectFactory.h"
#include "graphics/TFont.h"
#include "model/UmlData.h"
#include "tests/base/LogTestSupport.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

using figuretest::Entry;
using figuretest::P;
using figuretest::S;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLine;

namespace {

// An empty handle is reported and gives an empty text, so the caller's comparison fails too and
// the null list is not touched.
std::string SavedFile(CDrawCnctLine& line, const std::string& path) {
  TUML::CDrawSerializeIF::TPropertyListHandle list = line.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  if (!list.Get()) return std::string();
  EXPECT_TRUE(list->SaveToFile(path.c_str()));
  return modeltest::ReadFile(path);
}

// Gives the list as text without a file, in the form that P, S and Entry build, so a test can
// search it for fragments.
std::string SavedLine(CDrawCnctLine& line) {
  TUML::CDrawSerializeIF::TPropertyListHandle list = line.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  return list.Get() ? figuretest::Text(*list.Get()) : std::string();
}

// The keys of a line before its ends, with the relationship and routing kinds given.
std::string Head(const std::string& kind, const std::string& lineKind) {
  // It stops after the association name, so a test can append just the groups it needs. The kinds
  // are passed as text, which lets a test put in numbers out of range such as 256.
  return P("ObjectID", "L") + P("ObjectType", "CDrawCnctLine") + P("x", "0") + P("y", "0") + P("Selected", "false") +
         P("Locked", "false") + P("CnnPntDrawFlag", "false") + P("Comment", "") + P("HierarchyParentID", "") +
         P("RerationshipKind", kind) + P("LineKind", lineKind) + P("AssociationName", "n");
}

// Passing an empty extra leaves the end with neither a connection point nor a position.
std::string EndEntry(const std::string& id, const std::string& object,
                     const std::string& extra = P("ConnectPointNumber", "2")) {
  // The multiplicities and the role are made from the id, f7, t7 and r7 for id 7, so a value that
  // lands on the wrong end is noticed.
  return Entry(P("CnctID", id) + P("ObjectName", object) + extra + P("MultiplicityFrom", "f" + id) +
               P("MultiplicityTo", "t" + id) + P("Role", "r" + id));
}

std::string XY(int x, int y) { return Entry(P("x", std::to_string(x)) + P("y", std::to_string(y))); }

// Puts the connected ends into one string: "0:A#2 " for connection point 2 and "1:B@40,-7 " for a
// free position. Each entry closes with a space, which the expected texts must contain.
std::string Ends(const CDrawCnctLine& line) {
  std::string text;
  for (int id : {0, 1}) {
    CDrawCnctInfo end;
    // An end that is not connected is left out, so an empty string means that neither is.
    if (!line.CnctPnt(id, &end)) continue;
    text += std::to_string(id) + ":" + end.ObjID().c_str();
    text += end.IsPosition() ? "@" + std::to_string(end.Position().x) + "," + std::to_string(end.Position().y)
                             : "#" + std::to_string(end.CnctPnt());
    text += " ";
  }
  return text;
}

// Builds with setters the line that kAggregationLineFile describes, so a value changed here has to
// be changed there as well. One end is a free position and the other a connection point, which
// puts both forms into the file.
CDrawCnctLine AggregationLine() {
  CDrawCnctLine line;
  line.SetID("コネクタ 1");
  line.SetRerationshipKind(4);
  // The routing kind comes before the middle points, since About is a kind that keeps a list of
  // them.
  line.SetLineKind(CDrawCnctLine::lkAbout);
  line.SetAssociationName("所有");
  line.SetStereotype("集約");
  line.SetVisibility("#");
  line.ChangeCnctPnt(0, CDrawCnctInfo("クラス 1", TPoint(5000, 2500)));
  line.ChangeCnctPnt(1, CDrawCnctInfo("クラス 2", 3));
  line.SetMultiplicity(0, 0, "1");
  line.SetMultiplicity(1, 0, "0");
  line.SetMultiplicity(1, 1, "*");
  line.SetRole(1, "部品");
  // The first argument is the place to insert at, so 0 and then 1 keep the points in this order.
  line.InsertMiddlePoint(0, TPoint(20000, 12500));
  line.InsertMiddlePoint(1, TPoint(20000, 30000));
  line.LabelFont().Font()->SetName("ＭＳ Ｐゴシック");
  line.LabelFont().Font()->SetSize(9);
  line.LabelFont().Font()->SetColor(clBlack);
  // Labels 0 and 4 get text and the other four stay empty, which keeps those out of the file.
  // Label 4 has no offset of its own.
  line.SetLabelString(0, "所有");
  line.SetLabelOffset(0, TPoint(300, -200));
  line.SetLabelString(4, "部品");
  line.SetTemplateArg(0, "int");
  return line;
}

}  // namespace

TEST(DrawCnctLineSavingTest, ALineSavesAsTheFileLaidOutByHand) {
  modeltest::TempFolder dir;
  CDrawCnctLine line = AggregationLine();
  // The whole file is compared as one string, so the order of the keys and the layout count as
  // much as the values.
  EXPECT_EQ(figuretest::kAggregationLineFile, SavedFile(line, dir / "built.xml"));
}

TEST(DrawCnctLineSavingTest, TheFactoryRebuildsTheFileAndItSavesBackUnchanged) {
  modeltest::TempFolder dir;
  modeltest::WriteFile(dir / "in.xml", figuretest::kAggregationLineFile);
  std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile((dir / "in.xml").c_str()));
  // A document can come back and still carry parse errors, so the pointer and the error list are
  // both checked.
  ASSERT_TRUE(pDoc && pDoc->GetErrList().GetCount() == 0);
  // As a diagram keeps it: with its kind's schema and that schema's defaults.
  TUML::CUmlData data;
  // The counted reference gets its own copy of the root element, while pDoc goes on owning the
  // original.
  ASSERT_TRUE(data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(pDoc->m_root))));

  std::unique_ptr<TUML::CDrawUMLBase> built = TUML::CreateDrawObject(data.GetPropertyDataList());
  auto* line = dynamic_cast<CDrawCnctLine*>(built.get());
  ASSERT_NE(nullptr, line);
  EXPECT_EQ("0:クラス 1@5000,2500 1:クラス 2#3 ", Ends(*line));
  // The typeid of the dereferenced pointer names the exact class of the routing, so a class
  // derived from it would not pass.
  EXPECT_EQ(typeid(TUML::CDrawCnctLineImplAbout), typeid(*line->Impl()));
  ASSERT_EQ(2, line->MiddlePointCount());
  EXPECT_EQ(TPoint(20000, 30000), line->MiddlePoint(1));
  EXPECT_EQ(TPoint(300, -200), line->LabelOffset(0));
  // A multiplicity of "0" has to come back as text and not be lost as an empty value.
  EXPECT_EQ("0", std::string(line->Multiplicity(1, 0).c_str()));
  EXPECT_EQ("部品", std::string(line->Role(1).c_str()));
  ASSERT_EQ(1u, line->TemplateArgs().size());
  EXPECT_EQ(9, line->LabelFont().Font()->GetSize());
  // The rebuilt line goes to a second file and is held against the same constant, so whatever
  // reading dropped would be missing here.
  EXPECT_EQ(figuretest::kAggregationLineFile, SavedFile(*line, dir / "out.xml"));
}

TEST(DrawCnctLineSavingTest, MiddlePointsAreWrittenAndReadAsTheRoutingHoldsThem) {
  // These empty groups follow the middle points in the list. The saved text is later cut at
  // "Font".
  const std::string tail = S("Font", "") + S("LabelInfo", "") + S("TemplateArgValList", "");
  // Shortest and Smart write no group at all, while an About line without points writes an empty
  // one; the expected texts keep the two apart. In the case with a missing y, (5, 6) is lost
  // although it is complete, because reading ends at the entry before it.
  const struct {
    const char* what;
    std::string middle;        // the "MiddlePoint" group of the list read
    int lineKind;
    std::string expected;      // the "MiddlePoint" group written back
  } cases[] = {
      {"a Break line keeps its break point as one struct", S("MiddlePoint", XY(700, -300)), 2,
       S("MiddlePoint", XY(700, -300))},
      {"an About line reads its entries in order", S("MiddlePoint", XY(1, 2) + XY(3, 4) + XY(5, 6)), 3,
       S("MiddlePoint", XY(1, 2) + XY(3, 4) + XY(5, 6))},
      {"an About line stops at the first entry lacking a coordinate",
       S("MiddlePoint", XY(1, 2) + Entry(P("x", "3")) + XY(5, 6)), 3, S("MiddlePoint", XY(1, 2))},
      {"an About line without the group has none", "", 3, S("MiddlePoint", "")},
      {"a Shortest line ignores the group", S("MiddlePoint", XY(1, 2)), 0, ""},
      {"a Smart line ignores the group", S("MiddlePoint", XY(1, 2)), 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string kind = std::to_string(c.lineKind);
    const TZelPropertyDataList list = figuretest::List(
        figuretest::Item(Head("0", kind) + S("ObjectInfo", EndEntry("0", "A") + EndEntry("1", "B")) + c.middle + tail));
    CDrawCnctLine line;
    ASSERT_TRUE(line.RestoreInstance(&list));
    EXPECT_EQ(c.lineKind, line.LineKind());
    const std::string saved = SavedLine(line);
    // The piece from "MiddlePoint" up to "Font" is compared, which relies on Font being written
    // next. If the first search finds nothing, the empty text stands for a group that was not
    // written.
    const std::size_t from = saved.find("<gpdProperty Name=\"MiddlePoint\"");
    const std::size_t to = saved.find("<gpdProperty Name=\"Font\"");
    EXPECT_EQ(c.expected, from == std::string::npos ? std::string() : saved.substr(from, to - from));
  }
}

TEST(DrawCnctLineSavingTest, EndsOnConnectionPointsAndFreePositionsComeBackAsTheyWere) {
  // An entry that lacks its role does not make the restore fail: it is passed over and the entry
  // after it is still read. An end with neither point nor position becomes a free position at 0,0
  // and is saved as one.
  const struct {
    const char* what;
    std::string ends;
    std::string expected;
  } cases[] = {
      {"no ends", S("ObjectInfo", ""), ""},
      {"two connection points", S("ObjectInfo", EndEntry("0", "A") + EndEntry("1", "B")), "0:A#2 1:B#2 "},
      {"a free position",
       S("ObjectInfo",
         EndEntry("1", "B", S("AboutTerminalPos", Entry(P("AboutTerminalX", "40") + P("AboutTerminalY", "-7"))))),
       "1:B@40,-7 "},
      {"neither point nor position: the corner", S("ObjectInfo", EndEntry("0", "A", "")), "0:A@0,0 "},
      {"an entry without a role is skipped",
       S("ObjectInfo", Entry(P("CnctID", "0") + P("ObjectName", "A") + P("MultiplicityFrom", "1") +
                             P("MultiplicityTo", "2")) + EndEntry("1", "B")),
       "1:B#2 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TZelPropertyDataList list = figuretest::List(figuretest::Item(Head("0", "3") + c.ends));
    CDrawCnctLine line;
    line.ChangeCnctPnt(0, CDrawCnctInfo("old", 1));  // dropped by any restore
    ASSERT_TRUE(line.RestoreInstance(&list));
    EXPECT_EQ(c.expected, Ends(line));
    // Saved again: a point end has no position and a position end no point.
    CDrawCnctLine again;
    const TZelPropertyDataList saved = figuretest::List(SavedLine(line));
    // The second line is restored from what the first one saved, so an end that changed its form
    // on writing would differ here.
    ASSERT_TRUE(again.RestoreInstance(&saved));
    EXPECT_EQ(c.expected, Ends(again));
  }
  // The per-end data follow the point id: 0 the start, any other the end.
  const TZelPropertyDataList list =
      figuretest::List(figuretest::Item(Head("0", "0") + S("ObjectInfo", EndEntry("7", "B"))));
  CDrawCnctLine line;
  ASSERT_TRUE(line.RestoreInstance(&list));
  // Id 7 is not 0, so its multiplicity and role land at index 1, and the start's role stays empty.
  EXPECT_EQ("f7", std::string(line.Multiplicity(1, 0).c_str()));
  EXPECT_EQ("r7", std::string(line.Role(1).c_str()));
  EXPECT_EQ("", std::string(line.Role(0).c_str()));
}

TEST(DrawCnctLineSavingTest, MissingOptionalKeysTakeTheirDefaults) {
  // The list ends after the association name, so visibility, stereotype and the groups are absent.
  // The 8 is the highest relationship kind accepted.
  const TZelPropertyDataList list = figuretest::List(figuretest::Item(Head("8", "0")));
  CDrawCnctLine line;
  // The old value shows that a missing key resets the stereotype and does not leave it standing.
  line.SetStereotype("old");
  ASSERT_TRUE(line.RestoreInstance(&list));
  EXPECT_EQ(8, line.RerationshipKind());
  EXPECT_EQ("+", std::string(line.Visibility().c_str()));
  EXPECT_EQ("", std::string(line.Stereotype().c_str()));
  EXPECT_EQ("n", std::string(line.AssociationName().c_str()));
  // Groups are written even when empty.
  const std::string saved = SavedLine(line);
  for (const char* group : {"ObjectInfo", "LabelInfo", "TemplateArgValList"})
    EXPECT_NE(std::string::npos, saved.find(S(group, ""))) << group;
}

TEST(DrawCnctLineSavingTest, RefusedListsAreShownAndGiveFalse) {
  // This copy only supplies positions. Each case cuts one property out of a fresh copy by the
  // length of its text, so the value given to P must be the one given to Head.
  const std::string full = Head("0", "0");
  // A missing key is refused without a message, while a kind out of range is shown with its
  // number. The low byte of 256 and of -256 is 0, so a check made after narrowing to a byte would
  // take both for kind 0.
  const struct {
    const char* what;
    std::string text;
    const char* shown;  // the message the user sees, or null for none
  } cases[] = {
      {"no relationship kind", Head("0", "0").replace(full.find("<gpdProperty Name=\"RerationshipKind\""),
                                                       P("RerationshipKind", "0").size(), ""), nullptr},
      {"no routing kind", Head("0", "0").replace(full.find("<gpdProperty Name=\"LineKind\""),
                                                  P("LineKind", "0").size(), ""), nullptr},
      {"no association name", Head("0", "0").replace(full.find("<gpdProperty Name=\"AssociationName\""),
                                                      P("AssociationName", "n").size(), ""), nullptr},
      // Told as what is wrong, not by the setter's name.
      {"relationship kind 9", Head("9", "0"), "接続線の関係の種類が範囲外です(RerationshipKind=9)：0～8 のいずれかです"},
      {"routing kind 4", Head("0", "4"), "接続線の線の結び方が範囲外です(LineKind=4)：0～3 のいずれかです"},
      // beyond a byte: refused, not wrapped onto kind 0
      {"relationship kind 256", Head("256", "0"),
       "接続線の関係の種類が範囲外です(RerationshipKind=256)：0～8 のいずれかです"},
      {"routing kind -256", Head("0", "-256"), "接続線の線の結び方が範囲外です(LineKind=-256)：0～3 のいずれかです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logtest::LogToTempFile log;
    // The double has to be there before the restore, so that the message ends up in its Requests.
    modeltest::CUserDouble user(0);
    const TZelPropertyDataList list = figuretest::List(figuretest::Item(c.text));
    CDrawCnctLine line;
    EXPECT_FALSE(line.RestoreInstance(&list));
    if (c.shown) {
      ASSERT_EQ(1u, user.Requests.size());
      EXPECT_EQ(std::string("処理中に次のエラーが発生しました。\n\n") + c.shown, user.Requests[0].Text.c_str());
    } else {
      EXPECT_TRUE(user.Requests.empty());
    }
    // The refusal is logged in either case, whether or not the user sees a message.
    EXPECT_NE(std::string::npos, log.Text().find("return value is false"));
    // The factory passes the refusal on as a null pointer and hands out no partly filled figure.
    EXPECT_EQ(nullptr, TUML::CreateDrawObject(list));
  }
}

TEST(DrawCnctLineSavingTest, LabelEntriesSetTextAndOffsetOnlyForTheSixLabels) {
  // The y offset is the negated x, so "20" gives (20, -20) and exchanged coordinates would show.
  auto label = [](const std::string& id, const std::string& text, const std::string& x) {
    return Entry(P("LabelID", id) + P("LabelString", text) + P("LabelRevisionX", x) + P("LabelRevisionY", "-" + x));
  };
  // Ids 6 and -1 lie just outside the range 0 to 5. They are skipped without refusing the list,
  // and the valid entries after them are still read.
  const TZelPropertyDataList list = figuretest::List(figuretest::Item(
      Head("0", "0") + S("LabelInfo", label("6", "six", "60") + label("-1", "minus", "10") + label("2", "two", "20") +
                                          label("5", "five", "50"))));
  CDrawCnctLine line;
  // Each label starts with text and an offset, so the check below shows that labels missing from
  // the list are cleared to "" and (0, 0).
  for (int i = 0; i < 6; ++i) {
    line.SetLabelString(i, "old");
    line.SetLabelOffset(i, TPoint(1, 1));
  }
  ASSERT_TRUE(line.RestoreInstance(&list));
  ASSERT_EQ(6, line.LabelCount());
  const char* texts[] = {"", "", "two", "", "", "five"};
  const TPoint offsets[] = {{0, 0}, {0, 0}, {20, -20}, {0, 0}, {0, 0}, {50, -50}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(texts[i], std::string(line.LabelString(i).c_str())) << i;
    EXPECT_EQ(offsets[i], line.LabelOffset(i)) << i;
  }
  // Only labels with text are written, in index order.
  const std::string saved = SavedLine(line);
  // The two entries stand side by side in the searched text, so an entry for an empty label
  // between them, or the reverse order, would make the search fail.
  EXPECT_NE(std::string::npos,
            saved.find(S("LabelInfo", label("2", "two", "20") + label("5", "five", "50"))));
}
