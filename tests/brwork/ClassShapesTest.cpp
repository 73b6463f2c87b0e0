// The class box, the object box and the package: sizes, points, the class
// model looked up at every use, titles, the split of the body, fitting,
// change notices and the package's tab.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ClassShapeTestSupport.h"
#include "Graphics.h"
#include "ShapeScreen.h"
#include "drawing/DrawLineStr.h"
#include "drawing/shapes/DrawingObjectsClass.h"
#include "drawing/shapes/LentScreen.h"
#include "graphics/TFont.h"

using classtest::CClassScreen;
using classtest::CProjectDouble;
using classtest::Model;
using modeltest::Bytes;
using TUML::CDrawClass;
using TUML::CDrawClassObject;
using TUML::CDrawPackage;

namespace {

// The sizes go through the setters, so a value below the shape's minimum is raised. A test that
// counts on exact edges must ask for at least the minimum, such as 7000 by 4000 for a class box
// without a stereotype of its own.
template <class T>
void Place(T& shape, int left, int top, int width, int height) {
  shape.SetLeft(left);
  shape.SetTop(top);
  shape.SetWidth(width);
  shape.SetHeight(height);
}

}  // namespace

// The minimums are applied by the setters, not by the constructors: a new shape measures 0 until a
// size is set. 1000 is then raised to the minimum, while 12345 lies above it and is stored
// unchanged.
TEST(ClassShapesTest, NewShapesAreEmptyAndSizesAreRaisedToTheMinimums) {
  CDrawClass box;
  CDrawClassObject object;
  CDrawPackage package;
  EXPECT_EQ(0, box.Width());
  EXPECT_EQ(0, object.Height());
  EXPECT_EQ(0, package.Width());

  const struct {
    const char* what;
    TUML::CDrawStoredBox* shape;
    int width, height;  // after SetWidth(1000) and SetHeight(1000)
  } cases[] = {{"class", &box, 7000, 4000}, {"object", &object, 7000, 4000}, {"package", &package, 7000, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.shape->SetWidth(1000);
    c.shape->SetHeight(1000);
    EXPECT_EQ(c.width, c.shape->Width());
    EXPECT_EQ(c.height, c.shape->Height());
    c.shape->SetWidth(12345);
    EXPECT_EQ(12345, c.shape->Width());
  }
  // 3000 is under both minimum heights, so the object box comes back to 4000 and the package to
  // 5000.
  object.SetHeight(3000);
  package.SetHeight(3000);
  EXPECT_EQ(4000, object.Height());
  EXPECT_EQ(5000, package.Height());
}

TEST(ClassShapesTest, OnlyTheBoxsOwnStereotypeRaisesItsMinimums) {
  CProjectDouble data;
  // The key is the full class name. With an empty package it still starts with the separator,
  // hence "::C".
  data.dictionaries.push_back({"P", "D", {{"::C", Model("", "C", "entity")}}, {}});
  // The first case leaves the box's own stereotype empty, so the title falls back to the model's
  // "entity", yet the minimums stay at 4000 and 1200. Only the second case, with a stereotype
  // stored in the box itself, moves them to 6000 and 1400.
  const struct {
    const char* own;
    int minHeight, minArea, height;  // height after SetHeight(1000)
  } cases[] = {{"", 4000, 1200, 4000}, {"control", 6000, 1400, 6000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    CClassScreen s;
    CDrawClass& box = *s.Add(new CDrawClass);
    box.m_sClassName = "C";
    box.m_sStereotype = c.own;
    EXPECT_EQ("<<" + std::string(*c.own ? c.own : "entity") + ">>", Bytes(box.StereotypeLine()));
    EXPECT_EQ(c.minHeight, box.MinHeight());
    EXPECT_EQ(c.minArea, box.MinAttAreaHeight());
    EXPECT_EQ(c.minArea, box.MinMtdAreaHeight());
    box.SetHeight(1000);
    EXPECT_EQ(c.height, box.Height());
  }
}

// Class box and package share one scheme of twenty points: 0 to 4 along the top, 5 to 9 down the
// right side, 10 to 14 along the bottom, 15 to 19 down the left. The points keep 1000 away from
// the corners and split the rest into four steps: (10000 - 2000) / 4 = 2000 across and (6000 -
// 2000) / 4 = 1000 down. Right and bottom points lie on the last unit inside the box, 9999 and
// 5999.
TEST(ClassShapesTest, ConnectionPointsLieOnTheBoxesSides) {
  CDrawClass box;
  CDrawPackage package;
  CDrawClassObject object;
  Place(box, 0, 0, 10000, 6000);
  Place(package, 0, 0, 10000, 6000);
  Place(object, 0, 0, 10000, 6000);
  const struct {
    int index, x, y;
  } twenty[] = {{0, 1000, 0},    {2, 5000, 0},     {4, 9000, 0},  {5, 9999, 1000}, {9, 9999, 5000},
                {10, 1000, 5999}, {14, 9000, 5999}, {15, 0, 1000}, {17, 0, 3000},   {19, 0, 5000}};
  for (const auto& c : twenty) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(TPoint(c.x, c.y), box.CnnPnt(c.index));
    EXPECT_EQ(TPoint(c.x, c.y), package.CnnPnt(c.index));
  }
  // The object box has eight points, the corners and the middles of the sides, numbered row by
  // row: three on top, two at half height, three at the bottom.
  const struct {
    int index, x, y;
  } eight[] = {{0, 0, 0},    {1, 5000, 0},    {2, 9999, 0},    {3, 0, 3000},
               {4, 9999, 3000}, {5, 0, 5999}, {6, 5000, 5999}, {7, 9999, 5999}};
  for (const auto& c : eight) EXPECT_EQ(TPoint(c.x, c.y), object.CnnPnt(c.index)) << c.index;

  // Moved boxes move their points; an odd remainder of the step is dropped.
  Place(box, 300, 200, 10003, 7000);
  // (10003 - 2000) / 4 is 2000.75 and is cut to 2000, so point 3 lies at x = 300 + 1000 + 6000 =
  // 7300.
  EXPECT_EQ(TPoint(300 + 1000 + 3 * 2000, 200), box.CnnPnt(3));
  // Point 6 is the second one on the right side. The vertical step is (7000 - 2000) / 4 = 1250,
  // which gives y = 2450, and x is left + width - 1 = 10302.
  EXPECT_EQ(TPoint(300 + 10002, 200 + 1000 + 1250), box.CnnPnt(6));

  // The first index past the end is 20 for class box and package but 8 for the object box. The
  // exception text names the class that refused the index, so the three implementations can be
  // told apart.
  const struct {
    TUML::CDrawObject* shape;
    int index;
    const char* text;
  } bad[] = {{&box, -1, "CDrawClass::CnnPnt"},       {&box, 20, "CDrawClass::CnnPnt"},
             {&package, 20, "CDrawPackage::CnnPnt"},  {&object, 8, "CDrawClassObject::CnnPnt"},
             {&object, -1, "CDrawClassObject::CnnPnt"}};
  for (const auto& c : bad) {
    try {
      c.shape->CnnPnt(c.index);
      ADD_FAILURE() << c.text << " " << c.index;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(c.text), e.what());
    }
  }
}

