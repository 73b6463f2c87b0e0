// The arithmetic of printed pages: sheet counts by magnification and by a
// number of sheets, the order of the sheets, the page ranges, the
// placeholders of a header or footer cell, the copies sent and where the
// bands and the diagram go on a sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/dialogs/PageSetupEntries.h"
#include "forms/print/DiagramPrintJob.h"
#include "forms/print/PrintLayout.h"
#include "model/uPrintInfo.h"
#include "model/uPrintPageSetup.h"

namespace {

using TUML::CSheetPlan;

constexpr int kLayoutDpi = 600;

zel::CPrintPageSetup A4Setup(bool landscape, int magnification) {
  zel::CPrintPageSetup setup;
  setup._orientation = landscape ? TUML::kLandscape : 0;
  setup._magnification = magnification;
  return setup;
}

// The diagram area of a default setup at 600 dpi.
TSize A4Area(const zel::CPrintPageSetup& setup) {
  const TUML::CPageFrame frame = TUML::FramePage(TUML::SheetPixels(setup, kLayoutDpi), kLayoutDpi, setup,
                                                 TUML::BandHeight(setup, true, kLayoutDpi),
                                                 TUML::BandHeight(setup, false, kLayoutDpi));
  return TSize(frame.Area.Width(), frame.Area.Height());
}

// A diagram of 1500 x 1000 screen pixels (396.9 x 264.6 mm at 100 %) on
// A4 with the default margins and bands: the area is 200 mm wide and
// 297 - 2 x (10 + 5.8 + 5) = 255.4 mm high in portrait, 287 x 168.4 mm in
// landscape.
TEST(PrintLayout, SheetCountsByMagnificationOnA4) {
  struct Case {
    bool landscape;
    int magnification;
    int across, down;
  };
  const Case cases[] = {{false, 50, 1, 1}, {false, 100, 2, 2}, {false, 200, 4, 3},
                        {true, 50, 1, 1},  {true, 100, 2, 2},  {true, 200, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magnification) + (c.landscape ? "% landscape" : "% portrait"));
    const zel::CPrintPageSetup setup = A4Setup(c.landscape, c.magnification);
    const CSheetPlan plan = TUML::PlanSheets(TSize(1500, 1000), A4Area(setup), kLayoutDpi, setup);
    EXPECT_EQ(c.across, plan.Across);
    EXPECT_EQ(c.down, plan.Down);
    // A screen pixel is 1/96 inch at 100 %.
    EXPECT_EQ(plan.Scale.Num * 96 * 100, plan.Scale.Den * kLayoutDpi * c.magnification);
  }
}

// Shrunk or grown to fit across x down sheets with its proportions: the
// axis that fills its sheets decides, and no sheet stays empty.
TEST(PrintLayout, SheetCountsOntoANumberOfSheets) {
  struct Case {
    int hol, ver;
    TSize extent;
    int across, down;
  };
  const Case cases[] = {{2, 1, TSize(3000, 500), 2, 1}, {1, 3, TSize(500, 3000), 1, 3},
                        {2, 1, TSize(500, 3000), 1, 1}, {1, 3, TSize(3000, 500), 1, 1},
                        {2, 1, TSize(40, 20), 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hol) + "x" + std::to_string(c.ver) + " " + std::to_string(c.extent.cx) + "x" +
                 std::to_string(c.extent.cy));
    zel::CPrintPageSetup setup;
    setup._zoomType = TUML::kZoomToSheets;
    setup._pageNumHol = c.hol;
    setup._pageNumVer = c.ver;
    const TSize area = A4Area(setup);
    const CSheetPlan plan = TUML::PlanSheets(c.extent, area, kLayoutDpi, setup);
    EXPECT_EQ(c.across, plan.Across);
    EXPECT_EQ(c.down, plan.Down);
    // The picture fits its sheets and fills them on one axis.
    const long long width = c.extent.cx * plan.Scale.Num / plan.Scale.Den;
    const long long height = c.extent.cy * plan.Scale.Num / plan.Scale.Den;
    EXPECT_LE(width, static_cast<long long>(c.hol) * area.cx);
    EXPECT_LE(height, static_cast<long long>(c.ver) * area.cy);
    EXPECT_TRUE(width >= c.hol * area.cx - 1 || height >= c.ver * area.cy - 1);
  }
}

