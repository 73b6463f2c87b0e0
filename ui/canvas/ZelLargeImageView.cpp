/*
 * Shows a section of a large virtual image in a control with two scroll bars, at a zoom and a view
 * rate. Changes of view point, zoom, rate or extent clamp the view point, range the bars and
 * repaint: OnDrawImage draws into a back buffer, whose painted rectangles are then copied to the
 * visible picture. DrawToBuf sends a caller's bitmap or metafile through the same DrawImage,
 * without that copy. While the redraw lock count is above zero, drawing is skipped. Mouse events
 * of the image reach the control's own events through guarded hooks, and a timer serves drag
 * scrolling.
 */
#include "ui/canvas/ZelLargeImageView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "base/log/ZelGuard.h"
#include "bridge/QtInput.h"
#include "ui/canvas/TileCover.h"

namespace {

// Truncated toward zero and kept inside what 64-bit arithmetic can hold.
long long TruncLL(double v) {
  // NaN is the one value unequal to itself; it becomes 0, since casting it to an integer is
  // undefined. Infinities fall to the clamp below.
  if (!(v == v)) return 0;
  return static_cast<long long>(std::clamp(std::trunc(v), -4.0e18, 4.0e18));
}

// Saturates instead of wrapping, so a coordinate beyond the int range stays at the end it overran.
int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The largest picture DrawToBuf makes: its pixels must stay addressable by
// a signed 32-bit byte count, as bitmaps of the platform we came from.
constexpr double kMaxBufBytes = static_cast<double>(INT_MAX);

// Lifts the redraw lock for one drawing and puts the same count back, also
// when the drawing throws.
class TLockLift {
 public:
  // The saved count wins at the end: a SetRedraw made while the lift lives is overwritten by it.
  explicit TLockLift(std::uint8_t& count) : m_Count(count), m_Saved(count) { m_Count = 0; }
  ~TLockLift() { m_Count = m_Saved; }
  TLockLift(const TLockLift&) = delete;
  TLockLift& operator=(const TLockLift&) = delete;

 private:
  std::uint8_t& m_Count;
  std::uint8_t m_Saved;
};

// The no-copy mark for one drawing into a caller's buffer. Cleared also
// when the drawing never got past the redraw lock, so that it cannot stop
// the next repaint of the screen from showing.
class TNoCopy {
 public:
  explicit TNoCopy(bool& mark) : m_Mark(mark) { m_Mark = true; }
  ~TNoCopy() { m_Mark = false; }
  TNoCopy(const TNoCopy&) = delete;
  TNoCopy& operator=(const TNoCopy&) = delete;

 private:
  bool& m_Mark;
};

// LayOutParts runs within each drawing on a screen canvas, so bounds that are already right are
// left untouched.
void Place(TControl* control, const TRect& bounds) {
  if (control->GetBoundsRect() != bounds) control->SetBoundsRect(bounds);
}

// A hook's standard exception ends in a message box; the view goes on.
template <class THook>
void RunHook(THook hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    ShowMessage(AnsiString(e.what()));
  }
}

}  // namespace

