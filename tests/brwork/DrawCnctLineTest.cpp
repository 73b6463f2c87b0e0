// The connection line: its kinds over the four routings, the ends it
// carries from one routing to the next, copies, association data, and the
// route drawn on its screen.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Graphics.h"
#include "RoutingTestSupport.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplAbout.h"
#include "drawing/DrawCnctLineImplBreak.h"
#include "drawing/DrawCnctLineImplShortest.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/DrawLineStr.h"
#include "graphics/TFont.h"
#include "model/classes/UmlAssociation.h"
#include "tests/base/LogTestSupport.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLine;

namespace {

// A 1000 x 1000 figure with six connection points along its top edge, and
// the point a connection-point end of a figure names.
class CBox : public routingtest::CPointsFigure {
 public:
  using CPointsFigure::CPointsFigure;
  // The tests use point numbers 0 to 5, so six must exist. The expected coordinates show point n
  // lying n * 100 to the right of the figure's left edge, so point 4 of "B" is at (5400, 3000).
  int CnnPntCnt() const override { return 6; }
};

// Figures "A" at (0, 0) and "B" at (5000, 3000), another line "M" and the
// line under test "L" on a screen.
struct CLineScreen {
  // The ends of a line name their figures by ID, so a test's "A", "B" or "M" resolves only to what
  // is on this screen. "Z" in the tests is deliberately an ID that nothing here has.
  CLineScreen() {
    line.SetID("L");
    other.SetID("M");
    screen.AddDrawObject(&a, 0);
    screen.AddDrawObject(&b, 1);
    screen.AddDrawObject(&other, 2);
    screen.AddDrawObject(&line, 3);
  }
  // Members are destroyed in reverse order, so the figures and lines go before the screen, which
  // still lists them. Taking the screen pointer away first means no object's destructor finds a
  // screen to work on.
  ~CLineScreen() {
    // The casts are needed because a braced list in a range-for must have elements of one single
    // type, and these four pointers have two.
    for (TUML::CDrawObject* o : {static_cast<TUML::CDrawObject*>(&line), static_cast<TUML::CDrawObject*>(&other),
                                 static_cast<TUML::CDrawObject*>(&a), static_cast<TUML::CDrawObject*>(&b)})
      o->umlScreen_ = nullptr;
  }
  // The order of these members matters: the screen is built from the view and the sender, so both
  // must be declared before it, and the objects placed on it come after.
  routingtest::CStillView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
  CBox a{"A", 0, 0};
  CBox b{"B", 5000, 3000};
  CDrawCnctLine other;
  CDrawCnctLine line;
};

// Takes 0 for the start and 1 for the end. The check is an EXPECT because a fatal assertion cannot
// be used in a function that returns a value; after a failure the caller gets a
// default-constructed info.
CDrawCnctInfo EndInfo(const CDrawCnctLine& line, int id) {
  CDrawCnctInfo info;
  EXPECT_TRUE(line.CnctPnt(id, &info)) << id;
  return info;
}

// Gives an end as one comparable string: "A#3" is connection point 3 of "A", and "A@500,500" is a
// position. Positions count from the figure's own corner, which is why the centre of "B" at (5000,
// 3000) also reads 500,500.
std::string Describe(const CDrawCnctInfo& info) {
  if (!info.IsPosition()) return std::string(info.ObjID().c_str()) + "#" + std::to_string(info.CnctPnt());
  return std::string(info.ObjID().c_str()) + "@" + std::to_string(info.Position().x) + "," +
         std::to_string(info.Position().y);
}

// Dereferencing the pointer makes typeid report the class of the object behind it, not the
// declared base class. A null pointer would throw std::bad_typeid here.
const std::type_info& ImplType(const CDrawCnctLine& line) { return typeid(*line.Impl()); }

}  // namespace

