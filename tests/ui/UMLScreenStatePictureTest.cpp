/*
 * Renders the canvas in the middle of a gesture and checks the feedback drawn there: selection
 * band, drop-target hatching, location shapes, rubber line and bend. Mouse steps start a gesture,
 * the picture is taken before any release, and it is then compared with one lacking the feedback,
 * or its pixels are looked at directly. ExpectFeedback gets the lacking one by switching the
 * current state's own flag, which Current fetches through the screen's context, so the wanted
 * state must be in force before the call.
 */
#include <gtest/gtest.h>

#include "UMLScreenStateTestSupport.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UMLScreenStateLineGesture.h"
#include "ui/canvas/UMLScreenStateRectPos.h"
#include "ui/canvas/UMLScreenStateSelectMiddlePnt.h"
#include "ui/canvas/UMLScreenStateSelectRectObj.h"

// Pictures of gestures in progress, left in zelmo-screen-pictures/.
namespace {

// 100 by 90 pixels at zoom 100, enough for the figures, of which C reaches furthest right and
// down, to (8999, 7999).
const TRect kGestureArea(0, 0, 9999, 8999);

// The order of adding matters: A and B come first and so lie in front of C, onto which A is
// dropped later.
void AddFigures(StateScreen& s) {
  s.Add("A", clRed, 1000, 1000, 2000, 2000);
  s.Add("B", clBlue, 5000, 1000, 2000, 2000);
  s.Add("C", clLime, 1000, 5000, 8000, 3000)->container = true;
}

// The pixels where two pictures differ, as their bounding rectangle; empty when none.
QRect Difference(const QImage& a, const QImage& b) {
  // Starts as a null rectangle, which the first differing pixel replaces. The loops run over a's
  // size and read b at the same places, so both pictures must have the same size.
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

// Gives null when the screen is in some other state, as dynamic_cast does. The callers use the
// result at once without a check, so the steps before must have brought that state in. The pointer
// is borrowed from the context and should not be kept across a mode change.
template <class State>
State* Current(StateScreen& s) {
  return dynamic_cast<State*>(static_cast<TUML::CUMLScreenContext*>(s.screen->ScreenContext())->m_pState);
}

// The feedback that active switches shows in the picture; when restores,
// drawing it once more takes it away again. Answers where it shows.
QRect ExpectFeedback(StateScreen& s, bool& active, int zoom, const std::string& name, bool restores = true) {
  // active is the state's own flag, not a copy, so switching it hides the feedback while the
  // gesture itself stays open.
  active = false;
  const QImage without = s.form.Render(zoom, kGestureArea);
  active = true;
  const QImage with = s.form.Render(zoom, kGestureArea);
  KeepPicture(with, name + "-" + std::to_string(zoom) + ".png");
  const QRect shown = Difference(without, with);
  EXPECT_FALSE(shown.isEmpty());
  if (!restores) return shown;
  // The screen's normal drawing already includes the feedback once, and the handler adds as many
  // passes as extra says. One extra pass makes two in all, which must give the plain picture; two
  // make three, which must show the feedback again. The lambda holds extra by reference, so
  // changing the variable is enough.
  int extra = 0;
  s.screen->OnDrawImage = [&](System::TObject* sender, TCanvas* canvas, TRect r, TPoint origin) {
    s.screen->DefaultDrawFunction(sender, canvas, r, origin);
    for (int i = 0; i < extra; ++i) s.screen->ScreenContext()->OnDraw(canvas, origin, r);
  };
  extra = 1;
  EXPECT_EQ(s.form.Render(zoom, kGestureArea), without);
  extra = 2;
  EXPECT_EQ(s.form.Render(zoom, kGestureArea), with);
  // Has to come off before returning: the handler refers to the local extra, which ends with this
  // function.
  s.screen->OnDrawImage = nullptr;
  return shown;
}

TEST(UMLScreenStatePicture, TheBandIsDrawnInvertedSoThatDrawingItAgainRestoresThePicture) {
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    StateScreen s;
    AddFigures(s);
    s.screen->SetZoom(zoom);
    // Going through VirtualToClient keeps the band at the same units whatever the zoom; at 100 the
    // press is at pixel (5, 5) and the pointer ends at (75, 35).
    const TPoint from = s.screen->VirtualToClient(TPoint(500, 500));
    const TPoint to = s.screen->VirtualToClient(TPoint(7500, 3500));
    s.Down(from.x, from.y);
    s.Move(to.x, to.y);
    ASSERT_EQ(s.screen->GetRunMode(), TUML::CUmlScreenModel::rmSelectRectObj);
    const QRect band = ExpectFeedback(s, Current<TUML::CUMLScreenStateSelectRectObj>(s)->m_bDragging, zoom, "band");
    // The band's last units are 7400 and 3400: canvas units 5 to 74 and 5 to 34.
    if (zoom == 100) {
      EXPECT_EQ(band, QRect(QPoint(5, 5), QPoint(74, 34)));
    }
  }
}

// A goes from (1000, 1000) by 20 and 40 pixels to (3000, 5000). The pointer at (4000, 6000) is
// inside C, which makes C the candidate parent.
TEST(UMLScreenStatePicture, AMoveOverAContainerHatchesItAndAResizeShowsTheHandles) {
  StateScreen s;
  AddFigures(s);
  // A over C: C is hatched as the place A would drop into.
  s.Down(20, 20);
  s.Move(40, 60);
  ASSERT_NE(s.screen->ScreenContext()->GetHierarchyParentCandidate(), nullptr);
  const QImage moving = s.form.Render(100, kGestureArea);
  KeepPicture(moving, "move-over-container.png");
  s.Up(40, 60);
  const QImage dropped = s.form.Render(100, kGestureArea);
  EXPECT_NE(moving, dropped);
  // The hatching lies inside C only.
  EXPECT_TRUE(QRect(10, 50, 80, 30).contains(Difference(moving, dropped)));

  // A is selected now; its bottom-right handle drags its corner.
  s.Down(50, 70);
  s.Move(65, 82);
  KeepPicture(s.form.Render(100, kGestureArea), "resize-with-handles.png");
  s.Up(65, 82);
  // The report gives the rectangle and the handle's place from before the resize: A started at
  // (3000, 5000) with a size of 2000, so its last units are 4999 and 6999.
  EXPECT_EQ(s.events.back(), "resized A handle 7 was 3000,5000,4999,6999 at 4999,6999");
}

TEST(UMLScreenStatePicture, TheLocationBandsAndTheRubberLineShowAndDrawnTwiceRestoreThePicture) {
  using TUML::CUmlScreenModel;
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    for (auto kind : {CUmlScreenModel::slkRect, CUmlScreenModel::slkLine}) {
      StateScreen s;
      AddFigures(s);
      s.screen->SetZoom(zoom);
      s.screen->SetSelectLocationKind(kind);
      s.screen->SetRunMode(CUmlScreenModel::rmRectPos);
      const TPoint from = s.screen->VirtualToClient(TPoint(7500, 3500));
      const TPoint to = s.screen->VirtualToClient(TPoint(500, 4500));
      // No release follows, so the gesture is still open when the picture is taken.
      s.Run({D(from.x, from.y), M(to.x, to.y)});
      ExpectFeedback(s, Current<TUML::CUMLScreenStateRectPos>(s)->m_bDragging, zoom,
                               kind == CUmlScreenModel::slkRect ? "location-rect" : "location-line");
    }
    StateScreen s;
    s.form.Add(new PaintedFigure("A", clRed, 1000, 1000, 2000, 2000, {TPoint(2000, 1000)}));
    s.form.Add(new PaintedFigure("B", clBlue, 5000, 4000, 2000, 2000, {TPoint(5000, 5000)}));
    s.screen->SetZoom(zoom);
    s.screen->SetRunMode(CUmlScreenModel::rmCnct);
    const TPoint from = s.screen->VirtualToClient(TPoint(2000, 1000));
    const TPoint to = s.screen->VirtualToClient(TPoint(4800, 4900));
    s.Run({H(from.x, from.y), D(from.x, from.y), M(to.x, to.y)});
    // Enlarged, the dashes are drawn in the pen's own mode: only the repaint takes them away.
    ExpectFeedback(s, Current<TUML::CUMLScreenStateLineGesture>(s)->m_bConnecting, zoom, "rubber-line", zoom <= 100);
  }
}

