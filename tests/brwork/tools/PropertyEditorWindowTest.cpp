// The property editor window in the running program: bound to the object
// selected in the active document window, edited by typing into its grid,
// and refusing a name that the document already holds.
#include <gtest/gtest.h>

#include "ClassViewWorld.h"
#include "UnsavableFigure.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/commands/uUndoRedo.h"
#include "drawing/DrawCnctLine.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/tools/ufmObjectView.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace propertyeditorwindow {

using classviewtest::CClassViewWorld;
using classviewtest::Dic;
using classviewtest::Lines;
using modeltest::Bytes;

const char* const kDuplicate = "エラー\t既に同名のオブジェクトが存在します";

// A click on the class's node in its dictionary's window, opened first.
void ClickClass(CClassViewWorld& world, const char* dictionary, const std::string& path) {
  auto* window = dynamic_cast<TfrmChildClassDictionary*>(world.Show(Dic(dictionary)));
  ASSERT_NE(window, nullptr);
  TTreeNode* node = viewtest::NodeAt(*window->tlvMain->TV, path);
  ASSERT_NE(node, nullptr) << path;
  classdictest::ClickNode(*window, node);
}

// A click on the object's node in the object view.
void ClickObject(const std::string& id) {
  TZelTreeView& objects = *frmObjectView->trvObjectView;
  for (Comctrls::TTreeNode* kind = objects.GetItems()->GetFirstNode(); kind; kind = kind->getNextSibling())
    for (Comctrls::TTreeNode* object = kind->getFirstChild(); object; object = object->getNextSibling())
      if (Bytes(object->GetText()) == id) return viewtest::LeftClick(objects, Bytes(kind->GetText()) + "/" + id);
  ADD_FAILURE() << "no node " << id;
}

// The diagram's objects once its open screen is stored.
Lines DiagramObjects(CClassViewWorld& world, const char* diagram) {
  const TUML::CPrjDataID id("P", diagram, "CUmlClassDgm");
  EXPECT_TRUE(world.w.app.SaveUmlDgm(id));
  return apptest::ObjectNames(*world.w.app.GetUmlDgm(id));
}

// Each case selects a class in its dictionary's window and types a value;
// the check refuses a composed name the same dictionary holds, exactly
// compared, and then records nothing.
TEST(PropertyEditorWindow, ANewClassOrPackageNameTheDictionaryHoldsIsRefused) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"P::A", "P::B", "R::A", "::K", "::L"}}, {"クラス②", {"Q::A"}}});
  struct Case {
    const char* select;
    const char* property;
    const char* typed;
    const char* shown;
    bool refused;
    Lines classes;
  };
  const Case cases[] = {
      {"ｸﾞﾛｰﾊﾞﾙ/P/A", "ClassName", "B", "A", true, {"P::A", "P::B", "R::A", "::K", "::L"}},
      {"ｸﾞﾛｰﾊﾞﾙ/P/A", "PackageName", "R", "P", true, {"P::A", "P::B", "R::A", "::K", "::L"}},
      // Without a package the name is still "::" and the class name.
      {"ｸﾞﾛｰﾊﾞﾙ/K", "ClassName", "L", "K", true, {"P::A", "P::B", "R::A", "::K", "::L"}},
      // Q::A lies only in the other dictionary.
      {"ｸﾞﾛｰﾊﾞﾙ/P/A", "PackageName", "Q", "Q", false, {"Q::A", "P::B", "R::A", "::K", "::L"}},
      // Compared exactly: b is not B.
      {"ｸﾞﾛｰﾊﾞﾙ/P/B", "ClassName", "b", "b", false, {"Q::A", "P::b", "R::A", "::K", "::L"}},
  };
  int steps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.select) + " " + c.property + " " + c.typed);
    world.user.Boxes.clear();
    ClickClass(world, "クラス①", c.select);
    ASSERT_GE(world.Row(c.property), 1);
    world.Type(c.property, c.typed);
    EXPECT_EQ(world.Value(c.property), c.shown);
    EXPECT_EQ(world.user.Boxes, c.refused ? Lines{kDuplicate} : Lines{});
    EXPECT_EQ(world.Classes("P", "クラス①"), c.classes);
    if (!c.refused) ++steps;
    EXPECT_EQ(world.w.History().GetStepCount(), steps);
  }
}

