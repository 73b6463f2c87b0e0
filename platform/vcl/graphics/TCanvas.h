#pragma once
#include <memory>

#include "classes/NotifyEvent.h"
#include "classes/TPersistent.h"
#include "classes/Types.h"
#include "graphics/TBrush.h"
#include "graphics/TFont.h"
#include "graphics/TMapping.h"
#include "graphics/TPen.h"
#include "system/AnsiString.h"
#include "system/SysSet.h"

namespace Vcl {
class TCanvasDevice;
}

namespace Graphics {

class TGraphic;
class TRegion;

// Raster operations of Draw, StretchDraw and CopyRect (the Windows codes).
using TCopyMode = int;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

// How TextRect lays out a text in a rectangle (Windows' DrawText): left
// unless tfCenter or tfRight; one line placed by tfVerticalCenter or tfBottom
// (tfSingleLine), or lines from the top broken at line ends and, with
// tfWordBreak, where the width ends; tfEndEllipsis shortens a line that does
// not fit.
enum TTextFormats { tfBottom, tfCenter, tfEndEllipsis, tfRight, tfSingleLine, tfVerticalCenter, tfWordBreak };
using TTextFormat = Set<TTextFormats, tfBottom, tfWordBreak>;

// A drawing surface with the VCL's state and pixel rules: lines leave out
// their end point, shapes take the left and top edges and leave out the right
// and bottom ones. Coordinates are logical units that the mapping takes to
// the device's pixels; every device (bitmap, control, metafile) draws
// through it. A canvas without a device refuses to draw (EInvalidOperation).
//
// At a scale, one-pixel lines map their end points to device pixels and walk
// the pixels between them as at 1 : 1, so a line looks alike at every zoom;
// filled shapes are the mapped rectangle filled by Qt's rasteriser; pens
// wider than 0 and fonts grow and shrink with the mapping.
class TCanvas : public Classes::TPersistent {
 public:
  TCanvas();
  explicit TCanvas(std::unique_ptr<Vcl::TCanvasDevice> device);
  ~TCanvas() override;

  TPen* GetPen() const { return m_Pen.get(); }
  void SetPen(TPen* pen) { m_Pen->Assign(pen); }
  TBrush* GetBrush() const { return m_Brush.get(); }
  void SetBrush(TBrush* brush) { m_Brush->Assign(brush); }
  TFont* GetFont() const { return m_Font.get(); }
  void SetFont(TFont* font) { m_Font->Assign(font); }
  TPoint GetPenPos() const { return m_PenPos; }
  void SetPenPos(const TPoint& pos) { m_PenPos = pos; }
  TCopyMode GetCopyMode() const { return m_CopyMode; }
  void SetCopyMode(TCopyMode mode) { m_CopyMode = mode; }
  // Logical units to device pixels, and the clip region's placement.
  TMapping* GetMapping() { return &m_Mapping; }
  const TMapping* GetMapping() const { return &m_Mapping; }
  // The area drawing reaches, in logical units: the clip region's bounds, or
  // the whole surface.
  TRect GetClipRect() const;
  // The clip region is in device pixels whatever the mapping, as a selected
  // region is in Windows. Cuts all drawing to r until RemoveClipRect.
  void SetClipRect(const TRect& r);
  void SetClipRegion(const TRegion& region);
  void RemoveClipRect();

  void MoveTo(int X, int Y);
  // From the pen position to (X, Y), which is not painted; the pen moves there.
  void LineTo(int X, int Y);
  // Points_Size is the index of the last point, as in the VCL.
  void Polyline(const TPoint* Points, int Points_Size);
  // Separate polylines, Counts[i] points each, in one call (as Windows'
  // PolyPolyline): the pen position stays.
  void PolyPolyline(const TPoint* Points, const int* Counts, int Lines);
  void Polygon(const TPoint* Points, int Points_Size);
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& Rect);
  // As that many calls of Rectangle, in their order.
  void Rectangles(const TRect* Rects, int Count);
  void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Ellipse(const TRect& Rect);
  void FillRect(const TRect& Rect);
  // A one-pixel border inside Rect in the brush colour.
  void FrameRect(const TRect& Rect);
  // Leaves the pen at (X + text width, Y).
  void TextOut(int X, int Y, const AnsiString& Text);
  void TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text);
  // Text laid out in Rect by Format, cut to Rect, drawn literally (no prefix
  // characters); the character cells take the brush unless it is clear.
  // Returns the height of the lines drawn.
  int TextRect(const TRect& Rect, const AnsiString& Text, TTextFormat Format);
  TSize TextExtent(const AnsiString& Text) const;
  int TextWidth(const AnsiString& Text) const { return TextExtent(Text).cx; }
  int TextHeight(const AnsiString& Text) const { return TextExtent(Text).cy; }
  void Draw(int X, int Y, TGraphic* Graphic);
  void StretchDraw(const TRect& Rect, TGraphic* Graphic);
  // Copies Source's rectangle onto Dest of this canvas, stretching.
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  // -1 outside the surface or the clip rectangle.
  TColor GetPixels(int X, int Y) const;
  void SetPixels(int X, int Y, TColor Color);

  Classes::TNotifyEvent OnChange;
  Classes::TNotifyEvent OnChanging;

  // The device drawn on; null for a canvas that cannot draw.
  Vcl::TCanvasDevice* GetDevice() const { return m_Device.get(); }

 protected:
  void SetDevice(std::unique_ptr<Vcl::TCanvasDevice> device);
  // Fired around every drawing operation.
  virtual void Changing();
  virtual void Changed();

 private:
  friend class TTextFit;
  // The device, or EInvalidOperation for a canvas that cannot draw.
  Vcl::TCanvasDevice& Device() const;
  void TextAt(const TPoint& at, const AnsiString& Text, const TRect* rect, bool opaqueRect);

  std::unique_ptr<Vcl::TCanvasDevice> m_Device;
  TMapping m_Mapping;
  std::unique_ptr<TPen> m_Pen;
  std::unique_ptr<TBrush> m_Brush;
  std::unique_ptr<TFont> m_Font;
  TPoint m_PenPos;
  TCopyMode m_CopyMode = cmSrcCopy;
};

}  // namespace Graphics

using Graphics::cmBlackness;
using Graphics::cmDstInvert;
using Graphics::cmNotSrcCopy;
using Graphics::cmSrcAnd;
using Graphics::cmSrcCopy;
using Graphics::cmSrcInvert;
using Graphics::cmSrcPaint;
using Graphics::cmWhiteness;
using Graphics::TCanvas;
using Graphics::TCopyMode;
using Graphics::tfBottom;
using Graphics::tfCenter;
using Graphics::tfEndEllipsis;
using Graphics::tfRight;
using Graphics::tfSingleLine;
using Graphics::tfVerticalCenter;
using Graphics::tfWordBreak;
using Graphics::TTextFormat;
using Graphics::TTextFormats;
