#pragma once
// The arithmetic of a printed page, apart from any printer: where the
// header, the footer and the diagram go on a sheet, how many sheets a
// diagram needs and in which order they come, which pages of a job are
// printed and how often, and the texts of the header and footer cells.
#include <cstdint>
#include <vector>

#include "classes/Types.h"
#include "system/AnsiString.h"

namespace zel {
class CPrintPageSetup;
}

namespace TUML {

class CPrintInfo;

// A paper the page setup offers: its Windows paper code and its size.
struct CPaperSize {
  int Code;
  const char* Name;
  int WidthMM;
  int HeightMM;
};

// A5, A4, A3, B5, B4 in the order the page setup lists them.
const std::vector<CPaperSize>& PaperSizes();
// Null for a code the page setup does not offer.
const CPaperSize* FindPaperSize(int code);

// The second choices of the setup's small codes (the first ones are 0).
constexpr std::int8_t kLandscape = 1;
constexpr std::int8_t kZoomToSheets = 1;
constexpr std::int8_t kTopToBottom = 1;

// The canvas's units when figures draw: screen pixels at 100 %.
constexpr int kScreenDpi = 96;

// Quotients rounded down and up, also for negative numerators.
int FloorDiv(std::int64_t n, std::int64_t d);
int CeilDiv(std::int64_t n, std::int64_t d);

// A length in millimetres as device pixels, rounded.
int MillimetresToPixels(int millimetres, int dpi);

// The places on one sheet, in device pixels from the sheet's top-left
// corner. A band without text takes no room.
struct CPageFrame {
  TRect Header;
  TRect Footer;
  // Empty when the margins leave no room for the diagram.
  TRect Area;
};

// sheet: the sheet in device pixels as it lies (orientation applied);
// headerHeight, footerHeight: the bands' text heights in pixels, 0 when
// the band has no text.
CPageFrame FramePage(const TSize& sheet, int dpi, const zel::CPrintPageSetup& setup, int headerHeight,
                     int footerHeight);

// Device pixels per canvas unit (a screen pixel at 100 %, 1/96 inch) as
// the exact ratio Num / Den.
struct CPrintScale {
  std::int64_t Num = 1;
  std::int64_t Den = 1;
};

struct CSheetPlan {
  CPrintScale Scale;
  int Across = 1;
  int Down = 1;
};

// How a diagram of extent canvas units (width and height) is cut into
// sheets whose diagram area is area device pixels: at the magnification,
// as many sheets as it needs; or onto the sheets across x down, shrunk or
// grown to fit them with its proportions, on the sheets the picture
// reaches. An empty extent or area is one sheet.
CSheetPlan PlanSheets(const TSize& extent, const TSize& area, int dpi, const zel::CPrintPageSetup& setup);

// The sheets as (column, row) in the order they are printed: left to
// right then down, or top to bottom then right.
std::vector<TPoint> SheetOrder(int across, int down, std::int8_t printOrder);

// The job's pages the print information asks for, 1-based and inclusive;
// false when none of the total pages is asked for.
bool PrintedPages(int total, const CPrintInfo& info, int& first, int& last);

// The pages first..last as they are sent, when the printer cannot make the
// copies itself: the whole run copies times when collated, else each page
// copies times in a row.
std::vector<int> CopySequence(int first, int last, int copies, bool collate);

// What the placeholders of a header or footer cell stand for on one page.
struct CPlaceholderValues {
  AnsiString FileName;
  AnsiString DgmName;
  // yyyy/mm/dd and hh:mm:ss.
  AnsiString Date;
  AnsiString Time;
  int CurrPage = 0;
  int TotalPage = 0;
};

// The cell's text with every placeholder replaced; a replacement is not
// searched again.
AnsiString ExpandPlaceholders(const AnsiString& text, const CPlaceholderValues& values);

}  // namespace TUML
