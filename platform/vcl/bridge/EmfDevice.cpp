/*
 * Records canvas drawing through libEMF into a temporary file and returns the finished metafile as
 * bytes. The drawing methods select pen, brush and font through TState, which makes a new object
 * only when something changed, and then output the record. Clip regions and text rectangles are
 * kept in lists beside the recording, and Finish closes the file, reads it back and writes them
 * in. That works only while both lists follow the order of the records, so each marker or text
 * output must add exactly one entry.
 */
#include "bridge/EmfDevice.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryFile>
#include <QtGui/QImage>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "bridge/TextCache.h"
#include "graphics/TCanvas.h"
#include "graphics/TRegion.h"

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
// With the pixel counts these set the scale of the picture's frame: 512 pixels across give 512 *
// 320 * 100 / 1024 = 16000 hundredths of a millimetre, which is 160 mm.
constexpr int kDeviceMillimetresX = 320;
constexpr int kDeviceMillimetresY = 240;

COLORREF ColorRef(Graphics::TColor color) { return static_cast<COLORREF>(Graphics::ColorToRGB(color)); }

int PenWidth(const Graphics::TCanvas& canvas) { return canvas.GetMapping()->PenWidth(canvas.GetPen()->GetWidth()); }

int FontHeight(const Graphics::TCanvas& canvas) {
  const int height = canvas.GetFont()->GetHeight();
  // A height of 0 is replaced before the mapping, so that the default scales like a height that
  // was set. Negative heights measure the characters, positive ones the whole cell.
  return canvas.GetMapping()->FontHeight(height == 0 ? -12 : height);
}

