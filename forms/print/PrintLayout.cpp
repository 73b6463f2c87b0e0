/*
 * Works out print layout as plain numbers, without touching a printer. FramePage takes the margins
 * and text bands off a sheet, PlanSheets finds the scale and the grid of sheets for a given
 * diagram area, and SheetOrder walks such a grid. PrintedPages clips the wanted range to the job,
 * and CopySequence spreads a range into the pages to send. Apart from one constant paper table
 * nothing is kept between calls.
 */
#include "forms/print/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/uPrintInfo.h"
#include "model/uPrintPageSetup.h"

namespace TUML {
namespace {

// How many sheets of span pixels a length of extent units takes at the scale.
int SheetsFor(int extent, int span, const CPrintScale& scale) {
  // The product is widened to 64 bits before it is divided, and rounding up gives a partly filled
  // last sheet its place: 2000 units at 30000/9600 are 6250 pixels, which take 2 sheets of 4000.
  const int sheets = CeilDiv(static_cast<std::int64_t>(extent) * scale.Num, scale.Den * span);
  return std::max(sheets, 1);
}

}  // namespace

// Integer division cuts towards zero, so a negative n is made positive, rounded up and negated: -7
// over 2 gives -((7 + 1) / 2) = -4. The divisor must be positive.
int FloorDiv(std::int64_t n, std::int64_t d) { return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d)); }
int CeilDiv(std::int64_t n, std::int64_t d) { return -FloorDiv(-n, d); }

const std::vector<CPaperSize>& PaperSizes() {
  static const std::vector<CPaperSize> papers = {
      {11, "A5", 148, 210}, {9, "A4", 210, 297}, {8, "A3", 297, 420}, {13, "B5", 182, 257}, {12, "B4", 257, 364}};
  return papers;
}

const CPaperSize* FindPaperSize(int code) {
  for (const CPaperSize& paper : PaperSizes())
    if (paper.Code == code) return &paper;
  return nullptr;
}

int MillimetresToPixels(int millimetres, int dpi) {
  return static_cast<int>(std::lround(millimetres * static_cast<double>(dpi) / 25.4));
}

CPageFrame FramePage(const TSize& sheet, int dpi, const zel::CPrintPageSetup& setup, int headerHeight,
                     int footerHeight) {
  const auto px = [dpi](int mm) { return MillimetresToPixels(mm, dpi); };
  const int left = px(setup._marginLeft);
  const int right = sheet.cx - px(setup._marginRight);
  CPageFrame frame;
  const int headerTop = px(setup._marginHeader);
  frame.Header = TRect(left, headerTop, right, headerTop + headerHeight);
  const int footerBottom = sheet.cy - px(setup._marginFooter);
  frame.Footer = TRect(left, footerBottom - footerHeight, right, footerBottom);
  // The top margin counts from the header's lower edge, or from the sheet's edge when there is no
  // header text. At 254 dpi (10 pixels per mm), a header at 10 mm, 40 pixels high, with a top
  // margin of 20 mm gives 140 + 200 = 340; without text it is 200.
  const int top = (headerHeight > 0 ? frame.Header.Bottom : 0) + px(setup._marginTop);
  const int bottom = (footerHeight > 0 ? frame.Footer.Top : sheet.cy) - px(setup._marginBottom);
  if (right > left && bottom > top) frame.Area = TRect(left, top, right, bottom);
  return frame;
}

