// The label list: order and offsets, rectangles, sizing, guarded indices,
// deep copies, and drawing in the owner's colours at position plus offset.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <stdexcept>
#include <string>

#include "FigureTestSupport.h"
#include "Graphics.h"
#include "tests/base/LogTestSupport.h"
#include "RoutingTestSupport.h"
#include "drawing/DrawLabelIF.h"
#include "drawing/DrawLineStr.h"
#include "drawing/DrawTextObjectImpl.h"
#include "tests/support/Pictures.h"

using TUML::CDrawLabelIF;

namespace {

// A coloured figure carrying labels, on a screen of 96 DPI.
class COwner : public figuretest::CPlainFigure, public CDrawLabelIF {};

// A white 200 x 100 bitmap and an owner whose labels can be drawn on it. The owner gets its screen
// pointer directly and is not added to the screen's list of objects.
struct CLabelScene {
  CLabelScene() {
    screen.SetDPI(96);
    owner.umlScreen_ = &screen;
    bitmap.SetSize(200, 100);
    bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 200, 100));
  }
  // The area of the pixels that are not white.
  TRect Ink() const {
    // Starts inside out, with left and top at the far edges and right and bottom at 0, so the
    // first coloured pixel sets all four sides. If there is none, the rectangle stays inverted and
    // IsEmpty() is true.
    TRect r(200, 100, 0, 0);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (bitmap.GetCanvas()->GetPixels(x, y) != clWhite) {
          r.Left = std::min(r.Left, x);
          r.Top = std::min(r.Top, y);
          // Right and bottom are exclusive: a single pixel at (30, 40) gives (30, 40, 31, 41).
          r.Right = std::max(r.Right, x + 1);
          r.Bottom = std::max(r.Bottom, y + 1);
        }
    return r;
  }
  TCanvas* canvas() { return bitmap.GetCanvas(); }

  routingtest::CStillView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
  COwner owner;
  TBitmap bitmap;
};

// Joins the texts without a separator, so with one-letter labels the result shows their order at a
// glance.
std::string LabelTexts(const CDrawLabelIF& labels) {
  std::string texts;
  for (int i = 0; i < labels.LabelCount(); ++i) texts += labels.LabelString(i).c_str();
  return texts;
}

const TRect kEverywhere(-100000, -100000, 100000, 100000);

}  // namespace

TEST(DrawLabelIFTest, InsertingAndDeletingKeepLabelsAndOffsetsTogether) {
  CDrawLabelIF labels;
  labels.InsertLabel(0, "A");
  labels.InsertLabel(1, "B");
  // Inserting at 1 pushes "B" to 2, which gives "ACB".
  labels.InsertLabel(1, "C");
  EXPECT_EQ("ACB", LabelTexts(labels));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TPoint(0, 0), labels.LabelOffset(i));
  // The offset belongs to "B" at index 2. After "C" is deleted it must be found at 1 together with
  // its text, so both have to shift together.
  labels.SetLabelOffset(2, TPoint(7, 8));
  labels.DeleteLabel(1);
  EXPECT_EQ("AB", LabelTexts(labels));
  EXPECT_EQ(TPoint(7, 8), labels.LabelOffset(1));
  EXPECT_THROW(labels.LabelOffset(2), std::out_of_range);
}

TEST(DrawLabelIFTest, ALabelIsDrawnAndMeasuredAtPositionPlusOffset) {
  CDrawLabelIF labels;
  labels.InsertLabel(0, "x");
  labels.Label(0)->SetWidth(1500);
  labels.Label(0)->SetHeight(1300);
  labels.SetLabelPosition(0, TPoint(1000, 2000));
  labels.SetLabelOffset(0, TPoint(-300, 50));
  EXPECT_EQ(TPoint(1000, 2000), labels.LabelPosition(0));
  EXPECT_EQ(TPoint(700, 2050), labels.LabelDrawPosition(0));
  TRect r;
  ASSERT_TRUE(labels.LabelRect(0, r));
  // The edges are inclusive: 700 + 1500 - 1 = 2199 and 2050 + 1300 - 1 = 3349.
  EXPECT_EQ(TRect(700, 2050, 2199, 3349), r);
}