// Builds the back buffer, the image, the two bars and the drag timer, then routes their events to
// the methods below. The parts are created with this control as owner, which frees them; the
// destructor has nothing to do for them.
TZelLargeImageView::TZelLargeImageView(Classes::TComponent* AOwner) : TCustomControl(AOwner) {
  SetCaption(AnsiString());
  SetTabStop(true);
  SetVisible(true);
  SetBounds(GetLeft(), GetTop(), 100, 20);
  // Shows in the corner between the two bars only.
  SetColor(clBtnFace);

  // 32 bits a pixel: raster operations such as not and xor need real pixels.
  m_BackBuffer = std::make_unique<TBitmap>();
  m_BackBuffer->SetPixelFormat(pf32bit);
  // A placeholder size: DoDrawImage and DoDrawImages fit the buffer to the image before they draw
  // into it.
  m_BackBuffer->SetSize(10, 10);

  m_Image = new TImage(this);
  m_RBar = new TScrollBar(this);
  m_BBar = new TScrollBar(this);
  m_ScrollTimer = new TTimer(this);
  // Off until the left button goes down on the image; from then on it ticks every 100
  // milliseconds.
  m_ScrollTimer->SetEnabled(false);
  m_ScrollTimer->SetInterval(100);

  const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  m_RBar->SetParent(this);
  m_RBar->SetKind(sbVertical);
  m_RBar->SetParams(0, 0, 0);
  m_RBar->SetTabStop(false);
  m_RBar->SetWidth(extent);
  m_BBar->SetParent(this);
  m_BBar->SetKind(sbHorizontal);
  m_BBar->SetParams(0, 0, 0);
  m_BBar->SetTabStop(false);
  m_BBar->SetHeight(extent);
  m_Image->SetParent(this);
  // Anchors keep the distances to the edges that the parts have when they are set, so the layout
  // comes first.
  LayOutParts();
  m_RBar->SetAnchors(TAnchors() << akTop << akRight << akBottom);
  m_BBar->SetAnchors(TAnchors() << akLeft << akRight << akBottom);
  m_Image->SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);

  TBitmap picture;
  picture.SetPixelFormat(pf32bit);
  picture.GetCanvas()->GetBrush()->SetColor(clWhite);
  // Starting at the screen's size means Resize has to enlarge the picture only for a view that
  // outgrows it.
  picture.SetSize(Screen->GetWidth(), Screen->GetHeight());
  m_Image->GetPicture()->SetBitmap(&picture);

  m_Image->OnClick = [this](System::TObject* Sender) { OnImageClick(Sender); };
  m_Image->OnMouseMove = [this](System::TObject* Sender, TShiftState Shift, int X, int Y) {
    OnImageMouseMove(Sender, Shift, X, Y);
  };
  m_Image->OnMouseDown = [this](System::TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnImageMouseDown(Sender, Button, Shift, X, Y);
  };
  m_Image->OnMouseUp = [this](System::TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnImageMouseUp(Sender, Button, Shift, X, Y);
  };
  m_Image->OnDblClick = [this](System::TObject* Sender) { OnImageDblClick(Sender); };
  m_Image->OnDragDrop = [this](System::TObject* Sender, System::TObject* Source, int X, int Y) {
    OnImageDragDrop(Sender, Source, X, Y);
  };
  m_Image->OnDragOver = [this](System::TObject* Sender, System::TObject* Source, int X, int Y, TDragState State,
                               bool& Accept) { OnImageDragOver(Sender, Source, X, Y, State, Accept); };
  m_RBar->OnScroll = [this](System::TObject* Sender, TScrollCode Code, int& Pos) { OnRBarScroll(Sender, Code, Pos); };
  m_BBar->OnScroll = [this](System::TObject* Sender, TScrollCode Code, int& Pos) { OnBBarScroll(Sender, Code, Pos); };
  m_ScrollTimer->OnTimer = [this](System::TObject* Sender) { OnScrollTimer(Sender); };
}

TZelLargeImageView::~TZelLargeImageView() = default;

// The view rate is the number of virtual units per pixel at zoom 100. An image 800 pixels wide at
// rate 10 and zoom 50 shows 800 * 10 * 100 / 50 = 16000 units.
long long TZelLargeImageView::VisibleWidth() const {
  return TruncLL(m_Image->GetWidth() * m_ViewRate * 100.0 / m_Zoom);
}

long long TZelLargeImageView::VisibleHeight() const {
  return TruncLL(m_Image->GetHeight() * m_ViewRate * 100.0 / m_Zoom);
}

// Both edges belong to the rectangle, hence the - 1: from view point 0 with 16000 units visible it
// runs to 15999.
TRect TZelLargeImageView::GetVisibleRect() const {
  return TRect(m_ViewPoint.x, m_ViewPoint.y, ToInt(m_ViewPoint.x + VisibleWidth() - 1),
               ToInt(m_ViewPoint.y + VisibleHeight() - 1));
}

// Keeps the visible section inside the virtual rectangle. For a range of 0 to 999 and 400 visible
// units the last allowed start is 600, as 600 + 400 - 1 is 999. An image smaller than the view is
// pinned to its left or top edge by the outer max.
TPoint TZelLargeImageView::ModifyViewPoint(TPoint p) const {
  const auto clamp = [](long long at, long long first, long long last, long long extent) {
    if (at < first) return first;
    return std::max(std::min(at, last - extent + 1), first);
  };
  return TPoint(ToInt(clamp(p.x, m_VirtualRect.Left, m_VirtualRect.Right, VisibleWidth())),
                ToInt(clamp(p.y, m_VirtualRect.Top, m_VirtualRect.Bottom, VisibleHeight())));
}

