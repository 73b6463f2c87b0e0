/*
 * Lays a text out in lines and paints them one by one on a canvas. DrawText strips the access-key
 * marks, has TTextFit break the text, shortens lines that are too wide when an ellipsis flag asks
 * for it, and then places each line by the alignment flags. Shortening tries the path form first,
 * if asked for, and otherwise uses Qt's elision.
 */
#include "graphics/DrawText.h"

#include <QtGui/QFontMetrics>

#include <algorithm>
#include <vector>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "graphics/TCanvas.h"
#include "graphics/TTextFit.h"

namespace Graphics {

namespace {

// The text without its access-key marks.
AnsiString WithoutPrefix(const AnsiString& text) {
  std::string out;
  const char* s = text.c_str();
  for (int i = 0; i < text.Length(); ++i) {
    // Skips the mark and copies what follows: "&File" gives "File" and "A&&B" gives "A&B". A "&"
    // at the very end has nothing after it and is copied.
    if (s[i] == '&' && i + 1 < text.Length()) ++i;
    out += s[i];
  }
  return AnsiString(out.c_str(), static_cast<int>(out.size()));
}

// A path keeps its last part, from the last "\\" or "/", whole and as
// much of its start as fits before "...".
bool ElidePath(const TCanvas& canvas, const QString& line, int width, AnsiString& result) {
  const int cut = std::max(line.lastIndexOf(QLatin1Char('\\')), line.lastIndexOf(QLatin1Char('/')));
  if (cut < 0) return false;
  const AnsiString head = Vcl::ToAnsiString(line.left(cut));
  const AnsiString tail = AnsiString("...") + Vcl::ToAnsiString(line.mid(cut));
  const int room = width - canvas.TextWidth(tail);
  // When the tail alone fills the width, no byte of the head is kept. The result can then still be
  // wider than width, and DrawText cuts it at the rectangle.
  const int bytes = room > 0 ? TTextFit(canvas).Bytes(head, room) : 0;
  result = AnsiString(head.c_str(), bytes) + tail;
  return true;
}

AnsiString Elide(const TCanvas& canvas, const AnsiString& line, int width, unsigned format) {
  if (canvas.TextWidth(line) <= width) return line;
  const QString text = Vcl::ToQString(line);
  AnsiString path;
  // The path form wins over the end ellipsis when both are asked for; a text without a separator
  // goes on to Qt and is shortened in its middle.
  if ((format & DT_PATH_ELLIPSIS) && ElidePath(canvas, text, width, path)) return path;
  const QFontMetrics metrics(Vcl::ToQFont(*canvas.GetFont()));
  const Qt::TextElideMode mode = (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight;
  return Vcl::ToAnsiString(metrics.elidedText(text, mode, width));
}

}  // namespace

int DrawText(TCanvas& Canvas, const AnsiString& Text, const TRect& Rect, unsigned Format) {
  const AnsiString text = (Format & DT_NOPREFIX) ? Text : WithoutPrefix(Text);
  const TTextFit fit(Canvas);
  std::vector<AnsiString> lines;
  // DT_SINGLELINE wins over DT_WORDBREAK: the text is then not split at all.
  if (Format & DT_SINGLELINE)
    lines.push_back(text);
  else
    lines = fit.Lines(text, (Format & DT_WORDBREAK) ? Rect.Width() : -1);
  if (Format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
    for (AnsiString& line : lines) line = Elide(Canvas, line, Rect.Width(), Format);
  const int lineHeight = Canvas.TextHeight(AnsiString("Ag"));
  int y = Rect.Top;
  if (Format & DT_SINGLELINE) {
    if (Format & DT_VCENTER)
      y = Rect.Top + (Rect.Height() - lineHeight) / 2;
    else if (Format & DT_BOTTOM)
      y = Rect.Bottom - lineHeight;
  }
  for (const AnsiString& line : lines) {
    // A centred line wider than the rectangle starts left of it: 140 in 100 gives Left - 20, and
    // the cells below cut off both ends.
    int x = Rect.Left;
    if (Format & DT_CENTER)
      x = Rect.Left + (Rect.Width() - Canvas.TextWidth(line)) / 2;
    else if (Format & DT_RIGHT)
      x = Rect.Right - Canvas.TextWidth(line);
    // Each line cut to its own character cells, so that an opaque brush
    // fills those only, as in Windows.
    const TRect cells(std::max(x, Rect.Left), std::max(y, Rect.Top), std::min(x + Canvas.TextWidth(line), Rect.Right),
                      std::min(y + lineHeight, Rect.Bottom));
    // A line wholly outside Rect has no cells and is not drawn, but it still counts in the
    // returned height.
    if (cells.Bottom > cells.Top && cells.Right > cells.Left) Canvas.TextRect(cells, x, y, line);
    y += lineHeight;
  }
  return lineHeight * static_cast<int>(lines.size());
}

}  // namespace Graphics