TEST(DrawCnctLineTest, ANewLine) {
  const CDrawCnctLine line;
  EXPECT_EQ(0, line.RerationshipKind());
  EXPECT_EQ(CDrawCnctLine::lkShortest, line.LineKind());
  EXPECT_EQ(typeid(TUML::CDrawCnctLineImplShortest), ImplType(line));
  EXPECT_EQ(&line, line.Impl()->ParentObject());
  // Fatal on purpose, since the loop below reads indices 0 to 5 and the label list throws for an
  // index outside it.
  ASSERT_EQ(6, line.LabelCount());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(line.LabelString(i).IsEmpty());
  // The rectangles serve only as holders for four numbers, so one comparison covers them all: the
  // last two are the width and height, not the right and bottom edges.
  EXPECT_EQ(TRect(-536870911, -536870911, 1073741823, 1073741823),
            TRect(line.Left(), line.Top(), line.Width(), line.Height()));
  EXPECT_EQ(1, line.CnnPntStyle());
  EXPECT_FALSE(line.CanMove());
  EXPECT_EQ(AnsiString("コネクタ"), line.GetKindName());
  EXPECT_EQ(14, line.GetKind());
  EXPECT_EQ(0, line.MiddlePointCount());
  EXPECT_EQ(-1, line.FirstPntID());
}

// Runs all 36 pairs of routing and relationship kind. The line keeps the kind, but the arrow and
// line type sit in the routing object, so both have to be applied again whenever that object is
// replaced.
TEST(DrawCnctLineTest, EachRelationshipKindSetsTheEndArrowAndLineTypeOnEveryRouting) {
  struct Kind {
    const char* text;
    int endArrow;
    int lineType;
  };
  // The row index is the relationship kind, so the order must not change. Kind 6, for instance, is
  // the seventh row and expects end arrow 6 with line type 1.
  const Kind kinds[] = {
      {"２項関係", 0, 0},         {"２項関係（破線）", 0, 1},   {"依存関係", 4, 1},
      {"汎化関係", 6, 0},         {"集約関係", 7, 0},           {"コンポジット集約関係", 3, 0},
      {"実現関係", 6, 1},         {"インナークラス関係", 8, 0}, {"２項関係（矢印）", 4, 0},
  };
  for (unsigned char lineKind = 0; lineKind < 4; ++lineKind) {
    for (unsigned char k = 0; k < 9; ++k) {
      SCOPED_TRACE("line kind " + std::to_string(lineKind) + ", kind " + std::to_string(k));
      CDrawCnctLine line;
      // The routing is chosen first here, so the kind has to reach a routing object that is
      // already in place; the second switch below tests the opposite order.
      line.SetLineKind(lineKind);
      line.SetRerationshipKind(k);
      EXPECT_EQ(k, line.RerationshipKind());
      EXPECT_EQ(kinds[k].endArrow, line.Impl()->EndArrowType());
      EXPECT_EQ(kinds[k].lineType, line.Impl()->LineType());
      EXPECT_EQ(0, line.Impl()->StartArrowType());
      EXPECT_EQ(AnsiString(kinds[k].text), CDrawCnctLine::RerationshipKindString(k));
      // A new routing gets the kind's arrow again.
      line.SetLineKind((lineKind + 1) % 4);
      // The kind is not set again after the switch, so these values can only come from SetLineKind
      // passing them on. The modulo turns 3 into 0, so each routing is left once and entered once.
      EXPECT_EQ(kinds[k].endArrow, line.Impl()->EndArrowType());
      EXPECT_EQ(kinds[k].lineType, line.Impl()->LineType());
    }
  }
  // The two values just outside the valid range of 0 to 8.
  for (const int bad : {-1, 9}) {
    try {
      CDrawCnctLine::RerationshipKindString(bad);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ("CDrawCnctLine::RerationshipKindString", e.what());
    }
  }
}