TEST(ClassShapesTest, DraggingAHandlePastTheOppositeCornerNormalisesAndKeepsTheMinimums) {
  CDrawClass box;
  Place(box, 1000, 1000, 10000, 8000);
  // The right edge is 1000 + 10000 - 1 = 10999. Dragging the left edge to 20000 swaps the two: the
  // box now runs from 10999 to 20000, both included, hence a width of 9002. Vertically nothing
  // crosses: 1500 to 8999 gives 7500.
  box.DoResize(0, 20000, 1500, 100);  // top-left beyond the right edge
  EXPECT_EQ(10999, box.Left());
  EXPECT_EQ(1500, box.Top());
  EXPECT_EQ(9002, box.Width());
  EXPECT_EQ(7500, box.Height());
  // Handle 7 is the bottom-right corner. The drag alone would leave 2 by 101, so both sizes are
  // raised to the minimum. The top-left corner stays at (10999, 1500), which the hit tests below
  // confirm.
  box.DoResize(7, 11000, 1600, 100);
  EXPECT_EQ(7000, box.Width());
  EXPECT_EQ(4000, box.Height());
  EXPECT_TRUE(box.HitTest(10999, 1500));
  EXPECT_FALSE(box.HitTest(10998, 1500));
}

// Two dictionaries belong to project "P" and the first one has no classes, so the lookup must go
// on to the second. Project "Q" holds a class of the same full name with another stereotype, which
// would show if the project were ignored.
TEST(ClassShapesTest, TheModelIsLookedUpAtEveryUseUnderTheScreensProject) {
  CProjectDouble data;
  data.dictionaries.push_back({"P", "first", {}, {}});
  data.dictionaries.push_back({"P", "second", {{"geo::Shape", Model("geo", "Shape", "entity")}}, {}});
  data.dictionaries.push_back({"Q", "other", {{"geo::Shape", Model("geo", "Shape", "boundary")}}, {}});
  CClassScreen s;
  CDrawClass& box = *new CDrawClass;
  box.m_sClassName = "Shape";
  box.m_sPackageName = "geo";

  // Off a screen there is no project: the shared empty model, nothing asked.
  EXPECT_TRUE(box.ClassModel()._className.IsEmpty());
  EXPECT_TRUE(data.classLookups.empty());

  s.Add(&box);
  EXPECT_EQ("entity", Bytes(box.ClassModel().Stereotype()));
  // A log entry is project, data name and full class name joined by slashes. The data name is
  // empty because the box knows its project but no particular dictionary.
  EXPECT_EQ((std::vector<std::string>{"P//geo::Shape"}), data.classLookups);

  // A changed model shows at once; a deleted one leaves the empty model.
  data.dictionaries[1].classes["geo::Shape"] = Model("geo", "Shape", "control");
  EXPECT_EQ("<<control>>", Bytes(box.StereotypeLine()));
  data.dictionaries[1].classes.clear();
  EXPECT_EQ("", Bytes(box.StereotypeLine()));
  // One lookup for ClassModel and one for each of the two StereotypeLine calls: nothing is cached
  // between uses, which is why the edits to the dictionary show without any notice.
  EXPECT_EQ(3u, data.classLookups.size());

  // The project taken from the screen is kept, by copies too.
  s.screen.ProjectName = "Q";
  // The first lookup on the screen has already stored "P" in the box, so renaming the screen's
  // project afterwards has no effect on it.
  EXPECT_EQ("P", Bytes(box.PrjID().GetProjectName()));
  CDrawClass copy(box);
  EXPECT_EQ("P", Bytes(copy.PrjID().GetProjectName()));
  EXPECT_TRUE(copy.PrjID().GetDataName().IsEmpty());
  EXPECT_EQ("P//geo::Shape", data.classLookups.back());
  copy.ClassModel();
  EXPECT_EQ("P//geo::Shape", data.classLookups.back());
}

