// A class diagram (two classes, their association and a note) edited
// through the application object step by step, pictured after each step.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <string>

#include "Graphics.h"
#include "ShapePixels.h"
#include "UmlAppEditTestSupport.h"
#include "tests/support/Pictures.h"

using edittest::CEditedDiagram;
using edittest::Diagram;
using shapetest::Inked;

namespace {

// The diagram from (0, 0) to (640, 400) pixels at zoom 100.
QImage Render(CEditedDiagram& d) {
  return testsupport::RenderArea(*d.screen, 100, TRect(0, 0, 64000, 40000));
}

// Pictures to look at after the run, in step order.
class CSteps {
 public:
  explicit CSteps(CEditedDiagram& d) : m_D(d) {}
  QImage Take(const std::string& step) {
    const QImage image = Render(m_D);
    testsupport::KeepPicture(image, "zelmo-edit-pictures", std::to_string(++m_Count) + "-" + step + ".png");
    return image;
  }

 private:
  CEditedDiagram& m_D;
  int m_Count = 0;
};

}  // namespace

TEST(UmlAppEditPictureTest, AClassDiagramEditedStepByStep) {
  CEditedDiagram d;
  // The picture shows the two classes, their line and the note.
  ASSERT_TRUE(d.app.DeleteUMLObject(Diagram(), {"K", "S"}));
  CSteps steps(d);
  const QImage start = steps.Take("start");
  EXPECT_TRUE(Inked(start, 20, 20, 139, 109));
  EXPECT_FALSE(Inked(start, 350, 120, 460, 200));

  // B goes down and to the right; the line follows it.
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "B", 36000, 12000));
  const QImage moved = steps.Take("moved");
  EXPECT_FALSE(Inked(moved, 305, 25, 415, 105));
  EXPECT_TRUE(Inked(moved, 360, 120, 479, 209));
  const TPoint end = d.line->ResizePnt(1);
  EXPECT_TRUE(Inked(moved, end.x / 100 - 2, end.y / 100 - 2, end.x / 100 + 2, end.y / 100 + 2));

  // A shows its package, then fits its titles.
  ASSERT_TRUE(d.app.SetUMLObjectClassName(Diagram(), "A", "Shape", "geometry"));
  ASSERT_TRUE(d.app.JustFitUMLObject(Diagram(), "A"));
  steps.Take("renamed-fitted");

  // The line becomes a generalization drawn through a bend.
  ASSERT_TRUE(d.app.SetConnectorRerationship(Diagram(), "L", 3));
  ASSERT_TRUE(d.app.SetConnectorLineKind(Diagram(), "L", TUML::CDrawCnctLine::lkAbout));
  ASSERT_TRUE(d.app.SetUMLObjectInsertMiddlePoint(Diagram(), "L", 0, TPoint(20000, 30000)));
  const QImage bent = steps.Take("generalization-bent");
  EXPECT_TRUE(Inked(bent, 198, 298, 202, 302));

  // The note grows and moves; then it goes.
  ASSERT_TRUE(d.app.SetUMLObjectSize(Diagram(), "N", 16000, 7000));
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "N", 40000, 28000));
  const QImage note = steps.Take("note-moved");
  EXPECT_FALSE(Inked(note, 25, 205, 135, 245));
  EXPECT_TRUE(Inked(note, 400, 280, 559, 349));
  ASSERT_TRUE(d.app.DeleteUMLObject(Diagram(), {"N"}));
  const QImage gone = steps.Take("note-deleted");
  EXPECT_FALSE(Inked(gone, 400, 280, 559, 349));
}