TEST(DrawCnctLineTest, ABadKindIsLoggedAndLeavesAUsableLine) {
  // Must exist before the refused calls, as their messages are looked for in its text.
  logtest::LogToTempFile log;
  CLineScreen s;
  // Everything is moved off its default before the bad calls, so a setter that fell back to a
  // default instead of keeping the old state would show.
  s.line.SetLineKind(CDrawCnctLine::lkBreak);
  s.line.SetRerationshipKind(6);
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("A", 1));
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 2));
  // Kept to prove that a refused routing leaves the very same object in place. The line owns it,
  // so the pointer is good only until the routing really changes.
  const TUML::CDrawCnctLineImplBase* impl = s.line.Impl();
  try {
    s.line.SetRerationshipKind(9);
    ADD_FAILURE() << "kind 9";
  } catch (const std::invalid_argument& e) {
    // The comparison is exact: the exception text spells the class "CDRaw", while the log text
    // below spells it "CDraw".
    EXPECT_STREQ("CDRawCnctLine::SetRerationshipKind", e.what());
  }
  try {
    s.line.SetLineKind(4);
    ADD_FAILURE() << "line kind 4";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("CDRawCnctLine::SetLineKind", e.what());
  }
  // Searched for as a part of the log, so whatever else the log holds around the message does not
  // matter.
  EXPECT_NE(std::string::npos, log.Text().find("CDrawCnctLine::SetRerationshipKind: ##### 不正な関係の種類 #####"));
  EXPECT_NE(std::string::npos,
            log.Text().find("CDrawCnctLine::SetLineKind: ##### 未知の線の結び方を受け取った #####"));
  EXPECT_EQ(6, s.line.RerationshipKind());
  // Kind 6 means end arrow 6 and line type 1, so the refused kind 9 did not reach the routing
  // object halfway.
  EXPECT_EQ(6, impl->EndArrowType());
  EXPECT_EQ(1, impl->LineType());
  EXPECT_EQ(CDrawCnctLine::lkBreak, s.line.LineKind());
  EXPECT_EQ(impl, s.line.Impl());
  // Still follows its figures.
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 4));
  // "B" starts at x = 5000 and point 4 is 400 further right, giving 5400 on its top edge at y =
  // 3000.
  EXPECT_EQ(TPoint(5400, 3000), s.line.ResizePnt(1));
}

// About (3) keeps an end on a figure as a position, the other three routings as a point number.
// Going into About therefore turns a number into the figure's centre, and leaving it gives point
// 0.
TEST(DrawCnctLineTest, ChangingTheRoutingCarriesTheEndsOver) {
  struct Case {
    const char* name;
    unsigned char from, to;
    CDrawCnctInfo start, end;
    const char* startAfter;
    const char* endAfter;
  };
  // Leaving About gives point 0 whatever the end held before: in "About into Smart" the end on "B"
  // was given as point 2 and still comes out as "B#0". Between two point routings the numbers pass
  // unchanged.
  const Case cases[] = {
      {"into About", 0, 3, CDrawCnctInfo("A", 3), CDrawCnctInfo("B", 5), "A@500,500", "B@500,500"},
      {"Break into About", 2, 3, CDrawCnctInfo("A", 3), CDrawCnctInfo("B", 5), "A@500,500", "B@500,500"},
      {"out of About", 3, 0, CDrawCnctInfo("A", TPoint(100, 200)), CDrawCnctInfo("B", TPoint(300, 400)), "A#0",
       "B#0"},
      {"About into Smart", 3, 1, CDrawCnctInfo("A", TPoint(100, 200)), CDrawCnctInfo("B", 2), "A#0", "B#0"},
      {"between point routings", 0, 2, CDrawCnctInfo("A", 3), CDrawCnctInfo("B", 5), "A#3", "B#5"},
      // An end on another line (style 1) stays as it is.
      {"into About, one end on a line", 0, 3, CDrawCnctInfo("A", 3), CDrawCnctInfo("M", 5), "A@500,500", "M#5"},
      // An end whose figure is not on the screen stays as it is.
      {"into About, one end on no figure", 0, 3, CDrawCnctInfo("Z", 2), CDrawCnctInfo("B", 5), "Z#2",
       "B@500,500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLineScreen s;
    // The starting routing is set before the ends. Set afterwards, it would itself convert them,
    // and the switch under test would start from other values.
    s.line.SetLineKind(c.from);
    s.line.ChangeCnctPnt(0, c.start);
    s.line.ChangeCnctPnt(1, c.end);
    s.line.SetLineKind(c.to);
    EXPECT_EQ(c.to, s.line.LineKind());
    // The new routing object must point back to this line and not to whatever it was made from.
    EXPECT_EQ(&s.line, s.line.Impl()->ParentObject());
    EXPECT_EQ(c.startAfter, Describe(EndInfo(s.line, 0)));
    EXPECT_EQ(c.endAfter, Describe(EndInfo(s.line, 1)));
  }
  // Back and forth: connection points 3 and 5, centres, then point 0.
  CLineScreen s;
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("A", 3));
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 5));
  s.line.SetLineKind(CDrawCnctLine::lkAbout);
  s.line.SetLineKind(CDrawCnctLine::lkShortest);
  // The round trip loses information: once the ends have become centres, the numbers 3 and 5 are
  // not remembered.
  EXPECT_EQ("A#0", Describe(EndInfo(s.line, 0)));
  EXPECT_EQ("B#0", Describe(EndInfo(s.line, 1)));
  // Point 0 of "B" is its left top corner, so the drawn end has moved there along with the stored
  // number.
  EXPECT_EQ(TPoint(5000, 3000), s.line.ResizePnt(1));
}