TEST(DrawLabelIFTest, TheRectangleOfAllLabelsUnitesThoseWithAText) {
  struct Case {
    const char* name;
    std::vector<const char*> texts;
    bool found;
    TRect rect;
  };
  // Label i lies at (i * 1000, i * 500), 200 x 100.
  const TRect untouched(1, 2, 3, 4);
  // In the last row "c" lies at (2000, 1000), so the union ends at 2199 and 1099. The empty label
  // between them counts for nothing; in "one text" the empty label at (0, 0) likewise does not
  // pull the corner there.
  const Case cases[] = {
      {"no labels", {}, false, untouched},
      {"all empty", {"", "", ""}, false, untouched},
      {"one text", {"", "b", ""}, true, TRect(1000, 500, 1199, 599)},
      {"first and last", {"a", "", "c"}, true, TRect(0, 0, 2199, 1099)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDrawLabelIF labels;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const int n = static_cast<int>(i);
      labels.InsertLabel(n, c.texts[i]);
      labels.SetLabelPosition(n, TPoint(n * 1000, n * 500));
      labels.Label(n)->SetWidth(200);
      labels.Label(n)->SetHeight(100);
    }
    // Preset with a recognisable value, so the rows without a text also show that the rectangle is
    // not written when the result is false.
    TRect r = untouched;
    // The index -1 stands for all labels together.
    EXPECT_EQ(c.found, labels.LabelRect(-1, r));
    EXPECT_EQ(c.rect, r);
  }
}

TEST(DrawLabelIFTest, FittingSizesEachLabelToItsTextWithAPixelToSpare) {
  CLabelScene scene;
  CDrawLabelIF labels;
  labels.InsertLabel(0, "Wide text");
  labels.InsertLabel(1, "");
  TUML::CDrawTextObjectImpl font;
  font.Font()->SetSize(20);
  labels.SetLabelFont(0, font);
  // The screen is passed in because stored labels have none of their own to measure with.
  labels.FitLabels(scene.canvas(), &scene.screen);
  // The same text measured on the canvas in the same font.
  TFont* canvasFont = scene.canvas()->GetFont();
  // Set after the fitting, so the reference measurement does not depend on the font the fitting
  // left on the canvas.
  canvasFont->SetName(font.FontName());
  canvasFont->SetSize(20);
  const TSize text = scene.canvas()->TextExtent("Wide text");
  // One pixel is added before scaling to 100 units, and the height below gets the same extra 100.
  // An empty text is 0 pixels wide and so ends up at exactly 100.
  EXPECT_EQ((text.cx + 1) * 100, labels.LabelWidth(0));
  EXPECT_EQ(text.cy * 100 + 100, labels.LabelHeight(0));
  EXPECT_EQ(100, labels.LabelWidth(1));
  // Stored labels lie on no screen again.
  EXPECT_EQ(nullptr, labels.Label(0)->UmlScreen());
}

TEST(DrawLabelIFTest, AnIndexOutsideTheListChangesNothing) {
  CDrawLabelIF labels;
  // Six labels make 5 the last valid index and 6 the first bad one.
  for (int i = 0; i < 6; ++i) labels.InsertLabel(i, "t");
  const TUML::CDrawTextObjectImpl font;
  TRect r;
  // The calls are wrapped so that each runs inside the check below, and the name tells which one
  // failed to throw.
  const std::pair<const char*, std::function<void()>> guarded[] = {
      {"LabelString", [&] { labels.LabelString(6); }},
      {"SetLabelString", [&] { labels.SetLabelString(6, "x"); }},
      {"SetLabelFont", [&] { labels.SetLabelFont(-1, font); }},
      {"LabelPosition", [&] { labels.LabelPosition(6); }},
      {"SetLabelPosition", [&] { labels.SetLabelPosition(6, TPoint()); }},
      {"LabelOffset", [&] { labels.LabelOffset(6); }},
      {"SetLabelOffset", [&] { labels.SetLabelOffset(6, TPoint()); }},
      {"LabelDrawPosition", [&] { labels.LabelDrawPosition(6); }},
      {"LabelRect", [&] { labels.LabelRect(6, r); }},
      {"LabelWidth", [&] { labels.LabelWidth(6); }},
      {"LabelHeight", [&] { labels.LabelHeight(6); }},
      {"Label", [&] { labels.Label(6); }},
      {"DeleteLabel", [&] { labels.DeleteLabel(6); }},
  };
  for (const auto& [name, call] : guarded) EXPECT_THROW(call(), std::out_of_range) << name;
  // Checked after all the refused calls, so a setter or a delete that acted before throwing would
  // show here.
  EXPECT_EQ("tttttt", LabelTexts(labels));
}

TEST(DrawLabelIFTest, DrawingABadIndexIsLoggedAndRefused) {
  logtest::LogToTempFile log;
  CLabelScene scene;
  for (int i = 0; i < 6; ++i) scene.owner.InsertLabel(i, "t");
  // -1 is a valid request for all labels, so the first bad negative index is -2.
  for (const int index : {6, -2}) {
    SCOPED_TRACE(index);
    try {
      scene.owner.DrawLabels(scene.canvas(), TPoint(), kEverywhere, index);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      // Drawing reports a bad index as std::invalid_argument, not as the std::out_of_range of the
      // accessors.
      EXPECT_STREQ("CDrawLabelIF::DrawLabels", e.what());
    }
    EXPECT_NE(std::string::npos,
              log.Text().find("CDrawLabelIF::DrawLabels: ##### 引数が異常です(" + std::to_string(index) + ") #####"));
  }
  CDrawLabelIF none;
  // Asking for all labels of an empty list is no error, although index 0 would not exist.
  EXPECT_TRUE(none.DrawLabels(scene.canvas(), TPoint(), kEverywhere, -1));
}