TEST(ClassShapesTest, TheNameLineShowsThePackageRelativeToTheDiagrams) {
  // The diagram's package is stripped only where it matches whole levels, so "A" shortens "A::B"
  // to "B" but leaves "AB::C" alone. When nothing remains of the package, or the class name is
  // empty, the " : " between them goes as well. A leading "::" is not shown.
  const struct {
    const char* diagramPackage;
    const char* package;
    const char* name;
    bool viewPackage;
    const char* line;
  } cases[] = {
      {"A", "A::B", "C", true, "B : C"},
      {"A::B", "A::B", "C", true, "C"},
      {"X", "A::B", "C", true, "A::B : C"},
      {"", "A::B", "C", true, "A::B : C"},
      {"A", "A::B", "C", false, "C"},
      {"A", "AB::C", "D", true, "AB::C : D"},  // "A" is no whole level of "AB"
      {"X", "A::B", "", true, "A::B"},
      {"", "", "C", true, "C"},
      {"", "::X", "C", true, "X : C"},
  };
  CProjectDouble data;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.diagramPackage) + " / " + c.package + " / " + c.name);
    CClassScreen s;
    s.screen.SetPackageName(c.diagramPackage);
    CDrawClass& box = *s.Add(new CDrawClass);
    box.m_sPackageName = c.package;
    box.m_sClassName = c.name;
    box.m_bViewPackage = c.viewPackage;
    EXPECT_EQ(c.line, Bytes(box.NameLine()));
  }
}