CSheetPlan PlanSheets(const TSize& extent, const TSize& area, int dpi, const zel::CPrintPageSetup& setup) {
  CSheetPlan plan;
  if (setup._zoomType != kZoomToSheets) {
    plan.Scale.Num = static_cast<std::int64_t>(dpi) * std::max(setup._magnification, 1);
    plan.Scale.Den = static_cast<std::int64_t>(kScreenDpi) * 100;
  }
  // Leaves before the extent can become a divisor. A magnification scale is already set by now;
  // fitting to sheets keeps 1/1.
  if (extent.cx <= 0 || extent.cy <= 0 || area.cx <= 0 || area.cy <= 0) return plan;
  if (setup._zoomType == kZoomToSheets) {
    const std::int64_t across = std::max(setup._pageNumHol, 1);
    const std::int64_t down = std::max(setup._pageNumVer, 1);
    // The axis with the smaller room per unit decides the scale.
    if (across * area.cx * extent.cy <= down * area.cy * extent.cx) {
      // For 1000 x 500 units on 2 x 1 sheets of 700 x 1000 pixels, 700000 <= 1000000 lets the
      // width decide, and the scale is 1400/1000.
      plan.Scale.Num = across * area.cx;
      plan.Scale.Den = extent.cx;
    } else {
      plan.Scale.Num = down * area.cy;
      plan.Scale.Den = extent.cy;
    }
  }
  // The exact ratio keeps the deciding axis from spilling onto an extra sheet through rounding:
  // 1000 * 1400 / (1000 * 700) is exactly 2.
  plan.Across = SheetsFor(extent.cx, area.cx, plan.Scale);
  plan.Down = SheetsFor(extent.cy, area.cy, plan.Scale);
  return plan;
}

std::vector<TPoint> SheetOrder(int across, int down, std::int8_t printOrder) {
  std::vector<TPoint> sheets;
  if (printOrder == kTopToBottom) {
    for (int column = 0; column < across; ++column)
      for (int row = 0; row < down; ++row) sheets.emplace_back(column, row);
  } else {
    for (int row = 0; row < down; ++row)
      for (int column = 0; column < across; ++column) sheets.emplace_back(column, row);
  }
  return sheets;
}

bool PrintedPages(int total, const CPrintInfo& info, int& first, int& last) {
  first = 1;
  last = total;
  if (info._printRange != 0) {
    // With 5 pages in all, 3 to 9 becomes 3 to 5, while 7 to 9 becomes 7 to 5 and is reported as
    // nothing to print.
    first = std::max(info._pageFrom, 1);
    last = std::min(info._pageTo, total);
  }
  return total > 0 && first <= last;
}

std::vector<int> CopySequence(int first, int last, int copies, bool collate) {
  copies = std::max(copies, 1);
  std::vector<int> pages;
  // Pages 1 to 2 in 3 copies give 1 2 1 2 1 2 collated, else 1 1 1 2 2 2.
  if (collate) {
    for (int copy = 0; copy < copies; ++copy)
      for (int page = first; page <= last; ++page) pages.push_back(page);
  } else {
    for (int page = first; page <= last; ++page) pages.insert(pages.end(), static_cast<std::size_t>(copies), page);
  }
  return pages;
}

AnsiString ExpandPlaceholders(const AnsiString& text, const CPlaceholderValues& values) {
  // One pass per placeholder would search replacements again ("%DgmName%"
  // named "%Date%"); so the text is walked once, left to right.
  const std::pair<const char*, std::string> table[] = {
      {"%FileName%", values.FileName.c_str()},
      {"%DgmName%", values.DgmName.c_str()},
      {"%DateTime%", std::string(values.Date.c_str()) + " " + values.Time.c_str()},
      {"%Date%", values.Date.c_str()},
      {"%Time%", values.Time.c_str()},
      {"%CurrPage%", std::to_string(values.CurrPage)},
      {"%TotalPage%", std::to_string(values.TotalPage)}};
  const std::string source = text.c_str();
  std::string out;
  std::size_t at = 0;
  while (at < source.size()) {
    bool replaced = false;
    if (source[at] == '%') {
      for (const auto& entry : table) {
        const std::size_t length = std::char_traits<char>::length(entry.first);
        // Near the end of the text compare sees only what is left, so a cut-off placeholder does
        // not match and its characters are copied as they stand.
        if (source.compare(at, length, entry.first) == 0) {
          out += entry.second;
          at += length;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += source[at++];
  }
  return AnsiString(out.c_str(), static_cast<int>(out.size()));
}

}  // namespace TUML
