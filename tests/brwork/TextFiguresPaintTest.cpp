// The text box and the one-line text drawn into bitmaps on a screen of
// 96 DPI; the pictures are left in "zelmo-text-pictures" under the
// temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphics.h"
#include "RoutingTestSupport.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawLineStr.h"
#include "tests/support/EmfRecords.h"
#include "tests/support/Pictures.h"

using TUML::CDrawBoxStr;
using TUML::CDrawLineStr;

namespace {

// A white bitmap with a solid green brush and a blue pen, and a screen for
// the figures to lie on.
struct CPaper {
  CPaper(int width, int height) {
    bitmap.SetSize(width, height);
    canvas()->GetBrush()->SetColor(clWhite);
    canvas()->FillRect(TRect(0, 0, width, height));
    canvas()->GetBrush()->SetColor(clGreen);
    canvas()->GetPen()->SetColor(clBlue);
    screen.SetDPI(96);
  }
  TCanvas* canvas() { return bitmap.GetCanvas(); }
  bool Ink(int x, int y) {
    const TColor c = canvas()->GetPixels(x, y);
    return c != clWhite && c != clYellow;
  }
  // The rows and columns that hold ink, as a rectangle (right and bottom
  // exclusive); empty when there is none.
  TRect InkBounds(const TRect& within) {
    TRect r(within.Right, within.Bottom, within.Left, within.Top);
    for (int y = within.Top; y < within.Bottom; ++y)
      for (int x = within.Left; x < within.Right; ++x)
        if (Ink(x, y)) {
          r.Left = std::min(r.Left, x);
          r.Top = std::min(r.Top, y);
          r.Right = std::max(r.Right, x + 1);
          r.Bottom = std::max(r.Bottom, y + 1);
        }
    return r;
  }
  TRect InkBounds() { return InkBounds(TRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight())); }
  bool AnyInk(const TRect& within) { return !InkBounds(within).IsEmpty(); }
  void Keep(const std::string& name) {
    testsupport::KeepPicture(bitmap.QtImage(), "zelmo-text-pictures", name + ".png", 2);
  }

  TBitmap bitmap;
  routingtest::CStillView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
};

// A black-on-white text figure at pixel (left, top) of size (w, h), on the paper's screen.
template <typename Figure>
void Place(Figure& figure, CPaper& paper, int left, int top, int w, int h, const char* text, int alignH,
           int alignV) {
  figure.umlScreen_ = &paper.screen;
  figure.SetLeft(left * 100);
  figure.SetTop(top * 100);
  figure.SetWidth(w * 100);
  figure.SetHeight(h * 100);
  figure.SetText(text);
  figure.SetAlignH(static_cast<std::int8_t>(alignH));
  figure.SetAlignV(static_cast<std::int8_t>(alignV));
  figure.TextFont().Font()->SetSize(12);
}

// The size of text in the 12-point font the figures get, on the paper's screen.
TSize Measure(CPaper& paper, const char* text) {
  CDrawLineStr probe;
  Place(probe, paper, 0, 0, 1, 1, "", 1, 1);
  return TSize(probe.TextWidth(paper.canvas(), text), probe.TextHeight(paper.canvas(), text));
}

}  // namespace

TEST(TextFiguresPaintTest, JapaneseTextWrapsByWholeCharactersAndFitsAWideBox) {
  CPaper paper(220, 160);
  CDrawBoxStr narrow;
  // Narrower than one character: each row takes one double-byte character.
  Place(narrow, paper, 10, 10, 5, 140, "日本語", 1, 1);
  CDrawBoxStr wide;
  Place(wide, paper, 60, 10, 150, 40, "日本語", 1, 1);
  narrow.Draw(paper.canvas(), TPoint(), TRect());
  wide.Draw(paper.canvas(), TPoint(), TRect());
  paper.Keep("wrap-japanese");
  const int h = Measure(paper, "日").cy;
  // A half character would make six rows of broken text.
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(row < 3, paper.AnyInk(TRect(0, 10 + row * h, 50, 10 + (row + 1) * h))) << row;
  const TRect narrowInk = paper.InkBounds(TRect(0, 0, 50, 160));
  // Cut at the box's right edge.
  EXPECT_LE(narrowInk.Right, 15);
  const TRect wideInk = paper.InkBounds(TRect(55, 0, 220, 160));
  EXPECT_LE(wideInk.Bottom, 10 + h);
  EXPECT_GT(wideInk.Width(), 2 * Measure(paper, "日").cx);
}

TEST(TextFiguresPaintTest, LineEndsOfEveryKindBreakAndABlankLineShows) {
  CPaper paper(200, 200);
  CDrawBoxStr box;
  Place(box, paper, 10, 10, 150, 180, "A\r\nB\rC\nD\n\nE", 1, 1);
  box.Draw(paper.canvas(), TPoint(), TRect());
  paper.Keep("line-ends");
  const int h = Measure(paper, "A").cy;
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    // Row 4 is the blank line between D and E.
    EXPECT_EQ(row != 4, paper.AnyInk(TRect(10, 10 + row * h, 160, 10 + (row + 1) * h)));
  }
}

