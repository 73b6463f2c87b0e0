// Editing one drawing object of an open diagram through the application
// object: values as they are change nothing, changes are announced once and
// followed by the lines and contents, wrong kinds are logged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "UmlAppEditTestSupport.h"
#include "drawing/shapes/DrawLine.h"

using edittest::Bytes;
using edittest::CEditedDiagram;
using edittest::Diagram;
using edittest::kDgm;
using TUML::CDrawClass;
using TUML::CDrawCnctLine;
using TUML::CDrawObject;

namespace {

using Edit = std::function<bool(CEditedDiagram&)>;

// One edit and the name a failure is traced under. The edit returns the application's own result,
// and it gets a diagram built for it alone, so the cases do not see each other's changes.
struct TEditCase {
  const char* name;
  Edit edit;
};

}  // namespace

// The values repeat what the fixture set up: A sits at (2000, 2000) and measures 12000 by 9000.
// The cases that do not apply, such as a size for line L or a parent for swimlane S, still return
// true. So does moving the unknown "X" by zero steps.
TEST(UmlAppEditObjectTest, ValuesAsTheyAreChangeNothingAndAnnounceNothing) {
  const std::vector<TEditCase> cases = {
      {"position", [](CEditedDiagram& d) { return d.app.SetUMLObjectPosition(Diagram(), "A", 2000, 2000); }},
      {"size", [](CEditedDiagram& d) { return d.app.SetUMLObjectSize(Diagram(), "A", 12000, 9000); }},
      // A connection line has no size of its own to set.
      {"line size", [](CEditedDiagram& d) { return d.app.SetUMLObjectSize(Diagram(), "L", 100, 100); }},
      {"class name", [](CEditedDiagram& d) { return d.app.SetUMLObjectClassName(Diagram(), "A", "Shape", ""); }},
      {"flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlMtdRet(Diagram(), "B", true); }},
      {"parent", [](CEditedDiagram& d) { return d.app.SetUMLObjectHierarchyParent(Diagram(), "N", ""); }},
      // A swimlane is never inside anything.
      {"swimlane's parent", [](CEditedDiagram& d) { return d.app.SetUMLObjectHierarchyParent(Diagram(), "S", "K"); }},
      {"handle",
       [](CEditedDiagram& d) { return d.app.ResizeUMLObject(Diagram(), "A", 4, d.Find("A")->ResizePnt(4)); }},
      {"zero steps", [](CEditedDiagram& d) { return d.app.SetUMLObjectZOrder(Diagram(), {"B", "X"}, 0); }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.name);
    CEditedDiagram d;
    // The selection is made before the snapshot, so that whatever it does to the objects is not
    // blamed on the edit. The updater's lines are not cleared afterwards, so selecting must
    // announce nothing either.
    d.app.SelectUmlData(Diagram(), {"N"});
    const std::vector<std::string> before = d.Saved();
    EXPECT_TRUE(c.edit(d));
    // Saved() lists the objects in z-order, so this comparison also notices an edit that only
    // reorders them, not just one that changes a property.
    EXPECT_EQ(before, d.Saved());
    EXPECT_EQ(std::vector<std::string>{}, d.updater.Lines);
  }
}

// The refusal is not an error to the caller: the call returns true, the parent stays empty and the
// only trace is the log entry, which names both the object and the parent asked for.
TEST(UmlAppEditObjectTest, ASwimlaneGivenAParentIsLoggedAndLeftAlone) {
  CEditedDiagram d;
  EXPECT_TRUE(d.app.SetUMLObjectHierarchyParent(Diagram(), "S", "K"));
  EXPECT_EQ("", Bytes(d.Find("S")->hierarchyParentID_));
  EXPECT_NE(std::string::npos,
            d.log.Text().find("CUmlApp::SetUMLObjectHierarchyParent: 子になれないオブジェクトを指定した : "
                              "PrjName=P, DgmType=CUmlClassDgm, DgmName=D, UMLObj=S, Parent=K"));
}

// The fixture registers its updater as the last step of its constructor, so building the diagram
// leaves no lines behind and the exact comparison with one line needs no clearing first. New
// values must differ from the fixture's, for example width 15000 against 12000, or the case would
// be a no-op.
TEST(UmlAppEditObjectTest, EveryChangeIsAnnouncedOnce) {
  const std::vector<TEditCase> cases = {
      {"position", [](CEditedDiagram& d) { return d.app.SetUMLObjectPosition(Diagram(), "A", 3000, 2500); }},
      {"size", [](CEditedDiagram& d) { return d.app.SetUMLObjectSize(Diagram(), "A", 15000, 9000); }},
      {"class name", [](CEditedDiagram& d) { return d.app.SetUMLObjectClassName(Diagram(), "A", "Shape", "geo"); }},
      {"package flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlPackage(Diagram(), "A", false); }},
      {"attribute flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlAttArea(Diagram(), "A", false); }},
      {"type flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlAttType(Diagram(), "A", false); }},
      {"operation flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlMtdArea(Diagram(), "A", false); }},
      {"argument flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlMtdArg(Diagram(), "A", false); }},
      {"return flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlMtdRet(Diagram(), "A", false); }},
      {"fit", [](CEditedDiagram& d) { return d.app.JustFitUMLObject(Diagram(), "A"); }},
      {"handle", [](CEditedDiagram& d) { return d.app.ResizeUMLObject(Diagram(), "A", 4, TPoint(20000, 16000)); }},
      {"parent", [](CEditedDiagram& d) { return d.app.SetUMLObjectHierarchyParent(Diagram(), "A", "K"); }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.name);
    CEditedDiagram d;
    const std::vector<std::string> before = d.Saved();
    EXPECT_TRUE(c.edit(d));
    // Proves that the edit took effect; without it, an announcement for an edit that did nothing
    // would pass.
    EXPECT_NE(before, d.Saved());
    // The exact list also shows that line L, which is attached to A and moves with it, gets no
    // announcement of its own. Listeners hear of the edited object and nothing else.
    EXPECT_EQ(std::vector<std::string>{"OnUpdateDgmData " + kDgm + "A"}, d.updater.Lines);
  }
}

TEST(UmlAppEditObjectTest, TheLineFollowsAMovedOrResizedEnd) {
  CEditedDiagram d;
  // Taken before the edit, because the expected end is worked out from it: A goes from (2000,
  // 2000) to (4000, 3000), so the line's start must shift by (2000, 1000).
  const TPoint start = d.line->ResizePnt(0);
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "A", 4000, 3000));
  EXPECT_EQ(4000, d.Find("A")->Left());
  EXPECT_EQ(3000, d.Find("A")->Top());
  EXPECT_EQ(TPoint(start.x + 2000, start.y + 1000), d.line->ResizePnt(0));
  // Only the height changes, from 9000 to 13000. Where connection point 9 lands is the shape's own
  // calculation, so the line's end is compared with what A reports rather than with a fixed
  // position.
  ASSERT_TRUE(d.app.SetUMLObjectSize(Diagram(), "A", 12000, 13000));
  EXPECT_EQ(d.Find("A")->CnnPnt(9), d.line->ResizePnt(0));
}

TEST(UmlAppEditObjectTest, ContentsMoveWithTheirContainer) {
  CEditedDiagram d;
  // Places the note within the package's area before making it a child: K covers (30000, 18000) to
  // (46000, 30000) and N then covers (32000, 20000) to (44000, 25000).
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "N", 32000, 20000));
  ASSERT_TRUE(d.app.SetUMLObjectHierarchyParent(Diagram(), "N", "K"));
  EXPECT_EQ("K", Bytes(d.Find("N")->hierarchyParentID_));
  // The two edits above announced themselves; they are dropped so that the check below sees the
  // package's move alone.
  d.updater.Lines.clear();
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "K", 31000, 18500));
  // The package moved from (30000, 18000) to (31000, 18500), so the note moves by the same (1000,
  // 500), from (32000, 20000) to (33000, 20500). Its move is not announced separately.
  EXPECT_EQ(33000, d.Find("N")->Left());
  EXPECT_EQ(20500, d.Find("N")->Top());
  EXPECT_EQ(std::vector<std::string>{"OnUpdateDgmData " + kDgm + "K"}, d.updater.Lines);
  // A parent the screen does not show takes the note out again.
  ASSERT_TRUE(d.app.SetUMLObjectHierarchyParent(Diagram(), "N", "Gone"));
  EXPECT_EQ("", Bytes(d.Find("N")->hierarchyParentID_));
}

TEST(UmlAppEditObjectTest, AClassShowsWhatItIsGiven) {
  CEditedDiagram d;
  ASSERT_TRUE(d.app.SetUMLObjectClassName(Diagram(), "B", "Vertex", "geo"));
  // The pointer is fetched once and read again after the next edit, so the edits have to change
  // this very shape and not put another in its place.
  auto* b = d.FindAs<CDrawClass>("B");
  EXPECT_EQ("Vertex", Bytes(b->m_sClassName));
  EXPECT_EQ("geo", Bytes(b->m_sPackageName));
  ASSERT_TRUE(d.app.SetViewCtrlAttType(Diagram(), "B", false));
  // Switching off the attribute types must leave the neighbouring flags on. Checking them catches
  // an edit that reaches the wrong flag.
  EXPECT_FALSE(b->m_bViewAttrType);
  EXPECT_TRUE(b->m_bViewAttr);
  EXPECT_TRUE(b->m_bViewOperRet);
}

TEST(UmlAppEditObjectTest, FittingMeasuresOnTheScreensCanvas) {
  CEditedDiagram d;
  auto* a = d.FindAs<CDrawClass>("A");
  // The copy is fitted on the same canvas to get the expected size, since the result depends on
  // how that canvas measures text. It must be taken before the application fits A, or it would
  // start from the fitted size.
  CDrawClass fitted(*a);
  fitted.JustFit(d.screen->GetCanvas());
  ASSERT_TRUE(d.app.JustFitUMLObject(Diagram(), "A"));
  EXPECT_EQ(fitted.Width(), a->Width());
  EXPECT_EQ(fitted.Height(), a->Height());
  // Guards against a fit that does nothing in both places: the two widths would then agree at the
  // starting 12000.
  EXPECT_NE(12000, a->Width());
}

TEST(UmlAppEditObjectTest, LinesTakeTheirPointsEndsAndKinds) {
  CEditedDiagram d;
  // The fixture has no plain line, so this one is added here. Its points are set on the shape
  // itself and not through the application, which is why the setup adds nothing to the
  // announcements counted at the end.
  auto* free = new TUML::CDrawLine;
  free->SetID("F");
  free->SetStartPoint(1000, 30000);
  free->SetEndPoint(9000, 30000);
  d.Add(free);
  ASSERT_TRUE(d.app.SetUMLObjectLinePosition(Diagram(), "F", TPoint(1000, 31000), TPoint(9000, 35000)));
  EXPECT_EQ(TPoint(9000, 35000), free->EndPoint());
  ASSERT_TRUE(d.app.SetConnectorLineKind(Diagram(), "L", CDrawCnctLine::lkAbout));
  EXPECT_EQ(CDrawCnctLine::lkAbout, d.line->LineKind());
  // Inserting at index 0 works on a connector without middle points. The steps build on each
  // other: the point inserted here is the one moved and then deleted below, which brings the count
  // back to 0.
  ASSERT_TRUE(d.app.SetUMLObjectInsertMiddlePoint(Diagram(), "L", 0, TPoint(20000, 30000)));
  ASSERT_EQ(1, d.line->MiddlePointCount());
  ASSERT_TRUE(d.app.SetUMLObjectSetMiddlePoint(Diagram(), "L", 0, TPoint(21000, 31000)));
  EXPECT_EQ(TPoint(21000, 31000), d.line->MiddlePoint(0));
  ASSERT_TRUE(d.app.SetUMLObjectDeleteMiddlePoint(Diagram(), "L", 0));
  EXPECT_EQ(0, d.line->MiddlePointCount());
  ASSERT_TRUE(d.app.SetConnectorRerationship(Diagram(), "L", 3));
  EXPECT_EQ(3, d.line->RerationshipKind());
  // The position before the move. The check after it asks only that the label is somewhere else,
  // not by how much.
  const TPoint label = d.line->InnerObjectCurrentPosition(0);
  ASSERT_TRUE(d.app.MoveInnerObject(Diagram(), "L", 0, 100, 500, 700));
  EXPECT_NE(label, d.line->InnerObjectCurrentPosition(0));
  const std::string l = "OnUpdateDgmData " + kDgm + "L";
  // One line for F, then six for L: routing, inserted point, moved point, deleted point,
  // relationship and label. A missing or doubled announcement changes the length of the list.
  EXPECT_EQ((std::vector<std::string>{"OnUpdateDgmData " + kDgm + "F", l, l, l, l, l, l}), d.updater.Lines);
}

// Changing an end must also renew the relations kept by the screen's mediator. Followed() reads
// them from there in sorted order: L leaves B and takes up N, while A at the other end stays.
TEST(UmlAppEditObjectTest, AnEndMovedToAnotherObjectIsFollowedFromThere) {
  CEditedDiagram d;
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), d.Followed("L"));
  ASSERT_TRUE(d.app.SetConnectorPoint(Diagram(), "L", 1, TUML::CDrawCnctInfo("N", 2)));
  EXPECT_EQ((std::vector<std::string>{"A", "N"}), d.Followed("L"));
  EXPECT_EQ(std::vector<std::string>{"OnUpdateDgmData " + kDgm + "L"}, d.updater.Lines);
}