// The line counts are passed in, so no model or screen is needed here. The attributes get body *
// nA / (nA + nM) rounded down and the operations the rest, so the two add up to the body: 8001 at
// 3 : 1 gives 6000 and 2001. A share below the minimum is raised at the other's cost: 5000 at 1 :
// 9 would give 500, so it becomes 1200 and 3800. A hidden or empty area counts as one at its
// minimum, but if both are, the body is halved.
TEST(ClassShapesTest, TheBodyIsSplitByTheNumbersOfLinesShown) {
  const struct {
    const char* what;
    bool viewAttr, viewOper;
    int nA, nM, body;
    int a, o;
  } cases[] = {
      {"3 : 1", true, true, 3, 1, 8000, 6000, 2000},
      {"3 : 1, truncated", true, true, 3, 1, 8001, 6000, 2001},
      {"attributes at their minimum", true, true, 1, 9, 5000, 1200, 3800},
      {"operations at their minimum", true, true, 9, 1, 5000, 3800, 1200},
      {"attributes hidden", false, true, 3, 1, 8000, 1200, 6800},
      {"no attributes", true, true, 0, 2, 8000, 1200, 6800},
      {"operations hidden", true, false, 3, 1, 8000, 6800, 1200},
      {"no operations", true, true, 2, 0, 8000, 6800, 1200},
      {"nothing shown", false, false, 3, 1, 8001, 4000, 4001},
      {"nothing to show", true, true, 0, 0, 5000, 2500, 2500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDrawClass box;
    box.m_bViewAttr = c.viewAttr;
    box.m_bViewOper = c.viewOper;
    int a = 0, o = 0;
    box.SplitBody(c.body, c.nA, c.nM, a, o);
    EXPECT_EQ(c.a, a);
    EXPECT_EQ(c.o, o);
  }
  // With a stereotype of the box's own the minimum areas are 1400.
  CDrawClass box;
  box.m_sStereotype = "s";
  int a = 0, o = 0;
  // A tenth of 5000 is 500, raised to 1400 this time, which leaves 3600.
  box.SplitBody(5000, 1, 9, a, o);
  EXPECT_EQ(1400, a);
  EXPECT_EQ(3600, o);
}

TEST(ClassShapesTest, JustFitSizesTheBoxToItsLinesWithinTheCaps) {
  // Off a screen every text measures one pixel each way: a line is 200 high,
  // a text 300 wide and "Test" stands for every member line with 300.
  const struct {
    const char* what;
    const char* stereotype;
    bool viewAttr, viewOper;
    int nA, nM;
    int width, height;
  } cases[] = {
      {"no members: both areas at the minimum", "", true, true, 0, 0, 7000, 4000},
      {"twenty attributes", "", true, true, 20, 0, 7000, 200 + 200 + 400 + 6200 + 1200 + 200 + 300 + 200},
      {"with operations and a stereotype", "s", true, true, 20, 10,
       7000, 400 + 400 + 400 + 6200 + 3200 + 200 + 300 + 200},
      {"attributes hidden", "", false, true, 20, 10, 7000, 800 + 1200 + 3200 + 700},
      {"height cut at the cap", "", true, true, 4000, 0, 7000, 1000000 + 200},
  };
  CProjectDouble data;
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<classtest::TMember> attributes(c.nA, {"a"}), operations(c.nM, {"f"});
    data.dictionaries = {{"P", "D", {{"::C", Model("", "C", "", attributes, operations)}}, {}}};
    CClassScreen s;
    CDrawClass& placed = *s.Add(new CDrawClass);
    placed.m_sClassName = "C";
    placed.m_sStereotype = c.stereotype;
    placed.m_bViewAttr = c.viewAttr;
    placed.m_bViewOper = c.viewOper;
    // This call is made for its side effect: it stores the screen's project in the box. Without it
    // the copy would have no project, would find the empty model and would be fitted as if it had
    // no members.
    placed.ClassModel();
    // A copy keeps the project it took from the screen; taken off the
    // screen, it measures every text alike.
    CDrawClass box(placed);
    // The null screen is lent only for the life of this object, so it must stay in scope while
    // JustFit measures.
    const TUML::CLentScreen offScreen(box, nullptr);
    box.JustFit(bitmap.GetCanvas());
    EXPECT_EQ(c.width, box.Width());
    EXPECT_EQ(c.height, box.Height());
  }

  // Nothing happens without a canvas.
  CDrawClass box;
  box.SetWidth(9000);
  box.SetHeight(9000);
  box.JustFit(nullptr);
  EXPECT_EQ(9000, box.Width());
}