TEST(TextFiguresPaintTest, NineAlignmentsAndAnUnknownCode) {
  struct Case {
    int h, v;
    // Where the ink sits: -1 at the start, 0 in the middle, 1 at the end.
    int x, y;
    bool box;
  };
  const Case cases[] = {
      {1, 1, -1, -1, true}, {0, 1, 0, -1, true}, {2, 1, 1, -1, true}, {1, 0, -1, 0, true}, {0, 0, 0, 0, true},
      {2, 0, 1, 0, true},   {1, 2, -1, 1, true}, {0, 2, 0, 1, true},  {2, 2, 1, 1, true},
      // Code 5: the box goes to the bottom left, the one-line text centres.
      {5, 5, -1, 1, true}, {5, 5, 0, 0, false},
      {1, 1, -1, -1, false}, {0, 0, 0, 0, false}, {2, 2, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "/" + std::to_string(c.v) + (c.box ? " box" : " line"));
    CPaper paper(160, 100);
    const TRect frame(20, 10, 140, 90);
    CDrawBoxStr box;
    CDrawLineStr line;
    TUML::CDrawTextFigure* figure = &line;
    if (c.box) {
      Place(box, paper, 20, 10, 120, 80, "MM", c.h, c.v);
      figure = &box;
    } else {
      Place(line, paper, 20, 10, 120, 80, "MM", c.h, c.v);
    }
    figure->Draw(paper.canvas(), TPoint(), TRect());
    paper.Keep("align-" + std::string(c.box ? "box-" : "line-") + std::to_string(c.h) + std::to_string(c.v));
    const TRect ink = paper.InkBounds();
    ASSERT_FALSE(ink.IsEmpty());
    const int cx = (ink.Left + ink.Right) / 2, cy = (ink.Top + ink.Bottom) / 2;
    const int slack = 6;
    // Fonts keep room above their capitals.
    const int vslack = Measure(paper, "MM").cy / 2;
    if (c.x < 0) {
      EXPECT_LE(ink.Left - frame.Left, slack);
    }
    if (c.x == 0) {
      EXPECT_LE(std::abs(cx - 80), slack);
    }
    if (c.x > 0) {
      EXPECT_LE(frame.Right - ink.Right, slack);
    }
    if (c.y < 0) {
      EXPECT_LE(ink.Top - frame.Top, vslack);
    }
    if (c.y == 0) {
      EXPECT_LE(std::abs(cy - 50), vslack);
    }
    if (c.y > 0) {
      EXPECT_LE(frame.Bottom - ink.Bottom, vslack);
    }
  }
}

TEST(TextFiguresPaintTest, BottomAlignmentWithTooManyLinesShowsTheLastOnesInsideTheBox) {
  CPaper paper(120, 120);
  CDrawBoxStr box;
  // Ten short lines and a long last one; room for about three.
  Place(box, paper, 10, 40, 100, 50, "I\nI\nI\nI\nI\nI\nI\nI\nI\nI\nMMMMMM", 1, 2);
  box.Draw(paper.canvas(), TPoint(), TRect());
  paper.Keep("bottom-overflow");
  const TRect ink = paper.InkBounds();
  EXPECT_GE(ink.Top, 40);
  EXPECT_LE(ink.Bottom, 90);
  const int h = Measure(paper, "M").cy;
  // The long last line sits at the bottom.
  EXPECT_GT(paper.InkBounds(TRect(10, 90 - h, 110, 90)).Width(), 40);
}

TEST(TextFiguresPaintTest, AtMost4000RowsAreShown) {
  CPaper paper(200, 60);
  CDrawBoxStr box;
  // Rows 1 to 3998 "I", an empty row 3999, row 4000 "M", row 4001 a long one.
  std::string text;
  for (int i = 0; i < 3998; ++i) text += "I\n";
  text += "\nM\nWWWWWWWWWW";
  Place(box, paper, 10, 10, 180, 40, text.c_str(), 1, 2);
  box.Draw(paper.canvas(), TPoint(), TRect());
  paper.Keep("rows-4000");
  const int h = Measure(paper, "M").cy;
  const TRect last = paper.InkBounds(TRect(10, 50 - h, 190, 50));
  // Row 4000 at the bottom, row 3999 blank above it.
  EXPECT_FALSE(last.IsEmpty());
  EXPECT_LT(last.Width(), Measure(paper, "MM").cx);
  EXPECT_FALSE(paper.AnyInk(TRect(10, 50 - 2 * h, 190, 50 - h)));
}