// On a diagram the object ID is checked among the diagram's own objects;
// an accepted rename is one undo step that gives everything back.
TEST(PropertyEditorWindow, AnObjectIDTheDiagramHoldsIsRefusedAndARenameIsOneUndoStep) {
  CClassViewWorld world;
  world.Open("P", {}, {{"図①", {"M1", "M2"}}, {"図②", {"M3"}}});
  ASSERT_NE(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")), nullptr);
  ClickObject("M1");
  const Lines before = world.GridRows();
  ASSERT_EQ(world.Value("ObjectID"), "M1");
  struct Case {
    const char* property;
    const char* typed;
    bool refused;
    Lines objects;
  };
  const Case cases[] = {
      {"ObjectID", "M2", true, {"M1", "M2"}},
      {"ObjectID", "M3", false, {"M3", "M2"}},
      // The own ID again is no change: nothing is asked.
      {"ObjectID", "M3", false, {"M3", "M2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + c.typed);
    world.user.Boxes.clear();
    world.Type(c.property, c.typed);
    EXPECT_EQ(world.user.Boxes, c.refused ? Lines{kDuplicate} : Lines{});
    EXPECT_EQ(world.Value(c.property), c.refused ? std::string("M1") : std::string(c.typed));
    EXPECT_EQ(DiagramObjects(world, "図①"), c.objects);
  }
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
  ASSERT_TRUE(world.w.History().Undo());
  EXPECT_EQ(DiagramObjects(world, "図①"), (Lines{"M1", "M2"}));
  ClickObject("M1");
  EXPECT_EQ(world.GridRows(), before);
}

// A screen that cannot be stored still holds its objects: a name on it
// counts as taken, so two figures never share one.
TEST(PropertyEditorWindow, AnIDOnAScreenThatCannotBeStoredIsRefusedToo) {
  CClassViewWorld world;
  world.Open("P", {}, {{"図①", {"M1", "M2"}}});
  auto* window = dynamic_cast<TfrmChildDgm*>(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")));
  ASSERT_NE(window, nullptr);
  auto unsavable = apptest::Figure<apptest::CUnsavable>("U", 30000);
  window->umsScreen->AddDrawObject(unsavable.release(), 0);
  ClickObject("M1");
  for (const char* taken : {"M2", "U"}) {
    world.user.Boxes.clear();
    world.Type("ObjectID", taken);
    EXPECT_EQ(world.user.Boxes, Lines{kDuplicate}) << taken;
    EXPECT_EQ(world.Value("ObjectID"), "M1");
  }
  EXPECT_EQ(world.w.History().GetStepCount(), 0);
}

// The editor shows the one object selected in the active document window
// and nothing else.
TEST(PropertyEditorWindow, TheEditorFollowsTheActiveWindowsSingleSelection) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A"}}}, {{"図①", {"M1", "M2"}}});
  auto* diagram = dynamic_cast<TfrmChildDgm*>(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")));
  ASSERT_NE(diagram, nullptr);
  ClickObject("M2");
  EXPECT_EQ(world.Value("ObjectID"), "M2");
  TUML::CAppCommandSelectUMLObj both;
  both.m_sPrjName = "P";
  both.m_sDgmName = "図①";
  both.m_sDgmType = "CUmlClassDgm";
  both.m_UMLObjList = {"M1", "M2"};
  ASSERT_TRUE(both.Execute());
  EXPECT_EQ(world.Row("ObjectID"), -1);
  ClickClass(world, "クラス①", "ｸﾞﾛｰﾊﾞﾙ/A");
  EXPECT_EQ(world.Value("ClassName"), "A");
  // Back to the diagram: its selection, of two, shows nothing.
  ASSERT_EQ(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")), diagram);
  EXPECT_EQ(world.Row("ObjectID"), -1);
  ClickObject("M1");
  EXPECT_EQ(world.Value("ObjectID"), "M1");
  // An association dictionary's window shows nothing in the editor.
  world.w.files.Write("R/r.kad", prjtext::AssociationDictionaryFile("関連"));
  world.w.files.Write("R/R.kwp", prjtext::ProjectFile("R", prjtext::Entry("AssociationDictionary", "r.kad")));
  world.w.Open(world.w.files.Path("R/R.kwp"));
  ASSERT_NE(world.Show(TUML::CPrjDataID("R", "関連", "CUmlAssociationDictionary")), nullptr);
  EXPECT_EQ(world.Row("ObjectID"), -1);
  ASSERT_EQ(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")), diagram);
  ClickObject("M2");
  EXPECT_EQ(world.Value("ObjectID"), "M2");
  while (world.w.frame->MDIChildCount() > 0) delete world.w.frame->MDIChildren(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(world.Row("ObjectID"), -1);
}

// The line's schema lists no row for its middle points; the editor hands
// its list back whole, so a new ID keeps them.
TEST(PropertyEditorWindow, ALineGivenANewIDKeepsItsMiddlePoints) {
  CClassViewWorld world;
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("線の図");
  builder.Add(*apptest::Figure<TUML::CDrawMemo>("M1", 0));
  builder.Add(*apptest::Figure<TUML::CDrawMemo>("M2", 30000));
  auto line = apptest::Line("L", "M1", "M2");
  // The about route keeps the points the user put.
  line->SetLineKind(TUML::CDrawCnctLine::lkAbout);
  line->InsertMiddlePoint(0, TPoint(15000, 20000));
  ASSERT_EQ(line->MiddlePointCount(), 1);
  builder.Add(*line);
  world.Save("P/g.kwd", builder.diagram);
  world.w.files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDgm", "g.kwd")));
  world.w.Open(world.w.files.Path("P/P.kwp"));
  auto* window = dynamic_cast<TfrmChildDgm*>(world.Show(TUML::CPrjDataID("P", "線の図", "CUmlClassDgm")));
  ASSERT_NE(window, nullptr);
  const auto middle = [&](const char* id) {
    const auto* shown = dynamic_cast<const TUML::CDrawCnctLine*>(window->umsScreen->FindDrawObject(id));
    EXPECT_NE(shown, nullptr) << id;
    Lines points;
    for (int i = 0; shown && i < shown->MiddlePointCount(); ++i)
      points.push_back(std::to_string(shown->MiddlePoint(i).x) + "," + std::to_string(shown->MiddlePoint(i).y));
    return points;
  };
  const Lines before = middle("L");
  ASSERT_EQ(before.size(), 1u);
  ClickObject("L");
  world.Type("ObjectID", "L2");
  EXPECT_EQ(middle("L2"), before);
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
}

// The grid as shown equals the grid painted whole: a rebind that repaints
// only what changed missed nothing.
void ExpectAsPaintedWhole(TZelGrid& grid) {
  QCoreApplication::processEvents();
  const QImage shown = grid.Widget()->grab().toImage();
  grid.Invalidate();
  EXPECT_EQ(shown, grid.Widget()->grab().toImage());
}

// Each selection rebinds the editor to another figure: of the same kind
// with other values, of another kind with another number of rows, and one
// chosen while a value is being typed, whose editor the rebind closes.
TEST(PropertyEditorWindow, AfterEachSelectionTheGridLooksAsWhenPaintedWhole) {
  CClassViewWorld world;
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("図①");
  builder.Add(*apptest::Figure<TUML::CDrawMemo>("M1", 0));
  builder.Add(*apptest::Figure<TUML::CDrawMemo>("M2", 30000));
  builder.Add(*apptest::Line("L", "M1", "M2"));
  world.Save("P/g.kwd", builder.diagram);
  world.w.files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDgm", "g.kwd")));
  world.w.Open(world.w.files.Path("P/P.kwp"));
  ASSERT_NE(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")), nullptr);
  TZelGrid& grid = *world.Editor().m_pGrid;
  ClickObject("M1");
  ExpectAsPaintedWhole(grid);
  const Lines memo = world.GridRows();
  ClickObject("M2");
  EXPECT_EQ(world.Value("ObjectID"), "M2");
  ExpectAsPaintedWhole(grid);
  ClickObject("L");
  EXPECT_EQ(world.Value("ObjectID"), "L");
  EXPECT_NE(world.GridRows().size(), memo.size());
  ExpectAsPaintedWhole(grid);
  ClickObject("M1");
  EXPECT_EQ(world.GridRows().size(), memo.size());
  ExpectAsPaintedWhole(grid);
  // Typed, not yet entered, when the other figure is chosen.
  QApplication::setActiveWindow(world.Editor().Widget()->window());
  world.Editor().SetFocus(world.Row("ObjectID"), true);
  QCoreApplication::processEvents();
  testsupport::KeyToFocus(Qt::Key_Home);
  testsupport::KeyToFocus(Qt::Key_End, QString(), Qt::ShiftModifier);
  testsupport::KeyToFocus(Qt::Key_unknown, QStringLiteral("M7"));
  ASSERT_EQ(grid.CurrentInputControl(), grid.GetInplaceEditor());
  QApplication::setActiveWindow(world.w.frame->Widget());
  ClickObject("M2");
  EXPECT_EQ(grid.CurrentInputControl(), nullptr);
  EXPECT_EQ(world.Value("ObjectID"), "M2");
  ExpectAsPaintedWhole(grid);
}

// A value half typed when the focus went to another program is committed
// by the main window before its next command, through the same check as
// when the user leaves the row.
TEST(PropertyEditorWindow, AHalfTypedValueIsCommittedBeforeTheNextCommand) {
  CClassViewWorld world;
  world.Open("P", {}, {{"図①", {"M1", "M2"}}});
  ASSERT_NE(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")), nullptr);
  struct Case {
    const char* typed;
    bool refused;
    const char* shown;
    Lines objects;
  };
  const Case cases[] = {
      {"M2", true, "M1", {"M1", "M2"}},
      {"M9", false, "M9", {"M9", "M2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    world.user.Boxes.clear();
    ClickObject("M1");
    QApplication::setActiveWindow(world.Editor().Widget()->window());
    world.Editor().SetFocus(world.Row("ObjectID"), true);
    QCoreApplication::processEvents();
    testsupport::KeyToFocus(Qt::Key_Home);
    testsupport::KeyToFocus(Qt::Key_End, QString(), Qt::ShiftModifier);
    testsupport::KeyToFocus(Qt::Key_unknown, QString::fromLatin1(c.typed));
    TZelGrid& grid = *world.Editor().m_pGrid;
    ASSERT_EQ(grid.CurrentInputControl(), grid.GetInplaceEditor());
    // Another program takes the focus; the editor stays open.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(grid.CurrentInputControl(), grid.GetInplaceEditor());
    g_MainWindowServices->EndPropertyInput();
    EXPECT_EQ(grid.CurrentInputControl(), nullptr);
    EXPECT_EQ(world.user.Boxes, c.refused ? Lines{kDuplicate} : Lines{});
    EXPECT_EQ(world.Value("ObjectID"), c.shown);
    EXPECT_EQ(DiagramObjects(world, "図①"), c.objects);
    QApplication::setActiveWindow(world.w.frame->Widget());
  }
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
}

// A press of the user's mouse on the figure's middle in the diagram window.
void ClickFigure(TfrmChildDgm& window, const std::string& id) {
  const TUML::CDrawObject* figure = window.umsScreen->FindDrawObject(id.c_str());
  ASSERT_NE(figure, nullptr) << id;
  const TPoint middle = window.umsScreen->VirtualToClient(
      TPoint(figure->Left() + figure->Width() / 2, figure->Top() + figure->Height() / 2));
  QWidget* image = window.umsScreen->Widget()->childAt(QPoint(5, 5));
  ASSERT_NE(image, nullptr);
  testsupport::Click(image, QPoint(middle.x, middle.y));
  QCoreApplication::processEvents();
}

// A value typed for one figure and not yet entered when the user picks
// another figure, on the diagram or in the object view, belongs to the
// first: it is stored there through the same check as Enter, one undo
// step, and the editor then shows the figure picked.
TEST(PropertyEditorWindow, AHalfTypedValueGoesToItsFigureWhenAnotherFigureIsPicked) {
  CClassViewWorld world;
  world.Open("P", {}, {{"図①", {"M1", "M2", "M3"}}});
  auto* window = dynamic_cast<TfrmChildDgm*>(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")));
  ASSERT_NE(window, nullptr);
  frmObjectView->ShowAll();
  QCoreApplication::processEvents();
  struct Case {
    bool onDiagram;
    const char* typedFor;
    const char* typed;
    const char* picked;
    bool refused;
    Lines objects;
  };
  const Case cases[] = {
      {true, "M1", "M9", "M2", false, {"M9", "M2", "M3"}},
      {false, "M2", "M8", "M3", false, {"M9", "M8", "M3"}},
      {false, "M3", "M9", "M8", true, {"M9", "M8", "M3"}},
      {true, "M3", "M7", "M9", false, {"M9", "M8", "M7"}},
  };
  int steps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onDiagram ? "diagram " : "object view ") + c.typedFor + " " + c.typed);
    const auto pick = [&](const char* id) { c.onDiagram ? ClickFigure(*window, id) : ClickObject(id); };
    world.user.Boxes.clear();
    pick(c.typedFor);
    ASSERT_EQ(world.Value("ObjectID"), c.typedFor);
    // On the value's cell the first key opens its editor in place of the text.
    world.ClickCell(TZelPropertyEdit::colValue, world.Row("ObjectID"));
    for (const char* key = c.typed; *key; ++key)
      testsupport::KeyToFocus(*key <= '9' ? Qt::Key_0 + (*key - '0') : Qt::Key_A + (*key - 'A'),
                              QString(QLatin1Char(*key)));
    TZelGrid& grid = *world.Editor().m_pGrid;
    ASSERT_NE(grid.CurrentInputControl(), nullptr);
    ASSERT_EQ(Bytes(grid.GetInplaceEditor()->GetText()), c.typed);
    pick(c.picked);
    EXPECT_EQ(grid.CurrentInputControl(), nullptr);
    EXPECT_EQ(world.user.Boxes, c.refused ? Lines{kDuplicate} : Lines{});
    EXPECT_EQ(world.Value("ObjectID"), c.picked);
    EXPECT_EQ(DiagramObjects(world, "図①"), c.objects);
    if (!c.refused) ++steps;
    EXPECT_EQ(world.w.History().GetStepCount(), steps);
  }
  while (world.w.History().CanUndo()) ASSERT_TRUE(world.w.History().Undo());
  EXPECT_EQ(DiagramObjects(world, "図①"), (Lines{"M1", "M2", "M3"}));
}

// In a dictionary's window a package shows nothing in the editor: a class
// name typed and not entered when the package is chosen is stored first,
// not lost as the editor lets its class go.
TEST(PropertyEditorWindow, AHalfTypedClassNameIsStoredWhenAPackageIsClicked) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"P::A", "P::B"}}});
  ClickClass(world, "クラス①", "ｸﾞﾛｰﾊﾞﾙ/P/A");
  ASSERT_EQ(world.Value("ClassName"), "A");
  world.ClickCell(TZelPropertyEdit::colValue, world.Row("ClassName"));
  testsupport::KeyToFocus(Qt::Key_C, QStringLiteral("C"));
  TZelGrid& grid = *world.Editor().m_pGrid;
  ASSERT_NE(grid.CurrentInputControl(), nullptr);
  ClickClass(world, "クラス①", "ｸﾞﾛｰﾊﾞﾙ/P");
  EXPECT_EQ(grid.CurrentInputControl(), nullptr);
  EXPECT_EQ(world.user.Boxes, Lines{});
  EXPECT_EQ(world.Classes("P", "クラス①"), (Lines{"P::C", "P::B"}));
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
}

}  // namespace propertyeditorwindow
