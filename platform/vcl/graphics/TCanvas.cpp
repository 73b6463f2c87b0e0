/*
 * Takes drawing calls in logical coordinates, maps them to device pixels and passes them to the
 * canvas device together with the canvas itself. Drawing methods call Changing before and Changed
 * after the work, so a listener hears of each operation as a pair. Measured text sizes and the
 * clip rectangle go the other way, back to logical units. Device() is the way to the device inside
 * the class and throws when there is none.
 */
#include "graphics/TCanvas.h"

#include <QtCore/QString>

#include <vector>

#include "bridge/CanvasDevice.h"
#include "bridge/TextCache.h"
#include "classes/ClassesErrors.h"
#include "graphics/TGraphic.h"
#include "graphics/TRegion.h"
#include "graphics/TTextFit.h"

namespace Graphics {
namespace {

// The points in device pixels; no copy when the mapping is one to one.
class TDevicePoints {
 public:
  // With a one-to-one mapping Get() returns the caller's own array, which must outlive this
  // object. Otherwise it points into m_Mapped, set only after the vector is filled, so that no
  // growth can move the points.
  TDevicePoints(const TMapping& mapping, const TPoint* points, int count) : m_Points(points) {
    if (mapping.IsIdentity()) return;
    m_Mapped.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) m_Mapped.push_back(mapping.ToDevice(points[i]));
    m_Points = m_Mapped.data();
  }
  const TPoint* Get() const { return m_Points; }

 private:
  const TPoint* m_Points;
  std::vector<TPoint> m_Mapped;
};

}  // namespace

// Makes a canvas without a device: pen, brush and font can be set, but drawing throws until
// SetDevice is called.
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

TRect TCanvas::GetClipRect() const { return m_Mapping.ToLogical(Device().GetClipRect()); }

void TCanvas::SetClipRect(const TRect& r) { SetClipRegion(TRegion(r)); }

void TCanvas::SetClipRegion(const TRegion& region) { Device().SetClipRegion(&region); }

// A null region takes the clipping away.
void TCanvas::RemoveClipRect() { Device().SetClipRegion(nullptr); }

// Only stores the position, so it needs no device and calls no handlers.
void TCanvas::MoveTo(int X, int Y) { m_PenPos = TPoint(X, Y); }

void TCanvas::LineTo(int X, int Y) {
  Changing();
  // The pen position is kept in logical units and mapped at each use, so it stays right when the
  // mapping changes between two calls.
  const TPoint points[2] = {m_Mapping.ToDevice(m_PenPos), m_Mapping.ToDevice(TPoint(X, Y))};
  Device().Polyline(*this, points, 2);
  m_PenPos = TPoint(X, Y);
  Changed();
}

// Points_Size is the index of the last point, not the count: four points come with 3, hence the +
// 1 below. Fewer than two points draw nothing.
void TCanvas::Polyline(const TPoint* Points, int Points_Size) {
  if (Points_Size < 1) return;
  Changing();
  // The temporary TDevicePoints lives until the whole call has returned, so its points stay valid
  // for the device.
  Device().Polyline(*this, TDevicePoints(m_Mapping, Points, Points_Size + 1).Get(), Points_Size + 1);
  Changed();
}

// Counts holds true counts, unlike the Points_Size of Polyline. The points of all lines lie end to
// end: counts of 2 and 3 read five points.
void TCanvas::PolyPolyline(const TPoint* Points, const int* Counts, int Lines) {
  int total = 0;
  for (int i = 0; i < Lines; ++i) total += Counts[i];
  if (total < 1) return;
  Changing();
  Device().PolyPolyline(*this, TDevicePoints(m_Mapping, Points, total).Get(), Counts, Lines);
  Changed();
}

// Points_Size is the last index here too, so a single point draws nothing.
void TCanvas::Polygon(const TPoint* Points, int Points_Size) {
  if (Points_Size < 1) return;
  Changing();
  Device().Polygon(*this, TDevicePoints(m_Mapping, Points, Points_Size + 1).Get(), Points_Size + 1);
  Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) { Rectangle(TRect(X1, Y1, X2, Y2)); }

void TCanvas::Rectangle(const TRect& Rect) {
  Changing();
  // Put in order before mapping, so the corners may be given either way round.
  Device().Rectangle(*this, m_Mapping.ToDevice(Rect.Normalized()));
  Changed();
}

// Count is a true count. The whole batch raises one Changing and one Changed, and the rectangles
// are copied because the caller's array is const.
void TCanvas::Rectangles(const TRect* Rects, int Count) {
  if (Count < 1) return;
  Changing();
  std::vector<TRect> rects(Rects, Rects + Count);
  for (TRect& r : rects) r = m_Mapping.ToDevice(r.Normalized());
  Device().Rectangles(*this, rects.data(), Count);
  Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  Changing();
  // X3 and Y3 are sizes of the corners, so each is converted along its own axis.
  Device().RoundRect(*this, m_Mapping.ToDevice(TRect(X1, Y1, X2, Y2).Normalized()), m_Mapping.ToDeviceX(X3),
                     m_Mapping.ToDeviceY(Y3));
  Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) { Ellipse(TRect(X1, Y1, X2, Y2)); }

void TCanvas::Ellipse(const TRect& Rect) {
  Changing();
  Device().Ellipse(*this, m_Mapping.ToDevice(Rect.Normalized()));
  Changed();
}

// Unlike Rectangle, passes Rect on without putting its corners in order.
void TCanvas::FillRect(const TRect& Rect) {
  Changing();
  Device().FillRect(*this, m_Mapping.ToDevice(Rect));
  Changed();
}

