#include "drawing/DrawBoxStr.h"

#include <algorithm>
#include <vector>

#include "base/string/ShiftJis.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "drawing/TextCanvasFont.h"
#include "graphics/TCanvas.h"
#include "graphics/TTextFit.h"

namespace TUML {

namespace {

// The most bytes of a paragraph measured at once.
constexpr int kMeasureBytes = 8192;

int CharBytes(const char* text) { return static_cast<int>(zelstr::sjis::CharLen(text)); }

// The first bytes of text, at most kMeasureBytes, never half a character.
int MeasuredBytes(const char* text, int length) {
  if (length <= kMeasureBytes) return length;
  int n = 0;
  while (n < kMeasureBytes - 1) n += CharBytes(text + n);
  return n;
}

// Breaks text (line ends already LF) into rows of at most widthPixels;
// returns the row height. Rows go into a table kept for the whole run, so
// that drawing does not allocate it each time.
int WrapText(TCanvas& canvas, const AnsiString& text, int widthPixels, std::vector<AnsiString>& rows) {
  rows.clear();
  const TTextFit fit(canvas);
  const int height = canvas.TextHeight(AnsiString());
  const char* rest = text.c_str();
  const char* const end = rest + text.Length();
  while (rest < end && static_cast<int>(rows.size()) < CDrawBoxStr::MaxLines) {
    const char* lf = std::find(rest, end, '\n');
    const char* paragraph = rest;
    rest = lf == end ? end : lf + 1;
    // An empty paragraph is a blank row of its own.
    if (paragraph == lf) {
      rows.emplace_back();
      continue;
    }
    while (paragraph < lf && static_cast<int>(rows.size()) < CDrawBoxStr::MaxLines) {
      const int measured = MeasuredBytes(paragraph, static_cast<int>(lf - paragraph));
      int bytes = fit.Bytes(AnsiString(paragraph, measured), widthPixels);
      // At least one whole character per row.
      if (bytes <= 0) bytes = std::min(CharBytes(paragraph), static_cast<int>(lf - paragraph));
      rows.emplace_back(paragraph, bytes);
      paragraph += bytes;
    }
  }
  return height;
}

std::vector<AnsiString>& RowTable() {
  static std::vector<AnsiString> rows = [] {
    std::vector<AnsiString> table;
    table.reserve(CDrawBoxStr::MaxLines);
    return table;
  }();
  return rows;
}

// A row at (x, y) cut to the box: a solid brush fills the row's own cells
// only, as the clipped text output of the system does.
void DrawRow(TCanvas& canvas, const TRect& box, int x, int y, int width, int height, const AnsiString& row) {
  const TRect cells(std::max(x, box.Left), std::max(y, box.Top), std::min(x + width, box.Right),
                    std::min(y + height, box.Bottom));
  if (cells.Right <= cells.Left || cells.Bottom <= cells.Top) return;
  canvas.TextRect(cells, x, y, row);
}

}  // namespace

CDrawBoxStr::CDrawBoxStr() : CDrawTextFigure(DrawObjectType::CDrawBoxStr, true) {}

CDrawBoxStr::~CDrawBoxStr() = default;

void CDrawBoxStr::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  if (!UmlScreen()) return;
  const CTextCanvasFont font(canvas, font_, ScreenDPI(), InnerColor(), OuterColor());
  zelstr::CZelStr text(GetText());
  text.ConvRetCode("\n");
  // The pixels of the box, right and bottom exclusive as the output clips.
  TRect box = ConvertPoint(Rect(), origin);
  box.Right += 1;
  box.Bottom += 1;
  std::vector<AnsiString>& rows = RowTable();
  const int h = WrapText(*canvas, AnsiString(text), Width() / 100, rows);
  const int n = static_cast<int>(rows.size());
  for (int k = 0; k < n; ++k) {
    int i = k;
    int y;
    if (alignV_ == 1) {
      y = box.Top + i * h;
    } else if (alignV_ == 0) {
      y = box.Top + (box.Bottom + 1 - box.Top) / 2 - (h * n) / 2 + i * h;
    } else {
      // From the last row upwards, stopping once a row lies wholly above.
      i = n - 1 - k;
      y = box.Bottom - h * (k + 1);
      if (y <= box.Top - h) break;
    }
    const AnsiString& row = rows[i];
    const int w = canvas->TextWidth(row);
    int x = box.Left;
    if (alignH_ == 0)
      x = box.Left + (box.Right - box.Left - w + 1) / 2;
    else if (alignH_ == 2)
      x = box.Right - w;
    DrawRow(*canvas, box, x, y, w, h, row);
  }
}

}  // namespace TUML