// Accepts corners in either order and stores them sorted, which the clamping and the bar ranges
// rely on.
void TZelLargeImageView::SetVirtualRect(TRect r) {
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  m_VirtualRect = r;
  // The bars are ranged from the view point clamped into the new image: an
  // old one outside it would leave them disabled.
  m_ViewPoint = ModifyViewPoint(m_ViewPoint);
  ResizeScrollBar();
  Scroll(GetVisibleRect());
}

// A point that clamps to the present one ends here without a repaint. Callers that need one
// regardless, as ChangeViewState does, must ask for it themselves.
void TZelLargeImageView::SetViewRectLeftTop(TPoint p) {
  p = ModifyViewPoint(p);
  if (p == m_ViewPoint) return;
  m_ViewPoint = p;
  ResizeScrollBar();
  Scroll(GetVisibleRect());
}

void TZelLargeImageView::SetViewRate(double rate) {
  // The rate is a divisor in DrawImage and DrawToBuf, so zero is refused before it is stored.
  if (rate == 0.0) throw Exception(AnsiString("ビュー比率は 0 以外である必要があります。"));
  m_ViewRate = rate;
  ChangeViewState();
}

void TZelLargeImageView::SetZoom(int zoom) {
  if (zoom < 1) throw std::invalid_argument("TZelLargeImageView::SetZoom : ズーム値が異常");
  m_Zoom = zoom;
  // RangeBar caps the position by the new page itself, so the bars come out right although the
  // view point is clamped after them.
  ResizeScrollBar();
  m_ViewPoint = ModifyViewPoint(m_ViewPoint);
  Scroll(GetVisibleRect());
}

// Tells the handler first and repaints last. If rc and the view point differ after the handler, rc
// wins: the view point is set to its clamped corner and the bars follow.
void TZelLargeImageView::Scroll(TRect rc) {
  if (OnScroll) OnScroll(this, rc);
  if (rc.Left != m_ViewPoint.x || rc.Top != m_ViewPoint.y) {
    m_ViewPoint = ModifyViewPoint(TPoint(rc.Left, rc.Top));
    ResizeScrollBar();
  }
  DoDrawImage(nullptr);
}

void TZelLargeImageView::ChangeViewState() {
  {
    // With the lock lifted, a view point that has to move is repainted even while redraw is
    // locked. The lift ends with this block, so the drawing below obeys the lock again; it covers
    // the case where the point did not move.
    TLockLift lift(m_RedrawLock);
    SetViewRectLeftTop(m_ViewPoint);
  }
  ResizeScrollBar();
  DoDrawImage(nullptr);
}

// Matches both bars to the virtual rectangle, the visible extent and the view point. Errors end in
// a message box here, so callers carry on with their repaint.
void TZelLargeImageView::ResizeScrollBar() {
  try {
    // 16 pixels at zoom 100.
    const long long step = TruncLL(16.0 * m_ViewRate) * 100 / m_Zoom;
    RangeBar(m_RBar, m_VirtualRect.Top, m_VirtualRect.Bottom, VisibleHeight(), m_ViewPoint.y, step);
    RangeBar(m_BBar, m_VirtualRect.Left, m_VirtualRect.Right, VisibleWidth(), m_ViewPoint.x, step);
  } catch (const std::exception& e) {
    ShowMessage(AnsiString(e.what()));
  } catch (...) {
    ShowMessage(AnsiString("致命的エラー発生"));
  }
}

// Disables the bar when the page covers the range, and leaves its old values in place until it is
// enabled again. Otherwise the position is capped so that the last page ends at last: range 0 to
// 999, page 400 and at 700 give 600.
void TZelLargeImageView::RangeBar(TScrollBar* bar, long long first, long long last, long long page, int at,
                                  long long step) {
  const long long pos = std::min<long long>(at, last - page + 1);
  if (pos < first || page >= last - first) {
    bar->SetEnabled(false);
    return;
  }
  bar->SetEnabled(true);
  const int min = ToInt(first);
  const int max = ToInt(last);
  const int pageSize = ToInt(page);
  const int lineStep = ToInt(step);
  if (bar->GetMin() != min || bar->GetMax() != max || bar->GetLargeChange() != pageSize ||
      bar->GetSmallChange() != lineStep || bar->GetPageSize() != pageSize) {
    // The old range is first collapsed to one value with a page of 1. The new page sizes follow
    // after the new range, which has to hold them.
    bar->SetMin(bar->GetMax());
    bar->SetLargeChange(1);
    bar->SetPageSize(1);
    bar->SetPosition(bar->GetMin());
    // Both ends at once: the new minimum may lie beyond the old maximum.
    bar->SetParams(min, min, max);
    bar->SetLargeChange(pageSize);
    bar->SetSmallChange(lineStep);
    bar->SetPageSize(pageSize);
  }
  // Comes last, because the position has to lie in the range set above.
  if (bar->GetPosition() != pos) bar->SetPosition(ToInt(pos));
}