int PenStyle(const Graphics::TPen& pen, int width) {
  if (pen.GetStyle() == Graphics::psClear) return PS_NULL;
  // CreatePen draws dashes and dots only with pens of width 1, so wider pens are recorded as
  // solid.
  if (width > 1) return PS_SOLID;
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

// Record types and fields of the enhanced metafile format that libEMF
// cannot write: clip regions go in afterwards, in place of a marker record
// (a miter limit, which nothing else here sets) that holds the clip's number.
constexpr std::uint32_t kEmrSetMiterLimit = 58;
constexpr std::uint32_t kEmrExtSelectClipRgn = 75;
// libEMF leaves a text record's clipping rectangle empty: it is written in
// afterwards, the records taken in the order the texts were output.
constexpr std::uint32_t kEmrExtTextOutW = 84;
// Counted from the start of the record, its type and size fields included.
constexpr int kTextClipRectAt = 56;
constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kRdhRectangles = 1;
constexpr int kHeaderBytesField = 48;

// Reads a little-endian value, highest byte first: 4B 00 00 00 gives 75. The cast to unsigned char
// keeps bytes from 80 up from being sign-extended into the others. The caller makes sure that four
// bytes are there.
std::uint32_t Get32(const QByteArray& bytes, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

void Put32(QByteArray& bytes, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Negative coordinates go through the unsigned cast as two's complement, which is how the format
// stores signed values.
void PutRect(QByteArray& bytes, const TRect& r) {
  Put32(bytes, static_cast<std::uint32_t>(r.Left));
  Put32(bytes, static_cast<std::uint32_t>(r.Top));
  Put32(bytes, static_cast<std::uint32_t>(r.Right));
  Put32(bytes, static_cast<std::uint32_t>(r.Bottom));
}

// EMR_EXTSELECTCLIPRGN with RGN_COPY: the region, or no region (no clip).
QByteArray ClipRecord(const std::optional<Graphics::TRegion>& region) {
  QByteArray data;
  if (region) {
    const std::vector<TRect>& rects = region->GetRects();
    Put32(data, 32);  // the region header's size
    Put32(data, kRdhRectangles);
    Put32(data, static_cast<std::uint32_t>(rects.size()));
    // Four coordinates of four bytes for each rectangle.
    Put32(data, static_cast<std::uint32_t>(16 * rects.size()));
    PutRect(data, region->GetBounds());
    for (const TRect& r : rects) PutRect(data, r);
  }
  QByteArray record;
  Put32(record, kEmrExtSelectClipRgn);
  // The 16 bytes are the four fields written here: type, size, data length and mode. A region of
  // one rectangle has 32 + 16 = 48 bytes of data and a record of 64; without a region the record
  // is these 16 bytes alone.
  Put32(record, static_cast<std::uint32_t>(16 + data.size()));
  Put32(record, static_cast<std::uint32_t>(data.size()));
  Put32(record, kRgnCopy);
  return record + data;
}

// The recording with each marker replaced by its clip record, each text
// record given its clipping rectangle, and the header's byte count made
// right again (the record count stays).
QByteArray WithClipRecords(const QByteArray& bytes, const std::vector<std::optional<Graphics::TRegion>>& clips,
                           const std::vector<std::optional<TRect>>& textClips) {
  // Without clips and texts there is nothing to write in, and a recording too short to hold the
  // byte count cannot be corrected.
  if ((clips.empty() && textClips.empty()) || bytes.size() < kHeaderBytesField + 4) return bytes;
  QByteArray out;
  std::size_t text = 0;
  for (int at = 0; at + 8 <= bytes.size();) {
    const std::uint32_t type = Get32(bytes, at);
    const int size = static_cast<int>(Get32(bytes, at + 4));
    // A size below 8 could not hold the type and size fields, and 0 would keep the loop from
    // advancing. In that case, or when a record runs past the end, the recording is returned as it
    // was rather than half rewritten.
    if (size < 8 || at + size > bytes.size()) return bytes;
    // The record's first field after type and size. Shorter records get 0, which is no clip's
    // number because the markers count from 1.
    const std::uint32_t index = size >= 12 ? Get32(bytes, at + 8) : 0;
    if (type == kEmrSetMiterLimit && index >= 1 && index <= clips.size()) {
      out += ClipRecord(clips[index - 1]);
    } else if (type == kEmrExtTextOutW && text < textClips.size() && size >= kTextClipRectAt + 16) {
      QByteArray record = bytes.mid(at, size);
      if (const std::optional<TRect>& rect = textClips[text]) {
        QByteArray box;
        PutRect(box, *rect);
        record.replace(kTextClipRectAt, 16, box);
      }
      // Counts texts without a rectangle too, since they also have an entry in textClips.
      ++text;
      out += record;
    } else {
      out += bytes.mid(at, size);
    }
    at += size;
  }
  // A clip record is longer than the marker it replaces, so the total in the header has to be
  // counted again. Text records keep their length, as 16 bytes replace 16.
  QByteArray total;
  Put32(total, static_cast<std::uint32_t>(out.size()));
  out.replace(kHeaderBytesField, 4, total);
  return out;
}

}  // namespace

// The recording and what is currently selected into it. The select methods compare the wanted
// values with the remembered ones, so selecting an object into dc by another way would leave them
// out of step.
struct TEmfDevice::TState {
  QTemporaryFile file;
  FILE* stream = nullptr;
  // Not 0 only while a recording is open. The drawing methods test it, so a recording that could
  // not start, or has ended, ignores them.
  HDC dc = 0;
  TSize size;
  // The clip now in force, which GetClipRect reports.
  std::optional<Graphics::TRegion> clip;
  // Every clip selected, in order; marker n stands for clips[n - 1].
  std::vector<std::optional<Graphics::TRegion>> clips;
  // The rectangle of every text output, in order; none for an unclipped one.
  std::vector<std::optional<TRect>> textClips;
  // What is selected into the metafile, so objects are made only on change.
  HGDIOBJ penObject = 0;
  HGDIOBJ brushObject = 0;
  HGDIOBJ fontObject = 0;
  // No style has the value -1, so the first use makes a pen, and likewise a brush below.
  int penStyle = -1, penWidth = -1;
  COLORREF penColor = 0;
  int brushStyle = -1;
  COLORREF brushColor = 0;
  QString fontKey;

  // The new object is selected before the old one is deleted, because an object must not be
  // deleted while a device context has it selected. The first time current is 0, and the context's
  // own default object is left alone.
  void Replace(HGDIOBJ& current, HGDIOBJ made) {
    ::SelectObject(dc, made);
    if (current) ::DeleteObject(current);
    current = made;
  }

  void SelectPen(const Graphics::TPen& pen, int width) {
    const int style = PenStyle(pen, width);
    const COLORREF color = ColorRef(pen.GetColor());
    // Compares the style as recorded, not as set on the pen: going from a dashed to a solid pen of
    // width 3 in the same colour makes no new object, as both are recorded solid.
    if (style == penStyle && width == penWidth && color == penColor) return;
    penStyle = style;
    penWidth = width;
    penColor = color;
    Replace(penObject, ::CreatePen(style, width, color));
  }

  void SelectBrush(const Graphics::TBrush& brush) {
    const int style = static_cast<int>(brush.GetStyle());
    const COLORREF color = ColorRef(brush.GetColor());
    // With the same brush the background colour and mode set at the end still hold too, since
    // nothing else here changes them.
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

  // The text colour is not part of a font object, so it is set on every call, before the key is
  // compared; a change of colour alone makes no new font. Weight, slant and lines are taken from
  // the Qt font of the text cache, which TextExtent also measures with.
  void SelectFont(const Graphics::TFont& font, int height) {
    const QFont qfont = TTextCache::Font(font, height)->Font();
    const QString name = ToQString(font.GetName());
    const QString key = name + QLatin1Char('/') + QString::number(height) +
                        QLatin1Char('/') + QString::number(qfont.bold()) + QString::number(qfont.italic()) +
                        QString::number(qfont.underline()) + QString::number(qfont.strikeOut());
    ::SetTextColor(dc, ColorRef(font.GetColor()));
    if (key == fontKey) return;
    fontKey = key;
    LOGFONTW description = {};
    description.lfHeight = height;
    description.lfWeight = qfont.bold() ? FW_BOLD : FW_NORMAL;
    description.lfItalic = qfont.italic();
    description.lfUnderline = qfont.underline();
    description.lfStrikeOut = qfont.strikeOut();
    description.lfCharSet = DEFAULT_CHARSET;
    // One place stays free for the terminating zero, which the zeroed structure already holds; a
    // longer name is cut.
    const int length = std::min<int>(static_cast<int>(name.size()), LF_FACESIZE - 1);
    for (int i = 0; i < length; ++i) description.lfFaceName[i] = name.at(i).unicode();
    Replace(fontObject, ::CreateFontIndirectW(&description));
  }
};

// Any step that fails leaves dc at 0: drawing then does nothing and Finish returns no bytes, while
// TextExtent and GetClipRect still answer.
TEmfDevice::TEmfDevice(const TSize& size, const QString& creator, const QString& description)
    : m_State(std::make_unique<TState>()) {
  m_State->size = size;
  if (!m_State->file.open()) return;
  // The stream gets its own copy of the descriptor, so that closing it in Finish does not close
  // the one QTemporaryFile holds.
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
  // Set once for the whole recording: polygons are to be filled by the even-odd rule, and TextOut
  // passes the top-left corner of its text.
  if (m_State->dc) {
    ::SetPolyFillMode(m_State->dc, ALTERNATE);
    ::SetTextAlign(m_State->dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  }
}

// Closes a recording that nobody finished; its bytes are dropped.
TEmfDevice::~TEmfDevice() { Finish(); }

QByteArray TEmfDevice::Finish() {
  TState& s = *m_State;
  // The bytes are handed out once: a second call finds dc at 0 and returns an empty array.
  if (!s.dc) return QByteArray();
  HENHMETAFILE metafile = ::CloseEnhMetaFileWithFILE(s.dc);
  s.dc = 0;
  // What the stream still buffers must reach the file before it is read below by its name.
  std::fflush(s.stream);
  std::fclose(s.stream);
  s.stream = nullptr;
  if (metafile) ::DeleteEnhMetaFile(metafile);
  // The temporary file still exists here, because it is removed only with the state that owns it.
  QFile read(s.file.fileName());
  if (!read.open(QIODevice::ReadOnly)) return QByteArray();
  return WithClipRecords(read.readAll(), s.clips, s.textClips);
}

// 1024 * 100 / 320 and 768 * 100 / 240 both give 320, so the reference pixels are square.
int TEmfDevice::PixelsPer100mmX() { return kDevicePixelsX * 100 / kDeviceMillimetresX; }
int TEmfDevice::PixelsPer100mmY() { return kDevicePixelsY * 100 / kDeviceMillimetresY; }

void TEmfDevice::Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) {
  TState& s = *m_State;
  if (!s.dc || count < 2) return;
  s.SelectPen(*canvas.GetPen(), PenWidth(canvas));
  const std::vector<POINT> p = ToPoints(points, count);
  ::Polyline(s.dc, p.data(), count);
}

void TEmfDevice::Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) {
  TState& s = *m_State;
  if (!s.dc || count < 2) return;
  s.SelectPen(*canvas.GetPen(), PenWidth(canvas));
  s.SelectBrush(*canvas.GetBrush());
  const std::vector<POINT> p = ToPoints(points, count);
  ::Polygon(s.dc, p.data(), count);
}

void TEmfDevice::Rectangle(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc) return;
  s.SelectPen(*canvas.GetPen(), PenWidth(canvas));
  s.SelectBrush(*canvas.GetBrush());
  ::Rectangle(s.dc, r.Left, r.Top, r.Right, r.Bottom);
}

void TEmfDevice::RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                           int ellipseHeight) {
  // libEMF has no round rectangle record: the outline goes as a polygon with
  // each corner a quarter ellipse.
  const double rx = std::min(ellipseWidth, r.Width()) / 2.0;
  const double ry = std::min(ellipseHeight, r.Height()) / 2.0;
  // The outline runs through the last pixels inside, as the right and bottom edges are excluded.
  const double right = r.Right - 1;
  const double bottom = r.Bottom - 1;
  // Top right, top left, bottom left, bottom right: the order in which the growing angle below
  // reaches them, so that the arcs join into one outline.
  const double centres[4][2] = {{right - rx, r.Top + ry}, {r.Left + rx, r.Top + ry},
                                {r.Left + rx, bottom - ry}, {right - rx, bottom - ry}};
  constexpr int kSteps = 8;
  constexpr double kPi = 3.14159265358979323846;
  std::vector<TPoint> outline;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kSteps; ++i) {
      // Each corner covers a quarter turn in eight steps, and y is subtracted because it grows
      // downwards. For the rectangle (0, 0, 20, 10) with a 6 x 6 ellipse the first centre is (16,
      // 3), and its arc goes from (19, 3) to (16, 0). The next arc starts at (3, 0), so the
      // polygon's own line between them is the straight top edge.
      const double angle = (corner + static_cast<double>(i) / kSteps) * kPi / 2;
      outline.emplace_back(static_cast<int>(std::lround(centres[corner][0] + rx * std::cos(angle))),
                           static_cast<int>(std::lround(centres[corner][1] - ry * std::sin(angle))));
    }
  Polygon(canvas, outline.data(), static_cast<int>(outline.size()));
}