TEST(DrawCnctLineTest, TheSameRoutingKeepsItsMiddlePointsAndAnotherDropsThem) {
  CLineScreen s;
  s.line.SetLineKind(CDrawCnctLine::lkAbout);
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("A", TPoint(500, 500)));
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", TPoint(500, 500)));
  s.line.InsertMiddlePoint(0, TPoint(2000, 4000));
  // Taken after the middle point was added, so an equal pointer later shows that choosing the
  // current routing again does not build a new object, which would start without the point.
  const TUML::CDrawCnctLineImplBase* impl = s.line.Impl();
  s.line.SetLineKind(CDrawCnctLine::lkAbout);
  EXPECT_EQ(impl, s.line.Impl());
  // Fatal because the next line reads index 0.
  ASSERT_EQ(1, s.line.MiddlePointCount());
  EXPECT_EQ(TPoint(2000, 4000), s.line.MiddlePoint(0));
  s.line.SetLineKind(CDrawCnctLine::lkShortest);
  EXPECT_EQ(0, s.line.MiddlePointCount());
}

TEST(DrawCnctLineTest, TheRelatedObjectsAreTheBaseListAndBothEnds) {
  CDrawCnctLine line;
  // The parent ID is what the base class contributes to the list.
  line.hierarchyParentID_ = "P";
  std::deque<AnsiString> ids;
  line.Relationship(ids);
  // Both ends are listed even when they name nothing, so an unconnected line still adds two empty
  // IDs after the base entries.
  EXPECT_EQ((std::deque<AnsiString>{"P", "", ""}), ids);
  CLineScreen s;
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 1));
  // The list still holds the three entries from before, so the result also shows that the call
  // replaces the content and does not append. Without a parent the base adds nothing, leaving the
  // empty start and "B".
  s.line.Relationship(ids);
  EXPECT_EQ((std::deque<AnsiString>{"", "B"}), ids);
}

TEST(DrawCnctLineTest, EndsFollowTheirFiguresWhenUpdated) {
  CLineScreen s;
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("A", 1));
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 2));
  s.b.SetLeft(8000);
  s.a.SetTop(700);
  // The figures have moved since the ends were set; this call works the end points out again from
  // the figures' present places.
  s.line.UpdateCnctPnt();
  // Point 1 of "A" is at x = 0 + 100 and now on the top edge at 700; point 2 of "B" is at x = 8000
  // + 200.
  EXPECT_EQ(TPoint(100, 700), s.line.ResizePnt(0));
  EXPECT_EQ(TPoint(8200, 3000), s.line.ResizePnt(1));
}