TEST(TextFiguresPaintTest, FillBGFillsTheCharacterCellsOnly) {
  for (const bool fill : {false, true}) {
    for (const bool isBox : {true, false}) {
      SCOPED_TRACE(std::string(fill ? "fill" : "no fill") + (isBox ? " box" : " line"));
      CPaper paper(120, 60);
      CDrawBoxStr box;
      CDrawLineStr line;
      TUML::CDrawTextFigure& figure = isBox ? static_cast<TUML::CDrawTextFigure&>(box) : line;
      Place(figure, paper, 10, 10, 100, 40, "M", 1, 1);
      figure.SetInnerColor(clYellow);
      figure.TextFont().SetFillBG(fill);
      const TBrushStyle style = paper.canvas()->GetBrush()->GetStyle();
      figure.Draw(paper.canvas(), TPoint(), TRect());
      paper.Keep(std::string(fill ? "fill-on-" : "fill-off-") + (isBox ? "box" : "line"));
      EXPECT_EQ(fill, paper.canvas()->GetPixels(11, 11) == clYellow);
      // Beyond the one character the box stays white.
      EXPECT_EQ(clWhite, paper.canvas()->GetPixels(100, 40));
      EXPECT_EQ(clGreen, paper.canvas()->GetBrush()->GetColor());
      EXPECT_EQ(style, paper.canvas()->GetBrush()->GetStyle());
      EXPECT_EQ(clBlue, paper.canvas()->GetPen()->GetColor());
    }
  }
}

TEST(TextFiguresPaintTest, InAMetafileEveryRowIsClippedToTheBox) {
  CPaper paper(1, 1);
  CDrawBoxStr box;
  // More rows than fit, from the bottom up: the top one is cut.
  Place(box, paper, 10, 10, 40, 30, "MMMMMMMMMMMMMMMMMMMM", 2, 2);
  TMetafile metafile;
  metafile.SetWidth(100);
  metafile.SetHeight(60);
  {
    TMetafileCanvas canvas(&metafile, nullptr);
    box.Draw(&canvas, TPoint(), TRect());
  }
  constexpr std::uint32_t kExtTextOutW = 84;
  constexpr std::int32_t kClipped = 4;
  int rows = 0;
  for (const testsupport::EmfRecord& r : testsupport::EmfRecords(metafile)) {
    if (r.type != kExtTextOutW) continue;
    ++rows;
    // Bounds (4), graphics mode, two scales, reference point (2), length,
    // string offset, options, then the clipping rectangle.
    ASSERT_GE(r.words.size(), 16u);
    EXPECT_TRUE(r.words[11] & kClipped) << rows;
    EXPECT_GE(r.words[12], 10);
    EXPECT_GE(r.words[13], 10);
    EXPECT_LE(r.words[14], 50);
    EXPECT_LE(r.words[15], 40);
  }
  EXPECT_GE(rows, 2);
}

TEST(TextFiguresPaintTest, ALongOneLineTextEndsInAnEllipsis) {
  CPaper paper(120, 40);
  CDrawLineStr line;
  Place(line, paper, 10, 10, 60, 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, 1);
  line.Draw(paper.canvas(), TPoint(), TRect());
  paper.Keep("ellipsis");
  const TRect ink = paper.InkBounds();
  EXPECT_LE(ink.Right, 71);
  // The last few columns hold dots: low and short, not a capital letter.
  const TRect tail = paper.InkBounds(TRect(ink.Right - 2, 0, ink.Right, 40));
  EXPECT_LE(tail.Height(), 3);
  EXPECT_GT(tail.Top, (ink.Top + ink.Bottom) / 2);
}

TEST(TextFiguresPaintTest, AScreenOf192DPIDoublesTheTextOnA96DPICanvas) {
  CPaper paper(200, 100);
  CDrawLineStr line;
  Place(line, paper, 0, 0, 200, 100, "M", 1, 1);
  const int at96 = line.TextHeight(paper.canvas(), "M");
  line.Draw(paper.canvas(), TPoint(), TRect());
  const int ink96 = paper.InkBounds().Height();
  paper.screen.SetDPI(192);
  const int at192 = line.TextHeight(paper.canvas(), "M");
  CPaper big(200, 100);
  big.screen.SetDPI(192);
  line.umlScreen_ = &big.screen;
  line.Draw(big.canvas(), TPoint(), TRect());
  big.Keep("dpi-192");
  EXPECT_NEAR(2 * at96, at192, 2);
  EXPECT_NEAR(2 * ink96, big.InkBounds().Height(), 3);
  // The canvas keeps its own font.
  EXPECT_EQ(-12, big.canvas()->GetFont()->GetHeight());
}

TEST(TextFiguresPaintTest, WithoutAScreenNothingIsDrawnAndMeasuresAreOne) {
  CPaper paper(60, 40);
  CDrawBoxStr box;
  Place(box, paper, 0, 0, 60, 40, "M", 1, 1);
  box.umlScreen_ = nullptr;
  box.Draw(paper.canvas(), TPoint(), TRect());
  CDrawLineStr line;
  Place(line, paper, 0, 0, 60, 40, "M", 1, 1);
  line.umlScreen_ = nullptr;
  line.Draw(paper.canvas(), TPoint(), TRect());
  EXPECT_TRUE(paper.InkBounds().IsEmpty());
  EXPECT_EQ(1, line.TextWidth(paper.canvas(), "MMMM"));
  EXPECT_EQ(1, line.TextHeight(paper.canvas(), "M"));
}
