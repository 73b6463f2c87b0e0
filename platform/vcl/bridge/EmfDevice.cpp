#include "bridge/EmfDevice.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryFile>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "graphics/TCanvas.h"

// libEMF speaks the Windows graphics interface; its headers stay in this file.
#include <libEMF/emf.h>
#undef TextOut
#undef CreateFont
#undef CreateFontIndirect
#undef GetObject
#undef min
#undef max

namespace Vcl {
namespace {

// libEMF's reference device.
constexpr int kDevicePixelsX = 1024;
constexpr int kDevicePixelsY = 768;
constexpr int kDeviceMillimetresX = 320;
constexpr int kDeviceMillimetresY = 240;

COLORREF ColorRef(Graphics::TColor color) { return static_cast<COLORREF>(Graphics::ColorToRGB(color)); }

int PenStyle(const Graphics::TPen& pen) {
  if (pen.GetStyle() == Graphics::psClear) return PS_NULL;
  if (pen.GetWidth() > 1) return PS_SOLID;
  switch (pen.GetStyle()) {
    case Graphics::psDash: return PS_DASH;
    case Graphics::psDot: return PS_DOT;
    case Graphics::psDashDot: return PS_DASHDOT;
    case Graphics::psDashDotDot: return PS_DASHDOTDOT;
    default: return PS_SOLID;
  }
}

std::vector<POINT> ToPoints(const TPoint* points, int count) {
  std::vector<POINT> out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    out[static_cast<std::size_t>(i)].x = points[i].x;
    out[static_cast<std::size_t>(i)].y = points[i].y;
  }
  return out;
}

}  // namespace

struct TEmfDevice::TState {
  QTemporaryFile file;
  FILE* stream = nullptr;
  HDC dc = 0;
  TSize size;
  TRect clip;
  bool hasClip = false;
  // What is selected into the metafile, so objects are made only on change.
  HGDIOBJ penObject = 0;
  HGDIOBJ brushObject = 0;
  HGDIOBJ fontObject = 0;
  int penStyle = -1, penWidth = -1;
  COLORREF penColor = 0;
  int brushStyle = -1;
  COLORREF brushColor = 0;
  QString fontKey;

  void Replace(HGDIOBJ& current, HGDIOBJ made) {
    ::SelectObject(dc, made);
    if (current) ::DeleteObject(current);
    current = made;
  }

  void SelectPen(const Graphics::TPen& pen) {
    const int style = PenStyle(pen);
    const int width = std::max(1, pen.GetWidth());
    const COLORREF color = ColorRef(pen.GetColor());
    if (style == penStyle && width == penWidth && color == penColor) return;
    penStyle = style;
    penWidth = width;
    penColor = color;
    Replace(penObject, ::CreatePen(style, width, color));
  }

  void SelectBrush(const Graphics::TBrush& brush) {
    const int style = static_cast<int>(brush.GetStyle());
    const COLORREF color = ColorRef(brush.GetColor());
    if (style == brushStyle && color == brushColor) return;
    brushStyle = style;
    brushColor = color;
    LOGBRUSH description = {};
    description.lbColor = color;
    switch (brush.GetStyle()) {
      case Graphics::bsSolid: description.lbStyle = BS_SOLID; break;
      case Graphics::bsClear: description.lbStyle = BS_NULL; break;
      default:
        description.lbStyle = BS_HATCHED;
        // The hatch styles follow the order of HS_HORIZONTAL to HS_DIAGCROSS.
        description.lbHatch = style - Graphics::bsHorizontal;
        break;
    }
    Replace(brushObject, ::CreateBrushIndirect(&description));
    // The background of dashes, hatches and text follows the brush, as the VCL sets it.
    ::SetBkColor(dc, color);
    ::SetBkMode(dc, brush.GetStyle() == Graphics::bsSolid ? OPAQUE : TRANSPARENT);
  }