// An index below the size replaces, one equal to the size appends, and a larger or negative one is
// refused, so the list can never have a gap.
TEST(DrawCnctLineTest, TemplateArgumentsAppendOnlyAtTheEnd) {
  logtest::LogToTempFile log;
  CDrawCnctLine line;
  line.SetTemplateArg(0, "T");
  line.SetTemplateArg(1, "U");
  line.SetTemplateArg(0, "V");
  EXPECT_EQ((std::deque<AnsiString>{"V", "U"}), line.TemplateArgs());
  // With two arguments stored, 2 would be the append position, so 3 is the first index that leaves
  // a gap.
  for (const int bad : {3, -1}) {
    try {
      line.SetTemplateArg(bad, "W");
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ("引数が大きい", e.what());
    }
    EXPECT_NE(std::string::npos, log.Text().find("CDrawCnctLine::SetTemplateArg: i=" + std::to_string(bad)));
  }
  EXPECT_EQ(2u, line.TemplateArgs().size());
  // These go through bounds-checked access and throw std::out_of_range, unlike the
  // std::invalid_argument above. Each index may be 0 or 1; the first call breaks the end index,
  // the second the index within an end.
  EXPECT_THROW(line.Multiplicity(2, 0), std::out_of_range);
  EXPECT_THROW(line.SetMultiplicity(0, 2, "x"), std::out_of_range);
  EXPECT_THROW(line.Role(2), std::out_of_range);
}

TEST(DrawCnctLineTest, ACopyCarriesEverythingARestoreSets) {
  CLineScreen s;
  CDrawCnctLine& line = s.line;
  // Comes before the middle point because a change of routing builds a new routing object, and the
  // points do not move over to it.
  line.SetLineKind(CDrawCnctLine::lkBreak);
  line.SetRerationshipKind(4);
  line.ChangeCnctPnt(0, CDrawCnctInfo("A", 1));
  line.ChangeCnctPnt(1, CDrawCnctInfo("B", 2));
  // Sets a point and does not insert one: a Break line already has middle point 0.
  line.SetMiddlePoint(0, TPoint(900, 4400));
  line.SetInnerColor(clYellow);
  line.SetOuterColor(clRed);
  line.comment_ = "c";
  line.SetAssociationName("has");
  line.SetStereotype("st");
  line.SetVisibility("#");
  line.SetMultiplicity(0, 0, "0");
  line.SetMultiplicity(0, 1, "*");
  line.SetMultiplicity(1, 0, "1");
  line.SetRole(1, "owner");
  line.SetTemplateArg(0, "int");
  line.LabelFont().Font()->SetSize(15);
  line.SetLabelOffset(3, TPoint(-200, 300));
  line.SetLabelString(0, "has");

  CDrawCnctLine copy(line);
  EXPECT_EQ(typeid(TUML::CDrawCnctLineImplBreak), ImplType(copy));
  // Two lines sharing one routing object would move each other's ends, so the copy needs its own,
  // with its parent pointer set to the copy.
  EXPECT_NE(line.Impl(), copy.Impl());
  EXPECT_EQ(&copy, copy.Impl()->ParentObject());
  EXPECT_EQ(CDrawCnctLine::lkBreak, copy.LineKind());
  EXPECT_EQ(4, copy.RerationshipKind());
  // Kind 4 maps to end arrow 7.
  EXPECT_EQ(7, copy.Impl()->EndArrowType());
  EXPECT_EQ("A#1", Describe(EndInfo(copy, 0)));
  EXPECT_EQ("B#2", Describe(EndInfo(copy, 1)));
  EXPECT_EQ(TPoint(900, 4400), copy.MiddlePoint(0));
  // The ID is copied as well, so whoever puts the copy on the same screen has two objects with one
  // ID until a new one is given.
  EXPECT_EQ(AnsiString("L"), copy.ID());
  EXPECT_EQ(clYellow, copy.InnerColor());
  EXPECT_EQ(clRed, copy.OuterColor());
  EXPECT_EQ(AnsiString("c"), copy.comment_);
  EXPECT_EQ(AnsiString("has"), copy.AssociationName());
  EXPECT_EQ(AnsiString("st"), copy.Stereotype());
  EXPECT_EQ(AnsiString("#"), copy.Visibility());
  EXPECT_EQ(AnsiString("0"), copy.Multiplicity(0, 0));
  EXPECT_EQ(AnsiString("*"), copy.Multiplicity(0, 1));
  EXPECT_EQ(AnsiString("1"), copy.Multiplicity(1, 0));
  EXPECT_EQ(AnsiString("owner"), copy.Role(1));
  EXPECT_EQ(std::deque<AnsiString>{"int"}, copy.TemplateArgs());
  EXPECT_EQ(15, copy.LabelFont().Font()->GetSize());
  EXPECT_EQ(TPoint(-200, 300), copy.LabelOffset(3));
  EXPECT_EQ(AnsiString("has"), copy.LabelString(0));

  // Independent of the original.
  copy.SetMiddlePoint(0, TPoint(1, 1));
  copy.SetLabelOffset(3, TPoint());
  // The font is reached through a pointer, so copying only the pointer would change the original's
  // size here too.
  copy.LabelFont().Font()->SetSize(9);
  EXPECT_EQ(TPoint(900, 4400), line.MiddlePoint(0));
  EXPECT_EQ(TPoint(-200, 300), line.LabelOffset(3));
  EXPECT_EQ(15, line.LabelFont().Font()->GetSize());

  // The target starts as Shortest, so for kinds 1 to 3 the copy must replace the routing object by
  // one of another class and not just fill in the existing one.
  for (unsigned char kind = 0; kind < 4; ++kind) {
    CDrawCnctLine source;
    source.SetLineKind(kind);
    CDrawCnctLine target;
    target.CopyCnctIF(source);
    // The cast makes the message show a number; an unsigned char would be printed as a character.
    EXPECT_EQ(ImplType(source), ImplType(target)) << int(kind);
    EXPECT_EQ(&target, target.Impl()->ParentObject());
  }
}