// Draws rc, or the whole visible section for null, through the back buffer. Edges are inclusive,
// so an area one unit wide still counts, and one wholly outside the view is dropped.
void TZelLargeImageView::DoDrawImage(const TRect* rc) {
  if (m_RedrawLock > 0) return;
  const int width = m_Image->GetWidth();
  const int height = m_Image->GetHeight();
  if (m_BackBuffer->GetWidth() != width || m_BackBuffer->GetHeight() != height)
    m_BackBuffer->SetSize(width, height);
  // The buffer holds the visible area only: an object spanning the whole
  // coordinate range (a connector without ends) is drawn there, not walked
  // over its full extent.
  const TRect visible = GetVisibleRect();
  TRect area = visible;
  if (rc) {
    area = TRect(std::max(rc->Left, visible.Left), std::max(rc->Top, visible.Top), std::min(rc->Right, visible.Right),
                 std::min(rc->Bottom, visible.Bottom));
    if (area.Left > area.Right || area.Top > area.Bottom) return;
  }
  DrawImage(m_BackBuffer->GetCanvas(), area, m_ViewPoint);
}

// Cuts each area to the visible section and skips those outside it. A single remaining part takes
// the plain way through DoDrawImage; more of them are passed to DrawImage in m_Parts, with their
// common bounds as the rectangle.
void TZelLargeImageView::DoDrawImages(const std::vector<TRect>& areas) {
  if (m_RedrawLock > 0) return;
  constexpr double kTilePixels = 8.0;
  const TRect visible = GetVisibleRect();
  std::vector<TRect> parts;
  TRect bounds;
  for (const TRect& r : areas) {
    const TRect part(std::max(r.Left, visible.Left), std::max(r.Top, visible.Top), std::min(r.Right, visible.Right),
                     std::min(r.Bottom, visible.Bottom));
    if (part.Left > part.Right || part.Top > part.Bottom) continue;
    bounds = parts.empty() ? part
                           : TRect(std::min(bounds.Left, part.Left), std::min(bounds.Top, part.Top),
                                   std::max(bounds.Right, part.Right), std::max(bounds.Bottom, part.Bottom));
    parts.push_back(part);
  }
  if (parts.empty()) return;
  if (parts.size() == 1) {
    DoDrawImage(&bounds);
    return;
  }
  // Many small areas, overlapping as the strips along a line do, are
  // painted as the tiles covering them: each part costs a copy and a test
  // per object near it.
  parts = TileCover(parts, visible, static_cast<long long>(std::ceil(kTilePixels * m_ViewRate * 100.0 / m_Zoom)));
  // The bounds are taken anew from the tiles, which replace the parts they were first computed
  // from.
  bounds = parts.front();
  for (const TRect& part : parts)
    bounds = TRect(std::min(bounds.Left, part.Left), std::min(bounds.Top, part.Top), std::max(bounds.Right, part.Right),
                   std::max(bounds.Bottom, part.Bottom));
  const int width = m_Image->GetWidth();
  const int height = m_Image->GetHeight();
  if (m_BackBuffer->GetWidth() != width || m_BackBuffer->GetHeight() != height)
    m_BackBuffer->SetSize(width, height);
  // The parts serve this painting only, also when it throws.
  struct TPartsFor {
    std::vector<TRect>& parts;
    ~TPartsFor() { parts.clear(); }
  } partsFor{m_Parts};
  // DrawImage makes one clip rectangle of each entry here; when the list is empty it clips to its
  // rectangle alone.
  m_Parts = std::move(parts);
  DrawImage(m_BackBuffer->GetCanvas(), bounds, m_ViewPoint);
}

