/*
 * Lays out and paints the pages of a print job. The constructor measures each diagram's figures,
 * takes the header and footer bands off its sheet, plans how many sheets the rest needs and
 * appends those to one page list for the whole job. PaintPage looks a page up in that list and
 * paints the bands and the sheet's part of the figures from the stored layout, without planning
 * again. Lengths are pixels at the job's dpi until the fit and the canvas mapping take them to the
 * printer's sheet.
 */
#include "forms/print/DiagramPrintJob.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "Graphics.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {
TSize SheetPixels(const zel::CPrintPageSetup& setup, int dpi) {
  const CPaperSize* paper = FindPaperSize(setup._pageSize);
  // An unknown page size falls back to entry 9, which the paper table must therefore hold.
  if (!paper) paper = FindPaperSize(9);
  TSize sheet(MillimetresToPixels(paper->WidthMM, dpi), MillimetresToPixels(paper->HeightMM, dpi));
  if (setup._orientation == kLandscape) std::swap(sheet.cx, sheet.cy);
  return sheet;
}

// A line of the tallest font of the band's cells with text, at one and a
// half times its size.
int BandHeight(const zel::CPrintPageSetup& setup, bool header, int dpi) {
  // Stays 0 when the three cells are empty, so the band takes no height.
  int height = 0;
  for (int i = 0; i < 3; ++i) {
    const zel::CHeaderFooterInfo& cell = header ? setup.Header(i) : setup.Footer(i);
    if (cell._text.IsEmpty()) continue;
    const std::int64_t size = std::max(cell._fontSize, 1);
    // Points to pixels is size * dpi / 72, times 3 / 2 for the line: 10 points at 600 dpi give
    // 18000 / 144 = 125 pixels.
    height = std::max(height, CeilDiv(size * dpi * 3, 72 * 2));
  }
  return height;
}

TRect FiguresExtent(TZelUmlScreen& screen) {
  // The first figure seeds the union; starting from an empty rectangle would pull the point 0,0
  // into the extent.
  bool found = false;
  TRect all;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
    const TRect r = screen.GetDrawObject(i)->FitRect(100, true);
    if (!found) {
      all = r;
      found = true;
      continue;
    }
    all = TRect(std::min(all.Left, r.Left), std::min(all.Top, r.Top), std::max(all.Right, r.Right),
                std::max(all.Bottom, r.Bottom));
  }
  // Below, the right and bottom edges gain 2: one to make the inclusive edge exclusive, one for
  // room. A figure from 150 to 250 gives 1 - 1 = 0 and 2 + 2 = 4.
  if (!found) return TRect();
  // Virtual rectangles are inclusive, 100 units to a canvas unit.
  return TRect(FloorDiv(all.Left, 100) - 1, FloorDiv(all.Top, 100) - 1, FloorDiv(all.Right, 100) + 2,
               FloorDiv(all.Bottom, 100) + 2);
}

CDiagramPrintJob::CDiagramPrintJob(std::vector<CPrintedDiagram> diagrams, int dpi, const AnsiString& date,
                                   const AnsiString& time)
    : m_Diagrams(std::move(diagrams)), m_Dpi(dpi), m_Date(date), m_Time(time) {
  // m_Layouts gets one entry per diagram, also for one without a screen, so the same index serves
  // both vectors.
  for (std::size_t i = 0; i < m_Diagrams.size(); ++i) {
    const CPrintedDiagram& diagram = m_Diagrams[i];
    const zel::CPrintPageSetup& setup = diagram.Setup;
    CLayout layout;
    if (diagram.Screen) layout.Extent = FiguresExtent(*diagram.Screen);
    // The bands come first because the area they leave decides how many sheets the diagram is cut
    // into.
    layout.Frame = FramePage(SheetPixels(setup, dpi), dpi, setup, BandHeight(setup, true, dpi),
                             BandHeight(setup, false, dpi));
    layout.Plan = PlanSheets(TSize(layout.Extent.Width(), layout.Extent.Height()),
                             TSize(layout.Frame.Area.Width(), layout.Frame.Area.Height()), dpi, setup);
    // A page's number is its place in m_Pages plus one: after a diagram of 2 sheets, the next one
    // starts at page 3.
    for (const TPoint& sheet : SheetOrder(layout.Plan.Across, layout.Plan.Down, setup._printOrder))
      m_Pages.push_back({static_cast<int>(i), sheet});
    m_Layouts.push_back(layout);
  }
}