TEST(DrawCnctLineTest, AssociationDataGoesToAModelAndComesBack) {
  CDrawCnctLine line;
  line.SetRerationshipKind(3);
  line.SetAssociationName("uses");
  line.SetStereotype("st");
  line.SetVisibility("-");
  line.SetMultiplicity(0, 0, "0");
  line.SetMultiplicity(0, 1, "*");
  line.SetMultiplicity(1, 0, "1");
  line.SetMultiplicity(1, 1, "2");
  line.SetRole(0, "from");
  line.SetRole(1, "to");
  line.SetTemplateArg(0, "int");
  line.SetTemplateArg(1, "char");

  TUML::CUmlAssociation model;
  model._objectName[0] = "p::A";
  model._objectName[1] = "p::B";
  // The model starts with old content, one template argument more than the line has and an old
  // multiplicity, to show that the transfer overwrites and does not merge.
  model._templateArgs = {"x", "y", "z"};
  model._multiplicity[1][1] = "old";
  line.SetToAssociationModel(&model);
  EXPECT_EQ(AnsiString("uses"), model.GetAssociationName());
  EXPECT_EQ(AnsiString("st"), model._stereotype);
  EXPECT_EQ(3, model._rerationshipKind);
  // The name is joined from the two object names with the kind between them: "p::A", 3 and "p::B"
  // give "p::A.3.p::B".
  EXPECT_EQ(AnsiString("p::A.3.p::B"), model.GetName());
  EXPECT_EQ(AnsiString("-"), model._visibility);
  EXPECT_EQ(AnsiString("0"), model._multiplicity[0][0]);
  EXPECT_EQ(AnsiString("*"), model._multiplicity[0][1]);
  EXPECT_EQ(AnsiString("1"), model._multiplicity[1][0]);
  EXPECT_EQ(AnsiString("2"), model._multiplicity[1][1]);
  EXPECT_EQ(AnsiString("from"), model._role[0]);
  EXPECT_EQ(AnsiString("to"), model._role[1]);
  EXPECT_EQ((std::deque<AnsiString>{"int", "char"}), model._templateArgs);
  // The object names are not part of the line's data, so the transfer leaves them as they were.
  EXPECT_EQ(AnsiString("p::A"), model._objectName[0]);

  CDrawCnctLine back;
  // The receiving line differs in both respects that must come out right: its own template
  // argument has to go, and its routing is one that has not yet seen the kind.
  back.SetTemplateArg(0, "left over");
  back.SetLineKind(CDrawCnctLine::lkSmart);
  back.SetFromAssociationModel(&model);
  EXPECT_EQ(AnsiString("uses"), back.AssociationName());
  EXPECT_EQ(AnsiString("st"), back.Stereotype());
  EXPECT_EQ(3, back.RerationshipKind());
  // Kind 3 maps to end arrow 6, so reading the model also updates the routing object and not just
  // the stored number.
  EXPECT_EQ(6, back.Impl()->EndArrowType());
  EXPECT_EQ(AnsiString("-"), back.Visibility());
  for (int end = 0; end < 2; ++end) {
    EXPECT_EQ(line.Role(end), back.Role(end));
    for (int which = 0; which < 2; ++which) EXPECT_EQ(line.Multiplicity(end, which), back.Multiplicity(end, which));
  }
  EXPECT_EQ(line.TemplateArgs(), back.TemplateArgs());

  try {
    line.SetToAssociationModel(nullptr);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("CDrawCnctLine::SetToAssociationModel model==NULL", e.what());
  }
  EXPECT_THROW(line.SetFromAssociationModel(nullptr), std::invalid_argument);
  // No line behind a lookup yet: the name is not made.
  AnsiString name;
  EXPECT_FALSE(line.MakeAssociationModelName(name));
}

