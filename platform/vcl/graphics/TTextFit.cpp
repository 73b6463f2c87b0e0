#include "graphics/TTextFit.h"

#include <QtCore/QString>

#include "bridge/CanvasDevice.h"
#include "bridge/QtText.h"
#include "bridge/TextCache.h"
#include "graphics/TCanvas.h"

namespace Graphics {
namespace {

const QString kEllipsis = QStringLiteral("...");

}  // namespace

// Text measured in device pixels against a width in device pixels.
class TTextFit::TMeasure {
 public:
  TMeasure(const TCanvas& canvas, int maxWidth)
      : m_Canvas(canvas), m_Device(canvas.Device()), m_Width(canvas.GetMapping()->ToDeviceX(maxWidth)) {}

  int Width(const QString& text) const { return m_Device.TextExtent(m_Canvas, text).cx; }
  int MaxWidth() const { return m_Width; }
  // The most UTF-16 units of text from `from` whose width fits width; never
  // between the halves of a surrogate pair.
  int Fit(const QString& text, int from, int to, int width) const {
    int low = from;  // fits
    int high = to;   // may not
    if (Width(text.mid(from, to - from)) <= width) return to;
    while (high - low > 1) {
      int mid = low + (high - low) / 2;
      if (text.at(mid).isLowSurrogate()) ++mid;
      if (mid >= high) break;
      if (Width(text.mid(from, mid - from)) <= width)
        low = mid;
      else
        high = mid;
    }
    return low;
  }

 private:
  const TCanvas& m_Canvas;
  Vcl::TCanvasDevice& m_Device;
  int m_Width;
};

namespace {

bool IsWide(QChar c) { return Vcl::AnsiOffset(QString(c), 1) == 2; }

// Where a line may end before index: after a space or beside a wide character.
bool CanBreakBefore(const QString& text, int index) {
  const QChar before = text.at(index - 1);
  const QChar after = text.at(index);
  if (after.isLowSurrogate()) return false;
  return before == QLatin1Char(' ') || after == QLatin1Char(' ') || IsWide(before) || IsWide(after);
}

// The bytes of text that decoded[from, to) came from.
AnsiString Piece(const AnsiString& text, const QString& decoded, int from, int to) {
  const int start = Vcl::AnsiOffset(decoded, from);
  const int end = Vcl::AnsiOffset(decoded, to);
  return AnsiString(text.c_str() + start, end - start);
}

}  // namespace

int TTextFit::Bytes(const AnsiString& Text, int MaxWidth) const {
  const TMeasure measure(m_Canvas, MaxWidth);
  const QString decoded = Vcl::TTextCache::Text(Text);
  const int fit = measure.Fit(decoded, 0, static_cast<int>(decoded.size()), measure.MaxWidth());
  return Vcl::AnsiOffset(decoded, fit);
}

AnsiString TTextFit::Ellipsis(const AnsiString& Text, int MaxWidth) const {
  const TMeasure measure(m_Canvas, MaxWidth);
  const QString decoded = Vcl::TTextCache::Text(Text);
  if (measure.Width(decoded) <= measure.MaxWidth()) return Text;
  const int room = measure.MaxWidth() - measure.Width(kEllipsis);
  const int fit = room > 0 ? measure.Fit(decoded, 0, static_cast<int>(decoded.size()), room) : 0;
  return Piece(Text, decoded, 0, fit) + AnsiString("...");
}

std::vector<AnsiString> TTextFit::Lines(const AnsiString& Text, int MaxWidth) const {
  const TMeasure measure(m_Canvas, MaxWidth < 0 ? 0 : MaxWidth);
  const QString decoded = Vcl::TTextCache::Text(Text);
  const int size = static_cast<int>(decoded.size());
  std::vector<AnsiString> lines;
  int start = 0;
  while (true) {
    int end = start;
    while (end < size && decoded.at(end) != QLatin1Char('\r') && decoded.at(end) != QLatin1Char('\n')) ++end;
    int from = start;
    while (MaxWidth >= 0 && from < end) {
      const int fit = measure.Fit(decoded, from, end, measure.MaxWidth());
      if (fit == end) break;
      int cut = fit;
      while (cut > from && !CanBreakBefore(decoded, cut)) --cut;
      // A word wider than the line breaks where the width ends; a character
      // wider than the line stands alone.
      if (cut == from) cut = fit > from ? fit : from + (decoded.at(from).isHighSurrogate() ? 2 : 1);
      int lineEnd = cut;
      while (lineEnd > from && decoded.at(lineEnd - 1) == QLatin1Char(' ')) --lineEnd;
      lines.push_back(Piece(Text, decoded, from, lineEnd));
      from = cut;
      while (from < end && decoded.at(from) == QLatin1Char(' ')) ++from;
    }
    if (from < end || from == start) lines.push_back(Piece(Text, decoded, from, end));
    if (end >= size) break;
    const bool crlf = decoded.at(end) == QLatin1Char('\r') && end + 1 < size && decoded.at(end + 1) == QLatin1Char('\n');
    start = end + (crlf ? 2 : 1);
  }
  return lines;
}

}  // namespace Graphics