// Draws the virtual area rc so that viewPoint falls on the canvas origin. It sets the scale, turns
// rc or m_Parts into clips, calls OnDrawImage, and unless m_NoCopy is set copies the clips to the
// visible picture. A metafile keeps its mapping and is recorded without the zoom.
void TZelLargeImageView::DrawImage(TCanvas* canvas, TRect rc, TPoint viewPoint) {
  if (m_RedrawLock > 0) return;
  const bool metafile = dynamic_cast<TMetafileCanvas*>(canvas) != nullptr;
  // One painter for the whole drawing; the mapping is put back at its end.
  TPaintSession session(*canvas);
  if (!metafile) {
    if (m_Zoom > 100) {
      // Pixels cut by the zoom at the left and top edges.
      const int k = m_Zoom / 100;
      // Widens an area to the left and top by k canvas units. At zoom 250, k is 2, which at rate
      // 10 makes 20 virtual units.
      const auto uncut = [this, k](TRect& r) {
        r.Left = ToInt(TruncLL(r.Left - k * m_ViewRate));
        r.Top = ToInt(TruncLL(r.Top - k * m_ViewRate));
      };
      uncut(rc);
      for (TRect& part : m_Parts) uncut(part);
    }
    // The extents below are read from the image's size, so the parts must have their places first.
    LayOutParts();
    TMapping* mapping = canvas->GetMapping();
    mapping->SetMode(mmIsotropic);
    // An image 800 pixels wide at zoom 200 gives a window of 400 canvas units on a viewport of 800
    // pixels, so a unit covers 2 pixels.
    const int windowX = ToInt(TruncLL(VisibleWidth() / m_ViewRate));
    const int windowY = ToInt(TruncLL(VisibleHeight() / m_ViewRate));
    if (windowX > 0 && windowY > 0 && m_Image->GetWidth() > 0 && m_Image->GetHeight() > 0) {
      // An isotropic mapping needs the window extent before the viewport extent, which is fitted
      // to it.
      mapping->SetWindowExt(windowX, windowY);
      mapping->SetViewportExt(m_Image->GetWidth(), m_Image->GetHeight());
    } else {
      // A view without room for its image still renders its pictures at the zoom.
      mapping->SetWindowExt(100, 100);
      mapping->SetViewportExt(m_Zoom, m_Zoom);
    }
  }
  // The area in canvas units, and on a screen canvas in device pixels.
  const auto unit = [this](int v, int origin, double extra) {
    return TruncLL((static_cast<double>(v) - origin) / m_ViewRate + extra);
  };
  const auto device = [this, metafile](long long v) { return ToInt(metafile ? v : v * m_Zoom / 100); };
  // The extra unit at the right and bottom turns inclusive edges into exclusive ones. With view
  // point 1000, rate 10 and zoom 200, the units 1200 to 1399 become 20 to 40 on the canvas and 40
  // to 80 in pixels.
  const auto clipOf = [&](const TRect& r) {
    return TRect(device(unit(r.Left, viewPoint.x, 0.0)), device(unit(r.Top, viewPoint.y, 0.0)),
                 device(unit(r.Right, viewPoint.x, 1.0)), device(unit(r.Bottom, viewPoint.y, 1.0)));
  };
  const TRect clip = clipOf(rc);
  std::vector<TRect> clips;
  for (const TRect& part : m_Parts) clips.push_back(clipOf(part));
  if (OnDrawImage) {
    if (clips.empty()) {
      canvas->SetClipRect(clip);
    } else {
      TRegion region;
      for (const TRect& c : clips) region.Add(c);
      canvas->SetClipRegion(region);
    }
    try {
      // Receives rc and viewPoint in virtual units, while the clip is already set on the canvas.
      // Whatever it throws is swallowed, so that the clip is removed and the copy still takes
      // place.
      OnDrawImage(this, canvas, rc, viewPoint);
    } catch (...) {
      // Painting always finishes.
    }
    canvas->RemoveClipRect();
  }
  // The target belongs to the caller of DrawToBuf, so its pixels must not reach the visible
  // picture.
  if (m_NoCopy) {
    m_NoCopy = false;
    return;
  }
  TMapping* mapping = canvas->GetMapping();
  // The clips are in device pixels already, so the copy needs a mapping of one to one.
  mapping->SetMode(mmIsotropic);
  mapping->SetWindowExt(1, 1);
  mapping->SetViewportExt(1, 1);
  TCanvas* shown = m_Image->GetPicture()->GetBitmap()->GetCanvas();
  if (clips.empty()) clips.push_back(clip);
  // Only what was painted shows anew, not the whole picture.
  m_Image->ChangeParts(clips, [&] {
    for (const TRect& c : clips) shown->CopyRect(c, canvas, c);
  });
}