TEST(ClassShapesTest, JustFitCutsAWideBoxAtTheCapBeforeItsMargins) {
  shapetest::CShapeScreen s;
  s.screen->ProjectName = "P";
  CProjectDouble data;
  auto* box = s.Add(new CDrawClass);
  // With 100 units to a pixel, 20000 letters pass the cap of 1000000 even at one pixel each, so
  // the result does not depend on the font installed.
  box->m_sClassName = AnsiString(std::string(20000, 'W').c_str());
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  box->JustFit(bitmap.GetCanvas());
  EXPECT_EQ(1000000 + 300, box->Width());

  // A short name on the screen: its measured width with the margins.
  box->m_sClassName = "C";
  box->JustFit(bitmap.GetCanvas());
  // One letter needs less than the minimum, so the box falls from 1000300 back to 7000: fitting
  // shrinks a box as well as widening it.
  EXPECT_EQ(7000, box->Width());
}

TEST(ClassShapesTest, AChangeNoticeRedrawsTheBoxOfThatProjectAndFullName) {
  // A notice matches on project and full class name. The dictionary is left out of the comparison,
  // as the box does not store one, and a deletion redraws like a change because the titles and
  // members shown have to go.
  const struct {
    const char* what;
    const char* project;
    const char* dictionary;
    const char* name;
    bool deleted;
    int repaints;
  } cases[] = {
      {"its class", "P", "D", "geo::Shape", false, 1},
      {"its class in another dictionary", "P", "E", "geo::Shape", false, 1},
      {"its class deleted", "P", "D", "geo::Shape", true, 1},
      {"another class", "P", "D", "geo::Circle", false, 0},
      {"another package", "P", "D", "::Shape", false, 0},
      {"another project", "Q", "D", "geo::Shape", false, 0},
  };
  CProjectDouble data;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CClassScreen s;
    CDrawClass& box = *s.Add(new CDrawClass);
    box.m_sClassName = "Shape";
    box.m_sPackageName = "geo";
    Place(box, 0, 0, 8000, 6000);
    // Adding and placing the box may already have caused repaints, so the count starts again just
    // before the notice.
    s.view.repaints = 0;
    const TUML::CPrjDataID id(c.project, c.dictionary, "CUmlClassDictionary");
    box.OnChangeModel(&id, c.name, c.deleted);
    EXPECT_EQ(c.repaints, s.view.repaints);
  }
  // Off a screen a notice does nothing, not even a lookup.
  data.classLookups.clear();
  CDrawClass box;
  box.m_sClassName = "Shape";
  const TUML::CPrjDataID id("P", "D", "CUmlClassDictionary");
  box.OnChangeModel(&id, "::Shape", false);
  // Without a screen the box has no project to compare with, and the notice's own "P" must not be
  // adopted.
  EXPECT_TRUE(box.PrjID().GetProjectName().IsEmpty());
  EXPECT_TRUE(data.classLookups.empty());
}