  void SelectFont(const Graphics::TFont& font) {
    const QFont qfont = ToQFont(font);
    const QString name = ToQString(font.GetName());
    const QString key = name + QLatin1Char('/') + QString::number(font.GetHeight()) +
                        QLatin1Char('/') + QString::number(qfont.bold()) + QString::number(qfont.italic()) +
                        QString::number(qfont.underline()) + QString::number(qfont.strikeOut());
    ::SetTextColor(dc, ColorRef(font.GetColor()));
    if (key == fontKey) return;
    fontKey = key;
    LOGFONTW description = {};
    description.lfHeight = font.GetHeight();
    description.lfWeight = qfont.bold() ? FW_BOLD : FW_NORMAL;
    description.lfItalic = qfont.italic();
    description.lfUnderline = qfont.underline();
    description.lfStrikeOut = qfont.strikeOut();
    description.lfCharSet = DEFAULT_CHARSET;
    const int length = std::min<int>(static_cast<int>(name.size()), LF_FACESIZE - 1);
    for (int i = 0; i < length; ++i) description.lfFaceName[i] = name.at(i).unicode();
    Replace(fontObject, ::CreateFontIndirectW(&description));
  }
};

TEmfDevice::TEmfDevice(const TSize& size, const QString& creator, const QString& description)
    : m_State(std::make_unique<TState>()) {
  m_State->size = size;
  if (!m_State->file.open()) return;
  m_State->stream = ::fdopen(::dup(m_State->file.handle()), "w+b");
  if (!m_State->stream) return;
  // The frame in hundredths of a millimetre on the reference device.
  RECT frame = {0, 0, size.cx * kDeviceMillimetresX * 100 / kDevicePixelsX,
                size.cy * kDeviceMillimetresY * 100 / kDevicePixelsY};
  // "creator\0description\0\0", as the header keeps it.
  std::vector<WCHAR> text;
  for (const QChar c : creator) text.push_back(c.unicode());
  text.push_back(0);
  for (const QChar c : description) text.push_back(c.unicode());
  text.push_back(0);
  text.push_back(0);
  m_State->dc = ::CreateEnhMetaFileWithFILEW(0, m_State->stream, &frame, text.data());
  if (m_State->dc) {
    ::SetPolyFillMode(m_State->dc, ALTERNATE);
    ::SetTextAlign(m_State->dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  }
}

TEmfDevice::~TEmfDevice() { Finish(); }

QByteArray TEmfDevice::Finish() {
  TState& s = *m_State;
  if (!s.dc) return QByteArray();
  HENHMETAFILE metafile = ::CloseEnhMetaFileWithFILE(s.dc);
  s.dc = 0;
  std::fflush(s.stream);
  std::fclose(s.stream);
  s.stream = nullptr;
  if (metafile) ::DeleteEnhMetaFile(metafile);
  QFile read(s.file.fileName());
  if (!read.open(QIODevice::ReadOnly)) return QByteArray();
  return read.readAll();
}

int TEmfDevice::PixelsPer100mmX() { return kDevicePixelsX * 100 / kDeviceMillimetresX; }
int TEmfDevice::PixelsPer100mmY() { return kDevicePixelsY * 100 / kDeviceMillimetresY; }

void TEmfDevice::Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) {
  TState& s = *m_State;
  if (!s.dc || count < 2) return;
  s.SelectPen(*canvas.GetPen());
  const std::vector<POINT> p = ToPoints(points, count);
  ::Polyline(s.dc, p.data(), count);
}

void TEmfDevice::Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) {
  TState& s = *m_State;
  if (!s.dc || count < 2) return;
  s.SelectPen(*canvas.GetPen());
  s.SelectBrush(*canvas.GetBrush());
  const std::vector<POINT> p = ToPoints(points, count);
  ::Polygon(s.dc, p.data(), count);
}

void TEmfDevice::Rectangle(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc) return;
  s.SelectPen(*canvas.GetPen());
  s.SelectBrush(*canvas.GetBrush());
  ::Rectangle(s.dc, r.Left, r.Top, r.Right, r.Bottom);
}