TEST(PrintLayout, EmptyDiagramOrNoAreaIsOneSheet) {
  const zel::CPrintPageSetup setup = A4Setup(false, 1000);
  EXPECT_EQ(1, TUML::PlanSheets(TSize(0, 0), TSize(4000, 6000), kLayoutDpi, setup).Across);
  const CSheetPlan noRoom = TUML::PlanSheets(TSize(5000, 5000), TSize(0, 6000), kLayoutDpi, setup);
  EXPECT_EQ(1, noRoom.Across * noRoom.Down);
}

TEST(PrintLayout, PageOrderForBothPrintOrders) {
  using Sheets = std::vector<std::pair<int, int>>;
  const auto order = [](int across, int down, std::int8_t printOrder) {
    Sheets sheets;
    for (const TPoint& p : TUML::SheetOrder(across, down, printOrder)) sheets.emplace_back(p.x, p.y);
    return sheets;
  };
  EXPECT_EQ(order(3, 2, 0), (Sheets{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(order(3, 2, TUML::kTopToBottom), (Sheets{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
  EXPECT_EQ(order(1, 1, TUML::kTopToBottom), (Sheets{{0, 0}}));
}

TEST(PrintLayout, PageRanges) {
  struct Case {
    const char* name;
    int total;
    std::int8_t range;
    int from, to;
    bool any;
    int first, last;
  };
  const Case cases[] = {{"all", 5, 0, -1, -1, true, 1, 5},       {"all keeps stored pages", 5, 0, 2, 3, true, 1, 5},
                        {"2-3", 5, 1, 2, 3, true, 2, 3},         {"to beyond the total", 5, 1, 4, 9, true, 4, 5},
                        {"from above the total", 3, 1, 4, 6, false, 0, 0},
                        {"no pages at all", 0, 0, -1, -1, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TUML::CPrintInfo info;
    info._printRange = c.range;
    info._pageFrom = c.from;
    info._pageTo = c.to;
    int first = 0, last = 0;
    ASSERT_EQ(c.any, TUML::PrintedPages(c.total, info, first, last));
    if (!c.any) continue;
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.last, last);
  }
}

// Page 2 of 3 of the diagram "受注%Date%" saved as "受注.kwd".
TEST(PrintLayout, PlaceholdersOnPage2Of3) {
  TUML::CPlaceholderValues values;
  values.FileName = "受注.kwd";
  values.DgmName = "受注%Date%";
  values.Date = "2026/12/17";
  values.Time = "09:05:07";
  values.CurrPage = 2;
  values.TotalPage = 3;
  const std::pair<const char*, const char*> cases[] = {
      {"%CurrPage% / %TotalPage% ページ", "2 / 3 ページ"},
      {"%CurrPage%/%TotalPage% ページ", "2/3 ページ"},
      {"%CurrPage% ページ", "2 ページ"},
      {"%FileName%", "受注.kwd"},
      {"%DgmName%", "受注%Date%"},
      {"%Date%", "2026/12/17"},
      {"%Time%", "09:05:07"},
      {"%DateTime%", "2026/12/17 09:05:07"},
      {"[%DgmName%] %Date%%Time%", "[受注%Date%] 2026/12/1709:05:07"},
      {"100% %Unknown% %", "100% %Unknown% %"},
      {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(std::string(c.second), TUML::ExpandPlaceholders(c.first, values).c_str());
  }
}

// As a printer that makes no copies itself is sent them: the whole run
// again when collated, else each page again in a row.
TEST(PrintLayout, CopiesAndCollation) {
  using Pages = std::vector<int>;
  EXPECT_EQ(TUML::CopySequence(2, 3, 2, true), (Pages{2, 3, 2, 3}));
  EXPECT_EQ(TUML::CopySequence(2, 3, 2, false), (Pages{2, 2, 3, 3}));
  EXPECT_EQ(TUML::CopySequence(1, 3, 1, false), (Pages{1, 2, 3}));
  EXPECT_EQ(TUML::CopySequence(4, 4, 3, true), (Pages{4, 4, 4}));
}

// Millimetres at 254 dpi are ten pixels each: the header band from 10 mm,
// the footer band up to 10 mm from the bottom, the area inside the margins
// and between the bands; a band without text takes no room.
TEST(PrintLayout, BandsAndAreaOnTheSheet) {
  constexpr int kFine = 254;
  zel::CPrintPageSetup setup;
  EXPECT_EQ(TSize(2100, 2970), TUML::SheetPixels(setup, kFine));
  const int band = TUML::BandHeight(setup, true, kFine);
  // 11 points at one and a half lines: 5.8 mm.
  EXPECT_EQ(59, band);
  TUML::CPageFrame frame = TUML::FramePage(TUML::SheetPixels(setup, kFine), kFine, setup, band, band);
  EXPECT_EQ(TRect(50, 100, 2050, 159), frame.Header);
  EXPECT_EQ(TRect(50, 2811, 2050, 2870), frame.Footer);
  EXPECT_EQ(TRect(50, 209, 2050, 2761), frame.Area);

  setup._orientation = TUML::kLandscape;
  setup._pageSize = 12;  // B4
  setup.SetHeader(0, zel::CHeaderFooterInfo());
  frame = TUML::FramePage(TUML::SheetPixels(setup, kFine), kFine, setup, TUML::BandHeight(setup, true, kFine),
                          TUML::BandHeight(setup, false, kFine));
  EXPECT_EQ(TRect(50, 50, 3590, 2361), frame.Area);

  // Margins that meet leave no area; the page setup dialog refuses them.
  setup._pageSize = 11;  // A5: 148 x 210 mm
  setup._marginLeft = 100;
  setup._marginRight = 100;
  EXPECT_TRUE(TUML::HasDiagramArea(setup));
  setup._orientation = 0;
  EXPECT_FALSE(TUML::HasDiagramArea(setup));
}

}  // namespace

namespace {

// What the page setup dialog shows and stores: every value comes back as
// it was shown; the scaling of the mode not chosen keeps its stored value,
// whatever its field holds; the checked fields follow the chosen mode.
TEST(PageSetupEntries, ShownValuesComeBackAndTheOtherModeKeepsItsScaling) {
  zel::CPrintPageSetup setup;
  setup._orientation = TUML::kLandscape;
  setup._pageSize = 13;
  setup._magnification = 150;
  setup._pageNumHol = 3;
  setup._pageNumVer = 2;
  setup._marginBottom = 12;
  setup._printOrder = TUML::kTopToBottom;
  zel::CHeaderFooterInfo cell("%Date%");
  cell._fontName = "IPAゴシック";
  cell._fontSize = 20;
  setup.SetFooter(2, cell);
  TUML::CPageSetupEntries shown = TUML::ShowPageSetup(setup);
  EXPECT_EQ(3, shown.Paper);  // B5
  EXPECT_EQ("150", std::string(shown.Magnification.c_str()));
  EXPECT_EQ("IPAゴシック", std::string(shown.CellFonts[5].c_str()));

  const zel::CPrintPageSetup same = TUML::TakePageSetup(shown, zel::CPrintPageSetup());
  EXPECT_EQ(setup._orientation, same._orientation);
  EXPECT_EQ(setup._pageSize, same._pageSize);
  EXPECT_EQ(setup._magnification, same._magnification);
  EXPECT_EQ(setup._marginBottom, same._marginBottom);
  EXPECT_EQ(setup._printOrder, same._printOrder);
  EXPECT_EQ(20, same.Footer(2)._fontSize);
  EXPECT_EQ("%Date%", std::string(same.Footer(2)._text.c_str()));

  std::vector<TUML::TPageSetupField> fieldOf;
  TUML::PageSetupCheckFields(shown, fieldOf);
  EXPECT_EQ(TUML::pfMagnification, fieldOf.front());
  shown.Magnification = "abc";
  shown.ToSheets = true;
  shown.SheetsAcross = " 4 ";
  TUML::PageSetupCheckFields(shown, fieldOf);
  EXPECT_EQ(TUML::pfSheetsAcross, fieldOf.front());
  EXPECT_EQ(TUML::pfCellSize + 5, fieldOf.back());
  const zel::CPrintPageSetup sheets = TUML::TakePageSetup(shown, setup);
  EXPECT_EQ(TUML::kZoomToSheets, sheets._zoomType);
  EXPECT_EQ(4, sheets._pageNumHol);
  EXPECT_EQ(150, sheets._magnification);
}

}  // namespace
