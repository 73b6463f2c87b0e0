#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Controls.h"
#include "Messages.h"
#include "stdctrls/StdCtrlsTypes.h"

namespace Extctrls {
class TImage;
class TTimer;
}
namespace Stdctrls {
class TScrollBar;
}
namespace Graphics {
class TBitmap;
class TCanvas;
class TMetafile;
}

// A window onto a large virtual image that exists only as the parts painted
// on demand by OnDrawImage (or an override of DrawImage). The image is
// measured in virtual units: the view rate is the number of virtual units
// in one pixel at zoom 100 %. The view scrolls with its two bars, the wheel
// and a drag auto-scroll timer, zooms by a percentage, paints through an
// off-screen bitmap, can hold its repaints under a nesting lock, and renders
// any part of the image into a bitmap or a metafile. Mouse input on the
// inner image control goes to the LIV_ hooks.
class TZelLargeImageView : public Controls::TCustomControl {
 public:
  using TDrawImageEvent = std::function<void(System::TObject* Sender, Graphics::TCanvas* pCanvas,
                                             TRect rc, TPoint viewPoint)>;
  using TScrollViewEvent = std::function<void(System::TObject* Sender, TRect& rc)>;
  using TPreChangeZoomEvent = std::function<void(System::TObject* Sender, int iZoom)>;
  using TDragScrollEvent =
      std::function<void(System::TObject* Sender, Classes::TShiftState Shift, int X, int Y)>;
  using TCMVisibleChangedEvent = std::function<void(System::TObject* Sender, Messages::TMessage& Message)>;

  explicit TZelLargeImageView(Classes::TComponent* AOwner);
  ~TZelLargeImageView() override;

  // The extent of the virtual image (edges inclusive); stored normalised.
  void SetVirtualRect(TRect r);
  TRect GetVirtualRect() const { return m_VirtualRect; }
  // Virtual units per pixel at zoom 100; 0 throws Exception.
  void SetViewRate(double rate);
  double GetViewRate() const { return m_ViewRate; }
  // Scrolls so that the virtual point p (clamped) is at the top-left corner.
  void SetViewRectLeftTop(TPoint p);
  TPoint GetViewPoint() const { return m_ViewPoint; }
  // p clamped so that the visible area stays inside the virtual image as
  // far as it can (Left and Top win when the image is smaller).
  TPoint ModifyViewPoint(TPoint p) const;
  // Percent; below 1 throws std::invalid_argument.
  void SetZoom(int zoom);
  int GetZoom() const { return m_Zoom; }
  // The visible area in virtual units: extents, and the rectangle from the
  // view point (edges inclusive).
  long long VisibleWidth() const;
  long long VisibleHeight() const;
  TRect GetVisibleRect() const;

  void ResizeScrollBar();
  // Re-clamps, re-ranges and repaints after a change of size or rate; drawn
  // even under the redraw lock.
  void ChangeViewState();
  // Repaints rc (virtual units), or the visible area when rc is null.
  void DoDrawImage(const TRect* rc);
  // Repaints the areas (virtual units) in one painting clipped to them, or
  // to the small tiles covering them when there are several.
  void DoDrawImages(const std::vector<TRect>& areas);
  // Repaints the visible area, even under the redraw lock.
  void Refresh();
  // false holds repaints (nesting); the last true repaints once.
  void SetRedraw(bool on);
  bool GetRedraw() const { return m_RedrawLock == 0; }
  // Renders rc (null: the whole virtual image) at the current zoom into the
  // bitmap, sized to fit; an area too large for a bitmap throws
  // std::runtime_error naming the size.
  void DrawToBuf(Graphics::TBitmap* bitmap, const TRect* rc);
  // Renders rc (null: the virtual image and one pixel around it) at zoom
  // 100 into the metafile.
  void DrawToBuf(Graphics::TMetafile* metafile, const TRect* rc);
  // A screen point in client coordinates of the image control.
  TPoint ImageScreenToClient(TPoint screenPoint) const;
  // The canvas of the off-screen bitmap, for measuring.
  Graphics::TCanvas* GetCanvas() const;
  // The drag auto-scroll timer's interval in milliseconds.
  unsigned GetScrollInterval() const;
  void SetScrollInterval(unsigned interval);