TEST(UMLScreenStatePicture, TheMiddlePointFeedbackIsBlueWhileItBendsAndARedSegmentWhenStraight) {
  using TUML::CUmlScreenModel;
  auto count = [](const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  StateScreen s;
  s.screen->MiddlePntBefore = TPoint(1000, 6000);
  s.screen->MiddlePntAfter = TPoint(9000, 6000);
  s.screen->SetRunMode(CUmlScreenModel::rmSelectMiddlePnt);
  // The neighbours lie at height 6000 and the pointer at (5000, 2000), 4000 away, so the line
  // bends. Its two slanting halves cross 40 columns each, which gives the 80 blue pixels asked for
  // below.
  s.Run({D(50, 60), M(50, 20)});
  const QImage bent = s.form.Render(100, kGestureArea);
  KeepPicture(bent, "middle-point-bent.png");
  // (5000, 6200) is 200 units off the segment, less than the 500 at which the line starts to bend.
  s.Run({M(50, 62)});
  const QImage straight = s.form.Render(100, kGestureArea);
  KeepPicture(straight, "middle-point-straight.png");
  const QRgb blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0);
  EXPECT_GE(count(bent, blue), 80);
  EXPECT_EQ(count(bent, red), 0);
  EXPECT_EQ(count(straight, blue), 0);
  // The straight segment from (10, 60) to (90, 60), without the bend.
  EXPECT_GE(count(straight, red), 80);
  EXPECT_EQ(straight.pixel(50, 62), qRgb(255, 255, 255));
  EXPECT_EQ(straight.pixel(50, 60), red);
}

}  // namespace