void TEmfDevice::RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                           int ellipseHeight) {
  // libEMF has no round rectangle record: the outline goes as a polygon with
  // each corner a quarter ellipse.
  const double rx = std::min(ellipseWidth, r.Width()) / 2.0;
  const double ry = std::min(ellipseHeight, r.Height()) / 2.0;
  const double right = r.Right - 1;
  const double bottom = r.Bottom - 1;
  const double centres[4][2] = {{right - rx, r.Top + ry}, {r.Left + rx, r.Top + ry},
                                {r.Left + rx, bottom - ry}, {right - rx, bottom - ry}};
  constexpr int kSteps = 8;
  constexpr double kPi = 3.14159265358979323846;
  std::vector<TPoint> outline;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kSteps; ++i) {
      const double angle = (corner + static_cast<double>(i) / kSteps) * kPi / 2;
      outline.emplace_back(static_cast<int>(std::lround(centres[corner][0] + rx * std::cos(angle))),
                           static_cast<int>(std::lround(centres[corner][1] - ry * std::sin(angle))));
    }
  Polygon(canvas, outline.data(), static_cast<int>(outline.size()));
}

void TEmfDevice::Ellipse(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc) return;
  s.SelectPen(*canvas.GetPen());
  s.SelectBrush(*canvas.GetBrush());
  ::Ellipse(s.dc, r.Left, r.Top, r.Right, r.Bottom);
}

void TEmfDevice::FillRect(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc || r.IsEmpty() || canvas.GetBrush()->GetStyle() == Graphics::bsClear) return;
  // A rectangle without a pen fills one pixel less on the right and bottom.
  Graphics::TPen none;
  none.SetStyle(Graphics::psClear);
  s.SelectPen(none);
  s.SelectBrush(*canvas.GetBrush());
  ::Rectangle(s.dc, r.Left, r.Top, r.Right + 1, r.Bottom + 1);
}

void TEmfDevice::TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text,
                         const TRect* clip) {
  TState& s = *m_State;
  if (!s.dc) return;
  s.SelectBrush(*canvas.GetBrush());
  s.SelectFont(*canvas.GetFont());
  std::vector<WCHAR> wide;
  for (const QChar c : text) wide.push_back(c.unicode());
  wide.push_back(0);
  UINT options = 0;
  RECT rect = {};
  if (clip) {
    options = ETO_CLIPPED;
    if (canvas.GetBrush()->GetStyle() != Graphics::bsClear) options |= ETO_OPAQUE;
    rect = {clip->Left, clip->Top, clip->Right, clip->Bottom};
  }
  ::ExtTextOutW(s.dc, x, y, options, clip ? &rect : nullptr, wide.data(),
                static_cast<UINT>(text.size()), nullptr);
}

TSize TEmfDevice::TextExtent(const Graphics::TCanvas& canvas, const QString& text) const {
  const QFontMetrics metrics(ToQFont(*canvas.GetFont()));
  return TSize(metrics.horizontalAdvance(text), metrics.height());
}

void TEmfDevice::DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                           const TRect& source) {
  // libEMF writes no bitmap records (its StretchDIBits records nothing), so
  // images are left out of metafiles.
}

Graphics::TColor TEmfDevice::GetPixel(int x, int y) const { return Graphics::TColor(-1); }

void TEmfDevice::SetPixel(int x, int y, Graphics::TColor color) {
  if (m_State->dc) ::SetPixel(m_State->dc, x, y, ColorRef(color));
}

void TEmfDevice::SetClipRect(const TRect* rect) {
  m_State->hasClip = rect != nullptr;
  if (rect) m_State->clip = rect->Normalized();
}

TRect TEmfDevice::GetClipRect() const {
  const TRect whole(0, 0, m_State->size.cx, m_State->size.cy);
  return m_State->hasClip ? m_State->clip : whole;
}

}  // namespace Vcl