  // Handlers of the parts' events.
  void OnImageClick(System::TObject* Sender);
  void OnImageMouseMove(System::TObject* Sender, Classes::TShiftState Shift, int X, int Y);
  void OnImageMouseDown(System::TObject* Sender, Controls::TMouseButton Button, Classes::TShiftState Shift,
                        int X, int Y);
  void OnImageMouseUp(System::TObject* Sender, Controls::TMouseButton Button, Classes::TShiftState Shift,
                      int X, int Y);
  void OnImageDblClick(System::TObject* Sender);
  void OnImageDragDrop(System::TObject* Sender, System::TObject* Source, int X, int Y);
  void OnImageDragOver(System::TObject* Sender, System::TObject* Source, int X, int Y, Controls::TDragState State,
                       bool& Accept);
  void OnRBarScroll(System::TObject* Sender, Stdctrls::TScrollCode ScrollCode, int& ScrollPos);
  void OnBBarScroll(System::TObject* Sender, Stdctrls::TScrollCode ScrollCode, int& ScrollPos);
  void OnScrollTimer(System::TObject* Sender);

  TDrawImageEvent OnDrawImage;
  TScrollViewEvent OnScroll;
  TPreChangeZoomEvent OnPreChangeZoom;
  TDragScrollEvent OnDragScroll;
  // Before the control's own handling of a change of Visible.
  TCMVisibleChangedEvent OnCMVisibleChanged;

 protected:
  // Paints rc (virtual units) on canvas, whose position (0, 0) shows the
  // virtual point viewPoint; only the parts of rc while there are parts.
  virtual void DrawImage(Graphics::TCanvas* canvas, TRect rc, TPoint viewPoint);
  // The areas within rc that the painting in progress shows (virtual units),
  // when DoDrawImages paints more than one; else empty.
  const std::vector<TRect>& PaintParts() const { return m_Parts; }
  // Moves the view to the visible rectangle rc, then repaints.
  virtual void Scroll(TRect rc);
  // Mouse input on the image control, in its client coordinates.
  virtual void LIV_Click();
  virtual void LIV_MouseMove(Classes::TShiftState Shift, int X, int Y);
  virtual void LIV_MouseDown(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y);
  virtual void LIV_MouseUp(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y);
  virtual void LIV_DblClick();
  // A drag over the image control (Source: the dragged control).
  virtual void LIV_DragDrop(System::TObject* Source, int X, int Y);
  virtual void LIV_DragOver(System::TObject* Source, int X, int Y, Controls::TDragState State, bool& Accept);
  // A mouse button is held while the auto-scroll timer ticks.
  virtual void LIV_DragScroll(Classes::TShiftState Shift, int X, int Y);

  void Resize() override;
  // The view's own surface is covered by its parts; input comes through
  // the hooks above.
  void Click() override {}
  void DblClick() override {}
  void MouseDown(Controls::TMouseButton, Classes::TShiftState, int, int) override {}
  void MouseUp(Controls::TMouseButton, Classes::TShiftState, int, int) override {}
  void MouseMove(Classes::TShiftState, int, int) override {}
  void DragDrop(System::TObject*, int, int) override {}
  void DragOver(System::TObject*, int, int, Controls::TDragState, bool&) override {}
  void CMVisibleChanged(Messages::TMessage& Message) override;
  bool DoMouseWheel(Classes::TShiftState Shift, int WheelDelta, const TPoint& MousePos) override;
  void KeyDown(Controls::Word& Key, Classes::TShiftState Shift) override;
  void KeyUp(Controls::Word& Key, Classes::TShiftState Shift) override;

  // Open to derived views.
  Extctrls::TImage* m_Image = nullptr;
  Stdctrls::TScrollBar* m_RBar = nullptr;
  Stdctrls::TScrollBar* m_BBar = nullptr;
  TRect m_VirtualRect;
  double m_ViewRate = 1.0;
  TPoint m_ViewPoint;
  std::unique_ptr<Graphics::TBitmap> m_BackBuffer;
  std::uint8_t m_RedrawLock = 0;
  int m_Zoom = 100;
  bool m_NoCopy = false;
  Extctrls::TTimer* m_ScrollTimer = nullptr;

 private:
  // Puts the bars and the image control where they belong, each only when
  // it has moved.
  void LayOutParts();
  // Sets up one bar for the range [first, last] with the visible extent
  // page, the view point coordinate at and the line step.
  void RangeBar(Stdctrls::TScrollBar* bar, long long first, long long last, long long page, int at,
                long long step);
  // Scrolls one bar by the wheel's notches.
  void WheelBar(Stdctrls::TScrollBar* bar, int notches);

  // Wheel distance below a whole notch, kept for the next turn (touchpads
  // send fractions of a notch).
  int m_WheelRest = 0;
  std::vector<TRect> m_Parts;
};
