/*
 * Joins the scrolling view to the diagram model. A repaint request reaches DrawImage, which lends
 * the view a handler leading to DefaultDrawFunction when none is assigned. Mouse hooks run the
 * view's own handling first, then pass the event to the current screen context, if there is one;
 * the double click reaches the context on both sides of the view. The model calls back through the
 * view interface, whose methods here forward to the base view.
 */
#include "ui/canvas/ZelUmlScreen.h"

#include <memory>

#include "Controls.h"
#include "ExtCtrls.h"
#include "bridge/QtInput.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UmlScreenContextIF.h"

// Bases are built in declaration order, so the view and its interface already exist when the model
// receives them.
TZelUmlScreen::TZelUmlScreen(Classes::TComponent* AOwner)
    : TZelLargeImageView(AOwner), CUmlScreenModel(static_cast<CUmlScreenViewIF&>(*this), this) {
  // 100 virtual units to a pixel; 1024 x 640 pixels until a diagram sets its size.
  SetViewRate(100.0);
  SetVirtualRect(TRect(0, 0, 102400, 64000));
  SetScreenContext(std::make_unique<TUML::CUMLScreenContext>(this, GetRunMode()));
}

TZelUmlScreen::~TZelUmlScreen() = default;

TSize TZelUmlScreen::GetImageSize() const { return TSize(m_Image->GetWidth(), m_Image->GetHeight()); }

void TZelUmlScreen::SetViewRectLeftTop(TPoint point) { TZelLargeImageView::SetViewRectLeftTop(point); }

void TZelUmlScreen::DoDrawImage(TRect* rect) { TZelLargeImageView::DoDrawImage(rect); }

void TZelUmlScreen::DoDrawImagesNear(const std::vector<TRect>& areas, TUML::CPaintBoundsIndex& index) {
  // The index serves this painting only, also when it throws.
  struct TIndexFor {
    TUML::CPaintBoundsIndex*& in;
    ~TIndexFor() { in = nullptr; }
  } indexFor{m_NearIndex};
  // DefaultDrawFunction reads this pointer while DoDrawImages paints, so it must be set first. The
  // guard resets it to null rather than to an earlier value, so these calls must not nest.
  m_NearIndex = &index;
  DoDrawImages(areas);
}

void TZelUmlScreen::DrawImage(TCanvas* canvas, TRect rc, TPoint viewPoint) {
  // An assigned handler replaces the diagram painting entirely. A nested paint also lands here,
  // finding the lent handler in place, and leaves clearing it to the outer call.
  if (OnDrawImage) {
    TZelLargeImageView::DrawImage(canvas, rc, viewPoint);
    return;
  }
  // Ours for this one paint only, also when it throws.
  class TAssigned {
   public:
    explicit TAssigned(TDrawImageEvent& event) : m_Event(event) {}
    ~TAssigned() { m_Event = nullptr; }
    TAssigned(const TAssigned&) = delete;
    TAssigned& operator=(const TAssigned&) = delete;

   private:
    TDrawImageEvent& m_Event;
  } assigned(OnDrawImage);
  OnDrawImage = [this](System::TObject* Sender, TCanvas* pCanvas, TRect r, TPoint origin) {
    DefaultDrawFunction(Sender, pCanvas, r, origin);
  };
  TZelLargeImageView::DrawImage(canvas, rc, viewPoint);
}

void TZelUmlScreen::LIV_MouseMove(TShiftState Shift, int X, int Y) {
  TZelLargeImageView::LIV_MouseMove(Shift, X, Y);
  if (TUML::CUmlScreenContextIF* context = ScreenContext()) context->DoMouseMove(Shift, X, Y);
}

void TZelUmlScreen::LIV_MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TZelLargeImageView::LIV_MouseDown(Button, Shift, X, Y);
  if (TUML::CUmlScreenContextIF* context = ScreenContext()) context->DoMouseDown(Button, Shift, X, Y);
}

void TZelUmlScreen::LIV_MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TZelLargeImageView::LIV_MouseUp(Button, Shift, X, Y);
  if (TUML::CUmlScreenContextIF* context = ScreenContext()) context->DoMouseUp(Button, Shift, X, Y);
}

void TZelUmlScreen::LIV_DblClick() {
  // With Shift held, neither the context nor the view's hook hears the double click.
  if (Vcl::CurrentShiftState().Contains(ssShift)) return;
  const TPoint p = ImageScreenToClient(Mouse->GetCursorPos());
  if (TUML::CUmlScreenContextIF* context = ScreenContext()) context->DoDblClick(true, p.x, p.y);
  TZelLargeImageView::LIV_DblClick();
  // Fetched again, because the calls above may have replaced the context.
  if (TUML::CUmlScreenContextIF* context = ScreenContext()) context->DoDblClick(false, p.x, p.y);
}

void TZelUmlScreen::LIV_DragScroll(TShiftState Shift, int X, int Y) {
  TZelLargeImageView::LIV_DragScroll(Shift, X, Y);
  // The state follows the pointer over the scrolled picture.
  if (DragScroll(X, Y)) LIV_MouseMove(Shift, X, Y);
}