// Repaints the whole view even while redraw is locked, and leaves the lock count as it was.
void TZelLargeImageView::Refresh() {
  TLockLift lift(m_RedrawLock);
  DoDrawImage(nullptr);
}

// Calls nest: each false needs its own true, and the one that brings the count to zero repaints
// the view. A true without a lock does nothing. The counter has eight bits, so at most 255 locks
// may be held at once.
void TZelLargeImageView::SetRedraw(bool on) {
  if (!on) {
    ++m_RedrawLock;
    return;
  }
  if (m_RedrawLock == 0) return;
  if (--m_RedrawLock == 0) Refresh();
}

void TZelLargeImageView::DrawToBuf(TBitmap* bitmap, const TRect* rc) {
  if (!bitmap) throw std::invalid_argument("TZelLargeImageView::DrawToBuf");
  const TRect r = rc ? *rc : m_VirtualRect;
  // Computed in double, since the difference of two int coordinates may not fit an int. Units 0 to
  // 7999 at rate 10 and zoom 50 give 8000 / 10 * 50 * 0.01 = 400 pixels.
  const double width = std::trunc((std::fabs(static_cast<double>(r.Right) - r.Left) + 1) / m_ViewRate * m_Zoom * 0.01);
  const double height = std::trunc((std::fabs(static_cast<double>(r.Bottom) - r.Top) + 1) / m_ViewRate * m_Zoom * 0.01);
  const auto tooLarge = [&] {
    char text[128];
    std::snprintf(text, sizeof text, "TZelLargeImageView::DrawToBuf : 画像が大きすぎます (%.0f x %.0f)", width, height);
    return std::runtime_error(text);
  };
  // Four bytes a pixel, checked before the caller's bitmap is touched.
  if (width * height * 4.0 > kMaxBufBytes) throw tooLarge();
  // Shrunk first, so the change of format has one pixel to deal with and not the old picture.
  bitmap->SetSize(1, 1);
  bitmap->SetPixelFormat(m_Image->GetPicture()->GetBitmap()->GetPixelFormat());
  const int w = std::max(ToInt(TruncLL(width)), 0);
  const int h = std::max(ToInt(TruncLL(height)), 0);
  bitmap->SetSize(w, h);
  // The pixels may still be refused by the memory at hand.
  if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) throw tooLarge();
  TNoCopy noCopy(m_NoCopy);
  // The area's corner serves as view point, which puts it at pixel 0, 0. While redraw is locked
  // DrawImage returns at once, and the bitmap has its size but no drawing.
  DrawImage(bitmap->GetCanvas(), r, TPoint(r.Left, r.Top));
}

// Records at zoom 100. Without rc the virtual rectangle gets a margin of one canvas unit on each
// side: 0 to 7999 at rate 10 becomes -10 to 8009, a width of 802.
void TZelLargeImageView::DrawToBuf(TMetafile* metafile, const TRect* rc) {
  if (!metafile) throw std::invalid_argument("TZelLargeImageView::DrawToBuf(metafile)");
  const TRect& v = m_VirtualRect;
  const TRect r = rc ? *rc
                     : TRect(ToInt(TruncLL(v.Left - m_ViewRate)), ToInt(TruncLL(v.Top - m_ViewRate)),
                             ToInt(TruncLL(v.Right + m_ViewRate)), ToInt(TruncLL(v.Bottom + m_ViewRate)));
  metafile->SetWidth(ToInt(TruncLL((std::fabs(static_cast<double>(r.Right) - r.Left) + 1) / m_ViewRate)));
  metafile->SetHeight(ToInt(TruncLL((std::fabs(static_cast<double>(r.Bottom) - r.Top) + 1) / m_ViewRate)));
  // A metafile receives its recording when its canvas is destroyed, here at the end of the method,
  // so the metafile must outlive the canvas.
  TMetafileCanvas canvas(metafile, nullptr, AnsiString("Zelmo"), AnsiString());
  TNoCopy noCopy(m_NoCopy);
  DrawImage(&canvas, r, TPoint(r.Left, r.Top));
}

TPoint TZelLargeImageView::ImageScreenToClient(TPoint screenPoint) const {
  return m_Image->ScreenToClient(screenPoint);
}