void TEmfDevice::Ellipse(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc) return;
  s.SelectPen(*canvas.GetPen(), PenWidth(canvas));
  s.SelectBrush(*canvas.GetBrush());
  ::Ellipse(s.dc, r.Left, r.Top, r.Right, r.Bottom);
}

void TEmfDevice::FillRect(const Graphics::TCanvas& canvas, const TRect& r) {
  TState& s = *m_State;
  if (!s.dc || r.IsEmpty() || canvas.GetBrush()->GetStyle() == Graphics::bsClear) return;
  // A rectangle without a pen fills one pixel less on the right and bottom.
  Graphics::TPen none;
  none.SetStyle(Graphics::psClear);
  // Selected through the state, so that it knows the pen is gone and the next outlined shape
  // selects its own again.
  s.SelectPen(none, 1);
  s.SelectBrush(*canvas.GetBrush());
  ::Rectangle(s.dc, r.Left, r.Top, r.Right + 1, r.Bottom + 1);
}

void TEmfDevice::TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text, const TRect* rect,
                         TTextClip clip) {
  TState& s = *m_State;
  if (!s.dc) return;
  // Selected for its side effect: it sets the background colour and mode that the character cells
  // are painted with.
  s.SelectBrush(*canvas.GetBrush());
  s.SelectFont(*canvas.GetFont(), FontHeight(canvas));
  std::vector<WCHAR> wide;
  for (const QChar c : text) wide.push_back(c.unicode());
  // Not counted in the length passed below; it gives the call a valid pointer even for an empty
  // text.
  wide.push_back(0);
  UINT options = 0;
  RECT box = {};
  if (rect) {
    options = ETO_CLIPPED;
    // A clear brush has no colour to fill with, so the text is then only cut to the rectangle.
    if (clip == TTextClip::ClipOpaque && canvas.GetBrush()->GetStyle() != Graphics::bsClear) options |= ETO_OPAQUE;
    box = {rect->Left, rect->Top, rect->Right, rect->Bottom};
  }
  ::ExtTextOutW(s.dc, x, y, options, rect ? &box : nullptr, wide.data(), static_cast<UINT>(text.size()), nullptr);
  // Added for an unclipped text as well: WithClipRecords pairs entries and text records by
  // position alone, and a skipped one would shift all later rectangles.
  s.textClips.push_back(rect ? std::optional<TRect>(*rect) : std::nullopt);
}