// The tab's size is worked out while drawing, so every case places the package, renders it and
// only then reads the tab. In the tab the name has 5 pixels on the left and right and 3 above and
// below, hence the 1000 and 600 added to the measured text. The limits are 3500 at least, 80 % of
// the width at most (8000 gives 6400) and half the height at most (5000 gives 2500).
TEST(ClassShapesTest, ThePackagesTabFollowsItsNameAndLimits) {
  shapetest::CShapeScreen s;
  s.screen->SetPackageName("top");
  auto* package = s.Add(new CDrawPackage);
  // The name as the package measures it: the same font on the same screen.
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TUML::CDrawLineStr measure;
  const auto pixels = [&](const char* text, int size, bool width) {
    measure.TextFont().Font()->SetSize(size);
    // Text is measured as one pixel each way without a screen, so the helper borrows the real one
    // for the length of the call.
    const TUML::CLentScreen lent(measure, s.screen);
    return width ? measure.TextWidth(bitmap.GetCanvas(), text) : measure.TextHeight(bitmap.GetCanvas(), text);
  };
  const struct {
    const char* what;
    const char* name;
    int fontSize;
    bool inTab;
    int width, height;
    int tabWidth, tabHeight;  // -1: from the measured name
  } cases[] = {
      {"name in the tab", "top::Shapes", 10, true, 10000, 8000, -1, -1},
      {"name in the body", "Shapes", 10, false, 10000, 8000, 4300, -1},
      {"narrow, name in the body", "Shapes", 10, false, 7000, 8000, 3500, -1},
      {"the diagram's own package", "top", 10, true, 10000, 8000, 3500, -1},
      {"a long name: 80 % of the width", "a::very::long::package::name::indeed", 10, true, 8000, 8000, 6400, -1},
      {"a tall font: half the height", "Shapes", 40, true, 30000, 5000, -1, 2500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    package->m_sPackageName = c.name;
    package->m_bViewPackagePos = c.inTab;
    package->TextFont().Font()->SetSize(c.fontSize);
    Place(*package, 0, 0, c.width, c.height);
    s.Render(100, TRect(0, 0, 40000, 10000));
    // The name expected in the tab is relative to the diagram's package "top": empty for "top"
    // itself, and without its first five characters when it starts with "top::". The rfind from
    // position 0 is a test for that prefix.
    const char* shown = std::string(c.name) == "top" ? "" : std::string(c.name).rfind("top::", 0) == 0 ? c.name + 5 : c.name;
    const int tabWidth = c.tabWidth >= 0 ? c.tabWidth : pixels(shown, c.fontSize, true) * 100 + 1000;
    const int tabHeight = c.tabHeight >= 0 ? c.tabHeight : pixels(shown, c.fontSize, false) * 100 + 600;
    EXPECT_EQ(tabWidth, package->TabWidth());
    EXPECT_EQ(tabHeight, package->TabHeight());
  }
}

TEST(ClassShapesTest, TheCornerRightOfTheTabIsNoPartOfADrawnPackage) {
  shapetest::CShapeScreen s;
  auto* package = s.Add(new CDrawPackage);
  package->m_sPackageName = "P";
  Place(*package, 1000, 1000, 20000, 10000);
  // The package covers 1000 to 20999 across and 1000 to 10999 down. Only the first point changes
  // its answer with drawing: until a tab size is known, the whole rectangle counts as the package.
  const struct {
    int x, y;
    bool before, after;
  } points[] = {
      {15000, 1100, true, false},  // right of the tab, above the body
      {1100, 1100, true, true},    // in the tab
      {15000, 9000, true, true},   // in the body
      {20999, 10999, true, true},  // bottom-right corner
      {21000, 9000, false, false},
      {999, 5000, false, false},
  };
  for (const auto& p : points) EXPECT_EQ(p.before, package->HitTest(p.x, p.y)) << p.x << "," << p.y;
  EXPECT_EQ(0, package->TabWidth());
  s.Render(100, TRect(0, 0, 30000, 20000));
  // The checks below build their points from the tab's width, so the test stops here if the tab
  // was not drawn.
  ASSERT_GE(package->TabWidth(), 3500);
  for (const auto& p : points) EXPECT_EQ(p.after, package->HitTest(p.x, p.y)) << p.x << "," << p.y;
  // The tab's own edges, as last drawn.
  EXPECT_TRUE(package->HitTest(1000 + package->TabWidth() - 1, 1000));
  // The column at left + TabWidth is the first one outside the tab. The same column hits again
  // from top + TabHeight on, where the body starts across the full width.
  EXPECT_FALSE(package->HitTest(1000 + package->TabWidth(), 1000));
  EXPECT_TRUE(package->HitTest(1000 + package->TabWidth(), 1000 + package->TabHeight()));

  // Copies keep the tab of the last drawing.
  const CDrawPackage copy(*package);
  EXPECT_EQ(package->TabWidth(), copy.TabWidth());
  EXPECT_EQ(package->TabHeight(), copy.TabHeight());
}

TEST(ClassShapesTest, KindsAndHierarchyAnswers) {
  const CDrawClass box;
  const CDrawClassObject object;
  const CDrawPackage package;
  EXPECT_EQ(3, box.GetKind());
  EXPECT_EQ(4, object.GetKind());
  EXPECT_EQ(18, package.GetKind());
  EXPECT_EQ("クラス", Bytes(box.GetKindName()));
  EXPECT_EQ("オブジェクト", Bytes(object.GetKindName()));
  EXPECT_EQ("パッケージ", Bytes(package.GetKindName()));
  // Only the package may be a parent, while all three may be children; the next test relies on
  // both answers.
  EXPECT_FALSE(box.CanHierarchyParent());
  EXPECT_FALSE(object.CanHierarchyParent());
  EXPECT_TRUE(package.CanHierarchyParent());
  EXPECT_TRUE(box.CanHierarchyChild() && object.CanHierarchyChild() && package.CanHierarchyChild());
}

TEST(ClassShapesTest, APackageHoldsClassesObjectsAndPackagesAsHierarchyChildren) {
  CClassScreen s;
  auto* outer = s.Add(new CDrawPackage);
  outer->SetID("outer");
  Place(*outer, 0, 0, 40000, 30000);
  auto* inner = s.Add(new CDrawPackage);
  inner->SetID("inner");
  Place(*inner, 2000, 8000, 10000, 8000);
  auto* box = s.Add(new CDrawClass);
  box->SetID("box");
  Place(*box, 20000, 8000, 8000, 6000);
  auto* object = s.Add(new CDrawClassObject);
  object->SetID("object");
  Place(*object, 20000, 20000, 8000, 5000);

  // The order matters, since accepted links stay in force for the later cases. The outer package
  // is refused as a child of the inner one only because the inner one was put into it before. The
  // box is refused under itself, and under the object, which cannot be a parent.
  const struct {
    TUML::CDrawObject* child;
    TUML::CDrawObject* parent;
    bool accepted;
  } cases[] = {{box, outer, true},    {object, outer, true}, {inner, outer, true},
               {box, box, false},     {box, object, false},  {outer, inner, false}};  // a loop
  for (const auto& c : cases)
    EXPECT_EQ(c.accepted, s.screen.SetHierarchyParent(c.child, c.parent)) << Bytes(c.child->ID()) << " in "
                                                                          << Bytes(c.parent->ID());
  TUML::CDrawObjectList children;
  s.screen.GetHierarchyChildren(outer, children);
  // Box, object and inner package: the refused attempts to move the box have left it under the
  // outer package.
  EXPECT_EQ(3u, children.size());

  // A drop finds the package under the point, the inner one first.
  const TUML::MoveObjectMap none;
  // The point lies inside both packages, as the inner one covers 2000 to 11999 by 8000 to 15999.
  // The next point is only in the outer one, and x = 41000 is past its last column, 39999, so
  // there is no parent to find.
  EXPECT_EQ(inner, s.screen.FindHierarchyParent(TPoint(5000, 12000), none));
  EXPECT_EQ(outer, s.screen.FindHierarchyParent(TPoint(30000, 28000), none));
  EXPECT_EQ(nullptr, s.screen.FindHierarchyParent(TPoint(41000, 28000), none));
}