const zel::CPrintPageSetup& CDiagramPrintJob::Setup(int page) const {
  if (page < 1 || page > PageCount()) throw std::out_of_range("CDiagramPrintJob::Setup");
  return m_Diagrams[static_cast<std::size_t>(m_Pages[static_cast<std::size_t>(page - 1)].Diagram)].Setup;
}

namespace printjob {

constexpr int kWhole = 1000;

// The share of the printer's sheet the page's own takes, in thousandths;
// whole when they differ by no more than rounding.
int Fit(const TSize& own, const TSize& sheet) {
  if (std::abs(own.cx - sheet.cx) <= 3 && std::abs(own.cy - sheet.cy) <= 3) return kWhole;
  // Sizes that cannot be compared count as whole, which also keeps zero out of the divisions.
  if (own.cx <= 0 || own.cy <= 0 || sheet.cx <= 0 || sheet.cy <= 0) return kWhole;
  // The smaller ratio wins so that both sides fit: 1000 x 2000 on 800 x 1000 gives 800 and 500, so
  // 500. At least 1 keeps the mapping's extents from becoming zero.
  return std::max(1, std::min(FloorDiv(static_cast<std::int64_t>(sheet.cx) * kWhole, own.cx),
                              FloorDiv(static_cast<std::int64_t>(sheet.cy) * kWhole, own.cy)));
}

// The product is formed in 64 bits, so only the result has to fit an int.
int Scaled(std::int64_t value, int fit) { return FloorDiv(value * fit, kWhole); }

}  // namespace printjob

void CDiagramPrintJob::PaintPage(int page, Graphics::TCanvas& canvas, const TPoint& offset,
                                 const TSize& sheet) const {
  if (page < 1 || page > PageCount()) throw std::out_of_range("CDiagramPrintJob::PaintPage");
  const CPage& at = m_Pages[static_cast<std::size_t>(page - 1)];
  const CPrintedDiagram& diagram = m_Diagrams[static_cast<std::size_t>(at.Diagram)];
  const CLayout& layout = m_Layouts[static_cast<std::size_t>(at.Diagram)];
  const int fit = printjob::Fit(SheetPixels(diagram.Setup, m_Dpi), sheet);
  TPaintSession session(canvas);
  // Text is drawn without a filled background behind it.
  canvas.GetBrush()->SetStyle(bsClear);
  if (!layout.Frame.Header.IsEmpty()) PaintBand(canvas, diagram, layout.Frame.Header, true, page, offset, fit);
  if (!layout.Frame.Footer.IsEmpty()) PaintBand(canvas, diagram, layout.Frame.Footer, false, page, offset, fit);
  if (diagram.Screen && !layout.Frame.Area.IsEmpty() && !layout.Extent.IsEmpty())
    PaintFigures(canvas, diagram, layout, at.Sheet, offset, fit);
  // Leaves the canvas in plain device pixels again after the scaled mappings of the bands and
  // figures.
  canvas.GetMapping()->SetMode(mmText);
}

// In the sheet's pixels, taken to the printer's by the fit.
void CDiagramPrintJob::PaintBand(Graphics::TCanvas& canvas, const CPrintedDiagram& diagram, const TRect& band,
                                 bool header, int page, const TPoint& offset, int fit) const {
  CPlaceholderValues values;
  values.FileName = diagram.FileName;
  values.DgmName = diagram.DgmName;
  values.Date = m_Date;
  values.Time = m_Time;
  values.CurrPage = page;
  values.TotalPage = PageCount();
  TMapping& mapping = *canvas.GetMapping();
  mapping.SetMode(mmAnisotropic);
  mapping.SetWindowExt(printjob::kWhole, printjob::kWhole);
  // A page pixel p lands on p * fit / 1000 less the offset: with fit 500 and offset 100, 1000
  // lands on 400.
  mapping.SetViewportExt(fit, fit);
  mapping.SetWindowOrg(0, 0);
  mapping.SetViewportOrg(-offset.x, -offset.y);
  TFont& font = *canvas.GetFont();
  for (int i = 0; i < 3; ++i) {
    const zel::CHeaderFooterInfo& cell = header ? diagram.Setup.Header(i) : diagram.Setup.Footer(i);
    const AnsiString text = ExpandPlaceholders(cell._text, values);
    if (text.IsEmpty()) continue;
    // Set before the size, since the font's height in pixels is worked out from points with this
    // value.
    font.SetPixelsPerInch(m_Dpi);
    font.SetName(cell._fontName);
    font.SetSize(std::max(cell._fontSize, 1));
    font.SetStyle(Graphics::TFontStyles());
    font.SetColor(clBlack);
    const int width = canvas.TextWidth(text);
    // Left, centred and right cell. In a band from 100 to 1100 a text 200 wide starts at 100, 500
    // or 900, which is why it is measured after the font is set.
    const int x = i == 0 ? band.Left : i == 1 ? band.Left + (band.Width() - width) / 2 : band.Right - width;
    canvas.TextOut(x, band.Top, text);
  }
}