void TCanvas::FrameRect(const TRect& Rect) {
  const TRect r = Rect.Normalized();
  if (r.IsEmpty()) return;
  Changing();
  // Edges one logical unit wide, as in Windows.
  Vcl::TCanvasDevice& device = Device();
  // Top and bottom run the full width and the sides fill the rows between, so no corner is painted
  // twice. For (0, 0, 10, 5) these are rows 0 and 4, then columns 0 and 9 in rows 1 to 3.
  device.FillRect(*this, m_Mapping.ToDevice(TRect(r.Left, r.Top, r.Right, r.Top + 1)));
  device.FillRect(*this, m_Mapping.ToDevice(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom)));
  device.FillRect(*this, m_Mapping.ToDevice(TRect(r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1)));
  device.FillRect(*this, m_Mapping.ToDevice(TRect(r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1)));
  Changed();
}

// Calls neither Changing nor Changed; the callers do, so that a text of several lines is reported
// once.
void TCanvas::TextAt(const TPoint& at, const AnsiString& Text, const TRect* rect, bool opaqueRect) {
  const TPoint p = m_Mapping.ToDevice(at);
  const QString text = Vcl::TTextCache::Text(Text);
  if (!rect) {
    Device().TextOut(*this, p.x, p.y, text, nullptr, Vcl::TTextClip::Clip);
    return;
  }
  const TRect r = m_Mapping.ToDevice(*rect);
  Device().TextOut(*this, p.x, p.y, text, &r, opaqueRect ? Vcl::TTextClip::ClipOpaque : Vcl::TTextClip::Clip);
}

void TCanvas::TextOut(int X, int Y, const AnsiString& Text) {
  Changing();
  TextAt(TPoint(X, Y), Text, nullptr, false);
  // Leaves the pen at the right end of the text, where a following LineTo begins.
  m_PenPos = TPoint(X + TextWidth(Text), Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text) {
  Changing();
  TextAt(TPoint(X, Y), Text, &Rect, true);
  Changed();
}

int TCanvas::TextRect(const TRect& Rect, const AnsiString& Text, TTextFormat Format) {
  const TTextFit fit(*this);
  std::vector<AnsiString> lines;
  if (Format.Contains(tfSingleLine))
    lines.push_back(Text);
  else
    lines = fit.Lines(Text, Format.Contains(tfWordBreak) ? Rect.Width() : -1);
  // With tfWordBreak no line is shortened, even when tfEndEllipsis is set.
  if (Format.Contains(tfEndEllipsis) && !Format.Contains(tfWordBreak))
    for (AnsiString& line : lines) line = fit.Ellipsis(line, Rect.Width());
  const int lineHeight = TextHeight(AnsiString());
  int y = Rect.Top;
  // As in DrawText, only a single line is placed vertically, and centring wins over the bottom: 16
  // in a height of 30 starts 7 below the top.
  if (Format.Contains(tfSingleLine)) {
    if (Format.Contains(tfVerticalCenter))
      y = Rect.Top + (Rect.Height() - lineHeight) / 2;
    else if (Format.Contains(tfBottom))
      y = Rect.Bottom - lineHeight;
  }
  Changing();
  for (const AnsiString& line : lines) {
    int x = Rect.Left;
    if (Format.Contains(tfCenter))
      x = Rect.Left + (Rect.Width() - TextWidth(line)) / 2;
    else if (Format.Contains(tfRight))
      x = Rect.Right - TextWidth(line);
    // The lines share one clip rectangle, so none of them asks for the opaque form.
    TextAt(TPoint(x, y), line, &Rect, false);
    y += lineHeight;
  }
  Changed();
  // Counts all lines, including those that Rect cut off.
  return lineHeight * static_cast<int>(lines.size());
}

TSize TCanvas::TextExtent(const AnsiString& Text) const {
  const TSize extent = Device().TextExtent(*this, Vcl::TTextCache::Text(Text));
  if (m_Mapping.IsIdentity()) return extent;
  // The device measures in its own pixels, and callers work in logical units.
  return TSize(m_Mapping.ToLogicalX(extent.cx), m_Mapping.ToLogicalY(extent.cy));
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  // The picture's size is taken as logical units, so the mapping scales it too.
  StretchDraw(TRect(X, Y, X + Graphic->GetWidth(), Y + Graphic->GetHeight()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  // Called just for its exception: without a device, neither OnChanging nor the picture's Draw
  // runs.
  Device();
  Changing();
  // Draw receives device pixels, so a picture must pass them to the device without mapping them
  // again, as TBitmap::Draw does.
  Graphic->Draw(this, m_Mapping.ToDevice(Rect));
  Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  // No source canvas, or a source device without an image, means that nothing is copied and no
  // handler runs; a source canvas without a device throws.
  const QImage* image = Canvas ? Canvas->Device().GetImage() : nullptr;
  if (!image) return;
  Changing();
  // Each rectangle goes through the mapping of its own canvas, as the two may differ.
  Device().DrawImage(*this, m_Mapping.ToDevice(Dest), *image, Canvas->m_Mapping.ToDevice(Source));
  Changed();
}

// Only reads, so no handlers are called.
TColor TCanvas::GetPixels(int X, int Y) const {
  const TPoint p = m_Mapping.ToDevice(TPoint(X, Y));
  return Device().GetPixel(p.x, p.y);
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
  Changing();
  const TPoint p = m_Mapping.ToDevice(TPoint(X, Y));
  Device().SetPixel(p.x, p.y, Color);
  Changed();
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

// Not reached when the device throws during drawing, so OnChanging may be heard without a matching
// OnChange.
void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace Graphics