TEST(DrawCnctLineTest, TheRouteIsDrawnOnTheLinesScreenInItsColours) {
  CLineScreen s;
  // Point 0 is each figure's left top corner, so the route runs from (0, 0) to (5000, 3000). At
  // 100 units to a pixel it ends at (50, 30) and fits the 60 x 40 bitmap.
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
  s.line.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
  s.line.SetOuterColor(clRed);
  TBitmap bitmap;
  bitmap.SetSize(60, 40);
  bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
  bitmap.GetCanvas()->FillRect(TRect(0, 0, 60, 40));
  s.line.Draw(bitmap.GetCanvas(), TPoint(), TRect(-100000, -100000, 100000, 100000));
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-text-pictures", "line-route.png", 4);
  // From (0, 0) to (50, 30) in pixels.
  EXPECT_EQ(clRed, bitmap.GetCanvas()->GetPixels(0, 0));
  // The middle of the route. At x = 40 the line passes y = 24, so (40, 5) below is well off it and
  // must keep the background.
  EXPECT_EQ(clRed, bitmap.GetCanvas()->GetPixels(25, 15));
  EXPECT_EQ(clWhite, bitmap.GetCanvas()->GetPixels(40, 5));
  // After drawing, the routing object holds no screen pointer, so it cannot outlast the screen
  // with a stale one.
  EXPECT_EQ(nullptr, s.line.Impl()->umlScreen_);

  // An area away from the route draws nothing; neither does a line on no screen.
  TBitmap untouched;
  untouched.SetSize(60, 40);
  untouched.GetCanvas()->GetBrush()->SetColor(clWhite);
  untouched.GetCanvas()->FillRect(TRect(0, 0, 60, 40));
  // The route ends at x = 5000, so an area that begins at 20000 cannot meet it.
  s.line.Draw(untouched.GetCanvas(), TPoint(), TRect(20000, 20000, 30000, 30000));
  // Here the area covers everything, so only the lack of a screen, on which "A" could be looked
  // up, can keep the line from being drawn.
  CDrawCnctLine alone;
  alone.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
  alone.Draw(untouched.GetCanvas(), TPoint(), TRect(-100000, -100000, 100000, 100000));
  // Both pixels were red in the first drawing, so white here means that neither call drew the
  // route.
  EXPECT_EQ(clWhite, untouched.GetCanvas()->GetPixels(25, 15));
  EXPECT_EQ(clWhite, untouched.GetCanvas()->GetPixels(0, 0));
}