TEST(DrawLabelIFTest, LabelsDrawOnTheOwnersScreenInItsColoursWhereTheyMeetTheArea) {
  CLabelScene scene;
  scene.owner.SetInnerColor(clYellow);
  scene.owner.InsertLabel(0, "Label");
  // The owner's inner colour fills the character cells.
  TUML::CDrawTextObjectImpl filled;
  // Without the fill only the strokes of the letters would be coloured, and the corner pixel
  // checked below could be white.
  filled.SetFillBG(true);
  scene.owner.SetLabelFont(0, filled);
  scene.owner.InsertLabel(1, "");
  // Comes before the rectangle is read, since the label's width and height are settled here.
  scene.owner.FitLabels(scene.canvas(), &scene.screen);
  scene.owner.SetLabelPosition(0, TPoint(5000, 3000));
  scene.owner.SetLabelOffset(0, TPoint(-2000, 1000));
  TRect label;
  ASSERT_TRUE(scene.owner.LabelRect(0, label));

  // An area that only touches the label's last column still draws it.
  EXPECT_TRUE(scene.owner.DrawLabels(scene.canvas(), TPoint(), TRect(label.Right, 0, 90000, 90000), -1));
  testsupport::KeepPicture(scene.bitmap.QtImage(), "zelmo-text-pictures", "label.png", 2);
  const TRect ink = scene.Ink();
  ASSERT_FALSE(ink.IsEmpty());
  // The label is drawn at 5000 - 2000 = 3000 across and 3000 + 1000 = 4000 down, which is pixel
  // (30, 40).
  EXPECT_GE(ink.Left, 30);
  EXPECT_GE(ink.Top, 40);
  EXPECT_LE(ink.Right, 30 + scene.owner.LabelWidth(0) / 100);
  EXPECT_EQ(clYellow, scene.canvas()->GetPixels(ink.Left, ink.Top));
  // The stored label stays where it was, on no screen.
  EXPECT_EQ(TPoint(5000, 3000), scene.owner.LabelPosition(0));
  EXPECT_EQ(nullptr, scene.owner.Label(0)->UmlScreen());

  // A fresh scene, because the first bitmap already has ink on it.
  CLabelScene apart;
  apart.owner.InsertLabel(0, "Label");
  apart.owner.FitLabels(apart.canvas(), &apart.screen);
  apart.owner.SetLabelPosition(0, TPoint(5000, 3000));
  TRect at;
  apart.owner.LabelRect(0, at);
  // The area starts one unit past the last column, the nearest place where the label must be left
  // out. The result is true all the same: it does not tell whether anything was drawn.
  EXPECT_TRUE(apart.owner.DrawLabels(apart.canvas(), TPoint(), TRect(at.Right + 1, 0, 90000, 90000), 0));
  EXPECT_TRUE(apart.Ink().IsEmpty());
}

TEST(DrawLabelIFTest, ACopyDrawsTheSameAndIsIndependent) {
  CLabelScene first;
  first.owner.InsertLabel(0, "Copied");
  first.owner.FitLabels(first.canvas(), &first.screen);
  first.owner.SetLabelPosition(0, TPoint(1000, 1000));
  first.owner.SetLabelOffset(0, TPoint(500, 0));
  CLabelScene second;
  COwner copy(first.owner);
  // Each owner draws with its own screen and on its own bitmap, so the two pictures can be
  // compared as a whole.
  copy.umlScreen_ = &second.screen;
  first.owner.DrawLabels(first.canvas(), TPoint(), kEverywhere, -1);
  copy.DrawLabels(second.canvas(), TPoint(), kEverywhere, -1);
  // Two blank pictures would also be equal, so the first one must be shown to have ink.
  EXPECT_FALSE(first.Ink().IsEmpty());
  EXPECT_EQ(first.bitmap.QtImage(), second.bitmap.QtImage());
  // The changes are made to the copy and looked for in the original; labels shared between the two
  // would carry them over.
  copy.SetLabelString(0, "Changed");
  copy.SetLabelOffset(0, TPoint());
  EXPECT_EQ(AnsiString("Copied"), first.owner.LabelString(0));
  EXPECT_EQ(TPoint(500, 0), first.owner.LabelOffset(0));
}