// This is the back buffer: what is drawn on it shows after DrawImage has copied that area.
TCanvas* TZelLargeImageView::GetCanvas() const { return m_BackBuffer->GetCanvas(); }

unsigned TZelLargeImageView::GetScrollInterval() const {
  return m_ScrollTimer ? m_ScrollTimer->GetInterval() : 0;
}

void TZelLargeImageView::SetScrollInterval(unsigned interval) {
  if (m_ScrollTimer) m_ScrollTimer->SetInterval(interval);
}

void TZelLargeImageView::Resize() {
  TCustomControl::Resize();
  // Sizing during construction comes before the parts exist.
  if (!m_Image) return;
  TBitmap* picture = m_Image->GetPicture()->GetBitmap();
  const int width = m_Image->GetWidth();
  const int height = m_Image->GetHeight();
  if (picture->GetWidth() < width || picture->GetHeight() < height) {
    // Each side grows on its own and neither shrinks: a picture of 1920 x 1080 for an image of
    // 2000 x 900 becomes 2000 x 1080.
    const int w = std::max(picture->GetWidth(), width);
    const int h = std::max(picture->GetHeight(), height);
    picture->SetSize(w, h);
    TCanvas* canvas = picture->GetCanvas();
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, w, h));
    canvas->GetBrush()->SetStyle(bsClear);
  }
  ChangeViewState();
  LayOutParts();
}

// A view of 300 x 200 with bars 17 pixels thick gives the image 283 x 183 and leaves the corner of
// 17 x 17 free. The clamp to 0 keeps the image from a negative size in a view smaller than the
// bars.
void TZelLargeImageView::LayOutParts() {
  const int width = GetWidth();
  const int height = GetHeight();
  const int barLeft = std::max(width - m_RBar->GetWidth(), 0);
  const int barTop = std::max(height - m_BBar->GetHeight(), 0);
  Place(m_RBar, TRect(barLeft, 0, barLeft + m_RBar->GetWidth(), barTop));
  Place(m_BBar, TRect(0, barTop, barLeft, barTop + m_BBar->GetHeight()));
  Place(m_Image, TRect(0, 0, barLeft, barTop));
}

// The end of a scroll brings no new position and is skipped. Otherwise the clamped view point is
// written back to ScrollPos, so the thumb stands where the view really went. OnBBarScroll does the
// same sideways.
void TZelLargeImageView::OnRBarScroll(System::TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  if (ScrollCode == scEndScroll || ScrollPos == m_ViewPoint.y) return;
  SetViewRectLeftTop(TPoint(m_ViewPoint.x, ScrollPos));
  ScrollPos = m_ViewPoint.y;
}

void TZelLargeImageView::OnBBarScroll(System::TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  if (ScrollCode == scEndScroll || ScrollPos == m_ViewPoint.x) return;
  SetViewRectLeftTop(TPoint(ScrollPos, m_ViewPoint.y));
  ScrollPos = m_ViewPoint.x;
}

// Ctrl passes the notches to the zoom handler, Shift scrolls sideways and the plain wheel scrolls
// up and down.
bool TZelLargeImageView::DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint&) {
  ZEL_GUARD_BEGIN("TZelLargeImageView::OnMouseWheel")
  // Whole notches of 120 act; a touchpad's smaller steps add up to them.
  m_WheelRest += WheelDelta;
  // Three steps of 50 make 150: one notch, with 30 kept for the next event. Division truncates
  // toward zero, so -150 gives -1 and -30 in the same way.
  const int notches = m_WheelRest / 120;
  m_WheelRest -= notches * 120;
  if (notches != 0) {
    if (Shift.Contains(ssCtrl)) {
      if (OnPreChangeZoom) OnPreChangeZoom(this, notches);
    } else {
      WheelBar(Shift.Contains(ssShift) ? m_BBar : m_RBar, notches);
      DoDrawImage(nullptr);
    }
  }
  ZEL_RETHROW_GUARD_END()
  return true;
}