TEST(UmlAppEditObjectTest, ALineWhoseOtherEndIsGoneFollowsTheEndThatIsThere) {
  CEditedDiagram d;
  // Taken off behind the line's back: its end still names B.
  d.screen->RemoveDrawObject(d.screen->GetDrawObjectZOrder("B"));
  // Moves the A end from connection point 9 to 3, which makes the application work out whom the
  // line follows. B can no longer be found, and that must neither fail the call nor cost the line
  // its relation to A.
  ASSERT_TRUE(d.app.SetConnectorPoint(Diagram(), "L", 0, TUML::CDrawCnctInfo("A", 3)));
  EXPECT_EQ(std::vector<std::string>{"A"}, d.Followed("L"));
}

// Covers the failing side of the edits: the call returns false, the saved objects stay the same,
// nothing is announced and the log names the operation and the reason.
TEST(UmlAppEditObjectTest, AWrongKindOrAMissingObjectIsLogged) {
  struct TCase {
    const char* name;
    Edit edit;
    const char* logged;
  };
  // The connector operations report A as not found although it exists, because it is a class box
  // and not a connector. The texts expected here follow that wording, so they differ from the "not
  // a line" texts of the middle point operations.
  const std::vector<TCase> cases = {
      {"missing", [](CEditedDiagram& d) { return d.app.SetUMLObjectPosition(Diagram(), "X", 0, 0); },
       "CUmlApp::SetUMLObjectPosition: オブジェクトが発見できなかった(ObjName=X)"},
      {"class name", [](CEditedDiagram& d) { return d.app.SetUMLObjectClassName(Diagram(), "N", "C", ""); },
       "CUmlApp::SetUMLObjectClassName: クラスではない(ObjName=N)"},
      {"flag", [](CEditedDiagram& d) { return d.app.SetViewCtrlAttArea(Diagram(), "K", false); },
       "CUmlApp::SetViewCtrlAttArea: クラスオブジェクトではない(ObjName=K)"},
      {"line position",
       [](CEditedDiagram& d) { return d.app.SetUMLObjectLinePosition(Diagram(), "L", TPoint(), TPoint(1, 1)); },
       "CUmlApp::SetUMLObjectLinePosition: 直線オブジェクトではない(ObjName=L)"},
      {"middle point", [](CEditedDiagram& d) { return d.app.SetUMLObjectSetMiddlePoint(Diagram(), "A", 0, TPoint()); },
       "CUmlApp::SetUMLObjectSetMiddlePoint: 直線オブジェクトではない(ObjName=A)"},
      {"inserted point",
       [](CEditedDiagram& d) { return d.app.SetUMLObjectInsertMiddlePoint(Diagram(), "A", 0, TPoint()); },
       "CUmlApp::SetUMLObjectInsertMiddlePoint: 直線オブジェクトではない(ObjName=A)"},
      {"deleted point", [](CEditedDiagram& d) { return d.app.SetUMLObjectDeleteMiddlePoint(Diagram(), "A", 0); },
       "CUmlApp::SetUMLObjectDeleteMiddlePoint: 直線オブジェクトではない(ObjName=A)"},
      {"fit", [](CEditedDiagram& d) { return d.app.JustFitUMLObject(Diagram(), "L"); },
       "CUmlApp::JustFitUMLObject: CDrawJustFitIFを基本クラスとするオブジェクトではない(ObjName=L)"},
      {"end", [](CEditedDiagram& d) { return d.app.SetConnectorPoint(Diagram(), "A", 0, TUML::CDrawCnctInfo("B")); },
       "CUmlApp::SetConnectorPoint: オブジェクトが発見できなかった(ObjName=A)"},
      {"relationship", [](CEditedDiagram& d) { return d.app.SetConnectorRerationship(Diagram(), "A", 1); },
       "CUmlApp::SetConnectorRerationship: オブジェクトが発見できなかった(ObjName=A)"},
      {"routing", [](CEditedDiagram& d) { return d.app.SetConnectorLineKind(Diagram(), "A", 1); },
       "CUmlApp::SetConnectorLineKind: オブジェクトが発見できなかった(ObjName=A)"},
      {"handle", [](CEditedDiagram& d) { return d.app.ResizeUMLObject(Diagram(), "A", 8, TPoint()); },
       "CUmlApp::ResizeUMLObject: リサイズハンドルが異常(8)"},
      {"redraw", [](CEditedDiagram& d) { return d.app.RedrawUMLObject(Diagram(), "X"); },
       "CUmlApp::RedrawUMLObject: オブジェクトが発見できなかった(ObjName=X)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    CEditedDiagram d;
    const std::vector<std::string> before = d.Saved();
    EXPECT_FALSE(c.edit(d));
    EXPECT_EQ(before, d.Saved());
    EXPECT_EQ(std::vector<std::string>{}, d.updater.Lines);
    // The entry has to name the source file it came from; what follows the bracket is left open,
    // so moving code about does not break the test.
    EXPECT_NE(std::string::npos, d.log.Text().find(std::string("UmlApp.cpp(")));
    EXPECT_NE(std::string::npos, d.log.Text().find(c.logged)) << d.log.Text();
  }
}

// Opening the project opens no window for the diagram, which the null check confirms before the
// edit. The new position is then read from the screen of the window that the edit brought up.
TEST(UmlAppEditObjectTest, EditingADiagramWhoseWindowIsClosedOpensItFirst) {
  modeltest::LogToTempFile log;
  apptest::CAppWithWindows w;
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("Class");
  builder.Add(*apptest::ClassShape("A", "Shape"));
  w.Open(apptest::MakeProject("P", {&builder.diagram}));
  ASSERT_EQ(nullptr, w.Window(apptest::ClassDiagram()));
  ASSERT_TRUE(w.app.SetUMLObjectPosition(apptest::ClassDiagram(), "A", 500, 700));
  apptest::CDocumentWindowDouble* window = w.Window(apptest::ClassDiagram());
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(500, window->GetScreen()->FindDrawObject("A")->Left());
  // A diagram of no project has no window to show it.
  EXPECT_FALSE(w.app.SetUMLObjectPosition(apptest::ClassDiagram("Other", ""), "A", 0, 0));
  // The entry comes from UMLScreen, the step that looks for the window, and not from
  // SetUMLObjectPosition: the edit ends there, before any object is looked up.
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::UMLScreen: ウィンドウが発見できなかった(PrjName= , "
                                               "DgmName=Other , DgmType=CUmlClassDgm)"));
}