// The sheet's share of the scaled picture: the canvas units from the
// extent's corner map to the area's corner, moved back by the sheets
// before this one, and nothing leaves the area.
void CDiagramPrintJob::PaintFigures(Graphics::TCanvas& canvas, const CPrintedDiagram& diagram,
                                    const CLayout& layout, const TPoint& sheet, const TPoint& offset,
                                    int fit) const {
  using printjob::Scaled;
  const TRect& area = layout.Frame.Area;
  const CPrintScale& scale = layout.Plan.Scale;
  // Worked out in device pixels, with fit and offset already applied.
  const TRect clip(Scaled(area.Left, fit) - offset.x, Scaled(area.Top, fit) - offset.y,
                   Scaled(area.Right, fit) - offset.x, Scaled(area.Bottom, fit) - offset.y);
  canvas.SetClipRect(clip);
  TMapping& mapping = *canvas.GetMapping();
  mapping.SetMode(mmAnisotropic);
  // Combines the plan's scale with the fit: Num 25, Den 4 and fit 500 give 12500 / 4000, or 3.125
  // device pixels to a canvas unit. Both products must fit an int.
  mapping.SetWindowExt(static_cast<int>(scale.Den * printjob::kWhole), static_cast<int>(scale.Den * printjob::kWhole));
  mapping.SetViewportExt(static_cast<int>(scale.Num * fit), static_cast<int>(scale.Num * fit));
  mapping.SetWindowOrg(layout.Extent.Left, layout.Extent.Top);
  const std::int64_t shiftX = static_cast<std::int64_t>(sheet.x) * area.Width();
  const std::int64_t shiftY = static_cast<std::int64_t>(sheet.y) * area.Height();
  // For the third sheet across (x = 2), an area 4000 wide starting at 100 puts the extent's left
  // edge at 100 - 8000 = -7900 before fit and offset, so the strip from 8000 on falls at the
  // area's left.
  mapping.SetViewportOrg(Scaled(area.Left - shiftX, fit) - offset.x, Scaled(area.Top - shiftY, fit) - offset.y);
  // The canvas units this sheet shows, a unit of room on each side.
  const int left = layout.Extent.Left + FloorDiv(shiftX * scale.Den, scale.Num) - 1;
  const int top = layout.Extent.Top + FloorDiv(shiftY * scale.Den, scale.Num) - 1;
  // Rounded outwards, so a unit cut by the sheet's edge is drawn on both sheets. At 25 / 4, the
  // second sheet of width 4000 shows units 640 to 1280, widened to 639 and 1281.
  const int right = layout.Extent.Left + CeilDiv((shiftX + area.Width()) * scale.Den, scale.Num) + 1;
  const int bottom = layout.Extent.Top + CeilDiv((shiftY + area.Height()) * scale.Den, scale.Num) + 1;
  // Fonts of the figures are sized in canvas units, as on the screen.
  canvas.GetFont()->SetPixelsPerInch(kScreenDpi);
  // The rectangle goes over in virtual units, 100 to a canvas unit.
  diagram.Screen->DrawFigures(&canvas, TRect(left * 100, top * 100, right * 100, bottom * 100), TPoint(0, 0));
  // Otherwise the clip would also cut what is painted on this canvas next, such as another page's
  // header.
  canvas.RemoveClipRect();
}

}  // namespace TUML