// Positive notches move toward the top or left, hence the sign change: from 100 with a small
// change of 32, notch -1 leads to 132. The position is read back from the bar, offered to the
// scroll handler and set again as the handler left it.
void TZelLargeImageView::WheelBar(TScrollBar* bar, int notches) {
  if (!bar->GetEnabled()) return;
  const int m = -notches;
  bar->SetPosition(ToInt(static_cast<long long>(bar->GetPosition()) + static_cast<long long>(bar->GetSmallChange()) * m));
  int position = bar->GetPosition();
  const TScrollCode code = m >= 0 ? scLineDown : scLineUp;
  if (bar == m_BBar)
    OnBBarScroll(bar, code, position);
  else
    OnRBarScroll(bar, code, position);
  bar->SetPosition(position);
}

// Passes on the keyboard's present shift state instead of the argument. KeyUp works alike.
void TZelLargeImageView::KeyDown(Word& Key, TShiftState) {
  // The handler hears of the key after the control; its changes do not count.
  Word key = Key;
  if (OnKeyDown) OnKeyDown(this, key, Vcl::CurrentShiftState());
}

void TZelLargeImageView::KeyUp(Word& Key, TShiftState) {
  Word key = Key;
  if (OnKeyUp) OnKeyUp(this, key, Vcl::CurrentShiftState());
}

void TZelLargeImageView::OnImageClick(System::TObject*) {
  RunHook([this] { LIV_Click(); });
}

void TZelLargeImageView::OnImageMouseMove(System::TObject*, TShiftState Shift, int X, int Y) {
  RunHook([&] { LIV_MouseMove(Shift, X, Y); });
}

void TZelLargeImageView::OnImageMouseDown(System::TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Only the left button starts the drag timer, and its release in OnImageMouseUp stops it.
  if (Button == mbLeft) m_ScrollTimer->SetEnabled(true);
  RunHook([&] { LIV_MouseDown(Button, Shift, X, Y); });
}

void TZelLargeImageView::OnImageMouseUp(System::TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) m_ScrollTimer->SetEnabled(false);
  RunHook([&] { LIV_MouseUp(Button, Shift, X, Y); });
}

void TZelLargeImageView::OnImageDblClick(System::TObject*) {
  RunHook([this] { LIV_DblClick(); });
}

void TZelLargeImageView::OnImageDragDrop(System::TObject*, System::TObject* Source, int X, int Y) {
  RunHook([&] { LIV_DragDrop(Source, X, Y); });
}

void TZelLargeImageView::OnImageDragOver(System::TObject*, System::TObject* Source, int X, int Y, TDragState State,
                                         bool& Accept) {
  RunHook([&] { LIV_DragOver(Source, X, Y, State, Accept); });
}

void TZelLargeImageView::CMVisibleChanged(TMessage& Message) {
  if (OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TCustomControl::CMVisibleChanged(Message);
}

void TZelLargeImageView::OnScrollTimer(System::TObject*) {
  const TShiftState shift = Vcl::CurrentShiftState();
  // The image sits at the control's origin, so these coordinates also fit the image. They may be
  // negative or beyond its size once the mouse has been dragged out.
  const TPoint p = ScreenToClient(Mouse->GetCursorPos());
  // Stops the timer when no button is held, for instance when the release did not arrive at the
  // image.
  if (!shift.Contains(ssLeft) && !shift.Contains(ssRight) && !shift.Contains(ssMiddle)) {
    m_ScrollTimer->SetEnabled(false);
    return;
  }
  LIV_DragScroll(shift, p.x, p.y);
}

void TZelLargeImageView::LIV_Click() { TCustomControl::Click(); }

void TZelLargeImageView::LIV_MouseMove(TShiftState Shift, int X, int Y) { TCustomControl::MouseMove(Shift, X, Y); }

void TZelLargeImageView::LIV_MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // The view takes the keyboard focus itself, so that keys reach it.
  if (CanFocus()) SetFocus();
}

void TZelLargeImageView::LIV_MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TZelLargeImageView::LIV_DblClick() { TCustomControl::DblClick(); }

void TZelLargeImageView::LIV_DragDrop(System::TObject* Source, int X, int Y) {
  TCustomControl::DragDrop(Source, X, Y);
}

void TZelLargeImageView::LIV_DragOver(System::TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TCustomControl::DragOver(Source, X, Y, State, Accept);
}

// Converts pixels to canvas units at zoom 100: X 300 at zoom 200 is reported as 150. View point
// and view rate are not applied.
void TZelLargeImageView::LIV_DragScroll(TShiftState Shift, int X, int Y) {
  if (OnDragScroll) OnDragScroll(this, Shift, X * 100 / m_Zoom, Y * 100 / m_Zoom);
}
