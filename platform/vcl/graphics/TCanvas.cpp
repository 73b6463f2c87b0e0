#include "graphics/TCanvas.h"

#include <QtCore/QString>

#include <vector>

#include "bridge/CanvasDevice.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "graphics/TGraphic.h"

namespace Graphics {

TCanvas::TCanvas()
    : m_Pen(std::make_unique<TPen>()),
      m_Brush(std::make_unique<TBrush>()),
      m_Font(std::make_unique<TFont>()) {}

TCanvas::TCanvas(std::unique_ptr<Vcl::TCanvasDevice> device) : TCanvas() {
  m_Device = std::move(device);
}

TCanvas::~TCanvas() = default;

void TCanvas::SetDevice(std::unique_ptr<Vcl::TCanvasDevice> device) { m_Device = std::move(device); }

Vcl::TCanvasDevice& TCanvas::Device() const {
  if (!m_Device) throw Classes::EInvalidOperation(AnsiString("Canvas does not allow drawing"));
  return *m_Device;
}

TRect TCanvas::GetClipRect() const { return Device().GetClipRect(); }

void TCanvas::SetClipRect(const TRect& r) { Device().SetClipRect(&r); }

void TCanvas::RemoveClipRect() { Device().SetClipRect(nullptr); }

void TCanvas::MoveTo(int X, int Y) { m_PenPos = TPoint(X, Y); }

void TCanvas::LineTo(int X, int Y) {
  Changing();
  const TPoint points[2] = {m_PenPos, TPoint(X, Y)};
  Device().Polyline(*this, points, 2);
  m_PenPos = points[1];
  Changed();
}

void TCanvas::Polyline(const TPoint* Points, int Points_Size) {
  if (Points_Size < 1) return;
  Changing();
  Device().Polyline(*this, Points, Points_Size + 1);
  Changed();
}

void TCanvas::Polygon(const TPoint* Points, int Points_Size) {
  if (Points_Size < 1) return;
  Changing();
  Device().Polygon(*this, Points, Points_Size + 1);
  Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) { Rectangle(TRect(X1, Y1, X2, Y2)); }

void TCanvas::Rectangle(const TRect& Rect) {
  Changing();
  Device().Rectangle(*this, Rect.Normalized());
  Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  Changing();
  Device().RoundRect(*this, TRect(X1, Y1, X2, Y2).Normalized(), X3, Y3);
  Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) { Ellipse(TRect(X1, Y1, X2, Y2)); }

void TCanvas::Ellipse(const TRect& Rect) {
  Changing();
  Device().Ellipse(*this, Rect.Normalized());
  Changed();
}

void TCanvas::FillRect(const TRect& Rect) {
  Changing();
  Device().FillRect(*this, Rect);
  Changed();
}

void TCanvas::FrameRect(const TRect& Rect) {
  const TRect r = Rect.Normalized();
  if (r.IsEmpty()) return;
  Changing();
  Vcl::TCanvasDevice& device = Device();
  device.FillRect(*this, TRect(r.Left, r.Top, r.Right, r.Top + 1));
  device.FillRect(*this, TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
  device.FillRect(*this, TRect(r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1));
  device.FillRect(*this, TRect(r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1));
  Changed();
}

void TCanvas::TextOut(int X, int Y, const AnsiString& Text) {
  Changing();
  const QString text = Vcl::ToQString(Text);
  Device().TextOut(*this, X, Y, text, nullptr);
  m_PenPos = TPoint(X + Device().TextExtent(*this, text).cx, Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text) {
  Changing();
  Device().TextOut(*this, X, Y, Vcl::ToQString(Text), &Rect);
  Changed();
}

TSize TCanvas::TextExtent(const AnsiString& Text) const {
  return Device().TextExtent(*this, Vcl::ToQString(Text));
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  StretchDraw(TRect(X, Y, X + Graphic->GetWidth(), Y + Graphic->GetHeight()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  Device();
  Changing();
  Graphic->Draw(this, Rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  const QImage* image = Canvas ? Canvas->Device().GetImage() : nullptr;
  if (!image) return;
  Changing();
  Device().DrawImage(*this, Dest, *image, Source);
  Changed();
}

TColor TCanvas::GetPixels(int X, int Y) const { return Device().GetPixel(X, Y); }

void TCanvas::SetPixels(int X, int Y, TColor Color) {
  Changing();
  Device().SetPixel(X, Y, Color);
  Changed();
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace Graphics
