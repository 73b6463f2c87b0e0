/*
 * Builds a 600 x 400 pixel screen on a form for each test and checks its settings, painting, mouse
 * input and drag scrolling. The painting tests render an area given in virtual units and compare
 * the picture one character a pixel, or count how often a figure was drawn. The input tests send
 * events to the image control, or call the drag scroll directly, and then read in what order the
 * view's handlers and a recording context heard them. The screen owns that context, so a test may
 * use its plain pointer only while the screen lives.
 */
#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "ZelUmlScreenTestSupport.h"
#include "ui/canvas/UMLScreenContext.h"

namespace {

TEST(ZelUmlScreen, StartsAsADiagramOfAHundredUnitsToThePixel) {
  ScreenOnForm s;
  EXPECT_EQ(s.screen->GetViewRate(), 100.0);
  // At 100 units a pixel this is a diagram of 1024 x 640 pixels at zoom 100.
  EXPECT_EQ(s.screen->GetVirtualRect(), TRect(0, 0, 102400, 64000));
  EXPECT_EQ(s.screen->GetZoom(), 100);
  EXPECT_EQ(s.screen->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
  EXPECT_EQ(s.screen->GetSelectLocationKind(), TUML::CUmlScreenModel::slkRect);
  EXPECT_EQ(s.screen->GetGridWidth(), 16);
  EXPECT_TRUE(s.screen->GetGridVisible());
  EXPECT_FALSE(s.screen->GetGridAlignment());
  EXPECT_EQ(s.screen->GetDPI(), TUML::CUmlScreenModel::DisplayDPI());
  EXPECT_FALSE(s.screen->OnDrawImage);
  EXPECT_NE(dynamic_cast<TUML::CUMLScreenContext*>(s.screen->ScreenContext()), nullptr);
  // The model reports with the screen as sender and reaches the view.
  System::TObject* heard = nullptr;
  s.screen->OnChangeRunMode = [&](System::TObject* sender) { heard = sender; };
  s.screen->SetRunMode(TUML::CUmlScreenModel::rmSelectRectObj);
  EXPECT_EQ(heard, s.screen);
  s.screen->SetZoom(200);
  // At zoom 200 a pixel covers 100 * 100 / 200 = 50 units, so with the view at the origin (30, 40)
  // becomes (1500, 2000).
  EXPECT_EQ(s.screen->ClientToVirtual(TPoint(30, 40)), TPoint(1500, 2000));
}

TEST(ZelUmlScreen, PaintsThroughDefaultDrawFunctionForOnePaintOnly) {
  ScreenOnForm s;
  PaintedFigure* figure = s.Add(new PaintedFigure("F", clBlue, 1000, 1000, 1000, 1000));
  std::vector<bool> assigned;
  // The handler is set only while the screen paints, so the figure looks at it from inside its own
  // drawing.
  figure->onDraw = [&] { assigned.push_back(static_cast<bool>(s.screen->OnDrawImage)); };
  const TRect area(0, 0, 2999, 2999);
  s.Render(100, area);
  // Without this check a figure that was never drawn would pass, since the next line compares with
  // a vector of the same length.
  EXPECT_FALSE(assigned.empty());
  EXPECT_EQ(assigned, std::vector<bool>(assigned.size(), true));
  EXPECT_FALSE(s.screen->OnDrawImage);

  // A failing figure is dropped by the view; the handler goes all the same.
  figure->onDraw = [] { throw std::runtime_error("broken figure"); };
  EXPECT_NO_THROW(s.Render(100, area));
  EXPECT_FALSE(s.screen->OnDrawImage);

  // An exception out of the view's own painting passes and takes the handler with it.
  figure->onDraw = nullptr;
  // A canvas without a device raises EInvalidOperation when drawn on. The figure no longer throws,
  // so the exception comes from the view's painting.
  TCanvas unusable;
  EXPECT_THROW(s.screen->DrawImage(&unusable, area, TPoint(0, 0)), Classes::EInvalidOperation);
  EXPECT_FALSE(s.screen->OnDrawImage);
}

TEST(ZelUmlScreen, AHandlerOfTheApplicationPaintsInsteadAndMayCallTheDefault) {
  ScreenOnForm s;
  PaintedFigure* figure = s.Add(new PaintedFigure("F", clBlue, 1000, 1000, 1000, 1000));
  const TRect area(0, 0, 2999, 2999);
  int calls = 0;
  s.screen->OnDrawImage = [&](System::TObject*, TCanvas*, TRect, TPoint) { ++calls; };
  // Reset so that only the next rendering counts; zero draws after it shows that the handler took
  // the place of the default painting.
  figure->draws = 0;
  s.Render(100, area);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(figure->draws, 0);
  EXPECT_TRUE(s.screen->OnDrawImage);

  s.screen->OnDrawImage = [&](System::TObject* sender, TCanvas* canvas, TRect rc, TPoint origin) {
    s.screen->DefaultDrawFunction(sender, canvas, rc, origin);
  };
  const Rows picture = Codes(s.Render(100, area));
  // The figure's 1000 units make 10 pixels, columns 10 to 19. The twelve characters from column 9
  // are thus one white pixel, the outline, eight blue pixels, the outline and white again; row 15
  // runs through its middle.
  EXPECT_EQ(picture[15].substr(9, 12), ".#bbbbbbbb#.");

  // Another sender is no diagram screen: nothing is painted.
  TBitmap bitmap;
  White(bitmap, 30, 30);
  System::TObject stranger;
  figure->draws = 0;
  s.screen->DefaultDrawFunction(&stranger, bitmap.GetCanvas(), area, TPoint(0, 0));
  EXPECT_EQ(figure->draws, 0);
  EXPECT_EQ(Codes(bitmap.QtImage().convertToFormat(QImage::Format_RGB32)), Rows(30, std::string(30, '.')));
}

// Sends a mouse event of the left button to the screen's image control.
void Mouse(ScreenOnForm& s, QEvent::Type type, int x, int y) {
  QWidget* image = s.screen->Image()->Widget();
  // Qt lists the buttons still held after the event, so a release no longer has the left one among
  // them.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(x, y), image->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(image, &event);
}

TEST(ZelUmlScreen, MouseInputReachesTheViewFirstAndThenTheInteractionContext) {
  ScreenOnForm s;
  s.form.Show();
  RecordingContext* context = s.UseContext();
  std::vector<std::string>& heard = context->heard;
  s.screen->OnMouseDown = [&](System::TObject*, TMouseButton, TShiftState, int, int) { heard.push_back("view down"); };
  s.screen->OnMouseMove = [&](System::TObject*, TShiftState, int, int) { heard.push_back("view move"); };
  s.screen->OnMouseUp = [&](System::TObject*, TMouseButton, TShiftState, int, int) { heard.push_back("view up"); };
  s.screen->OnDblClick = [&](System::TObject*) { heard.push_back("view dblclick"); };
  s.screen->OnClick = [&](System::TObject*) { heard.push_back("view click"); };
  Mouse(s, QEvent::MouseButtonPress, 30, 40);
  Mouse(s, QEvent::MouseMove, 31, 42);
  Mouse(s, QEvent::MouseButtonRelease, 31, 42);
  // The double click is placed where the pointer is.
  const TPoint pointer = s.screen->Image()->ClientToScreen(TPoint(33, 44));
  // OnDblClick carries no coordinates, so the real pointer has to stand at (33, 44) before the
  // event is sent.
  QCursor::setPos(pointer.x, pointer.y);
  Mouse(s, QEvent::MouseButtonDblClick, 33, 44);
  // The click comes before the release and the second press after the double click, as in the VCL.
  EXPECT_EQ(heard, (std::vector<std::string>{"view down", "down 30,40", "view move", "move 31,42", "view click",
                                             "view up", "up 31,42", "dblclick before 33,44", "view dblclick",
                                             "dblclick after 33,44", "view down", "down 33,44"}));
}

TEST(ZelUmlScreen, DraggingPastTheEdgeScrollsAndTheStateFollowsThePointer) {
  ScreenOnForm s;
  RecordingContext* context = s.UseContext();
  // Starts away from the edges of the diagram, which leaves room to scroll both left and down.
  s.screen->SetViewRectLeftTop(TPoint(16000, 16000));
  TPoint dragged;
  s.screen->OnDragScroll = [&](System::TObject*, TShiftState, int x, int y) { dragged = TPoint(x, y); };
  // No object dragged: no scrolling.
  s.screen->LIV_DragScroll(TShiftState() << ssLeft, -5, 700);
  EXPECT_EQ(dragged, TPoint(-5, 700));
  EXPECT_EQ(s.screen->GetViewPoint(), TPoint(16000, 16000));
  EXPECT_TRUE(context->heard.empty());
  PaintedFigure* figure = s.Add(new PaintedFigure("F", clBlue, 20000, 20000, 1000, 1000));
  context->dragObject = figure;
  s.screen->LIV_DragScroll(TShiftState() << ssLeft, -5, 700);
  // The pointer is 5 pixels left of the image control and 300 below its 400 pixels, yet both
  // directions move by 1600 units, 16 pixels at zoom 100: the step does not grow with the
  // distance.
  EXPECT_EQ(s.screen->GetViewPoint(), TPoint(14400, 17600));
  EXPECT_EQ(context->heard, std::vector<std::string>{"move -5,700"});
  // Inside the image control nothing moves.
  s.screen->LIV_DragScroll(TShiftState() << ssLeft, 300, 200);
  EXPECT_EQ(s.screen->GetViewPoint(), TPoint(14400, 17600));
  // The context gets a move from the drag scroll only when the view has scrolled, so the count
  // stays at one.
  EXPECT_EQ(context->heard.size(), 1u);
}

}  // namespace