// Measured with the Qt font at the height TextOut records, not by libEMF, so it needs no open
// recording.
TSize TEmfDevice::TextExtent(const Graphics::TCanvas& canvas, const QString& text) const {
  const std::shared_ptr<TFontEntry> font = TTextCache::Font(*canvas.GetFont(), FontHeight(canvas));
  return TSize(font->Width(text), font->Height());
}

void TEmfDevice::DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                           const TRect& source) {
  // libEMF writes no bitmap records (its StretchDIBits records nothing), so
  // images are left out of metafiles.
}

// A recording has no pixels to read, so every position answers as one outside the device.
Graphics::TColor TEmfDevice::GetPixel(int x, int y) const { return Graphics::TColor(-1); }

void TEmfDevice::SetPixel(int x, int y, Graphics::TColor color) {
  if (m_State->dc) ::SetPixel(m_State->dc, x, y, ColorRef(color));
}

void TEmfDevice::SetClipRegion(const Graphics::TRegion* region) {
  TState& s = *m_State;
  // Copied before the test of dc, so that GetClipRect follows the clip even when nothing is being
  // recorded.
  if (region)
    s.clip = *region;
  else
    s.clip.reset();
  if (!s.dc) return;
  // The entry is added first, so the marker's number is the new size: the first clip is marker 1
  // and is found at clips[0]. Removing the clip adds an entry too, one without a region.
  s.clips.push_back(s.clip);
  ::SetMiterLimit(s.dc, static_cast<FLOAT>(s.clips.size()), nullptr);
}

TRect TEmfDevice::GetClipRect() const {
  const TRect whole(0, 0, m_State->size.cx, m_State->size.cy);
  if (!m_State->clip) return whole;
  TRect visible;
  // Only the region's bounds count: two rectangles far apart also report the gap between them.
  IntersectRect(visible, whole, m_State->clip->GetBounds());
  return visible;
}

}  // namespace Vcl
